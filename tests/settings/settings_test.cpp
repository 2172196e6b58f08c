/*
 * Checks how the text of a settings file becomes a ScenarioSettings, without touching a real file.
 * Each row of CASES pairs a whole file's text with the settings it must give, and one test runs
 * every row through SettingsFromText. Both results pass through Show, so rows are compared as
 * text. Two further tests pin what the table cannot: the default values as literals, and the exact
 * bytes of the warning for a file that fails to open.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/settings.hpp"

namespace {

// Walks SETTING_RULES and reads each field through the rule's member pointer, so a mismatch prints
// key names with their values. Only fields that have a rule are compared, and the order of the
// rules sets the order of the text.
std::string Show(const ScenarioSettings& s) {
  std::string text;
  for (const SettingRule& rule : SETTING_RULES) {
    text += std::string(rule.key) + "=" + std::to_string(s.*rule.field) + " ";
  }
  return text;
}

// Fills the line with spaces so that what is appended starts at a chosen column. "#define
// N_PLAYERS 2" has 19 characters: at width 212 it gains 193 spaces and the next # opens the second
// piece, while at 211 that # is the 212th character and still belongs to the first. A line longer
// than the width would be cut.
std::string Padded(std::string line, size_t width) {
  line.resize(width, ' ');
  return line;
}

struct Case {
  const char* what;
  // No value stands for a file that could not be read, which is distinct from an empty file,
  // though both must give the defaults.
  std::optional<std::string> text;
  // Fields a row doesn't name keep the struct's defaults, so {} expects the defaults throughout.
  // Designators must follow the order in which the struct declares its fields.
  ScenarioSettings expected;
};

// Must stay above CASES: both are initialized at run time in the order written, and rows there
// copy this string.
const std::string LONG_TOKEN(150, 'K');

// Each text stands for a whole settings file.
const Case CASES[] = {
    {"no file", std::nullopt, {}},
    {"empty file", "", {}},
    {"0 players is out of range", "#define N_PLAYERS 0\n", {}},
    {"9 players become 4, not 8", "#define N_PLAYERS 9\n", {}},
    {"upper end kept", "#define N_PLAYERS 8\n", {.N_PLAYERS = 8}},
    {"lower end kept", "#define N_PLAYERS 1\n", {.N_PLAYERS = 1}},
    {"one class per ship", "#define SAME_CLASS 0\n", {.SAME_CLASS = 0}},
    {"no support group", "#define SIZE_AID 0\n", {.SIZE_AID = 0}},
    {"TIME 0 is out of range", "#define TIME 0\n", {}},
    {"digits up to the first other character", "#define REGION 2x\n", {.REGION = 2}},
    {"no digits read as 0", "#define TIME night\n", {}},
    {"sign and leading zero", "#define N_PLAYERS +06\n", {.N_PLAYERS = 6}},
    {"negative is out of range", "#define N_PLAYERS -6\n", {}},
    {"fourth token ignored", "#define N_PLAYERS 6 players\n", {.N_PLAYERS = 6}},
    {"keys are case-sensitive", "#define n_players 6\n", {}},
    {"first character /", "// #define N_PLAYERS 6\n", {}},
    {"second character /", "#//define N_PLAYERS 6\n", {}},
    {"first character not #", " #define N_PLAYERS 6\n", {}},
    {"a lone # is the ignored first token", "# N_PLAYERS 6\n", {.N_PLAYERS = 6}},
    {"the key token is 6", "#N_PLAYERS 6\n", {}},
    {"tabs separate tokens", "#define\tN_SPP\t5\n", {.N_SPP = 5}},
    {"last line without newline", "#define N_SPP 5", {.N_SPP = 5}},
    {"later line overrides", "#define N_PLAYERS 2\n#define N_PLAYERS 5\n", {.N_PLAYERS = 5}},

    // The key and the value text outlive their line.
    {"value of the previous line", "#define N_PLAYERS 2\n#define N_SPP\n", {.N_PLAYERS = 2, .N_SPP = 2}},
    {"value of a line whose key matched nothing", "#define N_PLAYERS 2\n#define SPEED 7\n#define N_SPP\n",
     {.N_PLAYERS = 2, .N_SPP = 7}},
    {"ignored pieces leave the value alone", "#define N_PLAYERS 2\n// #define X 6\n#//define X 5\n#define N_SPP\n",
     {.N_PLAYERS = 2, .N_SPP = 2}},
    {"empty value before the first settings line reads 0", "#define SAME_CLASS\n", {.SAME_CLASS = 0}},

    // A carriage return is white space, not part of a token.
    {"CR LF lines", "#define N_PLAYERS 6\r\n#define N_SPP 2\r\n", {.N_PLAYERS = 6, .N_SPP = 2}},
    {"CR right after the key", "#define SAME_CLASS\r\n", {.SAME_CLASS = 0}},
    {"CR LF value persists", "#define N_PLAYERS 6\r\n#define N_SPP\r\n", {.N_PLAYERS = 6, .N_SPP = 6}},
    {"leading CR is not #", "\r#define N_PLAYERS 6\n", {}},

    // Reconciliation: a warship group or a convoy, never both or neither.
    {"warships clear the convoy", "#define SIZE_WARSHIPS 2\n#define SIZE_CARGO 3\n", {.SIZE_WARSHIPS = 2}},
    {"default warships clear the convoy", "#define SIZE_CARGO 2\n", {}},
    {"neither becomes a warship group of 1", "#define SIZE_WARSHIPS 0\n#define SIZE_CARGO 0\n", {}},
    {"convoy needs warships 0", "#define SIZE_WARSHIPS 0\n#define SIZE_CARGO 2\n",
     {.SIZE_CARGO = 2, .SIZE_WARSHIPS = 0}},
    {"warships 7 become 1 and clear the convoy", "#define SIZE_WARSHIPS 7\n#define SIZE_CARGO 2\n", {}},
    {"cargo out of range leaves neither, then warships 1", "#define SIZE_WARSHIPS 0\n#define SIZE_CARGO 4\n", {}},
    {"every key at its upper end",
     "#define N_SPP 8\n#define REGION 2\n#define TIME 2\n#define SIZE_ESCORT 3\n#define ENEMY_DIST 3\n"
     "#define SIZE_AID 3\n#define SIZE_WARSHIPS 3\n",
     {.N_SPP = 8, .REGION = 2, .TIME = 2, .SIZE_WARSHIPS = 3, .SIZE_ESCORT = 3, .ENEMY_DIST = 3, .SIZE_AID = 3}},
    {"every key just outside its range takes its fallback",
     "#define N_SPP 9\n#define SAME_CLASS 2\n#define REGION 3\n#define TIME 4\n#define SIZE_ESCORT 4\n"
     "#define ENEMY_DIST 0\n#define SIZE_AID -1\n#define SIZE_WARSHIPS 4\n",
     {}},

    // Digits that leave 32 bits are out of range, whatever their low bits.
    {"2^32 + 6", "#define N_PLAYERS 4294967302\n", {}},
    {"-(2^32) + 6", "#define N_PLAYERS -4294967290\n", {}},
    {"2^32 for a 0 or 1 key", "#define SAME_CLASS 4294967296\n", {}},
    {"just above 32 bits", "#define N_SPP 2147483648\n", {}},
    {"just below 32 bits", "#define N_SPP -2147483649\n", {}},
    {"twenty digits", "#define SIZE_AID 99999999999999999999\n", {}},

    // A line is judged in pieces of 212 characters.
    {"second piece is a settings line of its own", Padded("#define N_PLAYERS 2", 212) + "#define N_SPP 5\n",
     {.N_PLAYERS = 2, .N_SPP = 5}},
    {"# as the 212th character stays in the first piece", Padded("#define N_PLAYERS 2", 211) + "#define N_SPP 5\n",
     {.N_PLAYERS = 2}},
    {"211 characters and the newline are one piece", Padded("#define N_PLAYERS 2", 211) + "\n#define N_SPP 5\n",
     {.N_PLAYERS = 2, .N_SPP = 5}},
    {"third piece of a long line", Padded("#define N_PLAYERS 2", 424) + "#define N_SPP 5\n",
     {.N_PLAYERS = 2, .N_SPP = 5}},
    {"a continuation beginning #/ is ignored", Padded("#define N_PLAYERS 2", 212) + "#/define N_SPP 5\n",
     {.N_PLAYERS = 2}},

    // Tokens longer than the format's 111 characters are kept whole.
    {"long key matches nothing", "#define N_PLAYERS" + LONG_TOKEN + " 6\n", {}},
    {"a long-key line still sets the value", "#define " + LONG_TOKEN + " 6\n#define N_SPP\n", {.N_SPP = 6}},
    {"long value of digits is out of range", "#define N_PLAYERS " + std::string(150, '6') + "\n", {}},
    {"long first token is ignored", "#" + LONG_TOKEN + " N_PLAYERS 6\n", {.N_PLAYERS = 6}},
};

// Rows also show that no value text survives from one call to the next. The row with a bare
// SAME_CLASS follows one that ends with the value 2; if that 2 leaked in, it would be out of range
// and give 1 instead of the expected 0.
TEST(SettingsFromText, SettingsLines) {
  for (const Case& c : CASES) {
    // The view points into the string held by CASES, which outlives the call.
    const ScenarioSettings got =
        c.text ? SettingsFromText(std::string_view(*c.text)) : SettingsFromText(std::nullopt);
    // A failed row doesn't stop the loop, so one run reports every bad row by its description.
    EXPECT_EQ(Show(got), Show(c.expected)) << c.what;
  }
}

// Rows expecting {} compare with the struct's own defaults and would still pass if a default
// changed in both places. The literal text here catches that, and must be updated when a rule is
// added, renamed or moved.
TEST(SettingsFromText, DefaultsAreTheDocumentedOnes) {
  const ScenarioSettings s = SettingsFromText(std::nullopt);
  EXPECT_EQ(Show(s),
            "N_PLAYERS=4 N_SPP=3 SAME_CLASS=1 REGION=1 TIME=3 SIZE_CARGO=0 SIZE_WARSHIPS=1 SIZE_ESCORT=1 "
            "ENEMY_DIST=1 SIZE_AID=1 ");
}

// The comparison covers every byte, including the alert character and both closing newlines.
TEST(SettingsWarning, NewlineAlertMessageTwoNewlines) {
  EXPECT_EQ(SettingsWarning(SETTINGS_FILE_NAME), "\n\aWarning: failed to open config file: marigen.cfg\n\n");
}

}  // namespace
