// A list in words, as a sentence says it: "a", "a and b", "a, b and c".
#pragma once

#include <string>
#include <string_view>

// The items with commas between them and the conjunction ("and", "or")
// before the last.
template <typename Items>
std::string ListWords(const Items& items, std::string_view conjunction) {
  std::string text;
  size_t i = 0;
  for (const auto& item : items) {
    if (i > 0) {
      text += i + 1 == items.size() ? " " : ", ";
      if (i + 1 == items.size()) (text += conjunction) += ' ';
    }
    text += item;
    ++i;
  }
  return text;
}
