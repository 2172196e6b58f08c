#include "preview/svg_text.hpp"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

// The length of the valid UTF-8 sequence of an XML character at the start
// of text, or 0 when its first byte must be replaced. Overlong forms,
// surrogates, code points past U+10FFFF, control characters and the two
// non-characters U+FFFE and U+FFFF are refused.
size_t CharacterLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t first = byte(0);
  if (first < 0x80) {
    const bool allowed = first >= 0x20 ? first != 0x7F : first == '\t' || first == '\n' || first == '\r';
    return allowed ? 1 : 0;
  }
  size_t length = 0;
  uint32_t code = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  constexpr uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < SMALLEST[length] || code > 0x10FFFF) return 0;
  if (code >= 0xD800 && code <= 0xDFFF) return 0;
  if (code == 0xFFFE || code == 0xFFFF) return 0;
  return length;
}

// Calls emit(shown, bytes) for each character of the text: a valid one
// shown as its own bytes, an invalid byte as U+FFFD, with the number of
// bytes of the text it stands for. Stops when emit returns false.
template <typename Emit>
void ForEachCharacter(std::string_view text, Emit emit) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t length = CharacterLength(text.substr(i));
    const size_t bytes = length == 0 ? 1 : length;
    if (!emit(length == 0 ? REPLACEMENT : text.substr(i, length), bytes)) return;
    i += bytes;
  }
}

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
  std::string out;
  out.reserve(text.size());
  ForEachCharacter(text, [&](std::string_view piece, size_t) {
    if (piece == "&") {
      out += "&amp;";
    } else if (piece == "<") {
      out += "&lt;";
    } else if (piece == ">") {
      out += "&gt;";
    } else if (piece == "\"") {
      out += "&quot;";
    } else if (piece == "'") {
      out += "&apos;";
    } else {
      out += piece;
    }
    return true;
  });
  return out;
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  ForEachCharacter(text, [&](std::string_view, size_t) {
    ++count;
    return true;
  });
  return count;
}

std::string_view CharacterPrefix(std::string_view text, size_t count) {
  size_t bytes = 0;
  size_t taken = 0;
  ForEachCharacter(text, [&](std::string_view, size_t length) {
    if (taken == count) return false;
    bytes += length;
    ++taken;
    return true;
  });
  return text.substr(0, bytes);
}

std::string Shortened(std::string_view text, size_t max_characters) {
  if (CharacterCount(text) <= max_characters) return std::string(text);
  if (max_characters == 0) return "";
  return std::string(CharacterPrefix(text, max_characters - 1)) + "\xE2\x80\xA6";  // …
}

std::string SvgNumber(double value) {
  // Hundredths as an integer: no locale, no printf, the same on every
  // platform the preview is built for.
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
