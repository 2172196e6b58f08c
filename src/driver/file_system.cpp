#include "driver/file_system.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#endif

namespace {

#ifndef O_BINARY
constexpr int O_BINARY = 0;  // the bytes go out as they are: CR LF is ours
#endif
#ifndef O_CLOEXEC
constexpr int O_CLOEXEC = 0;
#endif
#ifndef O_NONBLOCK
constexpr int O_NONBLOCK = 0;  // no FIFOs to wait on there
#endif

std::string DirectoryOrHere(const std::string& directory) { return directory.empty() ? "." : directory; }

struct PosixFileSystem final : FileSystem {
  int OpenForReading(const std::string& path) override {
    return ::open(path.c_str(), O_RDONLY | O_BINARY | O_CLOEXEC | O_NONBLOCK);
  }
  int Describe(int fd, FileFacts* facts) override {
    struct stat info;
    if (::fstat(fd, &info) != 0) return -1;
    facts->regular = S_ISREG(info.st_mode);
    facts->folder = S_ISDIR(info.st_mode);
    facts->size = info.st_size > 0 ? static_cast<uint64_t>(info.st_size) : 0;
    return 0;
  }
  long Read(int fd, char* buffer, size_t size) override {
#ifdef _WIN32
    return ::_read(fd, buffer, static_cast<unsigned>(size));
#else
    return ::read(fd, buffer, size);
#endif
  }

  int CreateUnnamed(const std::string& directory) override {
#ifdef O_TMPFILE
    return ::open(DirectoryOrHere(directory).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    (void)directory;
    errno = ENOSYS;
    return -1;
#endif
  }
  int NameUnnamed(int fd, const std::string& path) override {
#ifdef O_TMPFILE
    // Through /proc any user may name the file; naming the descriptor itself
    // needs a privilege most users lack, so it is only the second try.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return -1;
    return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
#else
    (void)fd, (void)path;
    errno = ENOSYS;
    return -1;
#endif
  }
  int CreateExclusive(const std::string& path) override {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY | O_CLOEXEC, 0666);
  }
  long Write(int fd, const char* data, size_t size) override {
#ifdef _WIN32
    return ::_write(fd, data, static_cast<unsigned>(size));
#else
    return ::write(fd, data, size);
#endif
  }
  int Sync(int fd) override {
#ifdef _WIN32
    return ::_commit(fd);
#else
    return ::fsync(fd);
#endif
  }
  int Close(int fd) override { return ::close(fd); }
  int Rename(const std::string& from, const std::string& to) override {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error) return 0;
    errno = error.value();
    return -1;
  }
  int Remove(const std::string& path) override { return ::unlink(path.c_str()); }

  size_t OpenFileRoom() override {
    // Kept free for the descriptors the process holds already.
    constexpr size_t RESERVED = 64;
#ifdef _WIN32
    return 512 - RESERVED;
#else
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 256 - RESERVED;
    // The soft limit may be raised up to the hard one by anyone; a batch
    // that holds more files open waits for fewer syncs.
    constexpr rlim_t WANTED = 4096;
    if (limit.rlim_cur < WANTED && limit.rlim_cur < limit.rlim_max) {
      rlimit raised = limit;
      raised.rlim_cur = limit.rlim_max < WANTED ? limit.rlim_max : WANTED;
      if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return limit.rlim_cur > 2 * RESERVED ? static_cast<size_t>(limit.rlim_cur) - RESERVED : RESERVED;
#endif
  }

  bool CanSyncFileSystem() override {
#ifdef __linux__
    return true;
#else
    return false;
#endif
  }
  int SyncFileSystem(const std::string& directory) override {
#ifdef __linux__
    const int fd = ::open(DirectoryOrHere(directory).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int result = ::syncfs(fd);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return result;
#else
    (void)directory;
    errno = ENOSYS;
    return -1;
#endif
  }
  int SyncDirectory(const std::string& directory) override {
#ifdef _WIN32
    // A folder cannot be opened for syncing there; its names are the
    // system's to keep.
    (void)directory;
    return 0;
#else
    const int fd = ::open(DirectoryOrHere(directory).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int result = ::fsync(fd);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return result;
#endif
  }

  int FindFolder(const std::string& path) override {
    std::string folder = path;
#ifdef _WIN32
    // Windows finds no folder under a name that ends in a separator, which
    // a folder's name typed or completed often does; its root keeps one.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\') && folder[folder.size() - 2] != ':') {
      folder.pop_back();
    }
#endif
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0) return -1;
    if (S_ISDIR(info.st_mode)) return 0;
    errno = ENOTDIR;
    return -1;
  }
  std::vector<std::string> List(const std::string& directory) override {
    std::vector<std::string> names;
    DIR* dir = ::opendir(DirectoryOrHere(directory).c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
  }
  int ModifiedAt(const std::string& path, std::time_t* when) override {
    struct stat info;
#ifdef _WIN32
    if (::stat(path.c_str(), &info) != 0) return -1;
#else
    if (::lstat(path.c_str(), &info) != 0) return -1;
#endif
    if (!S_ISREG(info.st_mode)) {
      errno = EINVAL;
      return -1;
    }
    *when = info.st_mtime;
    return 0;
  }
};

}  // namespace

Status ErrnoStatus() {
  const int error = errno != 0 ? errno : EIO;
  return {std::strerror(error), error};
}

FileSystem& SystemFileSystem() {
  static PosixFileSystem system;
  return system;
}
