// Distances, bearings and names of places at sea.
#pragma once

#include <string>
#include <string_view>

#include "scenario_types.hpp"

struct RangeAndBearing {
  double nautical_miles = 0;  // along the great circle; NaN from a position that is NaN
  int bearing = 0;            // true, whole degrees 0 to 359, from the first position
};

RangeAndBearing RangeAndBearingBetween(Position from, Position to);

// The sea area of marigen's theatres that holds the position ("Norwegian
// Sea"), or empty outside all of them.
std::string_view SeaAreaAt(Position where);

// Latitude then longitude in degrees and minutes to a tenth:
// "54°24.8'N 26°53.8'W". Empty for a coordinate that
// is no finite number or lies far off the globe.
std::string DegreesAndMinutes(Position where);
