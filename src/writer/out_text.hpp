// The scenario file as it is written: appended line by line, every line
// ended by CR LF whatever the platform, because that is what the game reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct OutText {
  std::string bytes;
};

// A real as the file writes it: fixed point with six decimals, like "%lf".
struct Real {
  double value;
};

void Put(OutText* out, std::string_view text);
void Put(OutText* out, int32_t value);
void Put(OutText* out, Real real);

// Writes the pieces in order and ends the line.
template <typename... Pieces>
void Line(OutText* out, const Pieces&... pieces) {
  (Put(out, pieces), ...);
  out->bytes += "\r\n";
}
