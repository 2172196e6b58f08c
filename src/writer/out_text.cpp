#include "writer/out_text.hpp"

#include <charconv>
#include <cstdio>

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

}  // namespace

void Put(OutText* out, std::string_view text) { out->bytes += text; }

void Put(OutText* out, int32_t value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out->bytes.append(digits, result.ptr);
}

void Put(OutText* out, Real real) {
  char text[REAL_ROOM];
  out->bytes.append(text, PutFixed(text, real.value, 6));
}

std::string FormatFixed(double value, int decimals) {
  char text[REAL_ROOM];
  return std::string(text, PutFixed(text, value, decimals));
}
