#include "chart/text_column.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// At size 10 a character is 6 wide: a width of 60 holds 10 characters.
TEST(LeadingParts, DropsWholePartsNeverAWord) {
  struct Case {
    const char* text;
    double width;
    const char* want;
  };
  const Case cases[] = {
      {"Escort \xC2\xB7 4 ships", 96, "Escort \xC2\xB7 4 ships"},                   // fits as it is
      {"Escort \xC2\xB7 4 ships \xC2\xB7 13 kn", 100, "Escort \xC2\xB7 4 ships"},  // the last part goes
      {"Escort \xC2\xB7 4 ships \xC2\xB7 13 kn", 60, "Escort"},                    // and the next
      {"Support group \xC2\xB7 British \xC2\xB7 3 ships", 140, "Support group \xC2\xB7 British"},
      {"Support group \xC2\xB7 British", 60, "Support group \xC2\xB7 British"},  // no part fits: left to be shortened
      {"USS Annihilator", 60, "USS Annihilator"},                              // nothing to drop
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeadingParts(c.text, c.width, 10), c.want) << c.text;
  }
}

}  // namespace
