// Numbers as text, both ways. Reals are written in fixed point as the
// scenario file writes them, the same bytes on every platform; numbers are
// read by hand so that no text can reach a conversion in a form it was not
// meant for: no exponent, hex, inf or nan, and no length beyond what a
// coordinate needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// "%.<decimals>lf" of value: the exact binary value rounded to the nearest
// decimal, ties to even.
std::string FormatFixed(double value, int decimals);
// The same, appended to out.
void AppendFixed(std::string* out, double value, int decimals);

// A longer number is not one a scenario holds.
inline constexpr size_t MAX_NUMBER_TEXT = 64;

// An optional sign, digits, and optionally a point and more digits:
// "-3.735018", "+12", "360", of at most MAX_NUMBER_TEXT characters. The
// value is the double nearest to the text.
std::optional<double> ParseDecimal(std::string_view text);

// Whether the text has the form ParseDecimal reads, whatever its length.
bool HasDecimalForm(std::string_view text);

// Digits only, at most 18 of them (so it fits in 64 bits): "0517", "96".
std::optional<int64_t> ParseDigits(std::string_view text);
