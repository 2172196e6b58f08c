// The light of a scenario's hour at its place: the sun's elevation and the
// moon's phase, from the standard solar-position formulas.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "scenario_types.hpp"

enum class Daylight { Day, Twilight, Night };

struct Sky {
  Daylight light = Daylight::Day;  // day above -0.833 degrees, twilight down to -12
  double sun_elevation = 0;        // degrees, the sun's centre, without refraction
  int moon_illuminated = 0;        // percent of the disc lit, 0 to 100
  bool moon_waxing = false;
};

// date is year*10000 + month*100 + day, time hour*100 + minute, taken as
// local mean solar time at the position's longitude. Nothing for a date or
// time that is no real one (month 13, 25:00), or a position that is no
// finite number.
std::optional<Sky> SkyAt(int32_t date, int32_t time, Position where);

// "day", "twilight", "night".
std::string_view DaylightWord(Daylight light);
