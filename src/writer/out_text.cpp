#include "writer/out_text.hpp"

#include <charconv>

namespace {

// Enough for any double in fixed notation with a few decimals.
constexpr size_t REAL_ROOM = 400;

}  // namespace

void Put(OutText* out, std::string_view text) { out->bytes += text; }

void Put(OutText* out, int32_t value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out->bytes.append(digits, result.ptr);
}

// to_chars rounds the exact binary value to the nearest decimal, ties to
// even, as the C library's "%lf" does; it is the same code on every
// platform, so every build writes the same bytes.
void Put(OutText* out, Real real) {
  char text[REAL_ROOM];
  const auto result = std::to_chars(text, text + sizeof text, real.value, std::chars_format::fixed, 6);
  out->bytes.append(text, result.ptr);
}

std::string FormatFixed(double value, int decimals) {
  char text[REAL_ROOM];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}
