#include "planning/planning.hpp"

namespace {

// n trials of probability p; a draw equal to p succeeds.
struct Trials {
  int32_t n;
  double p;
};

// Rows by size 1 to 3, columns in the order the counts are drawn.
constexpr Trials CARGO_TRIALS[3] = {{7, 0.5}, {17, 0.5}, {33, 0.5}};
constexpr int32_t CARGO_MINIMUM[3] = {1, 3, 7};

constexpr Trials ESCORT_TRIALS[3][3] = {  // destroyers, light cruisers, heavy cruisers
    {{4, 0.5}, {1, 0.35}, {1, 0.1}},
    {{8, 0.5}, {4, 0.5}, {2, 0.35}},
    {{12, 0.5}, {4, 0.666}, {3, 0.5}},
};
constexpr EscortCounts ESCORT_FALLBACK[3] = {{1, 0, 0}, {3, 1, 0}, {5, 2, 1}};

constexpr Trials WARSHIP_TRIALS[3][3] = {  // heavy cruisers, battlecruisers, battleships
    {{2, 0.5}, {1, 0.25}, {1, 0.15}},
    {{4, 0.5}, {3, 0.333333333}, {2, 0.4}},
    {{6, 0.5}, {4, 0.5}, {4, 0.5}},
};
constexpr WarshipCounts WARSHIP_FALLBACK[3] = {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}};

constexpr Trials SUPPORT_TRIALS[3][5] = {  // destroyers, light and heavy cruisers, battlecruisers, battleships
    {{4, 0.5}, {1, 0.35}, {1, 0.1}, {1, 0.025}, {0, 0}},
    {{8, 0.5}, {4, 0.5}, {3, 0.4}, {3, 0.333}, {2, 0.4}},
    {{12, 0.5}, {6, 0.6}, {5, 0.5}, {4, 0.5}, {4, 0.5}},
};
constexpr SupportCounts SUPPORT_FALLBACK[3] = {{1, 0, 0, 0, 0}, {2, 1, 0, 0, 0}, {2, 1, 0, 1, 0}};

// What a nation fields: battleships above the first limit become
// battlecruisers, battlecruisers above the second become heavy cruisers.
struct CapitalLimits {
  int32_t battleships, battlecruisers;
};

constexpr CapitalLimits GERMAN_LIMITS = {2, 2};
constexpr CapitalLimits JAPANESE_LIMITS = {5, 0};
constexpr CapitalLimits BRITISH_LIMITS = {9, 2};
constexpr CapitalLimits AMERICAN_LIMITS = {17, 0};
constexpr int32_t BRITISH_HEAVY_CRUISERS = 7;
constexpr int32_t AMERICAN_HEAVY_CRUISERS = 8;
// The enemy's heavy cruisers share one table of six names.
constexpr int32_t ENEMY_HEAVY_CRUISERS = 6;

int32_t Count(Trials trials, RandomState* state) {
  int32_t successes = 0;
  for (int32_t i = 0; i < trials.n; ++i) {
    if (gen(state) <= trials.p) ++successes;
  }
  return successes;
}

void ApplyCapitalLimits(CapitalLimits limits, int32_t* battleships, int32_t* battlecruisers,
                        int32_t* heavy_cruisers) {
  if (*battleships > limits.battleships) {
    *battlecruisers += *battleships - limits.battleships;
    *battleships = limits.battleships;
  }
  if (*battlecruisers > limits.battlecruisers) {
    *heavy_cruisers += *battlecruisers - limits.battlecruisers;
    *battlecruisers = limits.battlecruisers;
  }
}

bool InSizeRange(int32_t size) { return size >= 1 && size <= 3; }

}  // namespace

ForceCounts DrawForceCounts(const ScenarioSettings& settings, AlliedNation allied, AxisNation axis,
                            RandomState* state) {
  ForceCounts counts;

  if (InSizeRange(settings.SIZE_CARGO)) {
    const int32_t size = settings.SIZE_CARGO - 1;
    counts.cargo = Count(CARGO_TRIALS[size], state);
    if (counts.cargo < CARGO_MINIMUM[size]) counts.cargo = CARGO_MINIMUM[size];
  }

  EscortCounts& escort = counts.escort;
  if (InSizeRange(settings.SIZE_ESCORT)) {
    const Trials* trials = ESCORT_TRIALS[settings.SIZE_ESCORT - 1];
    escort.destroyers = Count(trials[0], state);
    escort.light_cruisers = Count(trials[1], state);
    escort.heavy_cruisers = Count(trials[2], state);
    if (escort.destroyers == 0 && escort.light_cruisers == 0 && escort.heavy_cruisers == 0) {
      escort = ESCORT_FALLBACK[settings.SIZE_ESCORT - 1];
    }
  }
  // Germany had no light cruisers to spare for escort: two destroyers each.
  if (axis == German && escort.light_cruisers > 0) {
    escort.destroyers += 2 * escort.light_cruisers;
    escort.light_cruisers = 0;
  }

  WarshipCounts& warships = counts.warships;
  if (InSizeRange(settings.SIZE_WARSHIPS)) {
    const Trials* trials = WARSHIP_TRIALS[settings.SIZE_WARSHIPS - 1];
    warships.heavy_cruisers = Count(trials[0], state);
    warships.battlecruisers = Count(trials[1], state);
    warships.battleships = Count(trials[2], state);
    if (warships.heavy_cruisers == 0 && warships.battlecruisers == 0 && warships.battleships == 0) {
      warships = WARSHIP_FALLBACK[settings.SIZE_WARSHIPS - 1];
    }
  }
  ApplyCapitalLimits(axis == German ? GERMAN_LIMITS : JAPANESE_LIMITS, &warships.battleships,
                     &warships.battlecruisers, &warships.heavy_cruisers);
  if (escort.heavy_cruisers + warships.heavy_cruisers > ENEMY_HEAVY_CRUISERS) {
    warships.heavy_cruisers = ENEMY_HEAVY_CRUISERS - escort.heavy_cruisers;
  }

  SupportCounts& support = counts.support;
  if (InSizeRange(settings.SIZE_AID)) {
    const Trials* trials = SUPPORT_TRIALS[settings.SIZE_AID - 1];
    support.destroyers = Count(trials[0], state);
    support.light_cruisers = Count(trials[1], state);
    support.heavy_cruisers = Count(trials[2], state);
    support.battlecruisers = Count(trials[3], state);
    support.battleships = Count(trials[4], state);
    if (support.destroyers == 0 && support.light_cruisers == 0 && support.heavy_cruisers == 0 &&
        support.battlecruisers == 0 && support.battleships == 0) {
      support = SUPPORT_FALLBACK[settings.SIZE_AID - 1];
    }
  }
  ApplyCapitalLimits(allied == British ? BRITISH_LIMITS : AMERICAN_LIMITS, &support.battleships,
                     &support.battlecruisers, &support.heavy_cruisers);
  // Heavy cruisers beyond the table are replaced by two light cruisers each.
  const int32_t cruiser_limit = allied == British ? BRITISH_HEAVY_CRUISERS : AMERICAN_HEAVY_CRUISERS;
  if (support.heavy_cruisers > cruiser_limit) {
    support.light_cruisers += 2 * (support.heavy_cruisers - cruiser_limit);
    support.heavy_cruisers = cruiser_limit;
  }
  return counts;
}
