#include "preview/graticule.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Graticule, StepSuitsTheScale) {
  struct Case {
    double pixels_per_minute;
    int want;
  };
  const Case cases[] = {
      {200, 1}, {110, 1}, {109, 2}, {30, 5}, {11, 10}, {10, 15}, {5, 30}, {2, 60}, {0.5, 300}, {0.001, 600},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GraticuleStepMinutes(c.pixels_per_minute, 110), c.want) << c.pixels_per_minute;
  }
}

TEST(Graticule, LabelsInDegreesAndMinutes) {
  EXPECT_EQ(LatitudeLabel(72 * 60 + 20), "72\xC2\xB0" "20'N");
  EXPECT_EQ(LatitudeLabel(-5), "0\xC2\xB0" "05'S");
  EXPECT_EQ(LatitudeLabel(0), "0\xC2\xB0" "00'");
  EXPECT_EQ(LongitudeLabel(-(3 * 60 + 5)), "3\xC2\xB0" "05'W");
  EXPECT_EQ(LongitudeLabel(153 * 60 + 40), "153\xC2\xB0" "40'E");
  // Past the antimeridian the longitude is taken round.
  EXPECT_EQ(LongitudeLabel(180 * 60), "180\xC2\xB0" "00'");
  EXPECT_EQ(LongitudeLabel(-180 * 60), "180\xC2\xB0" "00'");
  EXPECT_EQ(LongitudeLabel(180 * 60 + 10), "179\xC2\xB0" "50'W");
  EXPECT_EQ(LongitudeLabel(-360 * 60 - 30), "0\xC2\xB0" "30'W");
}

}  // namespace
