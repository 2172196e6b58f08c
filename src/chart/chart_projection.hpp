// The chart's projection: a local plane around the centre of the forces in
// which a nautical mile is as long north-south as east-west at the centre
// (longitudes shrunk by the cosine of its latitude), north up.
#pragma once

#include <vector>

#include "scenario_types.hpp"

struct ChartPoint {
  double x = 0;
  double y = 0;  // down
};

struct ChartBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool Overlaps(const ChartBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Contains(const ChartBox& other) const {
    return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
  }
  bool Holds(ChartPoint point) const {
    return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
  }
  // Larger by the given pixels all round; smaller for a negative number.
  ChartBox Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
};

struct ChartProjection {
  Position centre;  // its longitude unwrapped near the first position framed off a pole
  double miles_per_degree_longitude = 60;
  double pixels_per_mile = 1;
  ChartPoint centre_point;  // where the centre falls on the chart

  ChartPoint At(Position where) const;          // a pole on the centre's meridian, whatever its longitude
  Position PositionAt(ChartPoint point) const;  // longitude within -180 to 180
};

// The point the given number of pixels from another along a compass
// bearing (degrees clockwise from north, which is up).
ChartPoint PointAlong(ChartPoint from, double bearing_degrees, double pixels);

// The compass bearing from one point to another, degrees from -180 to 180.
double BearingOf(ChartPoint from, ChartPoint to);

// Frames the positions in the area: the smallest scale that shows them all
// inside it, centred on the middle of their extent, never showing less than
// minimum_span_miles across either way (one ship has no extent). Longitudes
// are taken within half a turn of the first position not at a pole, so a
// force across the antimeridian stays together. No positions frame the
// origin.
ChartProjection FrameChart(const std::vector<Position>& positions, const ChartBox& area, double minimum_span_miles);
