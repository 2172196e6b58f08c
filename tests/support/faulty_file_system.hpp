// The machine's file system with steps made to fail, for tests that must
// see what a run leaves behind when the system lets it down.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "driver/file_system.hpp"

namespace test_support {

struct FaultyFileSystem : FileSystem {
  FileSystem& real = SystemFileSystem();
  bool unnamed_refused = false;  // as a file system without unnamed files
  // Writes go through in pieces of at most write_piece bytes; once
  // write_budget bytes are written, the next write fails with write_errno
  // (or makes no progress when write_errno is 0).
  size_t write_piece = SIZE_MAX;
  size_t write_budget = SIZE_MAX;
  int write_errno = 0;
  int interrupted_writes = 0;  // the first writes that fail with EINTR
  int sync_errno = 0;
  int close_errno = 0;
  int name_errno = 0;    // naming an unnamed file
  int rename_errno = 0;
  int read_errno = 0;    // reading, once the file is open
  std::string read_failing_path;  // only this file's reads fail; empty for all
  size_t written = 0;
  size_t open_file_room = 0;  // 0 for the real room
  int file_system_syncs = 0;
  // The process ends, as if killed, when it reaches this call (counting
  // every call from 0); -1 for never.
  int kill_at_call = -1;
  int calls = 0;

  int OpenForReading(const std::string& path) override {
    Step();
    const int fd = real.OpenForReading(path);
    if (fd >= 0 && (read_failing_path.empty() || read_failing_path == path)) failing_reads.push_back(fd);
    return fd;
  }
  int Describe(int fd, FileFacts* facts) override { return real.Describe(fd, facts); }
  long Read(int fd, char* buffer, size_t size) override {
    Step();
    if (read_errno != 0) {
      for (int failing : failing_reads) {
        if (failing == fd) {
          errno = read_errno;
          return -1;
        }
      }
    }
    return real.Read(fd, buffer, size);
  }
  int CreateUnnamed(const std::string& directory) override {
    Step();
    if (!unnamed_refused) return real.CreateUnnamed(directory);
    errno = EOPNOTSUPP;
    return -1;
  }
  int NameUnnamed(int fd, const std::string& path) override {
    Step();
    if (name_errno == 0) return real.NameUnnamed(fd, path);
    errno = name_errno;
    return -1;
  }
  int CreateExclusive(const std::string& path) override {
    Step(); return real.CreateExclusive(path); }
  long Write(int fd, const char* data, size_t size) override {
    Step();
    if (interrupted_writes > 0) {
      --interrupted_writes;
      errno = EINTR;
      return -1;
    }
    if (written >= write_budget) {
      if (write_errno == 0) return 0;
      errno = write_errno;
      return -1;
    }
    size_t piece = size < write_piece ? size : write_piece;
    if (piece > write_budget - written) piece = write_budget - written;
    const long done = real.Write(fd, data, piece);
    if (done > 0) written += static_cast<size_t>(done);
    return done;
  }
  int Sync(int fd) override {
    Step();
    if (sync_errno == 0) return real.Sync(fd);
    errno = sync_errno;
    return -1;
  }
  int Close(int fd) override {
    Step();
    // The descriptor is gone either way, as with a real failing close.
    const int result = real.Close(fd);
    if (close_errno == 0) return result;
    errno = close_errno;
    return -1;
  }
  int Rename(const std::string& from, const std::string& to) override {
    Step();
    if (rename_errno == 0) return real.Rename(from, to);
    errno = rename_errno;
    return -1;
  }
  int Remove(const std::string& path) override {
    Step(); return real.Remove(path); }
  size_t OpenFileRoom() override {
    Step();
    return open_file_room != 0 ? open_file_room : real.OpenFileRoom();
  }
  bool CanSyncFileSystem() override {
    Step(); return real.CanSyncFileSystem(); }
  int SyncFileSystem(const std::string& directory) override {
    Step();
    ++file_system_syncs;
    if (sync_errno == 0) return real.SyncFileSystem(directory);
    errno = sync_errno;
    return -1;
  }
  int SyncDirectory(const std::string& directory) override {
    Step(); return real.SyncDirectory(directory); }
  int FindFolder(const std::string& path) override {
    Step(); return real.FindFolder(path); }
  std::vector<std::string> List(const std::string& directory) override {
    Step(); return real.List(directory); }
  int ModifiedAt(const std::string& path, std::time_t* when) override {
    Step(); return real.ModifiedAt(path, when); }

 private:
  void Step() {
    if (calls++ == kill_at_call) ::_exit(9);
  }
  std::vector<int> failing_reads;
};

}  // namespace test_support
