#include "text/number_text.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Enough for any double in fixed notation with a few decimals.
constexpr size_t REAL_ROOM = 400;

// to_chars rounds the exact binary value to the nearest decimal, ties to
// even, as the C library's "%lf" does; it is the same code on every
// platform, so every build writes the same bytes. The browser build is the
// one exception: there to_chars brings 100 KB of tables into a page that
// must load at once, while its C library's printf, linked in anyway, rounds
// the same way (ci/web.sh compares the two on the real-format check).
char* PutFixed(char (&text)[REAL_ROOM], double value, int decimals) {
#if defined(__wasi__)
  const int size = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text + (size > 0 ? size : 0);
#else
  return std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
#endif
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of digits from `pos` on.
size_t DigitRun(std::string_view text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - pos;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  std::string out;
  AppendFixed(&out, value, decimals);
  return out;
}

void AppendFixed(std::string* out, double value, int decimals) {
  char text[REAL_ROOM];
  out->append(text, PutFixed(text, value, decimals));
}

bool HasDecimalForm(std::string_view text) {
  if (text.empty()) return false;
  size_t pos = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const size_t whole = DigitRun(text, pos);
  if (whole == 0) return false;
  pos += whole;
  if (pos < text.size() && text[pos] == '.') {
    const size_t fraction = DigitRun(text, pos + 1);
    if (fraction == 0) return false;
    pos += 1 + fraction;
  }
  return pos == text.size();
}

std::optional<double> ParseDecimal(std::string_view text) {
  if (text.size() > MAX_NUMBER_TEXT || !HasDecimalForm(text)) return std::nullopt;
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
