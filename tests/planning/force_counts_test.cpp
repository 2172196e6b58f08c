#include <gtest/gtest.h>

#include <string>

#include "planning/planning.hpp"
#include "random/draw_fixtures.hpp"

namespace {

std::string Show(const ForceCounts& c) {
  auto n = [](int32_t v) { return std::to_string(v); };
  return "cargo " + n(c.cargo) + " | escort dd " + n(c.escort.destroyers) + " cl " + n(c.escort.light_cruisers) +
         " ca " + n(c.escort.heavy_cruisers) + " | warships ca " + n(c.warships.heavy_cruisers) + " bc " +
         n(c.warships.battlecruisers) + " bb " + n(c.warships.battleships) + " | support dd " +
         n(c.support.destroyers) + " cl " + n(c.support.light_cruisers) + " ca " + n(c.support.heavy_cruisers) +
         " bc " + n(c.support.battlecruisers) + " bb " + n(c.support.battleships);
}

ForceCounts Counts(int32_t cargo, EscortCounts escort = {}, WarshipCounts warships = {}, SupportCounts support = {}) {
  ForceCounts counts;
  counts.cargo = cargo;
  counts.escort = escort;
  counts.warships = warships;
  counts.support = support;
  return counts;
}

ScenarioSettings Sizes(int32_t cargo, int32_t escort, int32_t warships, int32_t aid) {
  ScenarioSettings settings;
  settings.SIZE_CARGO = cargo;
  settings.SIZE_ESCORT = escort;
  settings.SIZE_WARSHIPS = warships;
  settings.SIZE_AID = aid;
  return settings;
}

// Each state was picked for the trial outcomes its comment names (successes
// per count, in draw order); the sizes not under test are 0.
TEST(DrawForceCounts, CompositionExamples) {
  struct Case {
    const char* what;
    RandomState state;
    ScenarioSettings sizes;
    AlliedNation allied;
    AxisNation axis;
    ForceCounts expected;
  };
  const Case cases[] = {
      {"cargo 2, 2 of 17: raised to the minimum 3", {499529033, 1590720794}, Sizes(2, 0, 0, 0), British, German,
       Counts(3)},
      {"cargo 2, 3 of 17: stays 3", {1021556680, 789477350}, Sizes(2, 0, 0, 0), British, German, Counts(3)},
      {"cargo 3, 6 of 33: raised to 7", {1448396390, 501098360}, Sizes(3, 0, 0, 0), British, German, Counts(7)},
      {"cargo 1, 0 of 7: raised to 1", {1138836762, 171195140}, Sizes(1, 0, 0, 0), British, German, Counts(1)},
      {"escort 1, none of six: one destroyer", {1138836762, 171195140}, Sizes(0, 1, 0, 0), American, Japanese,
       Counts(0, {1, 0, 0})},
      {"escort 1, 2 0 1: no fallback", {493972830, 615096481}, Sizes(0, 1, 0, 0), American, Japanese,
       Counts(0, {2, 0, 1})},
      {"escort 3, 7 3 2, Japanese", {1526187241, 420873263}, Sizes(0, 3, 0, 0), American, Japanese,
       Counts(0, {7, 3, 2})},
      {"escort 3, 7 3 2, German: light cruisers become two destroyers each", {1526187241, 420873263},
       Sizes(0, 3, 0, 0), British, German, Counts(0, {13, 0, 2})},
      {"escort 2 fallback, Japanese", {1413840559, 965199316}, Sizes(0, 2, 0, 0), American, Japanese,
       Counts(0, {3, 1, 0})},
      {"escort 2 fallback, German", {1413840559, 965199316}, Sizes(0, 2, 0, 0), British, German,
       Counts(0, {5, 0, 0})},
      {"escort 3 fallback, Japanese", {306329951, 1705985207}, Sizes(0, 3, 0, 0), American, Japanese,
       Counts(0, {5, 2, 1})},
      {"escort 3 fallback, German", {306329951, 1705985207}, Sizes(0, 3, 0, 0), British, German,
       Counts(0, {9, 0, 1})},
      // Escort 6 3 3, then warships 6 4 4: 6 battlecruisers and 2
      // battleships, then 10 heavy cruisers and 2 battlecruisers, then
      // 6 - 3 heavy cruisers.
      {"all warship trials succeed, German", {1558592348, 1725794610}, Sizes(0, 3, 3, 0), British, German,
       Counts(0, {12, 0, 3}, {3, 2, 2})},
      {"all warship trials succeed, Japanese", {1558592348, 1725794610}, Sizes(0, 3, 3, 0), American, Japanese,
       Counts(0, {6, 3, 3}, {3, 0, 4})},
      {"warships 2 fallback, German", {816992993, 2090396094}, Sizes(0, 0, 2, 0), British, German,
       Counts(0, {}, {2, 1, 0})},
      {"warships 2 fallback, Japanese: the battlecruiser becomes a heavy cruiser", {816992993, 2090396094},
       Sizes(0, 0, 2, 0), American, Japanese, Counts(0, {}, {3, 0, 0})},
      {"warships 3 fallback, German", {1413840559, 965199316}, Sizes(0, 0, 3, 0), British, German,
       Counts(0, {}, {3, 1, 1})},
      // Support 7 6 5 4 2.
      {"support 3, American: battlecruisers to heavy cruisers, the ninth to two light cruisers",
       {8151782, 1108653085}, Sizes(0, 0, 0, 3), American, Japanese, Counts(0, {}, {}, {7, 8, 8, 0, 2})},
      {"support 3, British: two battlecruisers kept, seven heavy cruisers", {8151782, 1108653085},
       Sizes(0, 0, 0, 3), British, German, Counts(0, {}, {}, {7, 6, 7, 2, 2})},
      {"support 2 fallback", {306329951, 1705985207}, Sizes(0, 0, 0, 2), British, German,
       Counts(0, {}, {}, {2, 1, 0, 0, 0})},
      {"support 1 fallback", {1138836762, 171195140}, Sizes(0, 0, 0, 1), American, Japanese,
       Counts(0, {}, {}, {1, 0, 0, 0, 0})},
  };
  for (const Case& c : cases) {
    RandomState state = c.state;
    EXPECT_EQ(Show(DrawForceCounts(c.sizes, c.allied, c.axis, &state)), Show(c.expected)) << c.what;
  }
}

// The number of trials depends on the sizes alone, never on the outcomes.
TEST(DrawForceCounts, DrawsPerForceAndSize) {
  struct Case {
    ScenarioSettings sizes;
    int32_t draws;
  };
  const Case cases[] = {
      {Sizes(0, 0, 0, 0), 0},  {Sizes(1, 0, 0, 0), 7},  {Sizes(2, 0, 0, 0), 17}, {Sizes(3, 0, 0, 0), 33},
      {Sizes(0, 1, 0, 0), 6},  {Sizes(0, 2, 0, 0), 14}, {Sizes(0, 3, 0, 0), 19}, {Sizes(0, 0, 1, 0), 4},
      {Sizes(0, 0, 2, 0), 9},  {Sizes(0, 0, 3, 0), 14}, {Sizes(0, 0, 0, 1), 7},  {Sizes(0, 0, 0, 2), 20},
      {Sizes(0, 0, 0, 3), 31}, {Sizes(3, 3, 3, 3), 97},
  };
  RandomState source{1, 1};
  for (int i = 0; i < 200; ++i) {
    gen(&source);
    for (const Case& c : cases) {
      for (AxisNation axis : {German, Japanese}) {
        RandomState state = source;
        DrawForceCounts(c.sizes, axis == German ? British : American, axis, &state);
        ASSERT_EQ(draw_fixtures::StepsBetween(source, state, 100), c.draws);
      }
    }
  }
}

// The forces draw in the order cargo, escort, warship group, support group:
// each force's counts with all four sizes set equal its counts alone, drawn
// from the state the forces before it leave. Escort 1 and warships 2 keep
// the enemy's heavy cruisers under six, so the forces do not interact.
TEST(DrawForceCounts, ForcesDrawInOrder) {
  const ScenarioSettings all = Sizes(3, 1, 2, 3);
  RandomState source{5, 100000};
  for (int i = 0; i < 300; ++i) {
    gen(&source);
    RandomState state = source;
    const ForceCounts together = DrawForceCounts(all, British, German, &state);

    RandomState cargo_state = source;
    RandomState escort_state = draw_fixtures::Advanced(source, 33);
    RandomState warship_state = draw_fixtures::Advanced(source, 33 + 6);
    RandomState support_state = draw_fixtures::Advanced(source, 33 + 6 + 9);
    ForceCounts apart;
    apart.cargo = DrawForceCounts(Sizes(3, 0, 0, 0), British, German, &cargo_state).cargo;
    apart.escort = DrawForceCounts(Sizes(0, 1, 0, 0), British, German, &escort_state).escort;
    apart.warships = DrawForceCounts(Sizes(0, 0, 2, 0), British, German, &warship_state).warships;
    apart.support = DrawForceCounts(Sizes(0, 0, 0, 3), British, German, &support_state).support;
    ASSERT_EQ(Show(together), Show(apart)) << "state " << source.first << "," << source.second;
  }
}

// Trials succeed up to their probability: the step just below 0.1 makes a
// size-1 escort heavy cruiser, the step just above does not.
TEST(DrawForceCounts, TrialThresholdIsTheProbability) {
  // The escort's heavy-cruiser trial is its sixth draw; the five before it
  // differ between the two states and do not matter here.
  auto escort_with_sixth_step = [](int32_t z) {
    RandomState state = draw_fixtures::StateYielding(z);
    for (int i = 0; i < 5; ++i) state = draw_fixtures::StateBefore(state);
    return state;
  };
  RandomState below = escort_with_sixth_step(214748358);  // 0.09999999956
  RandomState above = escort_with_sixth_step(214748359);  // 0.10000000002
  const ForceCounts with = DrawForceCounts(Sizes(0, 1, 0, 0), American, Japanese, &below);
  const ForceCounts without = DrawForceCounts(Sizes(0, 1, 0, 0), American, Japanese, &above);
  EXPECT_EQ(with.escort.heavy_cruisers, 1);
  EXPECT_EQ(without.escort.heavy_cruisers, 0);
}

}  // namespace
