// The chart's colours by the light of the scenario's hour: a pale sea by
// day, a dark one at night, and ship colours that keep their contrast on
// either.
#pragma once

#include <string_view>

#include "preview/sky.hpp"

struct MapPalette {
  std::string_view sea;
  std::string_view grid;        // graticule lines
  std::string_view grid_text;   // graticule labels
  std::string_view ink;         // north arrow, scale bar, leader lines
  std::string_view label_fill;  // behind a group's label
  std::string_view label_text;
  std::string_view allies;
  std::string_view axis;
  std::string_view player_outline;  // around a players' ship
};

const MapPalette& PaletteFor(Daylight light);
