#include "chart/svg_text.hpp"

#include <cmath>
#include <cstdint>

#include "text/utf8_text.hpp"

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

void AppendDigits(uint64_t value, std::string* out) {
  char digits[24];
  size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out += digits[--count];
}

}  // namespace

std::string XmlEscaped(std::string_view text) {
  const std::string clean = PrintableText(text);
  std::string out;
  out.reserve(clean.size());
  for (size_t i = 0; i < clean.size(); ++i) {
    const char c = clean[i];
    // U+FFFE and U+FFFF are well-formed UTF-8 but no characters of XML.
    if (clean.compare(i, 2, "\xEF\xBF") == 0 && i + 2 < clean.size() &&
        (clean[i + 2] == '\xBE' || clean[i + 2] == '\xBF')) {
      out += REPLACEMENT;
      i += 2;
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string SvgNumber(double value) {
  // Hundredths as an integer: no locale, no printf, the same on every
  // platform, the browser's included.
  constexpr double LIMIT = 1e9;
  if (!std::isfinite(value)) value = 0;
  if (value > LIMIT) value = LIMIT;
  if (value < -LIMIT) value = -LIMIT;
  const long long hundredths = std::llround(value * 100);
  std::string out;
  if (hundredths < 0) out += '-';
  const uint64_t magnitude = static_cast<uint64_t>(hundredths < 0 ? -hundredths : hundredths);
  AppendDigits(magnitude / 100, &out);
  const uint64_t fraction = magnitude % 100;
  if (fraction != 0) {
    out += '.';
    out += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
  }
  return out;
}

double TextWidth(std::string_view text, double font_size) {
  return static_cast<double>(CharacterCount(PrintableText(text))) * font_size * CHARACTER_WIDTH;
}
