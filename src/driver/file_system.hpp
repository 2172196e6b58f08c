// What a run needs of the system to read and write files, behind one seam so
// that tests can make any step fail. Each call returns the system's result
// and leaves errno set on failure, as the POSIX calls do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// Empty when the operation succeeded; otherwise the reason, for the message.
struct Status {
  std::string reason;
  int error = 0;  // the system's error number behind the reason
  bool ok() const { return reason.empty(); }
};

// The current errno as a failed Status; a call that failed without saying
// why still gives a reason, so a failure never reads as success.
Status ErrnoStatus();

// What a file open for reading is.
struct FileFacts {
  bool regular = false;  // not a folder, a FIFO or a device
  bool folder = false;
  uint64_t size = 0;     // of a regular file, when it was looked at
};

struct FileSystem {
  virtual ~FileSystem() = default;

  // Opens path for reading without ever waiting: a FIFO with no writer, or
  // a device, opens at once (to be refused on Describe, not read).
  virtual int OpenForReading(const std::string& path) = 0;
  // What the file open as fd is; of the file itself, so nothing can be put
  // under its name in between.
  virtual int Describe(int fd, FileFacts* facts) = 0;
  virtual long Read(int fd, char* buffer, size_t size) = 0;

  // A file with no name yet in directory, to be named once it is complete;
  // fails with EOPNOTSUPP (or EISDIR, EINVAL) where the system or the file
  // system does not offer it.
  virtual int CreateUnnamed(const std::string& directory) = 0;
  // Gives the unnamed file open as fd the name path, which must be free.
  virtual int NameUnnamed(int fd, const std::string& path) = 0;
  // Creates path, failing if anything (a file, a link) is there already.
  virtual int CreateExclusive(const std::string& path) = 0;
  virtual long Write(int fd, const char* data, size_t size) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  // Replaces to (a file or a link, never what a link points to) by from.
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Remove(const std::string& path) = 0;

  // How many more files this process may hold open at once.
  virtual size_t OpenFileRoom() = 0;

  // Whether SyncFileSystem can make everything written so far durable at
  // once; where it cannot, each file is synced on its own.
  virtual bool CanSyncFileSystem() = 0;
  virtual int SyncFileSystem(const std::string& directory) = 0;
  // Makes the names in directory durable, where the system allows it.
  virtual int SyncDirectory(const std::string& directory) = 0;

  // 0 when path is a folder (or a link to one); otherwise -1 with errno
  // ENOENT when nothing is there and ENOTDIR when something else is.
  virtual int FindFolder(const std::string& path) = 0;
  // The names in directory ("." and ".." left out); empty when it cannot be
  // read.
  virtual std::vector<std::string> List(const std::string& directory) = 0;
  // When the regular file at path (not a link, not a folder) was last
  // written; -1 when there is no such file.
  virtual int ModifiedAt(const std::string& path, std::time_t* when) = 0;
};

// The machine's own file system.
FileSystem& SystemFileSystem();
