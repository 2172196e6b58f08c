// The warm-up jumps the generator instead of stepping it; every file depends
// on the jump landing exactly where the literal steps of gen would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "random/draw_fixtures.hpp"
#include "seeding/seeding.hpp"

namespace {

using draw_fixtures::MODULUS_1;
using draw_fixtures::MODULUS_2;

// The warm-up as the seeding rules state it, one gen call per step.
RandomState LiteralWarmUp(SeedWords seed) {
  RandomState state{seed.first, seed.second};
  int64_t n = int64_t{seed.first} - seed.second;
  if (seed.second % 2 != 0) n -= 213;
  for (int64_t i = 0; i < n; ++i) gen(&state);
  if (seed.first % 3 == 0) {
    for (int i = 0; i < 82; ++i) gen(&state);
  }
  if (seed.first % 5 == 0) {
    for (int i = 0; i < 77; ++i) gen(&state);
  }
  return state;
}

void ExpectSameState(RandomState actual, RandomState expected, const char* what, int64_t n) {
  EXPECT_EQ(actual.first, expected.first) << what << ", n = " << n;
  EXPECT_EQ(actual.second, expected.second) << what << ", n = " << n;
}

TEST(JumpGenerator, EqualsLiteralStepsForEveryLengthTheWarmUpTakes) {
  // None, the short extra runs alone and together, and the whole warm-ups of
  // the clock readings 15 10:20:30, 7 09:05:03, 2 06:30:46, 31 22:58:58,
  // 1 23:00:00 and 1 23:59:59.
  const int64_t lengths[] = {0,       1,       2,       77,      82,      159,
                             1590405, 1590110, 1590482, 1590323, 1589669, 1578041};
  struct Start {
    const char* what;
    RandomState state;
  };
  const Start starts[] = {
      {"unit words", {1, 1}},
      // gen reads this as (123456, 654321), but only once it takes a step.
      {"all-zero state", {0, 0}},
      {"largest words", {static_cast<int32_t>(MODULUS_1 - 1), static_cast<int32_t>(MODULUS_2 - 1)}},
      {"one zero word", {0, 5}},
      {"seed words of 15 10:20:30", {15922239, 14331916}},
  };
  int64_t sorted[std::size(lengths)];
  std::copy(std::begin(lengths), std::end(lengths), sorted);
  std::sort(std::begin(sorted), std::end(sorted));
  for (const Start& start : starts) {
    // One literal walk, compared with the jump at each length on the way.
    RandomState walked = start.state;
    int64_t taken = 0;
    for (int64_t n : sorted) {
      for (; taken < n; ++taken) gen(&walked);
      ExpectSameState(JumpGenerator(start.state, n), walked, start.what, n);
    }
  }
}

TEST(JumpGenerator, EqualsLiteralStepsFromRandomStates) {
  std::mt19937_64 random(20240601);
  std::uniform_int_distribution<int32_t> first(0, MODULUS_1 - 1);
  std::uniform_int_distribution<int32_t> second(0, MODULUS_2 - 1);
  std::uniform_int_distribution<int32_t> length(0, 400);
  for (int i = 0; i < 300; ++i) {
    const RandomState start{first(random), second(random)};
    const int32_t n = length(random);
    ExpectSameState(JumpGenerator(start, n), draw_fixtures::Advanced(start, n), "random state", n);
  }
}

// Each component alone from the word 1 is the multiplier's power, which
// published tables give for these exponents.
TEST(JumpGenerator, MatchesPublishedPowersOfTheMultipliers) {
  struct Case {
    int64_t steps;
    RandomState after;
  };
  const Case cases[] = {
      {int64_t{1} << 30, {1033780774, 1494757890}},
      {int64_t{1} << 50, {2082007225, 784306273}},
  };
  for (const Case& c : cases) {
    ExpectSameState(JumpGenerator({1, 1}, c.steps), c.after, "from (1, 1)", c.steps);
  }
}

TEST(WarmUpGenerator, LeavesTheStateTheLiteralWarmUpLeaves) {
  // Whole warm-ups for the seed words of the clock readings above.
  const SeedWords full[] = {{15922239, 14331916}, {7729706, 6139383}, {2883255, 1292932},
                            {32046067, 30455744}, {1590209, 327},     {1584250, 6286}};
  for (SeedWords seed : full) {
    RandomState state{seed.first, seed.second};
    WarmUpGenerator(&state, seed);
    ExpectSameState(state, LiteralWarmUp(seed), "full warm-up", seed.first);
  }

  // Random seed words whose difference is small, so that the even and odd
  // second word, a difference below 213 or below 1, and the multiples of 3
  // and 5 all come up without a million steps each.
  std::mt19937_64 random(77082);
  std::uniform_int_distribution<int32_t> first(1000, MODULUS_1 - 1);
  std::uniform_int_distribution<int32_t> difference(-300, 600);
  for (int i = 0; i < 300; ++i) {
    const int32_t word = first(random);
    const SeedWords seed{word, word - difference(random)};
    RandomState state{seed.first, seed.second};
    WarmUpGenerator(&state, seed);
    ExpectSameState(state, LiteralWarmUp(seed), "short warm-up", seed.first);
  }
}

}  // namespace
