#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "seeding/seeding.hpp"
#include "settings/settings.hpp"

namespace {

struct ClockCase {
  const char* clock_text;  // the local-time text the clock gives
  int year, month, day, hour, minute, second;
  int32_t clock_seed;
  SeedWords seed;
  int64_t warm_up_steps;
};

// Day of the month and time of day fold into the clock seed; the seed words
// and the length of the warm-up follow from it.
constexpr ClockCase CLOCK_CASES[] = {
    {"Wed Jan 15 10:20:30 2031\n", 2031, 1, 15, 10, 20, 30, 15102030, {15922239, 14331916}, 1590323 + 82},
    {"Mon Jul  7 09:05:03 2031\n", 2031, 7, 7, 9, 5, 3, 6909497, {7729706, 6139383}, 1590110},
    {"Sat Aug  2 06:30:46 2031\n", 2031, 8, 2, 6, 30, 46, 2063046, {2883255, 1292932}, 1590323 + 82 + 77},
    {"Sat May 31 22:58:58 2031\n", 2031, 5, 31, 22, 58, 58, 31225858, {32046067, 30455744}, 1590323},
    // The second word would be 2 or less: it becomes |word| + 213.
    {"Mon Dec  1 23:00:00 2031\n", 2031, 12, 1, 23, 0, 0, 770000, {1590209, 327}, 1589669},
    {"Sat Mar  1 23:59:59 2031\n", 2031, 3, 1, 23, 59, 59, 764041, {1584250, 6286}, 1577964 + 77},
};

// The clock is read as local time; these tests fix the zone to UTC and put
// the previous zone back afterwards.
class UtcClock : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* zone = std::getenv("TZ");
    if (zone != nullptr) saved_ = zone;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static std::time_t Utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return timegm(&tm);
  }

 private:
  std::optional<std::string> saved_;
};

TEST(SeedFromClockText, FoldsDayAndTimeOfDay) {
  for (const ClockCase& c : CLOCK_CASES) {
    EXPECT_EQ(SeedFromClockText(c.clock_text), c.clock_seed) << c.clock_text;
  }
}

TEST_F(UtcClock, ReadsTheClockInTheConventionalTextForm) {
  for (const ClockCase& c : CLOCK_CASES) {
    const std::time_t now = Utc(c.year, c.month, c.day, c.hour, c.minute, c.second);
    char clock_text[CLOCK_TEXT_SIZE];
    EXPECT_EQ(GetSeedBasedOnTime(now, clock_text), c.clock_seed) << c.clock_text;
    EXPECT_STREQ(clock_text, c.clock_text);
    // The same form the C library gives for that moment.
    EXPECT_STREQ(clock_text, std::asctime(std::gmtime(&now)));
  }
}

TEST_F(UtcClock, SameDayAndTimeInAnotherMonthOrYearGiveTheSameSeed) {
  char clock_text[CLOCK_TEXT_SIZE];
  EXPECT_EQ(GetSeedBasedOnTime(Utc(1999, 2, 15, 10, 20, 30), clock_text), 15102030);
  EXPECT_EQ(GetSeedBasedOnTime(Utc(2044, 11, 15, 10, 20, 30), clock_text), 15102030);
}

TEST(SeedRandomState, SeedWordsAndWarmUpLength) {
  for (const ClockCase& c : CLOCK_CASES) {
    RandomState state;
    const SeedWords seed = SeedRandomState(c.clock_seed, &state);
    EXPECT_EQ(seed.first, c.seed.first) << c.clock_seed;
    EXPECT_EQ(seed.second, c.seed.second) << c.clock_seed;
    EXPECT_EQ(state.first, c.seed.first) << c.clock_seed;
    EXPECT_EQ(state.second, c.seed.second) << c.clock_seed;
    EXPECT_EQ(WarmUpSteps(seed), c.warm_up_steps) << c.clock_seed;
  }
}

TEST(WarmUpSteps, NoStepsWhenTheSecondWordIsNotBelowTheFirst) {
  // Only the multiples of 3 and 5 add steps then.
  EXPECT_EQ(WarmUpSteps({7, 7}), 0);
  EXPECT_EQ(WarmUpSteps({7, 9}), 0);
  EXPECT_EQ(WarmUpSteps({15, 100}), 82 + 77);
}

TEST(MakeScenarioFileName, PatternFromTheReconciledSettings) {
  struct Case {
    std::optional<std::string_view> settings_text;
    int32_t clock_seed;
    const char* name;
  };
  const Case cases[] = {
      {std::nullopt, 15102030, "(co-op) [4][3](TG){A}-15102030.sdf"},
      {"#define REGION 2\n#define SIZE_WARSHIPS 0\n#define SIZE_CARGO 2\n#define N_PLAYERS 8\n#define N_SPP 1\n",
       764041, "(co-op) [8][1](C){P}-764041.sdf"},
      {"#define SIZE_WARSHIPS 0\n#define SIZE_CARGO 1\n", 6909497, "(co-op) [4][3](C){A}-6909497.sdf"},
      {"#define REGION 2\n#define N_SPP 8\n", 31225858, "(co-op) [4][8](TG){P}-31225858.sdf"},
      // The warship group clears the convoy before the name is made.
      {"#define SIZE_CARGO 3\n#define SIZE_WARSHIPS 1\n", 770000, "(co-op) [4][3](TG){A}-770000.sdf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MakeScenarioFileName(SettingsFromText(c.settings_text), c.clock_seed), c.name);
  }
}

}  // namespace
