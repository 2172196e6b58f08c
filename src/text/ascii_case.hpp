// Case of the ASCII letters alone: keywords, tags and typed names compare
// and read that way, and every other byte, UTF-8 included, stays as it is.
#pragma once

#include <string>
#include <string_view>

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string AsciiLowerCase(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  for (const char c : text) lower += AsciiLower(c);
  return lower;
}

// The first letter a capital: "support group" to "Support group".
inline std::string Capitalised(std::string_view words) {
  std::string text(words);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}
