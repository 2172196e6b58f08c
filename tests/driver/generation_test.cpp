#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/generation.hpp"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each case folder holds a settings file and the one scenario it gives; the
// clock seed is the number at the end of the scenario's file name.
TEST(GenerateScenarioFromText, WholeFilesByteForByte) {
  const fs::path root = fs::path(MARIGEN_TEST_DATA) / "scenarios";
  const char* const cases[] = {"atlantic-8x8-all-large-night", "atlantic-convoy-crlf-comments",
                               "odd-lines-seed-770000"};
  for (const char* name : cases) {
    SCOPED_TRACE(name);
    const fs::path folder = root / name;
    fs::path expected;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".sdf") expected = entry.path();
    }
    ASSERT_FALSE(expected.empty());
    const std::string file_name = expected.filename().string();
    const size_t dash = file_name.rfind('-');
    const int32_t clock_seed = std::stoi(file_name.substr(dash + 1));
    const std::string settings = ReadBytes(folder / "marigen.cfg");

    const Scenario scenario = GenerateScenarioFromText(std::string_view(settings), clock_seed);
    EXPECT_EQ(scenario.file_name, file_name);
    const std::string want = ReadBytes(expected);
    ASSERT_EQ(scenario.bytes.size(), want.size());
    EXPECT_TRUE(scenario.bytes == want) << "first difference at byte "
                                        << std::mismatch(want.begin(), want.end(), scenario.bytes.begin()).first -
                                               want.begin();
  }
}

// Without a settings file the run uses the defaults; the same seed and
// settings always give the same scenario.
TEST(GenerateScenarioFromText, NoSettingsFileIsTheDefaults) {
  const Scenario without = GenerateScenarioFromText(std::nullopt, 15102030);
  EXPECT_EQ(without.file_name, "(co-op) [4][3](TG){A}-15102030.sdf");
  const Scenario defaults = GenerateScenario(ScenarioSettings{}, 15102030);
  EXPECT_EQ(without.bytes, defaults.bytes);
  EXPECT_EQ(GenerateScenarioFromText(std::nullopt, 15102030).bytes, without.bytes);
  EXPECT_NE(GenerateScenarioFromText(std::nullopt, 15102031).bytes, without.bytes);
}

}  // namespace
