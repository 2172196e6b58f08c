#include "preview/ship_words.hpp"

#include <iterator>

#include "text/ascii_case.hpp"

namespace {

struct Word {
  std::string_view key;
  std::string_view singular;
  std::string_view plural;
};

constexpr Word KINDS[] = {
    {"DD", "destroyer", "destroyers"},        {"CL", "light cruiser", "light cruisers"},
    {"CA", "heavy cruiser", "heavy cruisers"}, {"BC", "battlecruiser", "battlecruisers"},
    {"BB", "battleship", "battleships"},      {"ME", "merchant", "merchants"},
};

constexpr Word NATIONALITIES[] = {
    {"BRITISH", "British", ""},
    {"AMERICAN", "American", ""},
    {"GERMAN", "German", ""},
    {"JAPAN", "Japanese", ""},
};

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::string_view ClassLabel(std::string_view class_id) {
  // The game's ids start with N (warships) or M (merchants) and the type.
  const bool prefixed = class_id.size() > 3 && (class_id[0] == 'N' || class_id[0] == 'M') &&
                        IsCapital(class_id[1]) && IsCapital(class_id[2]);
  return prefixed ? class_id.substr(3) : class_id;
}

std::string KindWord(std::string_view type_abbreviation, bool plural) {
  for (const Word& kind : KINDS) {
    if (kind.key == type_abbreviation) return std::string(plural ? kind.plural : kind.singular);
  }
  return std::string(type_abbreviation);
}

std::string ClassAndKindWords(std::string_view class_id, std::string_view type_abbreviation) {
  const std::string_view label = ClassLabel(class_id);
  const std::string kind = KindWord(type_abbreviation);
  std::string words;
  if (!label.empty()) words = std::string(label) + " class";
  if (!kind.empty()) words += (words.empty() ? "" : " ") + kind;
  return words;
}

std::string NationalityWord(std::string_view nationality) {
  for (const Word& word : NATIONALITIES) {
    if (word.key == nationality) return std::string(word.singular);
  }
  std::string text;
  for (size_t i = 0; i < nationality.size(); ++i) {
    const char c = nationality[i];
    text += i == 0 ? c : AsciiLower(c);
  }
  return text;
}
