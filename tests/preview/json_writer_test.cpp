#include "preview/json_writer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "preview/json_value.hpp"
#include "text/utf8_text.hpp"

namespace {

#define FFFD "\xEF\xBF\xBD"

// Names come from users' files: any bytes at all. The string must stay JSON
// and UTF-8, a well-formed name must read back as it was, and each bad byte
// becomes one U+FFFD.
TEST(JsonQuoted, EscapesAndRepairsEveryString) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"HMS Hood", "\"HMS Hood\""},
      {"say \"Hood\"", "\"say \\\"Hood\\\"\""},
      {"C:\\ships", "\"C:\\\\ships\""},
      {"a\nb\tc\x01\x1f", "\"a\\u000ab\\u0009c\\u0001\\u001f\""},
      {std::string("nul\0byte", 8), "\"nul\\u0000byte\""},
      {"Bl\xC3\xBC" "cher \xE2\x82\xAC \xF0\x9F\x9A\xA2", "\"Bl\xC3\xBC" "cher \xE2\x82\xAC \xF0\x9F\x9A\xA2\""},
      {"K\xF6ln", "\"K" FFFD "ln\""},                           // Latin-1
      {"end \xC3", "\"end " FFFD "\""},                         // cut short at the end
      {"\xE2\x82" "A", "\"" FFFD FFFD "A\""},                   // cut short before a letter
      {"\xC0\xAF", "\"" FFFD FFFD "\""},                        // overlong "/"
      {"\xED\xA0\x80", "\"" FFFD FFFD FFFD "\""},               // a surrogate
      {"\xF4\x90\x80\x80", "\"" FFFD FFFD FFFD FFFD "\""},      // above U+10FFFF
      {"\xFF\xFE", "\"" FFFD FFFD "\""},
      {"\x80" "lone", "\"" FFFD "lone\""},
      // Nothing a terminal obeys, nothing that reorders what stands around.
      {"del\x7F csi\xC2\x9B" "2J", "\"del\\u007f csi\\u009b2J\""},
      {"a\xE2\x80\xAE" "b\xE2\x81\xA6" "c\xE2\x81\xA9", "\"a\\u202eb\\u2066c\\u2069\""},
      {"\xE2\x80\xA9 \xE2\x80\x8F", "\"\xE2\x80\xA9 \xE2\x80\x8F\""},  // neither overrides nor isolates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    const std::string quoted = JsonQuoted(c.text);
    EXPECT_EQ(quoted, c.quoted);
    const std::optional<JsonValue> value = ParseJson(quoted);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->text, ValidUtf8(c.text));
  }
}

// Printed to a terminal, a name must not be able to send it commands.
TEST(PrintableText, ReplacesControlsAndBadBytes) {
  struct Case {
    std::string text;
    std::string printable;
  };
  const Case cases[] = {
      {"Prinz Eugen", "Prinz Eugen"},
      {"\x1B[31mred", FFFD "[31mred"},
      {"bell\x07", "bell" FFFD},
      {"del\x7F", "del" FFFD},
      {"csi\xC2\x9B" "2J", "csi" FFFD "2J"},  // C1 control as UTF-8
      {"csi\x9B" "2J", "csi" FFFD "2J"},      // and as a raw byte
      {"no-break\xC2\xA0space", "no-break\xC2\xA0space"},
      {"HMS \xE2\x80\xAE" "dooH", "HMS " FFFD "dooH"},  // a right-to-left override
      {"\xE2\x81\xA7" "x\xE2\x81\xA9", FFFD "x" FFFD},   // an isolate and its end
      {"\xE2\x80\xAA\xE2\x80\xAD", FFFD FFFD},          // an embedding, an override
      {"K\xF6ln", "K" FFFD "ln"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintableText(c.text), c.printable) << c.printable;
}

TEST(JsonWriter, CommasNumbersAndNulls) {
  JsonWriter json;
  json.OpenObject();
  json.Key("numbers");
  json.OpenArray();
  json.Integer(-7);
  json.Number(72.477329);
  json.Number(-3.735018);
  json.Number(0.0000125);
  json.Number(14.349, 1);
  json.Number(-0.04, 1);  // rounds to zero: no minus sign
  json.Number(std::nan(""));
  json.CloseArray();
  json.Key("empty");
  json.OpenObject();
  json.CloseObject();
  json.Key("none");
  json.OpenArray();
  json.CloseArray();
  json.Key("maybe");
  json.OpenArray();
  json.StringOrNull(std::nullopt);
  json.StringOrNull(std::string("x"));
  json.IntegerOrNull(std::nullopt);
  json.IntegerOrNull(3);
  json.Bool(false);
  json.CloseArray();
  json.CloseObject();
  EXPECT_EQ(json.text(),
            "{\"numbers\":[-7,72.477329,-3.735018,1.25e-05,14.3,0.0,null],\"empty\":{},\"none\":[],"
            "\"maybe\":[null,\"x\",null,3,false]}");
  EXPECT_TRUE(ParseJson(json.text()).has_value());
}

}  // namespace
