// Where the chart's labels go: near what they name, clear of the ships, of
// the chart's furniture and of one another, so that a crowd of squadrons
// still reads as one label each.
#pragma once

#include <vector>

#include "chart/chart_projection.hpp"

struct LabelRequest {
  ChartPoint anchor;  // what the label names
  double width = 0;
  double height = 0;
};

// One box per request, in order. Each is the nearest free place around its
// anchor, tried ring by ring outwards, inside bounds and clear of the
// obstacles and of the labels placed before it; where no place is free the
// one that overlaps least. Then two labels whose leaders cross swap places
// where they can.
std::vector<ChartBox> PlaceLabels(const std::vector<LabelRequest>& requests, const std::vector<ChartBox>& obstacles,
                                  const ChartBox& bounds);
