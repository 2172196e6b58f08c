#include <gtest/gtest.h>

#include <cmath>

#include "planning/planning.hpp"
#include "random/draw_fixtures.hpp"

using draw_fixtures::LARGEST_Z;
using draw_fixtures::StateYielding;

namespace {

struct Box {
  double longitude_from, longitude_to, latitude_from, latitude_to;
};

constexpr Box BOXES[2][4] = {
    {{-40, -15, 45, 60}, {-55, -20, 20, 35}, {-7, 10, 65, 75}, {20, 35, 72, 76}},
    {{150, 160, 10, 40}, {135, 157, 0, 7}, {110, 116, 9, 18}, {169, 179, 10, 30}},
};

constexpr double BANDS[3][2] = {{0.1, 0.3}, {0.29, 0.77}, {0.82, 1.213}};

bool Inside(const Box& box, double longitude, double latitude) {
  return longitude >= box.longitude_from && longitude <= box.longitude_to && latitude >= box.latitude_from &&
         latitude <= box.latitude_to;
}

int BoxOf(int32_t region, const EngagementGeometry& g) {
  for (int i = 0; i < 4; ++i) {
    if (Inside(BOXES[region - 1][i], g.start_longitude, g.start_latitude)) return i + 1;
  }
  return 0;
}

// The box draw's thresholds at 0.25, 0.5 and 0.75. gen never returns those
// values exactly, so the steps right below and right above each one are
// the sharpest test the generator allows.
TEST(DrawEngagementGeometry, BoxThresholds) {
  struct Case {
    int32_t z;
    int box;
  };
  const Case cases[] = {
      {1, 1},
      {536870897, 1},  // 0.2499999998
      {536870898, 2},  // 0.2500000003
      {1073741794, 2},  // 0.4999999997
      {1073741795, 3},  // 0.5000000001
      {1610612692, 3},  // 0.7499999999
      {1610612693, 4},  // 0.7500000004
      {LARGEST_Z, 4},
  };
  for (int32_t region = 1; region <= 2; ++region) {
    for (const Case& c : cases) {
      RandomState state = StateYielding(c.z);
      const EngagementGeometry g = DrawEngagementGeometry(region, 1, &state);
      EXPECT_EQ(BoxOf(region, g), c.box) << "region " << region << " z " << c.z;
    }
  }
}

// Over many states, for both theatres and all three distances: the start
// lies in a box, the quarter of the box that holds it (a value on a
// midpoint counts as east or north) fixes which way the enemy lies and the
// players' heading, each offset lies in the band, the enemy stays inside
// the box, and the draws are always six.
TEST(DrawEngagementGeometry, QuarterSignsHeadingsAndOffsets) {
  RandomState source{5, 100000};
  int quarters_seen[2][2] = {};
  for (int i = 0; i < 2000; ++i) {
    gen(&source);
    for (int32_t region = 1; region <= 2; ++region) {
      for (int32_t dist = 1; dist <= 3; ++dist) {
        RandomState state = source;
        const EngagementGeometry g = DrawEngagementGeometry(region, dist, &state);
        ASSERT_EQ(draw_fixtures::StepsBetween(source, state, 10), 6);
        const int box_number = BoxOf(region, g);
        ASSERT_NE(box_number, 0);
        const Box& box = BOXES[region - 1][box_number - 1];
        const bool eastern = g.start_longitude >= (box.longitude_from + box.longitude_to) / 2;
        const bool northern = g.start_latitude >= (box.latitude_from + box.latitude_to) / 2;
        ++quarters_seen[eastern][northern];
        const double dx = g.enemy_longitude - g.start_longitude;
        const double dy = g.enemy_latitude - g.start_latitude;
        EXPECT_EQ(dx < 0, eastern);
        EXPECT_EQ(dy < 0, northern);
        EXPECT_GE(std::fabs(dx), BANDS[dist - 1][0] - 1e-12);
        EXPECT_LE(std::fabs(dx), BANDS[dist - 1][1] + 1e-12);
        EXPECT_GE(std::fabs(dy), BANDS[dist - 1][0] - 1e-12);
        EXPECT_LE(std::fabs(dy), BANDS[dist - 1][1] + 1e-12);
        EXPECT_TRUE(Inside(box, g.enemy_longitude, g.enemy_latitude));
        const int32_t low = eastern ? (northern ? 180 : 270) : (northern ? 90 : 0);
        EXPECT_GE(g.allied_heading, low);
        EXPECT_LE(g.allied_heading, low + 90);
        EXPECT_EQ(g.allied, region == 1 ? British : American);
        EXPECT_EQ(g.axis, region == 1 ? German : Japanese);
      }
    }
  }
  for (auto& row : quarters_seen) {
    for (int seen : row) EXPECT_GT(seen, 0);
  }
}

TEST(FlipHeading, OppositeQuarterByAlliedHeading) {
  struct Case {
    int32_t allied;
    int32_t low, high;
  };
  const Case cases[] = {
      {0, 90, 180},    {1, 180, 270},   {45, 180, 270},  {90, 180, 270}, {91, 270, 360},
      {180, 270, 360}, {181, 0, 90},    {270, 0, 90},    {271, 90, 180}, {360, 90, 180},
  };
  for (const Case& c : cases) {
    RandomState smallest = StateYielding(1);
    RandomState largest = StateYielding(LARGEST_Z);
    EXPECT_EQ(FlipHeading(c.allied, &smallest), c.low) << c.allied;
    EXPECT_EQ(FlipHeading(c.allied, &largest), c.high) << c.allied;
  }
}

}  // namespace
