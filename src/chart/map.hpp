// A chart of a scenario as one self-contained SVG file.
#pragma once

#include <string>

#include "scenario_types.hpp"

struct MapOptions {
  std::string file_name;      // shown in the legend
  bool players_view = false;  // the enemy as a bearing line only
};

std::string MapSvg(const ScenarioModel& model, const MapOptions& options);
