#include "chart/unit_glyph.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(UnitGlyph, Tooltip) {
  struct Case {
    const char* name;
    const char* type;
    const char* class_id;
    double orientation;
    const char* want;
  };
  const Case cases[] = {
      {"USS Crusher", "DD", "NDDFarragut", 120, "USS Crusher, Farragut class destroyer, heading 120\xC2\xB0"},
      {"HMS Warspite", "BB", "NBBQElizabeth", 7, "HMS Warspite, QElizabeth class battleship, heading 007\xC2\xB0"},
      {"Cargo Ship", "ME", "MSCCargoGE", 281, "Cargo Ship, CargoGE class merchant, heading 281\xC2\xB0"},
      {"Odd", "SS", "Sub", 359.6, "Odd, Sub class SS, heading 000\xC2\xB0"},
      {"", "", "", 360, "Unnamed ship, heading 000\xC2\xB0"},
  };
  for (const Case& c : cases) {
    ScenarioUnit unit;
    unit.name = c.name;
    unit.type_abbreviation = c.type;
    unit.class_id = c.class_id;
    unit.orientation = c.orientation;
    EXPECT_EQ(UnitTooltip(unit), c.want);
  }
}

TEST(UnitGlyph, HeadingDigits) {
  EXPECT_EQ(HeadingDigits(0), "000");
  EXPECT_EQ(HeadingDigits(90.4), "090");
  EXPECT_EQ(HeadingDigits(720 + 45), "045");
  EXPECT_EQ(HeadingDigits(-90), "270");
  EXPECT_EQ(HeadingDigits(std::nan("")), "000");
  EXPECT_EQ(HeadingDigits(1e300).size(), 3u);  // any number gives three digits
}

}  // namespace
