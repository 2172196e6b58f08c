/*
 * Everything here rests on one strict decoder step that measures the sequence at a position and
 * returns 0 for a malformed one. The repair loop advances by that measure and swaps bad pieces for
 * U+FFFD, with or without a byte limit. Counting and cutting by characters look only at
 * continuation bytes, so they need text that is already well formed, which is why shortening
 * repairs first.
 */
#include "text/utf8_text.hpp"

#include <cstdint>

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view ELLIPSIS = "\xE2\x80\xA6";     // U+2026

bool IsContinuation(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

// Appends the repaired text to out, each steering character as U+FFFD too
// with controls_too, and stops before the first piece that would take out
// past max_bytes; false when it stopped.
bool AppendRepaired(std::string* out, std::string_view text, bool controls_too, size_t max_bytes) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = SequenceLength(text, at);
    std::string_view piece = REPLACEMENT;
    if (length != 0) {
      const std::string_view sequence = text.substr(at, length);
      if (!controls_too || !IsSteeringCharacter(CodePointOf(sequence))) piece = sequence;
    }
    if (out->size() + piece.size() > max_bytes) return false;
    *out += piece;
    // A malformed sequence is given up byte by byte: E2 82 followed by "A" yields two U+FFFD and
    // then the "A".
    at += length == 0 ? 1 : length;
  }
  return true;
}

std::string Repaired(std::string_view text, bool controls_too) {
  std::string out;
  out.reserve(text.size());
  // With SIZE_MAX as the limit the loop runs to the end, so the result needs no check.
  AppendRepaired(&out, text, controls_too, SIZE_MAX);
  return out;
}

}  // namespace

size_t SequenceLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length = 0;
  // The second byte's range narrows for four leads: E0 and F0 exclude overlong forms, ED excludes
  // the surrogates from U+D800, and F4 excludes values above U+10FFFF. C0, C1 and F5 upwards are
  // refused as leads altogether.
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
  // This has to precede the reads below, which would otherwise run past the end of a truncated
  // sequence.
  if (text.size() - at < length) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

char32_t CodePointOf(std::string_view sequence) {
  // Indexed by sequence length less one, each mask strips the length marker from the lead byte.
  // For C2 9B, C2 & 1F is 2, and 2 << 6 | 1B gives U+009B.
  static constexpr uint8_t LEAD_BITS[] = {0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = static_cast<uint8_t>(sequence[0]) & LEAD_BITS[sequence.size() - 1];
  for (size_t i = 1; i < sequence.size(); ++i) c = c << 6 | (static_cast<uint8_t>(sequence[i]) & 0x3F);
  return c;
}

bool IsSteeringCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string ValidUtf8(std::string_view text) { return Repaired(text, false); }

std::string PrintableText(std::string_view text) { return Repaired(text, true); }

std::string ValidUtf8Within(std::string_view text, size_t max_bytes) {
  std::string out;
  out.reserve(text.size() < max_bytes ? text.size() : max_bytes);
  // When cut, whole characters are dropped until the three-byte mark fits: "abcdef" within 5 bytes
  // stops at "abcde", falls back to "ab" and ends as "ab…". A limit of at least 3 ensures the loop
  // stops before it would pop from an empty string.
  if (AppendRepaired(&out, text, false, max_bytes)) return out;
  // Cut: back to a character boundary with room for the mark.
  while (out.size() + ELLIPSIS.size() > max_bytes) {
    while (IsContinuation(out.back())) out.pop_back();
    out.pop_back();  // the character's first byte
  }
  out += ELLIPSIS;
  return out;
}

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
    // The cut falls on the first byte of the next character, so the last one kept retains its
    // continuation bytes.
    if (characters == count) return text.substr(0, i);
    ++characters;
  }
  return text;
}

std::string Shortened(std::string_view text, size_t max_characters) {
  std::string clean = PrintableText(text);
  if (CharacterCount(clean) <= max_characters) return clean;
  if (max_characters == 0) return "";
  // One character is given up for the mark: "abcdefg" limited to 5 becomes "abcd…".
  return std::string(CharacterPrefix(clean, max_characters - 1)) + std::string(ELLIPSIS);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) text.remove_prefix(BYTE_ORDER_MARK.size());
  return text;
}
