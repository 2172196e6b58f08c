// The option table holds together: one row per spelling, a value wherever
// the completion offers one, and rules that name options of the table (a
// misspelt name would be a rule that never applies).
#include "driver/option_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(OptionTable, EachSpellingIsOneRowAndEachRuleNamesOtherRows) {
  std::set<std::string_view> names;
  std::set<char> letters;
  for (const OptionRow& option : OptionTable()) {
    SCOPED_TRACE(std::string(option.name));
    EXPECT_TRUE(names.insert(option.name).second) << "a second row of this name";
    if (option.letter != 0) {
      EXPECT_TRUE(letters.insert(option.letter).second) << "a second row of this letter";
    }
    EXPECT_FALSE(option.help.empty());
    EXPECT_NE(option.take, nullptr);
    EXPECT_EQ(option.value.empty(), option.kind == ValueKind::None) << "a value, and the kind the completion offers";
  }
  for (const OptionRow& option : OptionTable()) {
    for (const OptionRule& rule : option.rules) {
      EXPECT_FALSE(rule.others.empty()) << option.name;
      for (const std::string_view other : rule.others) {
        EXPECT_NE(FindOption(other), nullptr) << option.name << ": no option --" << other;
        EXPECT_NE(other, option.name);
      }
    }
  }
  EXPECT_EQ(FindOption("no-such-option"), nullptr);
}

}  // namespace
