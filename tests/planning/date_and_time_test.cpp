#include <gtest/gtest.h>

#include <set>

#include "planning/planning.hpp"
#include "random/draw_fixtures.hpp"

namespace {

TEST(DrawDateAndTime, WorkedDraws) {
  struct Case {
    RandomState state;
    int32_t time_setting;
    DateAndTime expected;
  };
  const Case cases[] = {
      // The night draw of 27 folds to hour 3; with minute 8 the value is 308.
      {{1656531760, 1622289544}, 2, {19440506, 308}},
      // 23 is not above 23 and stays.
      {{69140075, 1955081323}, 2, {0, 2318}},
      // Hour 0 leaves the minute alone as the time value.
      {{434296545, 867937684}, 3, {0, 56}},
  };
  for (const Case& c : cases) {
    RandomState state = c.state;
    const DateAndTime got = DrawDateAndTime(c.time_setting, &state);
    if (c.expected.date != 0) {
      EXPECT_EQ(got.date, c.expected.date);
    }
    EXPECT_EQ(got.time, c.expected.time) << c.state.first << "," << c.state.second;
  }
}

// Over many states: the hours each TIME allows and no other, dates from
// 1 January 1940 to 25 December 1944 with no day above 25, and always five
// draws, so the geometry starts at the same step whatever TIME is.
TEST(DrawDateAndTime, RangesAndFiveDrawsForEveryTime) {
  std::set<int32_t> expected_hours[4];
  for (int32_t h = 6; h <= 17; ++h) expected_hours[1].insert(h);
  for (int32_t h : {18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5}) expected_hours[2].insert(h);
  for (int32_t h = 0; h <= 23; ++h) expected_hours[3].insert(h);

  std::set<int32_t> hours[4], years, months, days, minutes;
  RandomState source{1, 1};
  for (int i = 0; i < 3000; ++i) {
    gen(&source);
    for (int32_t time_setting = 1; time_setting <= 3; ++time_setting) {
      RandomState state = source;
      const DateAndTime got = DrawDateAndTime(time_setting, &state);
      ASSERT_EQ(draw_fixtures::StepsBetween(source, state, 10), 5);
      hours[time_setting].insert(got.time / 100);
      minutes.insert(got.time % 100);
      years.insert(got.date / 10000);
      months.insert(got.date / 100 % 100);
      days.insert(got.date % 100);
    }
  }
  for (int32_t time_setting = 1; time_setting <= 3; ++time_setting) {
    EXPECT_EQ(hours[time_setting], expected_hours[time_setting]) << "TIME " << time_setting;
  }
  EXPECT_EQ(*years.begin(), 1940);
  EXPECT_EQ(*years.rbegin(), 1944);
  EXPECT_EQ(years.size(), 5u);
  EXPECT_EQ(*months.begin(), 1);
  EXPECT_EQ(*months.rbegin(), 12);
  EXPECT_EQ(*days.begin(), 1);
  EXPECT_EQ(*days.rbegin(), 25);
  EXPECT_EQ(days.size(), 25u);
  EXPECT_EQ(*minutes.begin(), 0);
  EXPECT_EQ(*minutes.rbegin(), 59);
}

}  // namespace
