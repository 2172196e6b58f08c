// Maps of whole scenarios as marigen writes them, read back by the reader:
// every ship charted once with its tooltip, every squadron labelled once,
// the XML sound, and the players' view free of the enemy.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chart/map.hpp"
#include "chart/map_test_support.hpp"
#include "chart/svg_text.hpp"
#include "chart/unit_glyph.hpp"
#include "driver/generation.hpp"
#include "preview/roles.hpp"
#include "preview/ship_words.hpp"
#include "reader/scenario_reader.hpp"

namespace {

using map_test::Occurrences;
using map_test::XmlProblems;

struct Case {
  const char* name;
  std::optional<const char*> settings;  // nothing: the defaults
};

const Case CASES[] = {
    {"defaults", std::nullopt},
    {"smallest", "#define N_PLAYERS 1\n#define N_SPP 1\n#define SIZE_ESCORT 0\n#define SIZE_AID 0\n"},
    {"largest atlantic",
     "#define N_PLAYERS 8\n#define N_SPP 8\n#define SIZE_WARSHIPS 3\n#define SIZE_ESCORT 3\n#define SIZE_AID 3\n"
     "#define ENEMY_DIST 3\n"},
    {"largest pacific",
     "#define N_PLAYERS 8\n#define N_SPP 8\n#define SIZE_WARSHIPS 3\n#define SIZE_ESCORT 3\n#define SIZE_AID 3\n"
     "#define ENEMY_DIST 3\n#define REGION 2\n"},
    {"pacific convoy by day",
     "#define N_PLAYERS 3\n#define N_SPP 4\n#define SIZE_CARGO 3\n#define SIZE_WARSHIPS 0\n#define SIZE_ESCORT 2\n"
     "#define REGION 2\n#define TIME 1\n#define ENEMY_DIST 2\n"},
    {"atlantic convoy at night, no escort",
     "#define N_PLAYERS 2\n#define SIZE_CARGO 1\n#define SIZE_WARSHIPS 0\n#define SIZE_ESCORT 0\n#define TIME 2\n"},
    {"mixed classes, warships far",
     "#define N_PLAYERS 5\n#define N_SPP 2\n#define SAME_CLASS 0\n#define SIZE_WARSHIPS 2\n#define ENEMY_DIST 3\n"
     "#define SIZE_AID 0\n#define REGION 2\n"},
};

constexpr int32_t SEEDS[] = {7, 19825891, 2146663353};

TEST(MapOfGeneratedScenarios, EveryShipOnceAndTheXmlSound) {
  for (const Case& c : CASES) {
    for (const int32_t seed : SEEDS) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      const std::optional<std::string_view> settings =
          c.settings ? std::optional<std::string_view>(*c.settings) : std::nullopt;
      const Scenario scenario = GenerateScenarioFromText(settings, seed);
      const ReadResult read = ReadScenario(scenario.bytes);
      ASSERT_TRUE(read.ok()) << read.error.reason;
      const ScenarioModel& model = read.model;
      const std::string svg = MapSvg(model, {scenario.file_name, false});
      EXPECT_EQ(XmlProblems(svg), "");

      EXPECT_EQ(Occurrences(svg, "<g class=\"unit "), model.units.size());
      std::map<std::string, size_t> tooltips;
      for (const ScenarioUnit& unit : model.units) ++tooltips["<title>" + XmlEscaped(UnitTooltip(unit)) + "</title>"];
      for (const auto& [tooltip, ships] : tooltips) EXPECT_EQ(Occurrences(svg, tooltip), ships) << tooltip;
      EXPECT_EQ(Occurrences(svg, "<g class=\"label\">"), model.groups.size());
      EXPECT_NE(svg.find(XmlEscaped(scenario.file_name)), std::string::npos);

      // The players' view: their side only, the enemy a bearing.
      const std::string players = MapSvg(model, {scenario.file_name, true});
      EXPECT_EQ(XmlProblems(players), "");
      const Roles roles = RolesOf(model);
      const std::vector<int32_t> sides = SidesOfUnits(model);
      size_t own = 0;
      for (size_t i = 0; i < model.units.size(); ++i) {
        const ScenarioUnit& unit = model.units[i];
        if (sides[i] == roles.players_side) {
          ++own;
          continue;
        }
        EXPECT_EQ(players.find(XmlEscaped(unit.name)), std::string::npos) << unit.name;
        EXPECT_EQ(players.find(XmlEscaped(ClassLabel(unit.class_id))), std::string::npos) << unit.class_id;
      }
      EXPECT_EQ(Occurrences(players, "<g class=\"unit "), own);
      EXPECT_EQ(Occurrences(players, "<g class=\"contact\">"), 1u);
      EXPECT_EQ(players.find("class=\"waypoint\""), std::string::npos);
    }
  }
}

// The scenarios kept as test data, one of them with odd line ends.
TEST(MapOfGeneratedScenarios, KeptScenarios) {
  const std::filesystem::path root = std::filesystem::path(MARIGEN_TEST_DATA) / "scenarios";
  size_t files = 0;
  for (const auto& folder : std::filesystem::directory_iterator(root)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().extension() != ".sdf") continue;
      SCOPED_TRACE(entry.path().filename().string());
      ++files;
      const ReadResult read = ReadScenario(test_support::ReadFile(entry.path()));
      ASSERT_TRUE(read.ok()) << read.error.reason;
      const std::string svg = MapSvg(read.model, {entry.path().filename().string(), false});
      EXPECT_EQ(XmlProblems(svg), "");
      EXPECT_EQ(Occurrences(svg, "<g class=\"unit "), read.model.units.size());
    }
  }
  EXPECT_GE(files, 3u);
}

}  // namespace
