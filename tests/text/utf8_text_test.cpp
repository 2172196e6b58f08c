#include "text/utf8_text.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Text, CutsByCharacters) {
  EXPECT_EQ(CharacterPrefix("K\xC3\xB6ln", 2), "K\xC3\xB6");
  EXPECT_EQ(CharacterPrefix("\xF0\x9F\x9A\xA2x", 1), "\xF0\x9F\x9A\xA2");
  EXPECT_EQ(CharacterPrefix("abc", 9), "abc");
  EXPECT_EQ(Shortened("abcdef", 6), "abcdef");
  EXPECT_EQ(Shortened("abcdef", 4), "abc\xE2\x80\xA6");
  EXPECT_EQ(Shortened("\xC3\xB6\xC3\xB6\xC3\xB6", 2), "\xC3\xB6\xE2\x80\xA6");
  EXPECT_EQ(Shortened("a\x80\x80z", 3), "a\xEF\xBF\xBD\xE2\x80\xA6");  // repaired, then cut
  EXPECT_EQ(Shortened("abc", 0), "");
}

}  // namespace
