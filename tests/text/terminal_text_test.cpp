#include "text/terminal_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Printable text in any script stays readable; everything else, down to
// its bytes, is shown and not obeyed.
TEST(EscapedForTerminal, KeepsPrintableTextAndShowsTheRestAsBytes) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"mine.sdf", "mine.sdf"},
      {"K\xC3\xB6ln \xD0\x9E \xE2\x82\xAC \xF0\x9F\x9A\xA2", "K\xC3\xB6ln \xD0\x9E \xE2\x82\xAC \xF0\x9F\x9A\xA2"},
      {"\x1B]0;owned\a\x1B[2J.sdf", "\\x1B]0;owned\\x07\\x1B[2J.sdf"},
      {"two\nlines\r", "two\\x0Alines\\x0D"},
      {std::string("nul\0", 4) + "\t\x7F", "nul\\x00\\x09\\x7F"},
      {"csi\xC2\x9B" "2J", "csi\\xC2\\x9B2J"},            // C1 as UTF-8
      {"csi\x9B" "2J", "csi\\x9B2J"},                    // and as a lone byte
      {"K\xF6ln \xC3", "K\\xF6ln \\xC3"},                // Latin-1, cut short
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},               // a surrogate
      {"a\xE2\x80\xAE" "fds.exe", "a\\xE2\\x80\\xAEfds.exe"},  // right-to-left override
      {"\xE2\x81\xA6x\xE2\x81\xA9", "\\xE2\\x81\\xA6x\\xE2\\x81\\xA9"},  // an isolate
      {"back\\slash \\x41", "back\\slash \\x41"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapedForTerminal(c.text), c.shown) << c.shown;
    // What it shows is printable already, so showing it again changes nothing.
    EXPECT_EQ(EscapedForTerminal(c.shown), c.shown);
  }
}

TEST(EscapedExcerpt, CutsByCharactersAndSaysSo) {
  EXPECT_EQ(EscapedExcerpt("1031-6XGE-TAKV", 40), "1031-6XGE-TAKV");
  EXPECT_EQ(EscapedExcerpt(std::string(50, 'x'), 40), std::string(40, 'x') + "...");
  EXPECT_EQ(EscapedExcerpt("\xD0\x9E\xD0\x9E\xD0\x9E", 2), "\xD0\x9E\xD0\x9E...");
  EXPECT_EQ(EscapedExcerpt("\x1B\x1B\x1B", 2), "\\x1B\\x1B...");
}

}  // namespace
