// A scenario's whole set of files (the scenario, its map, its cards, and
// the older higher-numbered cards of its name) replaces the earlier set or
// leaves every file of it as it was, on the path a run really takes: whole
// runs as main makes them, over a folder that holds an earlier set, with
// any step of the system made to fail or the process killed there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/generation.hpp"
#include "driver/scenario_file.hpp"
#include "settings/settings.hpp"
#include "support/faulty_file_system.hpp"
#include "support/in_process.hpp"
#include "support/process.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::Call;
using test_support::Fault;
using test_support::FaultyFileSystem;
using test_support::FilesIn;
using test_support::ReadFile;
using test_support::RunInProcess;
using test_support::RunResult;
using test_support::TempDir;
using test_support::WriteFile;

const struct Way {
  const char* name;
  bool unnamed_refused;
} WAYS[] = {{"unnamed", false}, {"temporary file", true}};

const std::string STEM = "(co-op) [4][3](TG){A}-";

std::string StemOf(int32_t seed) { return STEM + std::to_string(seed); }

// What a folder holds: each name and its bytes; a folder as "/", a link as
// "-> target". Hidden temporary files apart.
using Snapshot = std::map<std::string, std::string>;

bool IsTemporary(const std::string& name) { return name.rfind(".marigen-", 0) == 0; }

Snapshot Take(const fs::path& dir) {
  Snapshot snapshot;
  for (const std::string& name : FilesIn(dir)) {
    if (IsTemporary(name)) continue;
    const fs::path path = dir / name;
    if (fs::is_symlink(path)) {
      snapshot[name] = "-> " + fs::read_symlink(path).string();
    } else if (fs::is_directory(path)) {
      snapshot[name] = "/";
    } else {
      snapshot[name] = ReadFile(path);
    }
  }
  return snapshot;
}

std::vector<std::string> Temporaries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const std::string& name : FilesIn(dir)) {
    if (IsTemporary(name)) names.push_back(name);
  }
  return names;
}

// An earlier set for each seed: a scenario, a map and six cards of its
// name, each edited by hand, so that P5 and P6 are older cards beyond the
// four of a new run; and files that are no card of that name.
void WriteEarlierSets(const fs::path& dir, const std::vector<int32_t>& seeds) {
  for (const int32_t seed : seeds) {
    const std::string stem = StemOf(seed);
    WriteFile(dir / (stem + ".sdf"), "an earlier scenario, edited\r\n");
    WriteFile(dir / (stem + ".svg"), "<svg>an edited map</svg>\n");
    for (int card = 1; card <= 6; ++card) {
      WriteFile(dir / (stem + ".P" + std::to_string(card) + ".svg"), "<svg>card " + std::to_string(card) + "</svg>\n");
    }
    WriteFile(dir / (stem + ".P7.svg.bak"), "a copy of mine");
    WriteFile(dir / (stem + ".P07.svg"), "not a name marigen writes");
    fs::create_directory(dir / (stem + ".P9.svg"));
    fs::create_symlink("elsewhere.svg", dir / (stem + ".P8.svg"));
  }
  WriteFile(dir / "notes.txt", "mine");
}

std::vector<std::string> Arguments(const fs::path& dir, std::vector<std::string> options) {
  std::vector<std::string> arguments = {"-c", (dir / "none.cfg").string(), "-o", dir.string()};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return arguments;
}

// The folder after a run that succeeded, from the same earlier sets.
Snapshot Succeeded(const Way& way, const std::vector<int32_t>& seeds, const std::vector<std::string>& options) {
  TempDir dir;
  WriteEarlierSets(dir.path(), seeds);
  FaultyFileSystem system;
  system.unnamed_refused = way.unnamed_refused;
  const RunResult result = RunInProcess(Arguments(dir.path(), options), system);
  EXPECT_EQ(result.status, 0) << result.standard_error;
  return Take(dir.path());
}

// Whether name belongs to the set of seed: the scenario, its map or a card.
bool OfSet(const std::string& name, int32_t seed) {
  const std::string stem = StemOf(seed);
  if (name == stem + ".sdf" || name == stem + ".svg") return true;
  if (!name.starts_with(stem + ".P") || !name.ends_with(".svg")) return false;
  const std::string digits = name.substr(stem.size() + 2, name.size() - stem.size() - 6);
  return !digits.empty() && digits[0] != '0' && digits.find_first_not_of("0123456789") == std::string::npos;
}

// How far the set of seed is in the folder: every file as it was, every
// file new, or, only where a run was killed, some of each; never anything
// else, and never a new map or card beside an earlier scenario.
enum class SetState { Earlier, New, Mixed, Broken };

SetState StateOf(const Snapshot& now, const Snapshot& earlier, const Snapshot& fresh, int32_t seed) {
  bool any_earlier = false, any_new = false;
  std::map<std::string, bool> names;
  for (const auto& [name, bytes] : earlier) names[name] = true;
  for (const auto& [name, bytes] : fresh) names[name] = true;
  for (const auto& [name, bytes] : now) names[name] = true;
  for (const auto& [name, unused] : names) {
    if (!OfSet(name, seed)) continue;
    const auto at = now.find(name), was = earlier.find(name), will = fresh.find(name);
    const bool as_before = (at == now.end()) == (was == earlier.end()) && (at == now.end() || at->second == was->second);
    const bool as_after = (at == now.end()) == (will == fresh.end()) && (at == now.end() || at->second == will->second);
    if (!as_before && !as_after) return SetState::Broken;
    if (as_before && !as_after) any_earlier = true;
    if (as_after && !as_before) any_new = true;
  }
  const auto scenario = now.find(StemOf(seed) + ".sdf");
  if (any_new && (scenario == now.end() || scenario->second != fresh.at(scenario->first))) return SetState::Broken;
  return any_earlier && any_new ? SetState::Mixed : any_new ? SetState::New : SetState::Earlier;
}

// Files that are no set's stay as they were.
void ExpectOthersUntouched(const Snapshot& now, const Snapshot& earlier, const std::vector<int32_t>& seeds) {
  for (const auto& [name, bytes] : earlier) {
    bool of_a_set = false;
    for (const int32_t seed : seeds) of_a_set = of_a_set || OfSet(name, seed);
    if (of_a_set && bytes != "/" && !bytes.starts_with("-> ")) continue;
    ASSERT_TRUE(now.count(name)) << name;
    EXPECT_EQ(now.at(name), bytes) << name;
  }
}

const struct SetRun {
  const char* name;
  std::vector<int32_t> seeds;
  std::vector<std::string> options;
} RUNS[] = {
    {"one scenario with its map and cards", {100}, {"--seed=100", "--map", "--cards", "-v"}},
    {"a batch with maps and cards", {100, 101}, {"--seed=100", "--count=2", "--map", "--cards", "-v"}},
};

TEST(FileSet, ANewSetReplacesTheWholeEarlierOneAndSaysWhichOlderCardsGo) {
  for (const Way& way : WAYS) {
    TempDir dir;
    WriteEarlierSets(dir.path(), {100});
    const Snapshot earlier = Take(dir.path());
    FaultyFileSystem system;
    system.unnamed_refused = way.unnamed_refused;

    const RunResult result = RunInProcess(Arguments(dir.path(), RUNS[0].options), system);

    EXPECT_EQ(result.status, 0) << result.standard_error;
    const Snapshot now = Take(dir.path());
    const std::string stem = (dir.path() / StemOf(100)).string();
    for (const std::string gone : {".P5.svg", ".P6.svg"}) {
      EXPECT_FALSE(now.count(StemOf(100) + gone)) << gone;
      EXPECT_NE(result.standard_output.find("removed: " + stem + gone + "\n"), std::string::npos) << gone;
    }
    EXPECT_EQ(StateOf(now, earlier, Succeeded(way, {100}, RUNS[0].options), 100), SetState::New);
    ExpectOthersUntouched(now, earlier, {100});
    EXPECT_TRUE(Temporaries(dir.path()).empty());
  }
}

// The issue a player meets: the cards of a file with two squadrons written
// where an earlier run of the same name left eight. P3 to P8 ("Player 5 of
// 8") go with the new P1 and P2; nothing else of the folder is touched.
TEST(FileSet, CardsOfAFileReadReplaceEveryOlderCardOfItsName) {
  TempDir dir;
  WriteEarlierSets(dir.path(), {100});
  const std::string scenario = (dir.path() / (StemOf(100) + ".sdf")).string();
  WriteFile(scenario, GenerateScenario(SettingsFromText("#define N_PLAYERS 2\n"), 100).bytes);
  const Snapshot earlier = Take(dir.path());
  FaultyFileSystem system;

  const RunResult result = RunInProcess({"--read=" + scenario, "--cards", "-v"}, system);

  EXPECT_EQ(result.status, 0) << result.standard_error;
  const std::string stem = (dir.path() / StemOf(100)).string();
  EXPECT_EQ(result.standard_output, stem + ".P1.svg\n" + stem + ".P2.svg\n" + "removed: " + stem + ".P3.svg\n" +
                                        "removed: " + stem + ".P4.svg\n" + "removed: " + stem + ".P5.svg\n" +
                                        "removed: " + stem + ".P6.svg\n");
  const Snapshot now = Take(dir.path());
  for (int card = 3; card <= 6; ++card) EXPECT_FALSE(now.count(StemOf(100) + ".P" + std::to_string(card) + ".svg"));
  EXPECT_NE(now.at(StemOf(100) + ".P2.svg"), earlier.at(StemOf(100) + ".P2.svg"));
  EXPECT_EQ(now.at(StemOf(100) + ".svg"), earlier.at(StemOf(100) + ".svg"));
  ExpectOthersUntouched(now, earlier, {100});
  EXPECT_TRUE(Temporaries(dir.path()).empty());
}

// The ways a set can fail to take its names, each seen before any name
// changes or met on the way and undone.
TEST(FileSet, ARunThatFailsLeavesEveryEarlierFileOfTheSetAsItWas) {
  struct Case {
    const char* what;
    size_t run;
    std::vector<Fault> faults;
    void (*prepare)(const fs::path& dir);  // something in a name's place
    std::string failing;                   // the file the message names
    int reason;
    size_t sets_placed;  // of a batch, those before the one that failed
  };
  const Case cases[] = {
      {"a folder under a card's name", 0, {}, [](const fs::path& dir) {
         fs::remove(dir / (StemOf(100) + ".P3.svg"));
         fs::create_directory(dir / (StemOf(100) + ".P3.svg"));
       }, StemOf(100) + ".P3.svg", EISDIR, 0},
      {"a card that cannot take its name", 0, {{Call::Rename, EIO, 0, ".P2.svg", 1}}, nullptr, StemOf(100) + ".P2.svg",
       EIO, 0},
      {"the last card", 0, {{Call::Rename, EACCES, 0, ".P4.svg", 1}}, nullptr, StemOf(100) + ".P4.svg", EACCES, 0},
      {"an older card that cannot go", 0, {{Call::Rename, EBUSY, 0, ".P6.svg", 1}}, nullptr, StemOf(100) + ".P6.svg",
       EBUSY, 0},
      {"the scenario", 0, {{Call::Rename, EIO, 0, "-100.sdf", 1}}, nullptr, StemOf(100) + ".sdf", EIO, 0},
      {"a card of the second scenario", 1, {{Call::Rename, EIO, 0, "-101.P1.svg", 1}}, nullptr, StemOf(101) + ".P1.svg",
       EIO, 1},
      {"a folder under the second map", 1, {}, [](const fs::path& dir) {
         fs::remove(dir / (StemOf(101) + ".svg"));
         fs::create_directory(dir / (StemOf(101) + ".svg"));
       }, StemOf(101) + ".svg", EISDIR, 1},
  };
  for (const Way& way : WAYS) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way.name) + ": " + c.what);
      const SetRun& run = RUNS[c.run];
      TempDir dir;
      WriteEarlierSets(dir.path(), run.seeds);
      if (c.prepare) c.prepare(dir.path());
      const Snapshot earlier = Take(dir.path());
      FaultyFileSystem system;
      system.unnamed_refused = way.unnamed_refused;
      system.faults = c.faults;

      const RunResult result = RunInProcess(Arguments(dir.path(), run.options), system);

      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.standard_error,
                "marigen: " + (dir.path() / c.failing).string() + ": " + std::strerror(c.reason) + "\n");
      const Snapshot now = Take(dir.path());
      const Snapshot fresh = Succeeded(way, run.seeds, run.options);
      for (size_t i = 0; i < run.seeds.size(); ++i) {
        EXPECT_EQ(StateOf(now, earlier, fresh, run.seeds[i]), i < c.sets_placed ? SetState::New : SetState::Earlier)
            << run.seeds[i];
      }
      ExpectOthersUntouched(now, earlier, run.seeds);
      EXPECT_TRUE(Temporaries(dir.path()).empty());
    }
  }
}

// A card name longer than the file system allows is seen before any file
// takes its name: the earlier map of the same name stays.
TEST(FileSet, ANameTooLongIsRefusedBeforeAnythingIsReplaced) {
  TempDir dir, out;
  const std::string stem(251, 'm');
  WriteFile(dir.path() / (stem + ".sdf"), GenerateScenario(SettingsFromText("#define N_PLAYERS 2\n"), 100).bytes);
  WriteFile(out.path() / (stem + ".svg"), "<svg>an edited map</svg>\n");
  for (const Way& way : WAYS) {
    SCOPED_TRACE(way.name);
    FaultyFileSystem system;
    system.unnamed_refused = way.unnamed_refused;
    const RunResult result = RunInProcess(
        {"--read=" + (dir.path() / (stem + ".sdf")).string(), "--map", "--cards", "-o", out.path().string()}, system);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.standard_error,
              "marigen: " + (out.path() / (stem + ".P1.svg")).string() + ": " + std::strerror(ENAMETOOLONG) + "\n");
    EXPECT_EQ(FilesIn(out.path()), std::vector<std::string>{stem + ".svg"});
    EXPECT_EQ(ReadFile(out.path() / (stem + ".svg")), "<svg>an edited map</svg>\n");
  }
}

// Where even putting back fails, each file the run could not undo is named
// with what stands under its name now.
TEST(FileSet, WhenPuttingBackFailsTooTheMessageNamesWhatIsLeft) {
  TempDir dir;
  const std::string stem = StemOf(100);
  WriteFile(dir.path() / (stem + ".sdf"), "an earlier scenario, edited\r\n");
  WriteFile(dir.path() / (stem + ".P1.svg"), "<svg>card 1</svg>\n");
  FaultyFileSystem system;
  system.unnamed_refused = true;  // every name is taken by a rename
  system.faults = {
      {Call::Rename, EIO, 0, ".P2.svg", 1},   // P2 cannot take its name,
      {Call::Rename, EACCES, 1, ".P1.svg"},   // the earlier P1 cannot be put back,
      {Call::Remove, EROFS, 0, stem + ".svg"},  // nor the new map taken away.
  };

  const RunResult result = RunInProcess(Arguments(dir.path(), {"--seed=100", "--map", "--cards"}), system);

  EXPECT_EQ(result.status, 1);
  const std::string at = (dir.path() / stem).string();
  const std::vector<std::string> temporaries = Temporaries(dir.path());
  ASSERT_EQ(temporaries.size(), 1u);
  EXPECT_EQ(ReadFile(dir.path() / temporaries[0]), "<svg>card 1</svg>\n");
  EXPECT_EQ(result.standard_error,
            "marigen: " + at + ".P2.svg: " + std::strerror(EIO) + "\n" +
            "marigen: " + at + ".P1.svg: left in place; the earlier file is kept as " +
                (dir.path() / temporaries[0]).string() + ", as it could not be put back: " + std::strerror(EACCES) +
                "\n" + "marigen: " + at + ".svg: left in place, as it could not be removed: " + std::strerror(EROFS) +
                "\n");
  EXPECT_EQ(ReadFile(dir.path() / (stem + ".sdf")), "an earlier scenario, edited\r\n");
  EXPECT_FALSE(fs::exists(dir.path() / (stem + ".P3.svg")));
}

// Every call of the system in turn fails once: the run exits 1 with each
// set before the one that failed new and the others as they were, or, where
// the call was one a run survives (a folder that will not sync after the
// files are in place, a temporary it could not take away), exits 0 with
// every set new and says what it could not do.
TEST(FileSet, AFailureAtAnyStepLeavesEachSetWholeEarlierOrWholeNew) {
  for (const Way& way : WAYS) {
    for (const SetRun& run : RUNS) {
      const Snapshot fresh = Succeeded(way, run.seeds, run.options);
      bool finished = false;
      for (int step = 0; !finished; ++step) {
        SCOPED_TRACE(std::string(way.name) + ", " + run.name + ", call " + std::to_string(step) + " fails");
        ASSERT_LT(step, 2000);
        TempDir dir;
        WriteEarlierSets(dir.path(), run.seeds);
        const Snapshot earlier = Take(dir.path());
        FaultyFileSystem system;
        system.unnamed_refused = way.unnamed_refused;
        system.fail_at_call = step;

        const RunResult result = RunInProcess(Arguments(dir.path(), run.options), system);

        finished = step >= system.calls;
        const Snapshot now = Take(dir.path());
        bool placing = true;
        for (const int32_t seed : run.seeds) {
          const SetState state = StateOf(now, earlier, fresh, seed);
          ASSERT_NE(state, SetState::Broken) << seed;
          ASSERT_NE(state, SetState::Mixed) << seed;
          if (state == SetState::Earlier) placing = false;
          EXPECT_TRUE(placing || state == SetState::Earlier) << seed << ": a set after one that was not placed";
        }
        ExpectOthersUntouched(now, earlier, run.seeds);
        if (result.status == 0) {
          EXPECT_TRUE(placing) << result.standard_error;
        } else {
          EXPECT_EQ(result.status, 1);
          EXPECT_FALSE(placing);
          EXPECT_NE(result.standard_error, "");
        }
        // A temporary left behind is named in the message.
        for (const std::string& name : Temporaries(dir.path())) {
          EXPECT_NE(result.standard_error.find((dir.path() / name).string()), std::string::npos) << name;
        }
      }
    }
  }
}

// The process killed at every call in turn: each set is as it was, new, or
// part new with its new scenario in place; whatever hidden file the kill
// leaves, the next run in the folder removes once it is a minute old.
TEST(FileSet, AKillAtAnyStepLeavesNoViewWithoutItsScenario) {
  for (const Way& way : WAYS) {
    for (const SetRun& run : RUNS) {
      const Snapshot fresh = Succeeded(way, run.seeds, run.options);
      bool finished = false;
      for (int step = 0; !finished; ++step) {
        SCOPED_TRACE(std::string(way.name) + ", " + run.name + ", killed at call " + std::to_string(step));
        ASSERT_LT(step, 2000);
        TempDir dir;
        WriteEarlierSets(dir.path(), run.seeds);
        const Snapshot earlier = Take(dir.path());
        const pid_t child = ::fork();
        if (child == 0) {
          FaultyFileSystem system;
          system.unnamed_refused = way.unnamed_refused;
          system.kill_at_call = step;
          ::_exit(RunInProcess(Arguments(dir.path(), run.options), system).status);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        finished = WEXITSTATUS(status) == 0;

        const Snapshot now = Take(dir.path());
        bool placing = true;
        for (const int32_t seed : run.seeds) {
          const SetState state = StateOf(now, earlier, fresh, seed);
          ASSERT_NE(state, SetState::Broken) << seed;
          EXPECT_TRUE(placing || state == SetState::Earlier) << seed << ": a set after one that was not placed";
          if (state != SetState::New) placing = false;
        }
        ExpectOthersUntouched(now, earlier, run.seeds);

        RemoveStaleTemporaries(SystemFileSystem(), dir.path().string(),
                               test_support::NewestTimeIn(dir.path()) + STALE_TEMPORARY_SECONDS + 1);
        EXPECT_TRUE(Temporaries(dir.path()).empty());
      }
    }
  }
}

}  // namespace
