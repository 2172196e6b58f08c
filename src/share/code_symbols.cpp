#include "share/code_symbols.hpp"

#include <array>

namespace {

constexpr std::array<int8_t, 256> MakeSymbolValues() {
  std::array<int8_t, 256> values{};
  for (int8_t& value : values) value = -1;
  for (size_t i = 0; i < CODE_SYMBOLS.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(CODE_SYMBOLS[i]);
    values[c] = static_cast<int8_t>(i);
    if (c >= 'A' && c <= 'Z') values[c - 'A' + 'a'] = static_cast<int8_t>(i);
  }
  values['O'] = values['o'] = 0;
  values['I'] = values['i'] = values['L'] = values['l'] = 1;
  return values;
}

constexpr std::array<int8_t, 256> SYMBOL_VALUES = MakeSymbolValues();

// The check works in GF(32): symbol values are polynomials over GF(2) of
// degree below 5, added by exclusive or and multiplied modulo the primitive
// x^5 + x^2 + 1, so that x has order 31.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  for (int bit = 4; bit >= 0; --bit) {
    product = static_cast<uint8_t>(product << 1);
    if (product & 0x20) product ^= 0x25;
    if (b >> bit & 1) product ^= a;
  }
  return product;
}

// A checked code of n symbols s_0 .. s_n-1 has  sum w_i * s_i = 0  with the
// last weight 1 and the others x^(n-1-i): n distinct non-zero powers of x for
// any n up to 31.
// - One wrong symbol, off by e != 0 at place i, moves the sum by w_i * e,
//   which is not 0 since a field has no zero divisors.
// - Two neighbours a != b swapped at places i, i+1 move it by
//   (w_i + w_i+1) * (a + b), not 0 since the weights differ and so do a, b.
// A plain sum would miss every swap, and a sum mod 32 with weights would
// miss errors whose weight times difference is a multiple of 32.
constexpr std::array<uint8_t, 32> MakePowersOfX() {
  std::array<uint8_t, 32> powers{};
  powers[0] = 1;
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = Multiply(powers[i - 1], 2);
  return powers;
}

constexpr std::array<uint8_t, 32> POWERS_OF_X = MakePowersOfX();

}  // namespace

int SymbolValue(char c) { return SYMBOL_VALUES[static_cast<unsigned char>(c)]; }

uint8_t CheckValue(const uint8_t* values, size_t count) {
  // The check symbol's weight is 1, and in GF(2^k) minus is plus: it is the
  // weighted sum of the others.
  uint8_t sum = 0;
  for (size_t i = 0; i < count; ++i) sum ^= Multiply(POWERS_OF_X[count - i], values[i]);
  return sum;
}
