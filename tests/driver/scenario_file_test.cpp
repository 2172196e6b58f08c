// Putting the scenario on disk: whatever fails, a file under the final name
// is either the complete new scenario or exactly what was there before, and
// no temporary file stays behind.
#include "driver/scenario_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "driver/generation.hpp"
#include "support/process.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::FilesIn;
using test_support::ReadFile;
using test_support::RunMarigenBinary;
using test_support::TempDir;
using test_support::WriteFile;

const std::string EARLIER = "an earlier scenario of the same name\r\n";

std::string SomeScenario() { return GenerateScenarioFromText(std::nullopt, 4711).bytes; }

// The machine's file system with one step made to fail. Writes go through
// in pieces of at most write_piece bytes; once write_budget bytes are
// written, the next write fails with write_errno (or makes no progress when
// write_errno is 0).
struct FaultyFileSystem final : FileSystem {
  FileSystem& real = SystemFileSystem();
  size_t write_piece = SIZE_MAX;
  size_t write_budget = SIZE_MAX;
  int write_errno = 0;
  int interrupted_writes = 0;  // the first writes that fail with EINTR
  int sync_errno = 0;
  int close_errno = 0;
  int rename_errno = 0;
  size_t written = 0;

  int CreateExclusive(const std::string& path) override { return real.CreateExclusive(path); }
  long Write(int fd, const char* data, size_t size) override {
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
    const long done = real.Write(fd, data, std::min({size, write_piece, write_budget - written}));
    if (done > 0) written += static_cast<size_t>(done);
    return done;
  }
  int Sync(int fd) override {
    if (sync_errno == 0) return real.Sync(fd);
    errno = sync_errno;
    return -1;
  }
  int Close(int fd) override {
    // The descriptor is gone either way, as with a real failing close.
    const int result = real.Close(fd);
    if (close_errno == 0) return result;
    errno = close_errno;
    return -1;
  }
  int Rename(const std::string& from, const std::string& to) override {
    if (rename_errno == 0) return real.Rename(from, to);
    errno = rename_errno;
    return -1;
  }
  int Remove(const std::string& path) override { return real.Remove(path); }
};

struct FailureCase {
  const char* name;
  void (*inject)(FaultyFileSystem*);
  int reason;  // the errno whose text the failure must carry
};

const FailureCase FAILURES[] = {
    {"the first write fails", [](FaultyFileSystem* f) { f->write_budget = 0, f->write_errno = EIO; }, EIO},
    {"a write fails midway", [](FaultyFileSystem* f) { f->write_piece = 1000, f->write_budget = 5000, f->write_errno = EIO; },
     EIO},
    {"the disk fills up", [](FaultyFileSystem* f) { f->write_piece = 512, f->write_budget = 3000, f->write_errno = ENOSPC; },
     ENOSPC},
    {"a write makes no progress", [](FaultyFileSystem* f) { f->write_budget = 100; }, ENOSPC},
    {"the flush fails", [](FaultyFileSystem* f) { f->sync_errno = EIO; }, EIO},
    {"the close fails", [](FaultyFileSystem* f) { f->close_errno = EDQUOT; }, EDQUOT},
    {"the rename fails", [](FaultyFileSystem* f) { f->rename_errno = EACCES; }, EACCES},
};

TEST(ScenarioFile, EveryFailingStepLeavesTheDirectoryAsItWas) {
  const std::string bytes = SomeScenario();
  for (const FailureCase& failure : FAILURES) {
    for (const bool earlier_file : {false, true}) {
      SCOPED_TRACE(std::string(failure.name) + (earlier_file ? ", over an earlier file" : ", in an empty directory"));
      TempDir dir;
      const fs::path target = dir.path() / "(co-op) [4][3](TG){A}-4711.sdf";
      if (earlier_file) WriteFile(target, EARLIER);
      const std::vector<std::string> before = FilesIn(dir.path());
      FaultyFileSystem faulty;
      failure.inject(&faulty);

      const Status status = WriteFileAtomically(faulty, target.string(), bytes);

      EXPECT_FALSE(status.ok());
      EXPECT_EQ(status.reason, std::strerror(failure.reason));
      EXPECT_EQ(FilesIn(dir.path()), before);
      if (earlier_file) {
        EXPECT_EQ(ReadFile(target), EARLIER);
      }
    }
  }
}

TEST(ScenarioFile, ShortAndInterruptedWritesStillGiveTheWholeFile) {
  const std::string bytes = SomeScenario();
  struct {
    const char* name;
    size_t piece;
    int interrupted;
  } const cases[] = {{"seven bytes a write", 7, 0}, {"interrupted twice", SIZE_MAX, 2}, {"both", 4096, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path target = dir.path() / "scenario.sdf";
    WriteFile(target, EARLIER);
    FaultyFileSystem faulty;
    faulty.write_piece = c.piece;
    faulty.interrupted_writes = c.interrupted;
    ASSERT_TRUE(WriteFileAtomically(faulty, target.string(), bytes).ok());
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"scenario.sdf"});
    EXPECT_EQ(ReadFile(target), bytes);
  }
}

// The system's own refusals, the kind that stop root as well.
TEST(ScenarioFile, ADirectoryThatCannotHoldTheFileIsReportedAndLeftAlone) {
  TempDir dir;
  WriteFile(dir.path() / "plain", "not a directory");
  Status status = WriteFileAtomically(SystemFileSystem(), (dir.path() / "plain" / "x.sdf").string(), "bytes");
  EXPECT_EQ(status.reason, std::strerror(ENOTDIR));
  status = WriteFileAtomically(SystemFileSystem(), (dir.path() / "missing" / "x.sdf").string(), "bytes");
  EXPECT_EQ(status.reason, std::strerror(ENOENT));

  // A directory standing under the final name is not replaced.
  fs::create_directory(dir.path() / "x.sdf");
  WriteFile(dir.path() / "x.sdf" / "inside", EARLIER);
  status = WriteFileAtomically(SystemFileSystem(), (dir.path() / "x.sdf").string(), "bytes");
  EXPECT_EQ(status.reason, std::strerror(EISDIR));

  EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"plain", "x.sdf"}));
  EXPECT_EQ(ReadFile(dir.path() / "plain"), "not a directory");
  EXPECT_EQ(ReadFile(dir.path() / "x.sdf" / "inside"), EARLIER);
}

TEST(ScenarioFile, ALinkUnderTheFinalNameIsReplacedNotWrittenThrough) {
  TempDir dir, elsewhere;
  const fs::path victim = elsewhere.path() / "victim";
  WriteFile(victim, EARLIER);
  fs::create_symlink(victim, dir.path() / "linked.sdf");
  fs::create_symlink(elsewhere.path() / "nothing-yet", dir.path() / "dangling.sdf");

  for (const char* name : {"linked.sdf", "dangling.sdf"}) {
    SCOPED_TRACE(name);
    const fs::path target = dir.path() / name;
    ASSERT_TRUE(WriteFileAtomically(SystemFileSystem(), target.string(), "new scenario\r\n").ok());
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(ReadFile(target), "new scenario\r\n");
  }
  EXPECT_EQ(ReadFile(victim), EARLIER);
  EXPECT_EQ(FilesIn(elsewhere.path()), std::vector<std::string>{"victim"});
  EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"dangling.sdf", "linked.sdf"}));
}

// Each writer's file is one repeated letter, large enough for the writes to
// overlap; the file that is left must be exactly one writer's.
std::string WriterBytes(int writer) { return std::string(300000, static_cast<char>('a' + writer)); }

void ExpectOneWritersFile(const fs::path& dir, const fs::path& target, int writers) {
  ASSERT_EQ(FilesIn(dir), std::vector<std::string>{target.filename().string()});
  const std::string left = ReadFile(target);
  bool whole = false;
  for (int writer = 0; writer < writers; ++writer) whole = whole || left == WriterBytes(writer);
  EXPECT_TRUE(whole) << "a file of " << left.size() << " bytes that is no writer's";
}

TEST(ScenarioFile, ConcurrentWritersLeaveOneCompleteFile) {
  constexpr int WRITERS = 8;
  for (int round = 0; round < 5; ++round) {
    TempDir dir;
    const fs::path target = dir.path() / "same name.sdf";
    std::vector<std::thread> threads;
    for (int writer = 0; writer < WRITERS; ++writer) {
      threads.emplace_back([&, writer] {
        EXPECT_TRUE(WriteFileAtomically(SystemFileSystem(), target.string(), WriterBytes(writer)).ok());
      });
    }
    for (std::thread& thread : threads) thread.join();
    ExpectOneWritersFile(dir.path(), target, WRITERS);
  }
  for (int round = 0; round < 5; ++round) {
    TempDir dir;
    const fs::path target = dir.path() / "same name.sdf";
    std::vector<pid_t> children;
    for (int writer = 0; writer < WRITERS; ++writer) {
      const pid_t child = ::fork();
      if (child == 0) ::_exit(WriteFileAtomically(SystemFileSystem(), target.string(), WriterBytes(writer)).ok() ? 0 : 1);
      children.push_back(child);
    }
    for (const pid_t child : children) {
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ExpectOneWritersFile(dir.path(), target, WRITERS);
  }
}

TEST(ScenarioFile, NewFileNeverReplacesWhatIsThere) {
  TempDir dir;
  const fs::path target = dir.path() / "marigen.cfg";
  WriteFile(target, EARLIER);
  fs::create_symlink(dir.path() / "nowhere", dir.path() / "link.cfg");
  EXPECT_EQ(WriteNewFile(SystemFileSystem(), target.string(), "new").reason, std::strerror(EEXIST));
  EXPECT_EQ(WriteNewFile(SystemFileSystem(), (dir.path() / "link.cfg").string(), "new").reason, std::strerror(EEXIST));
  EXPECT_EQ(ReadFile(target), EARLIER);

  FaultyFileSystem full;
  full.write_budget = 10, full.write_errno = ENOSPC;
  EXPECT_EQ(WriteNewFile(full, (dir.path() / "other.cfg").string(), SomeScenario()).reason, std::strerror(ENOSPC));
  EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"link.cfg", "marigen.cfg"}));
}

// The built program, where the scenario cannot be put in place.
TEST(ScenarioFileEndToEnd, AFileThatCannotBeCreatedFailsTheRunWithOneLine) {
  const Scenario expected = GenerateScenarioFromText(std::nullopt, 4711);
  {
    TempDir dir;
    fs::create_directory(dir.path() / expected.file_name);
    WriteFile(dir.path() / expected.file_name / "kept", EARLIER);
    const auto result = RunMarigenBinary(dir.path(), {"--seed=4711"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.standard_error, "marigen: " + expected.file_name + ": " + std::strerror(EISDIR) + "\n");
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{expected.file_name});
    EXPECT_EQ(ReadFile(dir.path() / expected.file_name / "kept"), EARLIER);
  }
  {
    TempDir dir;
    WriteFile(dir.path() / "plain", "");
    const auto result = RunMarigenBinary(dir.path(), {"--seed=4711", "--output-dir=plain"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.standard_error, "marigen: plain/" + expected.file_name + ": " + std::strerror(ENOTDIR) + "\n");
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"plain"});
  }
}

// A file size limit makes the program's own writes fail the way a full disk
// does, for root too; the program ignores the signal the limit raises, so
// the write fails and is reported instead of killing the run.
TEST(ScenarioFileEndToEnd, AFailingWriteKeepsTheEarlierFile) {
  const Scenario expected = GenerateScenarioFromText(std::nullopt, 4711);
  TempDir dir, capture;
  WriteFile(dir.path() / expected.file_name, EARLIER);
  const std::string err_path = (capture.path() / "err").string();
  const pid_t child = ::fork();
  if (child == 0) {
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int null = ::open("/dev/null", O_WRONLY);
    const rlimit limit{4096, 4096};
    if (err < 0 || null < 0 || ::chdir(dir.path().c_str()) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
    ::dup2(null, 1);
    ::dup2(err, 2);
    ::execl(MARIGEN_BINARY, MARIGEN_BINARY, "--seed=4711", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFile(err_path), "marigen: " + expected.file_name + ": " + std::strerror(EFBIG) + "\n");
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{expected.file_name});
  EXPECT_EQ(ReadFile(dir.path() / expected.file_name), EARLIER);
}

}  // namespace
