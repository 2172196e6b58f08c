#include "driver/scenario_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

struct PosixFileSystem final : FileSystem {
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
};

// A failure must never read as success: a call that failed without saying
// why still gives a reason.
Status Failed() {
  const int error = errno != 0 ? errno : EIO;
  return {std::strerror(error), error};
}

// The temporary file's name beside path: hidden, unique to this process
// and this attempt.
std::string TemporaryPath(const std::string& path, int attempt) {
  const size_t slash = path.find_last_of("/\\");
  std::string temporary = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  temporary += ".marigen-";
  temporary += std::to_string(::getpid());
  temporary += '-';
  temporary += std::to_string(attempt);
  temporary += ".tmp";
  return temporary;
}

Status WriteAll(FileSystem& fs, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const long written = fs.Write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Failed();
    }
    if (written == 0) {
      errno = ENOSPC;
      return Failed();
    }
    // More than was asked for cannot be true; the file's length is unknown.
    if (static_cast<unsigned long>(written) > bytes.size()) {
      errno = EIO;
      return Failed();
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

// Writes, flushes and closes fd; the file is closed whatever happens.
Status FillAndClose(FileSystem& fs, int fd, std::string_view bytes) {
  Status status = WriteAll(fs, fd, bytes);
  if (status.ok() && fs.Sync(fd) != 0) status = Failed();
  if (fs.Close(fd) != 0 && status.ok()) status = Failed();
  return status;
}

}  // namespace

FileSystem& SystemFileSystem() {
  static PosixFileSystem system;
  return system;
}

Status WriteFileAtomically(FileSystem& fs, const std::string& path, std::string_view bytes) {
  std::string temporary;
  int fd = -1;
  // A name already taken (by another writer of this process, a file left by
  // a run that was killed, a link someone put there) is never opened; the
  // next name is tried.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryPath(path, attempt);
    fd = fs.CreateExclusive(temporary);
    if (fd < 0 && errno != EEXIST) return Failed();
  }
  if (fd < 0) return Failed();
  Status status = FillAndClose(fs, fd, bytes);
  if (status.ok() && fs.Rename(temporary, path) != 0) status = Failed();
  if (!status.ok()) fs.Remove(temporary);
  return status;
}

Status WriteNewFile(FileSystem& fs, const std::string& path, std::string_view bytes) {
  const int fd = fs.CreateExclusive(path);
  if (fd < 0) return Failed();
  Status status = FillAndClose(fs, fd, bytes);
  if (!status.ok()) fs.Remove(path);
  return status;
}
