#include "chart/svg_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(XmlEscaped, MarkupAndBadBytes) {
  struct Case {
    std::string text;
    std::string want;
  };
  const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
  const Case cases[] = {
      {"HMS Hood", "HMS Hood"},
      {"<b>&\"'</b>", "&lt;b&gt;&amp;&quot;&apos;&lt;/b&gt;"},
      {"&amp;", "&amp;amp;"},  // escaped again: the file's text is text, never markup
      {"K\xC3\xB6ln \xE2\x80\x94 \xF0\x9F\x9A\xA2", "K\xC3\xB6ln \xE2\x80\x94 \xF0\x9F\x9A\xA2"},  // valid UTF-8 kept
      {"a\x80z", "a" + bad + "z"},                  // stray continuation byte
      {"\xC3", bad},                                // sequence cut short at the end
      {"\xC3(", bad + "("},                         // lead byte without its continuation
      {"\xC0\xAF", bad + bad},                      // overlong '/'
      {"\xE0\x80\xAF", bad + bad + bad},            // overlong, three bytes
      {"\xED\xA0\x80", bad + bad + bad},            // a surrogate
      {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // past U+10FFFF
      {"\xEF\xBF\xBE", bad},                        // U+FFFE, no XML character
      {std::string("a\0b", 3), "a" + bad + "b"},    // control bytes
      {"\x1B[31m\x7F", bad + "[31m" + bad},
      {"tab\there\r\n", "tab" + bad + "here" + bad + bad},
      {"\xC2\x85", bad},      // a C1 control
      {"\xEF\xBF\xBF", bad},  // U+FFFF
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlEscaped(c.text), c.want) << c.text;
  }
}

TEST(SvgNumber, FixedFormWithFewDecimals) {
  struct Case {
    double value;
    const char* want;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {-0.004, "0"},  // rounds to zero: no "-0"
      {12, "12"},
      {12.5, "12.5"},
      {-3.25, "-3.25"},
      {0.125, "0.13"},
      {899.999, "900"},
      {1e300, "1000000000"},
      {-1e300, "-1000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SvgNumber(c.value), c.want) << c.value;
  }
}

}  // namespace
