#include "text/utf8_text.hpp"

#include <gtest/gtest.h>

#include <string>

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

// How the reader keeps a value: repaired, and cut between characters to
// the size asked for, mark included, however long the value was.
TEST(Utf8Text, KeepsAValueWithinItsBytes) {
  EXPECT_EQ(ValidUtf8Within("HMS Hood", 8), "HMS Hood");
  EXPECT_EQ(ValidUtf8Within("HMS Hood!", 8), "HMS H\xE2\x80\xA6");
  EXPECT_EQ(ValidUtf8Within("\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6", 7), "\xC3\xB6\xC3\xB6\xE2\x80\xA6");
  EXPECT_EQ(ValidUtf8Within("\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6", 8), "\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6");
  EXPECT_EQ(ValidUtf8Within("K\xF6ln", 8), "K\xEF\xBF\xBDln");  // 4 bytes, 6 once repaired
  EXPECT_EQ(ValidUtf8Within("K\xF6ln", 5), "K\xE2\x80\xA6");
  EXPECT_EQ(ValidUtf8Within(std::string(50 << 20, '\xFF'), 256).size(), 255u);  // 84 U+FFFD and the mark
  EXPECT_EQ(ValidUtf8Within("abcd", 3), "\xE2\x80\xA6");
}

}  // namespace
