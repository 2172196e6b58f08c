// How one ship is drawn on the chart: its outline and its tooltip.
#pragma once

#include <string>

#include "scenario_types.hpp"

// Whole compass degrees as three digits, "000" to "359"; a full turn or
// more is taken round again.
std::string HeadingDigits(double orientation);

// "USS Crusher, Farragut class destroyer, heading 120°": the class without
// its type prefix, the kind in words. Still to be escaped.
std::string UnitTooltip(const ScenarioUnit& unit);

// SVG path data for a hull of the given length pointing north (up) with
// its middle at 0,0: a pointed bow and a square stern, so the heading reads
// at a glance even when the ship is a few pixels long.
std::string ShipOutline(double length);
