#include "chart/map_palette.hpp"

namespace {

constexpr MapPalette DAY{"#d3e5f0", "#9dbad0", "#3a5870", "#1b2b3a", "#ffffff",
                         "#12202d", "#1f4fb8", "#c42a22", "#0a1622"};
constexpr MapPalette TWILIGHT{"#34506d", "#58748f", "#d2dfeb", "#e4edf5", "#15263a",
                              "#eef4fa", "#8cc2ff", "#ff8d7d", "#ffffff"};
constexpr MapPalette NIGHT{"#0d1a2b", "#2b4058", "#9fb4c9", "#d2dde8", "#0a1422",
                           "#e8eef5", "#7ab6ff", "#ff7a68", "#ffffff"};

}  // namespace

const MapPalette& PaletteFor(Daylight light) {
  switch (light) {
    case Daylight::Twilight:
      return TWILIGHT;
    case Daylight::Night:
      return NIGHT;
    case Daylight::Day:
      break;
  }
  return DAY;
}
