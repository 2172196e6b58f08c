// What is written about marigen says what marigen does: --help, the manual
// page, the bash completion and the options page of docs/ give the options
// of the option table, in its order; the manual page and the settings page
// give the settings the program reads; the settings file installed beside
// them is the one --init writes; and the version is one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "doc/bash.hpp"
#include "driver/option_table.hpp"
#include "driver/options.hpp"
#include "option_docs.hpp"
#include "settings/settings.hpp"
#include "support/process.hpp"

namespace {

using test_support::ReadFile;
using test_support::RunMarigenBinary;
using test_support::TempDir;

const std::string SOURCE_DIR = MARIGEN_SOURCE_DIR;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A roff line as text: the font macros' arguments joined as they print,
// the escapes this page uses resolved. `joined` says the line ends in \c,
// so that the next line goes on without a space.
std::string RoffText(const std::string& line, bool* joined) {
  std::string body = line;
  std::string separator = " ";
  if (StartsWith(line, ".")) {
    const size_t space = line.find(' ');
    const std::string macro = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
    body = space == std::string::npos ? "" : line.substr(space + 1);
    if (macro.size() == 2) separator = "";  // .BR, .BI, .IR, ...: alternating fonts, no spaces
  }
  std::vector<std::string> arguments(1);
  bool quoted = false;
  for (char c : body) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ' ' && !quoted) {
      if (!arguments.back().empty()) arguments.emplace_back();
    } else {
      arguments.back() += c;
    }
  }
  std::string text;
  for (const std::string& argument : arguments) {
    if (argument.empty()) continue;
    if (!text.empty()) text += separator;
    text += argument;
  }
  std::string plain;
  *joined = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      plain += text[i];
      continue;
    }
    const char escape = text[++i];
    if (escape == '-') {
      plain += '-';
    } else if (escape == 'f') {
      ++i;  // a font change: \fB, \fI, \fR, \fP
    } else if (escape == 'c') {
      *joined = true;
    } else if (escape == '(') {
      i += 2;  // a named character, such as \(aq
    } else if (escape != '&') {
      plain += escape;
    }
  }
  return plain;
}

// An entry (.TP) of a section of the manual page: its tag, and the first
// line of its text.
struct ManualEntry {
  std::string tag;
  std::string text;
};

std::vector<ManualEntry> ManualEntries(const std::string& section) {
  const std::vector<std::string> lines = Lines(ReadFile(SOURCE_DIR + "/doc/marigen.1"));
  std::vector<ManualEntry> entries;
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (StartsWith(lines[i], ".SH ")) inside = lines[i] == ".SH " + section;
    if (!inside || lines[i] != ".TP") continue;
    ManualEntry entry;
    bool joined = true;
    while (joined && i + 1 < lines.size()) entry.tag += RoffText(lines[++i], &joined);
    if (i + 1 < lines.size()) entry.text = RoffText(lines[i + 1], &joined);
    entries.push_back(entry);
  }
  return entries;
}

// The rows of a Markdown table: the cells of each line that starts with
// "|", under the heading `section` ("## Usage") of `document`.
std::vector<std::vector<std::string>> MarkdownRows(const std::string& document, const std::string& section) {
  std::vector<std::vector<std::string>> rows;
  bool inside = false;
  for (const std::string& line : Lines(ReadFile(SOURCE_DIR + "/" + document))) {
    if (StartsWith(line, "## ")) inside = line == section;
    if (!inside || !StartsWith(line, "|")) continue;
    std::vector<std::string> cells;
    for (size_t from = 1; from < line.size();) {
      const size_t bar = line.find('|', from);
      if (bar == std::string::npos) break;
      std::string cell = line.substr(from, bar - from);
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(cell);
      from = bar + 1;
    }
    rows.push_back(cells);
  }
  return rows;
}

std::vector<std::string> TableSpellings(std::string (*spelt)(const OptionRow&)) {
  std::vector<std::string> spellings;
  for (const OptionRow& option : OptionTable()) spellings.push_back(spelt(option));
  return spellings;
}

TEST(Documentation, HelpTheManualAndTheOptionsPageGiveTheTablesOptionsInItsOrder) {
  const std::vector<std::string> spellings = TableSpellings(option_docs::Spelling);
  ASSERT_GE(spellings.size(), 7u);

  // --help: an option's line starts with its spellings ("  -s, --seed=N   use...",
  // "      --map   also..."), its text's further lines are indented further.
  std::vector<std::string> help;
  for (const std::string& line : Lines(UsageText())) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || start > 6 || line[start] != '-') continue;
    help.push_back(line.substr(start, line.find("  ", start) - start));
  }
  EXPECT_EQ(help, spellings) << "--help";

  std::vector<std::string> manual;
  for (const ManualEntry& entry : ManualEntries("OPTIONS")) manual.push_back(entry.tag);
  EXPECT_EQ(manual, spellings) << "the tags of doc/marigen.1's OPTIONS";

  std::vector<std::string> page;
  for (const auto& row : MarkdownRows("docs/options.md", "## Usage")) {
    if (!row.empty() && StartsWith(row[0], "`")) page.push_back(row[0]);
  }
  EXPECT_EQ(page, TableSpellings(option_docs::PageCell)) << "the first cells of docs/options.md's table";
}

TEST(Documentation, TheCompletionOffersTheTablesOptions) {
  const std::string script = ReadFile(doc_test::COMPLETION_FILE);
  EXPECT_EQ(script, option_docs::WithCompletionBlock(script))
      << "doc/marigen.bash is out of step with the option table: cmake --build build --target option-docs";
  std::vector<std::string> expected;
  for (const OptionRow& option : OptionTable()) {
    expected.push_back(option_docs::Long(option) + (option.value.empty() ? "" : "="));
    if (option.letter != 0) expected.push_back(option_docs::Short(option));
  }
  std::sort(expected.begin(), expected.end());
  TempDir dir;
  std::vector<std::string> offered = doc_test::Complete(dir.path(), {"-"}).replies;
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, expected) << "marigen -<Tab>";
}

// "1 to 8", or "0 or 1" for two values: as the settings file words them.
std::string Accepted(const SettingRule& rule, const char* two_values) {
  return std::to_string(rule.lowest) + (rule.highest - rule.lowest == 1 ? two_values : " to ") +
         std::to_string(rule.highest);
}

TEST(Documentation, TheManualAndTheSettingsPageGiveEverySettingWithItsDefaultAndValues) {
  std::map<std::string, std::string> manual;  // key: the first words of its description
  for (const ManualEntry& entry : ManualEntries("SETTINGS")) manual[entry.tag] = entry.text;
  std::map<std::string, std::vector<std::string>> page;  // key: default and accepted cells
  for (const auto& row : MarkdownRows("docs/settings.md", "## The settings file")) {
    if (row.size() >= 3 && StartsWith(row[0], "`")) page[row[0]] = {row[1], row[2]};
  }

  std::set<std::string> keys;
  for (const SettingRule& rule : SETTING_RULES) {
    const std::string key(rule.key);
    keys.insert(key);
    const std::string expected = "accepted " + Accepted(rule, " or ") + ", default " +
                                 std::to_string(rule.default_value) + ":";
    EXPECT_TRUE(StartsWith(manual[key], expected)) << key << ": the manual says '" << manual[key] << "'";
    const auto row = page.find("`" + key + "`");
    ASSERT_NE(row, page.end()) << key << " is not in the table of docs/settings.md";
    EXPECT_EQ(row->second[0], std::to_string(rule.default_value)) << key;
    EXPECT_TRUE(row->second[1] == Accepted(rule, ", ") || row->second[1] == Accepted(rule, " or "))
        << key << ": docs/settings.md says '" << row->second[1] << "'";
  }
  std::set<std::string> manual_keys, page_keys;
  for (const auto& [key, text] : manual) manual_keys.insert(key);
  for (const auto& [key, cells] : page) page_keys.insert(key.substr(1, key.size() - 2));
  EXPECT_EQ(manual_keys, keys);
  EXPECT_EQ(page_keys, keys);
}

TEST(Documentation, TheInstalledSettingsFileIsWhatInitWrites) {
  TempDir dir;
  const auto result = RunMarigenBinary(dir.path(), {"--init"});
  ASSERT_EQ(result.status, 0) << result.standard_error;
  EXPECT_EQ(ReadFile(SOURCE_DIR + "/doc/marigen.cfg"), ReadFile(dir.path() / "marigen.cfg"))
      << "doc/marigen.cfg is out of date: write it again with marigen --init";
}

// A heading's anchor as the Markdown viewers make it: lower case, spaces as
// "-", punctuation left out ("## The players' view" is #the-players-view).
std::string HeadingAnchor(std::string_view heading) {
  std::string anchor;
  for (const char c : heading) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '_' || c == '-' || byte >= 0x80) {
      anchor += static_cast<char>(std::tolower(byte));
    } else if (c == ' ') {
      anchor += '-';
    }
  }
  return anchor;
}

std::set<std::string> AnchorsOf(const std::filesystem::path& document) {
  std::set<std::string> anchors;
  for (const std::string& line : Lines(ReadFile(document))) {
    const size_t hashes = line.find_first_not_of('#');
    if (hashes == 0 || hashes == std::string::npos || line[hashes] != ' ') continue;
    anchors.insert(HeadingAnchor(std::string_view(line).substr(hashes + 1)));
  }
  return anchors;
}

// Pages move and headings change: every link and picture of the README and
// of docs/ that stays in the tree names a file there, and a heading of it
// where it names one.
TEST(Documentation, EveryLinkBetweenTheDocumentsLeadsSomewhere) {
  namespace fs = std::filesystem;
  std::vector<fs::path> documents = {fs::path(SOURCE_DIR) / "README.md"};
  for (const auto& entry : fs::directory_iterator(fs::path(SOURCE_DIR) / "docs")) {
    if (entry.path().extension() == ".md") documents.push_back(entry.path());
  }
  ASSERT_GE(documents.size(), 3u);
  int links = 0;
  for (const fs::path& document : documents) {
    bool fenced = false;
    for (const std::string& line : Lines(ReadFile(document))) {
      // Code is no link: a fenced or indented block, or a `span`.
      if (StartsWith(line, "```")) fenced = !fenced;
      if (fenced || StartsWith(line, "    ")) continue;
      std::string text;
      bool in_code = false;
      for (const char c : line) {
        if (c == '`') in_code = !in_code;
        text += in_code ? ' ' : c;
      }
      for (const std::string_view opening : {"](", "src=\""}) {
        for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
          const size_t start = at + opening.size();
          const size_t end = text.find(opening == "](" ? ')' : '"', start);
          if (end == std::string::npos) continue;
          const std::string target = text.substr(start, end - start);
          if (target.find("://") != std::string::npos) continue;
          const size_t hash = target.find('#');
          const fs::path file = hash == 0 ? document : document.parent_path() / target.substr(0, hash);
          SCOPED_TRACE(document.filename().string() + ": " + target);
          ++links;
          ASSERT_TRUE(fs::exists(file)) << file;
          if (hash != std::string::npos) {
            EXPECT_EQ(AnchorsOf(file).count(target.substr(hash + 1)), 1u) << "no such heading in " << file;
          }
        }
      }
    }
  }
  EXPECT_GE(links, 20);
}

TEST(Documentation, OneVersionInTheProgramTheManualAndThePackages) {
  TempDir dir;
  const auto result = RunMarigenBinary(dir.path(), {"--version"});
  EXPECT_EQ(result.standard_output, std::string("marigen ") + MARIGEN_PROJECT_VERSION + "\n")
      << "the version in CMakeLists.txt, which the packages are named after";
  for (const std::string& line : Lines(ReadFile(SOURCE_DIR + "/doc/marigen.1"))) {
    if (!StartsWith(line, ".TH ")) continue;
    EXPECT_NE(line.find("\"marigen " MARIGEN_PROJECT_VERSION "\""), std::string::npos) << line;
    return;
  }
  ADD_FAILURE() << "doc/marigen.1 has no .TH line";
}

}  // namespace
