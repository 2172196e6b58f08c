// Putting the scenario on disk: whatever fails, a file under the final name
// is either the complete new scenario or exactly what was there before, and
// no temporary file stays behind. Every case runs both ways a file is
// prepared: unnamed where the system offers it, and the hidden temporary
// file where it does not.
#include "driver/scenario_file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/generation.hpp"
#include "support/faulty_file_system.hpp"
#include "support/process.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::FaultyFileSystem;
using test_support::FilesIn;
using test_support::ReadFile;
using test_support::RunMarigenBinary;
using test_support::TempDir;
using test_support::WriteFile;

const std::string EARLIER = "an earlier scenario of the same name\r\n";

std::string SomeScenario() { return GenerateScenarioFromText(std::nullopt, 4711).bytes; }

// The two ways a file is prepared, by whether unnamed files are refused.
const struct Way {
  const char* name;
  bool unnamed_refused;
} WAYS[] = {{"unnamed", false}, {"temporary file", true}};

struct FailureCase {
  const char* name;
  void (*inject)(FaultyFileSystem*);
  int reason;  // the errno whose text the failure must carry
  bool named_only = false;  // an unnamed file is closed only once it is in place
};

const FailureCase FAILURES[] = {
    {"the first write fails", [](FaultyFileSystem* f) { f->write_budget = 0, f->write_errno = EIO; }, EIO},
    {"a write fails midway", [](FaultyFileSystem* f) { f->write_piece = 1000, f->write_budget = 5000, f->write_errno = EIO; },
     EIO},
    {"the disk fills up", [](FaultyFileSystem* f) { f->write_piece = 512, f->write_budget = 3000, f->write_errno = ENOSPC; },
     ENOSPC},
    {"a write makes no progress", [](FaultyFileSystem* f) { f->write_budget = 100; }, ENOSPC},
    {"the flush fails", [](FaultyFileSystem* f) { f->sync_errno = EIO; }, EIO},
    {"the close fails", [](FaultyFileSystem* f) { f->close_errno = EDQUOT; }, EDQUOT, true},
    {"naming it fails", [](FaultyFileSystem* f) { f->name_errno = EACCES, f->rename_errno = EACCES; }, EACCES},
};

TEST(ScenarioFile, EveryFailingStepLeavesTheDirectoryAsItWas) {
  const std::string bytes = SomeScenario();
  for (const Way& way : WAYS) {
  for (const FailureCase& failure : FAILURES) {
    if (failure.named_only && !way.unnamed_refused) continue;
    for (const bool earlier_file : {false, true}) {
      SCOPED_TRACE(std::string(way.name) + ": " + failure.name +
                   (earlier_file ? ", over an earlier file" : ", in an empty directory"));
      TempDir dir;
      const fs::path target = dir.path() / "(co-op) [4][3](TG){A}-4711.sdf";
      if (earlier_file) WriteFile(target, EARLIER);
      const std::vector<std::string> before = FilesIn(dir.path());
      FaultyFileSystem faulty;
      faulty.unnamed_refused = way.unnamed_refused;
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
}

TEST(ScenarioFile, ShortAndInterruptedWritesStillGiveTheWholeFile) {
  const std::string bytes = SomeScenario();
  struct {
    const char* name;
    size_t piece;
    int interrupted;
  } const cases[] = {{"seven bytes a write", 7, 0}, {"interrupted twice", SIZE_MAX, 2}, {"both", 4096, 3}};
  for (const Way& way : WAYS) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(way.name) + ": " + c.name);
    TempDir dir;
    const fs::path target = dir.path() / "scenario.sdf";
    WriteFile(target, EARLIER);
    FaultyFileSystem faulty;
    faulty.unnamed_refused = way.unnamed_refused;
    faulty.write_piece = c.piece;
    faulty.interrupted_writes = c.interrupted;
    ASSERT_TRUE(WriteFileAtomically(faulty, target.string(), bytes).ok());
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"scenario.sdf"});
    EXPECT_EQ(ReadFile(target), bytes);
  }
  }
}

// Where the system gives no way to name an unnamed file (no /proc, and no
// privilege to name the descriptor itself), the file is copied from its
// own descriptor into a hidden file that takes the name: nothing of it was
// kept in memory.
TEST(ScenarioFile, AnUnnamedFileThatCannotBeNamedIsCopiedFromItsDescriptor) {
  const std::string bytes = std::string(200000, 'x') + SomeScenario();
  for (const int refusal : {ENOENT, EPERM}) {
    for (const bool earlier_file : {false, true}) {
      SCOPED_TRACE(std::string(std::strerror(refusal)) + (earlier_file ? ", over an earlier file" : ""));
      TempDir dir;
      const fs::path target = dir.path() / "scenario.sdf";
      if (earlier_file) WriteFile(target, EARLIER);
      FaultyFileSystem system;
      system.name_errno = refusal;
      system.write_piece = 4096;

      ASSERT_TRUE(WriteFileAtomically(system, target.string(), bytes).ok());

      EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"scenario.sdf"});
      EXPECT_TRUE(ReadFile(target) == bytes);
    }
  }
}

// The system's own refusals, the kind that stop root as well.
TEST(ScenarioFile, ADirectoryThatCannotHoldTheFileIsReportedAndLeftAlone) {
  for (const Way& way : WAYS) {
  SCOPED_TRACE(way.name);
  FaultyFileSystem system;
  system.unnamed_refused = way.unnamed_refused;
  TempDir dir;
  WriteFile(dir.path() / "plain", "not a directory");
  Status status = WriteFileAtomically(system, (dir.path() / "plain" / "x.sdf").string(), "bytes");
  EXPECT_EQ(status.reason, std::strerror(ENOTDIR));
  status = WriteFileAtomically(system, (dir.path() / "missing" / "x.sdf").string(), "bytes");
  EXPECT_EQ(status.reason, std::strerror(ENOENT));

  // A directory standing under the final name is not replaced.
  fs::create_directory(dir.path() / "x.sdf");
  WriteFile(dir.path() / "x.sdf" / "inside", EARLIER);
  status = WriteFileAtomically(system, (dir.path() / "x.sdf").string(), "bytes");
  EXPECT_EQ(status.reason, std::strerror(EISDIR));

  EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"plain", "x.sdf"}));
  EXPECT_EQ(ReadFile(dir.path() / "plain"), "not a directory");
  EXPECT_EQ(ReadFile(dir.path() / "x.sdf" / "inside"), EARLIER);
  }
}

TEST(ScenarioFile, ALinkUnderTheFinalNameIsReplacedNotWrittenThrough) {
  for (const Way& way : WAYS) {
  SCOPED_TRACE(way.name);
  FaultyFileSystem system;
  system.unnamed_refused = way.unnamed_refused;
  TempDir dir, elsewhere;
  const fs::path victim = elsewhere.path() / "victim";
  WriteFile(victim, EARLIER);
  fs::create_symlink(victim, dir.path() / "linked.sdf");
  fs::create_symlink(elsewhere.path() / "nothing-yet", dir.path() / "dangling.sdf");

  for (const char* name : {"linked.sdf", "dangling.sdf"}) {
    SCOPED_TRACE(name);
    const fs::path target = dir.path() / name;
    ASSERT_TRUE(WriteFileAtomically(system, target.string(), "new scenario\r\n").ok());
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(ReadFile(target), "new scenario\r\n");
  }
  EXPECT_EQ(ReadFile(victim), EARLIER);
  EXPECT_EQ(FilesIn(elsewhere.path()), std::vector<std::string>{"victim"});
  EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"dangling.sdf", "linked.sdf"}));
  }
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

// One writer's own view of the system, so that writers share no state.
bool WriteAs(const Way& way, const fs::path& target, int writer) {
  FaultyFileSystem system;
  system.unnamed_refused = way.unnamed_refused;
  return WriteFileAtomically(system, target.string(), WriterBytes(writer)).ok();
}

TEST(ScenarioFile, ConcurrentWritersLeaveOneCompleteFile) {
  constexpr int WRITERS = 8;
  for (const Way& way : WAYS) {
  SCOPED_TRACE(way.name);
  for (int round = 0; round < 5; ++round) {
    TempDir dir;
    const fs::path target = dir.path() / "same name.sdf";
    std::vector<std::thread> threads;
    for (int writer = 0; writer < WRITERS; ++writer) {
      threads.emplace_back([&, writer] { EXPECT_TRUE(WriteAs(way, target, writer)); });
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
      if (child == 0) ::_exit(WriteAs(way, target, writer) ? 0 : 1);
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
}

bool IsTemporary(const std::string& name) { return name.rfind(".marigen-", 0) == 0; }

// A run killed at any step (a crash, a power cut, a closed console) leaves
// either the earlier file or the new one under the name. An unnamed file
// leaves nothing else, but for the instant between a temporary name and the
// rename when it replaces a file; the next run removes what is left once it
// is stale.
TEST(ScenarioFile, AWriteKilledAtAnyStepLeavesNoTemporaryFileForLong) {
  const std::string bytes = SomeScenario();
  for (const Way& way : WAYS) {
    for (const bool earlier_file : {false, true}) {
      int left_behind = 0;
      bool finished = false;
      for (int step = 0; !finished; ++step) {
        SCOPED_TRACE(std::string(way.name) + (earlier_file ? ", over an earlier file" : "") + ", killed at call " +
                     std::to_string(step));
        ASSERT_LT(step, 100);
        TempDir dir;
        const fs::path target = dir.path() / "scenario.sdf";
        if (earlier_file) WriteFile(target, EARLIER);
        const pid_t child = ::fork();
        if (child == 0) {
          FaultyFileSystem system;
          system.unnamed_refused = way.unnamed_refused;
          system.kill_at_call = step;
          ::_exit(WriteFileAtomically(system, target.string(), bytes).ok() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        finished = WEXITSTATUS(status) == 0;

        std::vector<std::string> names = FilesIn(dir.path());
        const auto temporaries = std::count_if(names.begin(), names.end(), IsTemporary);
        left_behind += temporaries > 0;
        if (!way.unnamed_refused && !earlier_file) {
          EXPECT_EQ(temporaries, 0);
        }
        const std::string left = fs::exists(target) ? ReadFile(target) : "";
        EXPECT_TRUE(left == bytes || left == (earlier_file ? EARLIER : "")) << left.size() << " bytes";

        RemoveStaleTemporaries(SystemFileSystem(), dir.path().string(),
                               test_support::NewestTimeIn(dir.path()) + STALE_TEMPORARY_SECONDS + 1);
        names = FilesIn(dir.path());
        EXPECT_EQ(std::count_if(names.begin(), names.end(), IsTemporary), 0);
      }
      if (!way.unnamed_refused) {
        EXPECT_LE(left_behind, earlier_file ? 1 : 0) << way.name;
      }
    }
  }
}

// A temporary file is stale once it is a minute old and the process whose
// id it bears has ended; a writer still at work keeps its files however
// slow it is.
TEST(ScenarioFile, OnlyStaleTemporaryFilesOfOurOwnPatternAreRemoved) {
  TempDir dir;
  // Ages from a fixed time, not the clock's.
  constexpr std::time_t NOW = 1'700'000'000;
  const auto now = std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(NOW));
  const std::string ended = std::to_string(test_support::EndedProcess());
  const std::string running = std::to_string(::getpid());
  struct {
    std::string name;
    std::chrono::seconds age;
    bool removed;
  } const files[] = {
      {".marigen-" + ended + "-0.tmp", std::chrono::seconds(61 + 5), true},
      {".marigen-" + ended + "-1.tmp", std::chrono::seconds(3600), true},
      {".marigen-" + ended + "-2.tmp", std::chrono::seconds(10), false},  // perhaps another machine's, being written
      {".marigen-" + running + "-0.tmp", std::chrono::seconds(3600), false},  // its writer still at work
      {".marigen-x-0.tmp", std::chrono::seconds(3600), false},
      {".marigen-" + ended + "-0.tmp.bak", std::chrono::seconds(3600), false},
      {"marigen-" + ended + "-0.tmp", std::chrono::seconds(3600), false},
      {"(co-op) [4][3](TG){A}-4711.sdf", std::chrono::seconds(3600), false},
  };
  for (const auto& file : files) {
    WriteFile(dir.path() / file.name, "x");
    fs::last_write_time(dir.path() / file.name, now - file.age);
  }
  // A folder or a link of the pattern is not a file this program left.
  fs::create_directory(dir.path() / ".marigen-1-0.tmp");
  fs::create_symlink(dir.path() / "nowhere", dir.path() / ".marigen-1-1.tmp");

  RemoveStaleTemporaries(SystemFileSystem(), dir.path().string(), NOW);

  const std::vector<std::string> left = FilesIn(dir.path());
  for (const auto& file : files) {
    EXPECT_EQ(std::find(left.begin(), left.end(), file.name) == left.end(), file.removed) << file.name;
  }
  EXPECT_TRUE(fs::is_directory(dir.path() / ".marigen-1-0.tmp"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / ".marigen-1-1.tmp"));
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
    EXPECT_EQ(result.standard_error, "marigen: plain: not a folder\n");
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
