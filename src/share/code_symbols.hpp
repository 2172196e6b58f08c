// The symbols a share code is written in and the check symbol that ends it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Digits and letters without I, L, O and U: nothing that reads as another
// symbol over voice chat, and no accidental words. A symbol's value is its
// place here.
inline constexpr std::string_view CODE_SYMBOLS = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The value (0 to 31) of a typed character: either case, and O, I and L read
// as 0, 1 and 1 since they are what a listener types for them. -1 for any
// other character, "-" and space included.
int SymbolValue(char c);

// The symbol value that, written after `values` (each 0 to 31), completes
// a checked code. At most 30 values, so that the weights stay distinct.
uint8_t CheckValue(const uint8_t* values, size_t count);
