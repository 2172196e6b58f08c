// The map's legend: what the scenario is (file, date, time, light,
// weather), the key to what the chart shows, and how to read it.
#pragma once

#include "chart/map_chart.hpp"
#include "chart/svg_writer.hpp"

void DrawLegend(const Chart& chart, Svg& svg);
