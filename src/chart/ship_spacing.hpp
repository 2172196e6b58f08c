// How close the ships stand on a chart: the longest hull that keeps every
// ship's box clear of the others', and the formations that ships standing
// near one another form. Both look at each ship's neighbourhood only, through
// a grid of cells, so that a file of many thousand ships is charted in time
// that grows with their number, not with its square.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chart/chart_projection.hpp"
#include "chart/unit_glyph.hpp"

struct SpacedShip {
  ChartPoint at;
  HalfExtent extent;  // of the ship's box for a base length of 1, its kind's proportion in it
};

struct Spacing {
  double hull = 0;     // the longest base length, up to the longest asked for, that keeps the boxes apart
  double nearest = 0;  // pixels between the two nearest ships, where they are nearer than a cell
};

// For each ship, the longest base length up to longest at which its box
// comes no closer than gap pixels to any other's (when the other's is no
// longer), and how near its nearest neighbour stands. Ships so thick on the
// ground that a cell of the grid overflows get 0 for both: no length keeps
// them apart.
std::vector<Spacing> SpacingOfEach(const std::vector<SpacedShip>& ships, double longest, double gap);

// The least of them: one length for every ship that keeps them all apart.
Spacing FittingHullLength(const std::vector<SpacedShip>& ships, double longest, double gap);

// A formation number for each point, 0 and up in order of first appearance:
// points in one cell of a grid of the given reach or in cells that touch
// share one, so that points within reach of one another always do (and
// none more than three reaches apart do by that alone); and so do points
// of one crew, each point's crew given in crews.
std::vector<uint32_t> Formations(const std::vector<ChartPoint>& points, const std::vector<uint32_t>& crews,
                                 double reach, size_t* count);
