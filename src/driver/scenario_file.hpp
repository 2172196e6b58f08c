// Putting the scenario on disk so that a file under its name is always a
// complete scenario: written to a fresh temporary file beside it, then
// renamed over the final name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Empty when the operation succeeded; otherwise the reason, for the message.
struct Status {
  std::string reason;
  int error = 0;  // the system's error number behind the reason
  bool ok() const { return reason.empty(); }
};

// What writing a file needs of the system, so that tests can make any step
// fail. Each call returns the system's result and leaves errno set on
// failure, as the POSIX calls do.
struct FileSystem {
  virtual ~FileSystem() = default;
  // Creates path, failing if anything (a file, a link) is there already.
  virtual int CreateExclusive(const std::string& path) = 0;
  virtual long Write(int fd, const char* data, size_t size) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  // Replaces to (a file or a link, never what a link points to) by from.
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Remove(const std::string& path) = 0;
};

// The machine's own file system.
FileSystem& SystemFileSystem();

// Writes bytes to path atomically. On failure nothing new is left at path,
// a file that was there stays as it was, and no temporary file remains.
Status WriteFileAtomically(FileSystem& fs, const std::string& path, std::string_view bytes);

// Creates path only if nothing is there; for files that must never replace
// a user's own.
Status WriteNewFile(FileSystem& fs, const std::string& path, std::string_view bytes);
