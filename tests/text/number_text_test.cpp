/*
 * Pins which texts the two number parsers accept and that the rest give nullopt instead of a
 * partly read value.
 */
#include "text/number_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ParseDecimal, PlainDecimalsOnly) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  // MAX_NUMBER_TEXT ones read as about 1.11e63, so the limit is 64 characters; one more is refused
  // whatever its value.
  const Case cases[] = {
      {"0", 0.0},
      {"360", 360.0},
      {"-3.735018", -3.735018},
      {"+72.477329", 72.477329},
      {"0.1", 0.1},
      {"-0000123.5000", -123.5},
      {std::string(MAX_NUMBER_TEXT, '1'), 1.1111111111111111e63},
      {std::string(MAX_NUMBER_TEXT + 1, '1'), std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"--5", std::nullopt},
      {"1e5", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1,5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseDecimal(c.text), c.value);
  }
}

TEST(ParseDigits, UpToEighteenDigits) {
  // A leading zero does not mean octal.
  EXPECT_EQ(ParseDigits("0517"), 517);
  EXPECT_EQ(ParseDigits("999999999999999999"), 999999999999999999);
  // Nineteen digits are refused by count, though this value would still fit in a signed 64-bit
  // integer.
  EXPECT_EQ(ParseDigits("1000000000000000000"), std::nullopt);
  EXPECT_EQ(ParseDigits(""), std::nullopt);
  EXPECT_EQ(ParseDigits("+1"), std::nullopt);
  EXPECT_EQ(ParseDigits("1.0"), std::nullopt);
}

}  // namespace
