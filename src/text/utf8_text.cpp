#include "text/utf8_text.hpp"

#include <cstdint>

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

bool IsContinuation(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

// The length of the well-formed sequence that starts at text[at], or 0.
// Overlong forms, surrogates and values above U+10FFFF are not well formed.
size_t SequenceAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t low = 0x80;   // bounds of the second byte
  uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

// U+0000 to U+001F, U+007F and U+0080 to U+009F (C2 80 to C2 9F).
bool IsControl(std::string_view sequence) {
  const auto lead = static_cast<uint8_t>(sequence[0]);
  if (sequence.size() == 1) return lead < 0x20 || lead == 0x7F;
  return sequence.size() == 2 && lead == 0xC2 && static_cast<uint8_t>(sequence[1]) < 0xA0;
}

std::string Repaired(std::string_view text, bool controls_too) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t length = SequenceAt(text, at);
    if (length == 0) {
      out += REPLACEMENT;
      ++at;
      continue;
    }
    const std::string_view sequence = text.substr(at, length);
    out += controls_too && IsControl(sequence) ? REPLACEMENT : sequence;
    at += length;
  }
  return out;
}

}  // namespace

std::string ValidUtf8(std::string_view text) { return Repaired(text, false); }

std::string PrintableText(std::string_view text) { return Repaired(text, true); }

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (const char c : text) {
    if (!IsContinuation(c)) ++count;
  }
  return count;
}

std::string_view CharacterPrefix(std::string_view text, size_t count) {
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    if (characters == count) return text.substr(0, i);
    ++characters;
  }
  return text;
}

std::string Shortened(std::string_view text, size_t max_characters) {
  std::string clean = PrintableText(text);
  if (CharacterCount(clean) <= max_characters) return clean;
  if (max_characters == 0) return "";
  return std::string(CharacterPrefix(clean, max_characters - 1)) + "\xE2\x80\xA6";  // …
}
