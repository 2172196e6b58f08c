// Prints FormatFixed, the real formatting of the scenario writer, for a fixed
// table of awkward values and a long run of pseudo-random ones: six decimals
// as every coordinate is written, two as the version is, one as the
// briefing's ranges are. Built for Linux, for Windows and for the browser;
// ci/windows.sh and ci/web.sh compare the outputs byte for byte.
//
// With --against-printf (Linux only) it prints nothing and instead compares
// every value with glibc's "%lf", "%.2lf" and "%.1lf", naming the first that
// differs.
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "text/number_text.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

double FromBits(uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::vector<double> Values() {
  std::vector<double> values = {
      0.0, -0.0, 1.0, -1.0, 12.5, -3.25, 0.77,
      // The sixth decimal and the one after it.
      0.0000005, -0.0000005, 0.00000049999999999999, 0.0000004, -0.0000004, 1e-7, -1e-7,
      1.0000005, 2.0000015, 0.9999995, 9.9999995, -179.9999995, 179.9999996,
      // Exact binary ties at two decimals: ties go to the even digit.
      0.125, 0.375, -0.125, 2.675, 1.005, 0.005, -0.005,
      // Coordinates of both theatres, and FORCE_SPACING steps from them.
      -37.48, 51.02, 142.3, -8.75, -37.48 + 0.02, 51.02 - 3 * 0.02, 142.3 + 7 * 0.02,
      // Magnitudes far beyond a coordinate.
      1e15, 123456789012345678.0, 1e22, 1e300, -1e308, DBL_MAX, -DBL_MAX,
      DBL_MIN, -DBL_MIN, std::numeric_limits<double>::denorm_min(), DBL_EPSILON,
      4503599627370495.5, 9007199254740993.0, 0.1, 0.2, 0.3, 1.0 / 3.0, -2.0 / 3.0,
  };
  // Every power of two that a double holds.
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  // Pseudo-random values: coordinates in degrees, their small differences,
  // and arbitrary finite bit patterns.
  uint64_t x = 88172645463325252u;
  auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
  };
  for (int i = 0; i < 40000; ++i) {
    const double unit = static_cast<double>(next() >> 11) * 0x1p-53;
    values.push_back(unit * 360.0 - 180.0);
    values.push_back((unit - 0.5) * 0.0002);
    const double any = FromBits(next());
    if (std::isfinite(any)) values.push_back(any);
  }
  return values;
}

std::string Printf(const char* format, double value) {
  const int size = std::snprintf(nullptr, 0, format, value);
  std::string text(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, value);
  text.resize(static_cast<size_t>(size));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const bool against_printf = argc > 1 && std::strcmp(argv[1], "--against-printf") == 0;
  const std::vector<double> values = Values();
  for (const double value : values) {
    const std::string six = FormatFixed(value, 6);
    const std::string two = FormatFixed(value, 2);
    const std::string one = FormatFixed(value, 1);
    if (!against_printf) {
      std::fwrite(six.data(), 1, six.size(), stdout);
      std::fputc(' ', stdout);
      std::fwrite(two.data(), 1, two.size(), stdout);
      std::fputc(' ', stdout);
      std::fwrite(one.data(), 1, one.size(), stdout);
      std::fputc('\n', stdout);
      continue;
    }
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::string printf_six = Printf("%lf", value);
    const std::string printf_two = Printf("%.2lf", value);
    const std::string printf_one = Printf("%.1lf", value);
    if (six != printf_six || two != printf_two || one != printf_one) {
      std::printf("%a (bits %016" PRIx64 "): FormatFixed gives %s, %s and %s, printf %s, %s and %s\n", value, bits,
                  six.c_str(), two.c_str(), one.c_str(), printf_six.c_str(), printf_two.c_str(), printf_one.c_str());
      return 1;
    }
  }
  if (against_printf) std::printf("%zu values formatted as printf formats them\n", values.size());
  return 0;
}
