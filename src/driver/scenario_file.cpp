#include "driver/scenario_file.hpp"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr int NAME_ATTEMPTS = 100;
constexpr std::string_view TEMPORARY_PREFIX = ".marigen-";
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

// The temporary file's name beside path: hidden, and unique to this
// process and this number. Each name tried takes the next number, so that
// the many files a batch holds prepared at once do not try each other's.
std::string TemporaryPath(const std::string& path) {
  static std::atomic<unsigned> next_number{0};
  const unsigned number = next_number++;
  std::string temporary = PathIn(DirectoryOf(path), std::string(TEMPORARY_PREFIX));
  temporary += std::to_string(::getpid());
  temporary += '-';
  temporary += std::to_string(number);
  temporary += TEMPORARY_SUFFIX;
  return temporary;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// ".marigen-<pid>-<number>.tmp" and nothing else.
bool IsTemporaryName(std::string_view name) {
  if (name.size() <= TEMPORARY_PREFIX.size() + TEMPORARY_SUFFIX.size()) return false;
  if (name.substr(0, TEMPORARY_PREFIX.size()) != TEMPORARY_PREFIX) return false;
  if (name.substr(name.size() - TEMPORARY_SUFFIX.size()) != TEMPORARY_SUFFIX) return false;
  const std::string_view middle =
      name.substr(TEMPORARY_PREFIX.size(), name.size() - TEMPORARY_PREFIX.size() - TEMPORARY_SUFFIX.size());
  const size_t dash = middle.find('-');
  return dash != std::string_view::npos && AllDigits(middle.substr(0, dash)) && AllDigits(middle.substr(dash + 1));
}

Status WriteAll(FileSystem& fs, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const long written = fs.Write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return ErrnoStatus();
    }
    if (written == 0) {
      errno = ENOSPC;
      return ErrnoStatus();
    }
    // More than was asked for cannot be true; the file's length is unknown.
    if (static_cast<unsigned long>(written) > bytes.size()) {
      errno = EIO;
      return ErrnoStatus();
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

Status Fill(FileSystem& fs, int fd, std::string_view bytes, bool sync) {
  Status status = WriteAll(fs, fd, bytes);
  if (status.ok() && sync && fs.Sync(fd) != 0) status = ErrnoStatus();
  return status;
}

// The refusals that mean "no unnamed files here", as opposed to a failure
// that the named way would meet as well.
bool UnnamedRefused(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

Status PrepareNamed(FileSystem& fs, const std::string& path, std::string_view bytes, bool sync,
                    PendingFile* pending) {
  int fd = -1;
  // A name already taken (by another writer of this process, a file left by
  // a run that was killed, a link someone put there) is never opened; the
  // next name is tried.
  for (int attempt = 0; attempt < NAME_ATTEMPTS && fd < 0; ++attempt) {
    pending->temporary = TemporaryPath(path);
    fd = fs.CreateExclusive(pending->temporary);
    if (fd < 0 && errno != EEXIST) return ErrnoStatus();
  }
  if (fd < 0) return ErrnoStatus();
  Status status = Fill(fs, fd, bytes, sync);
  if (fs.Close(fd) != 0 && status.ok()) status = ErrnoStatus();
  if (!status.ok()) {
    fs.Remove(pending->temporary);
    pending->temporary.clear();
  }
  return status;
}

// Names the complete unnamed file. Straight under its final name when that
// is free, so that no temporary name ever exists; else under a temporary
// name, then renamed over what is there.
Status CommitUnnamed(FileSystem& fs, PendingFile* pending) {
  if (fs.NameUnnamed(pending->fd, pending->path) == 0) return {};
  if (errno != EEXIST) return ErrnoStatus();
  for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
    const std::string temporary = TemporaryPath(pending->path);
    if (fs.NameUnnamed(pending->fd, temporary) != 0) {
      if (errno == EEXIST) continue;
      return ErrnoStatus();
    }
    if (fs.Rename(temporary, pending->path) == 0) return {};
    const Status failed = ErrnoStatus();
    fs.Remove(temporary);
    return failed;
  }
  return ErrnoStatus();
}

// The limits are whole MiB.
Status LargerThan(size_t limit) { return {"larger than " + std::to_string(limit >> 20) + " MiB", 0}; }

// A file may still grow while it is read; it is read no further than the
// limit.
void ReadToEnd(FileSystem& fs, int fd, size_t limit, FileContents* contents) {
  char chunk[65536];
  for (;;) {
    const long got = fs.Read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      contents->status = ErrnoStatus();
      return;
    }
    if (got == 0) return;
    contents->bytes.append(chunk, static_cast<size_t>(got));
    if (contents->bytes.size() > limit) {
      contents->bytes.clear();
      contents->status = LargerThan(limit);
      return;
    }
  }
}

}  // namespace

std::string PathIn(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  const char last = directory.back();
  if (last == '/' || last == '\\') return directory + name;
  return directory + "/" + name;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return "";
  if (slash == 0) return path.substr(0, 1);
  return path.substr(0, slash);
}

Status PrepareFile(FileSystem& fs, const std::string& path, std::string bytes, bool sync, PendingFile* pending) {
  *pending = PendingFile{};
  pending->path = path;
  const int fd = fs.CreateUnnamed(DirectoryOf(path));
  if (fd < 0) {
    if (!UnnamedRefused(errno)) return ErrnoStatus();
    return PrepareNamed(fs, path, bytes, sync, pending);
  }
  const Status status = Fill(fs, fd, bytes, sync);
  if (!status.ok()) {
    fs.Close(fd);
    return status;
  }
  pending->fd = fd;
  pending->bytes = std::move(bytes);
  return {};
}

Status CommitFile(FileSystem& fs, PendingFile* pending) {
  Status status;
  if (pending->fd >= 0) {
    status = CommitUnnamed(fs, pending);
    const int naming_error = status.error;
    // The data is durable already; the descriptor only held the file.
    fs.Close(pending->fd);
    pending->fd = -1;
    if (!status.ok() && (naming_error == ENOENT || naming_error == EPERM || UnnamedRefused(naming_error))) {
      // This system gives no way to name an unnamed file: the named way,
      // from the bytes kept for it.
      status = PrepareNamed(fs, pending->path, pending->bytes, true, pending);
      if (status.ok() && fs.Rename(pending->temporary, pending->path) != 0) {
        status = ErrnoStatus();
        fs.Remove(pending->temporary);
      }
    }
  } else {
    if (fs.Rename(pending->temporary, pending->path) != 0) {
      status = ErrnoStatus();
      fs.Remove(pending->temporary);
    }
  }
  pending->temporary.clear();
  pending->bytes.clear();
  return status;
}

void DiscardFile(FileSystem& fs, PendingFile* pending) {
  if (pending->fd >= 0) fs.Close(pending->fd);
  if (!pending->temporary.empty()) fs.Remove(pending->temporary);
  *pending = PendingFile{};
}

Status CommitTogether(FileSystem& fs, std::vector<PendingFile>* files, std::string* failed) {
  Status status;
  for (size_t i = 0; i < files->size(); ++i) {
    PendingFile& file = (*files)[i];
    const std::string path = file.path;
    status = CommitFile(fs, &file);
    if (status.ok()) continue;
    *failed = path;
    for (size_t before = 0; before < i; ++before) fs.Remove((*files)[before].path);
    for (size_t after = i + 1; after < files->size(); ++after) DiscardFile(fs, &(*files)[after]);
    break;
  }
  files->clear();
  return status;
}

void DiscardAll(FileSystem& fs, std::vector<PendingFile>* files) {
  for (PendingFile& file : *files) DiscardFile(fs, &file);
  files->clear();
}

Status WriteFileAtomically(FileSystem& fs, const std::string& path, std::string_view bytes) {
  PendingFile pending;
  const Status prepared = PrepareFile(fs, path, std::string(bytes), true, &pending);
  if (!prepared.ok()) return prepared;
  const Status committed = CommitFile(fs, &pending);
  // The file is complete under its name whatever the folder says now.
  if (committed.ok()) fs.SyncDirectory(DirectoryOf(path));
  return committed;
}

Status WriteNewFile(FileSystem& fs, const std::string& path, std::string_view bytes) {
  const int fd = fs.CreateExclusive(path);
  if (fd < 0) return ErrnoStatus();
  Status status = Fill(fs, fd, bytes, true);
  if (fs.Close(fd) != 0 && status.ok()) status = ErrnoStatus();
  if (!status.ok()) fs.Remove(path);
  return status;
}

void RemoveStaleTemporaries(FileSystem& fs, const std::string& directory, std::time_t now) {
  for (const std::string& name : fs.List(directory)) {
    if (!IsTemporaryName(name)) continue;
    const std::string path = PathIn(directory, name);
    std::time_t modified = 0;
    if (fs.ModifiedAt(path, &modified) != 0) continue;
    if (now - modified > STALE_TEMPORARY_SECONDS) fs.Remove(path);
  }
}

FileContents ReadWholeFile(FileSystem& fs, const std::string& path, size_t limit) {
  FileContents contents;
  const int fd = fs.OpenForReading(path);
  if (fd < 0) {
    contents.status = ErrnoStatus();
    return contents;
  }
  FileFacts facts;
  if (fs.Describe(fd, &facts) != 0) {
    contents.status = ErrnoStatus();
  } else if (!facts.regular) {
    // Reading a FIFO or a device could wait for ever, or never end.
    contents.status = facts.folder ? Status{std::strerror(EISDIR), EISDIR} : Status{"not a regular file", 0};
  } else if (facts.size > limit) {
    contents.regular = true;
    contents.status = LargerThan(limit);
  } else {
    contents.regular = true;
    // Room for the whole file at once: grown piece by piece, the text would
    // for a moment take three times the file.
    contents.bytes.reserve(static_cast<size_t>(facts.size));
    ReadToEnd(fs, fd, limit, &contents);
  }
  fs.Close(fd);
  return contents;
}
