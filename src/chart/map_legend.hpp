// The map's legend, in the briefing's words: what the scenario is (file,
// place, date and time, light, weather, objective, contact), then the key
// to what the chart shows (every force with its colour, the ships by kind,
// the lines and rings) and how to read it. Two columns, one above the
// other beside the chart; the map's style puts them side by side below the
// chart in a narrow window.
#pragma once

#include <cstddef>

#include "chart/map_chart.hpp"
#include "chart/svg_writer.hpp"

// What the chart had to leave out, for the legend to say.
struct ChartOmissions {
  size_t labels = 0;  // force labels that found no free place
};

struct LegendLayout {
  double scenario_height = 0;  // the first column's
  double key_height = 0;       // the second's
};

LegendLayout DrawLegend(const Chart& chart, const ChartOmissions& omissions, Svg& svg);
