// Any bytes as a name printed in a message: what is shown must be valid
// UTF-8 with nothing a terminal obeys and nothing that reorders the line,
// showing it again must change nothing, and, for text without a backslash,
// the \xNN escapes must give back exactly the bytes that went in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/terminal_text.hpp"

namespace {

// The code point of the well-formed UTF-8 sequence at text[at], and its
// length in *length; false for any byte that begins none. Written here
// apart from the program's own decoder.
bool Decode(std::string_view text, size_t at, char32_t* c, size_t* length) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) {
    *c = lead;
    *length = 1;
    return true;
  }
  *length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4 || at + *length > text.size()) return false;
  char32_t value = lead & (0x7F >> *length);
  for (size_t i = 1; i < *length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return false;
    value = value << 6 | (byte(at + i) & 0x3F);
  }
  static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < SMALLEST[*length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  *c = value;
  return true;
}

bool Steers(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string shown = EscapedForTerminal(text);

  for (size_t at = 0; at < shown.size();) {
    char32_t c = 0;
    size_t length = 0;
    if (!Decode(shown, at, &c, &length) || Steers(c)) __builtin_trap();
    at += length;
  }
  if (EscapedForTerminal(shown) != shown) __builtin_trap();

  if (text.find('\\') == std::string_view::npos) {
    std::string back;
    for (size_t at = 0; at < shown.size(); ++at) {
      if (shown[at] != '\\') {
        back += shown[at];
        continue;
      }
      if (at + 3 >= shown.size() || shown[at + 1] != 'x') __builtin_trap();
      const int high = HexValue(shown[at + 2]), low = HexValue(shown[at + 3]);
      if (high < 0 || low < 0) __builtin_trap();
      back += static_cast<char>(high << 4 | low);
      at += 3;
    }
    if (back != text) __builtin_trap();
  }
  return 0;
}
