#include "writer/out_text.hpp"

#include <charconv>

#include "text/number_text.hpp"

void Put(OutText* out, std::string_view text) { out->bytes += text; }

void Put(OutText* out, int32_t value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out->bytes.append(digits, result.ptr);
}

void Put(OutText* out, Real real) { AppendFixed(&out->bytes, real.value, 6); }
