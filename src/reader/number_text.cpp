#include "reader/number_text.hpp"

#include <cstdlib>
#include <cstring>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of digits from `pos` on.
size_t DigitRun(std::string_view text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - pos;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  if (text.empty() || text.size() > MAX_NUMBER_TEXT) return std::nullopt;
  size_t pos = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const size_t whole = DigitRun(text, pos);
  if (whole == 0) return std::nullopt;
  pos += whole;
  if (pos < text.size() && text[pos] == '.') {
    const size_t fraction = DigitRun(text, pos + 1);
    if (fraction == 0) return std::nullopt;
    pos += 1 + fraction;
  }
  if (pos != text.size()) return std::nullopt;
  // The text is now a plain decimal that strtod reads in any "C"-like
  // locale, and the program never leaves the "C" locale.
  char copy[MAX_NUMBER_TEXT + 1];
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return std::strtod(copy, nullptr);
}

std::optional<int64_t> ParseDigits(std::string_view text) {
  if (text.empty() || text.size() > 18 || DigitRun(text, 0) != text.size()) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}
