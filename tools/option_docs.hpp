// What the documents say of each option, made from the option table
// (src/driver/option_table.cpp): the block of the bash completion that
// lists the options and the kind of value each takes, and the spellings
// that the manual page's OPTIONS and docs/options.md give each option.
// tools/option_docs.cpp writes the block into doc/marigen.bash; the
// documentation test checks all three against the table.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/wish.hpp"
#include "driver/option_table.hpp"
#include "language/language.hpp"
#include "preview/navigation.hpp"
#include "preview/sky.hpp"

namespace option_docs {

inline constexpr std::string_view BLOCK_BEGIN = "# BEGIN OPTION TABLE\n";
inline constexpr std::string_view BLOCK_END = "# END OPTION TABLE\n";

// The completion's word for a kind of value; empty for an option that
// takes none.
inline std::string_view KindWord(ValueKind kind) {
  switch (kind) {
    case ValueKind::None: return "";
    case ValueKind::Own: return "own";
    case ValueKind::AnyFile: return "file";
    case ValueKind::ScenarioFile: return "scenario";
    case ValueKind::Folder: return "folder";
    case ValueKind::Light: return "light";
    case ValueKind::SeaArea: return "sea";
    case ValueKind::Language: return "language";
  }
  return "";
}

inline std::string Long(const OptionRow& option) { return "--" + std::string(option.name); }
inline std::string Short(const OptionRow& option) { return std::string("-") + option.letter; }

// "-s, --seed=N", "--code=CODE", "-v, --verbose", "--reroll": as --help
// and the manual page's tags spell an option.
inline std::string Spelling(const OptionRow& option) {
  std::string spelling = option.letter != 0 ? Short(option) + ", " : "";
  spelling += Long(option);
  if (!option.value.empty()) (spelling += '=') += option.value;
  return spelling;
}

// "`-s N`, `--seed=N`": the first cell of the option's row in docs/options.md.
inline std::string PageCell(const OptionRow& option) {
  std::string cell;
  if (option.letter != 0) {
    cell = "`" + Short(option) + (option.value.empty() ? "" : " " + std::string(option.value)) + "`, ";
  }
  return cell + "`" + Long(option) + (option.value.empty() ? "" : "=" + std::string(option.value)) + "`";
}

// Words joined by spaces after `opening`, in lines of at most `width`
// characters: a list that compgen -W, or an array, takes as one.
inline std::string Wrapped(const std::string& opening, const std::vector<std::string>& words, size_t width) {
  std::string text = opening;
  size_t line_start = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) {
      const bool fits = text.size() - line_start + 1 + words[i].size() <= width;
      text += fits ? ' ' : '\n';
      if (!fits) line_start = text.size();
    }
    text += words[i];
  }
  return text;
}

// The completion's block: the options, the lights and sea areas that a
// wish takes, and the kind of value of each option.
inline std::string CompletionBlock() {
  std::vector<std::string> longs, shorts, lights, areas, languages;
  std::string arms;
  for (const OptionRow& option : OptionTable()) {
    longs.push_back(Long(option) + (option.value.empty() ? "" : "="));
    if (option.letter != 0) shorts.push_back(Short(option));
    if (option.value.empty()) continue;
    const std::string patterns = (option.letter != 0 ? Short(option) + " | " : "") + Long(option);
    arms += "    " + patterns + ") kind=" + std::string(KindWord(option.kind)) + " ;;\n";
  }
  for (const Daylight light : LIGHTS) lights.emplace_back(DaylightWord(light));
  // The six a reader may ask for; the pseudo-language is for tests.
  for (const LanguageName& language : LANGUAGES) {
    if (language.language != Language::Pseudo) languages.emplace_back(language.code);
  }
  std::sort(languages.begin(), languages.end());
  // Built in steps: GCC 12 warns wrongly about "'" + area + "'" once inlined.
  for (const std::string_view area : SeaAreasOf(0)) ((areas.emplace_back(1, '\'') += area) += '\'');

  std::string block(BLOCK_BEGIN);
  block +=
      "# Written from the program's option table by tools/option_docs.cpp\n"
      "# (cmake --build build --target option-docs); not to be edited here.\n";
  block += Wrapped("_marigen_long='", longs, 110) + "'\n";
  block += Wrapped("_marigen_short='", shorts, 110) + "'\n";
  block += Wrapped("_marigen_lights='", lights, 110) + "'\n";
  block += Wrapped("_marigen_sea_areas=(", areas, 110) + ")\n";
  block += Wrapped("_marigen_languages='", languages, 110) + "'\n";
  block +=
      "# The kind of value that option $1 takes, into the caller's kind: empty\n"
      "# for an option that takes none.\n"
      "_marigen_kind() {\n"
      "  case $1 in\n";
  block += arms;
  block +=
      "    *) kind= ;;\n"
      "  esac\n"
      "}\n";
  return block + std::string(BLOCK_END);
}

// The script with its block made from the table; empty when the script
// has no block to replace.
inline std::string WithCompletionBlock(const std::string& script) {
  const size_t begin = script.find(BLOCK_BEGIN);
  const size_t end = script.find(BLOCK_END, begin == std::string::npos ? 0 : begin);
  if (begin == std::string::npos || end == std::string::npos) return "";
  return script.substr(0, begin) + CompletionBlock() + script.substr(end + BLOCK_END.size());
}

}  // namespace option_docs
