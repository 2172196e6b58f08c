// What a map shows and where, decided before anything is drawn: the ships
// and squadrons charted, the frame and the scale, the light of the hour,
// the contact the players' view reports.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_projection.hpp"
#include "chart/map.hpp"
#include "chart/map_palette.hpp"
#include "preview/navigation.hpp"
#include "preview/roles.hpp"
#include "preview/sky.hpp"

// The picture, sized for a screen: the chart on the left, the legend on
// the right.
inline constexpr double MAP_WIDTH = 1200;
inline constexpr double MAP_HEIGHT = 900;
inline constexpr ChartBox CHART{0, 0, 900, 900};
inline constexpr ChartBox PANEL{900, 0, 1200, 900};

// Squadrons labelled, in the file's order: past that they are a crowd no
// label reads in.
inline constexpr size_t MOST_LABELS = 150;

enum class Tone { Allies, Axis };

struct DrawnUnit {
  const ScenarioUnit* unit = nullptr;
  ChartPoint at;
  Tone tone = Tone::Allies;
  bool player = false;
};

struct DrawnGroup {
  const ScenarioGroup* group = nullptr;
  std::vector<size_t> members;  // into the drawn units, in the file's order
  size_t lead = 0;              // into the drawn units
  std::string label;            // still to be escaped
};

// Everything the drawing steps share.
struct Chart {
  Chart(const ScenarioModel& scenario, const MapOptions& map_options)
      : model(scenario), options(map_options), roles(RolesOf(scenario)) {}

  const ScenarioModel& model;
  const MapOptions& options;
  Roles roles;
  std::optional<Sky> sky;
  const MapPalette* palette = nullptr;
  ChartProjection projection;
  double ship_length = 0;  // pixels
  std::vector<DrawnUnit> units;
  std::vector<DrawnGroup> groups;
  std::optional<RangeAndBearing> contact;  // the players' view of the enemy
  int latitude_step = 1;                   // graticule, minutes
  int longitude_step = 1;
  double scale_miles = 1;
  int course_minutes = 30;  // the run a course arrow shows
  size_t uncharted = 0;     // ships without a position
};

Chart PlanChart(const ScenarioModel& model, const MapOptions& options);

std::string_view ToneColour(const Chart& chart, Tone tone);

// A waypoint the chart can place.
bool Charted(const std::optional<Position>& where);
