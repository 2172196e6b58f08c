// Where the chart's labels go: near what they name, clear of the ships, of
// the chart's furniture and of one another, each with a leader from what it
// names that crosses no other label and no ship of another force, so that a
// crowd of squadrons still reads as one label each.
#pragma once

#include <optional>
#include <vector>

#include "chart/box_index.hpp"
#include "chart/chart_projection.hpp"

struct Obstacle {
  ChartBox box;
  int owner = -1;     // the force a hull belongs to; -1 for none
  bool hull = false;  // a ship: no leader of another owner may cross it
};

struct Segment {
  ChartPoint from;
  ChartPoint to;
};

struct LabelRequest {
  ChartPoint anchor;  // what the label names; its leader starts here
  double width = 0;
  double height = 0;
  int owner = -1;                                 // the leader may cross this owner's hulls
  int rings = 0;                                  // how far out to look, in rings of places; 0 for as far as it takes
  std::optional<ChartPoint> tail = std::nullopt;  // another place the leader may start: a column's last ship
  std::vector<Segment> avoid = {};                // lines the label may not lie over, as others may
};

struct Placement {
  ChartBox box;
  ChartPoint anchor;  // where its leader starts: the request's anchor or its tail
  size_t kept = 0;    // its number on the board, once kept
};

// The labels laid out so far and what they must keep clear of.
class LabelBoard {
 public:
  LabelBoard(const ChartBox& bounds, const std::vector<Obstacle>& obstacles);

  // Whether a label may stand in the box, its leader drawn from the anchor
  // to the nearest point of the box: inside the bounds, a little clear of
  // every obstacle and label, and neither it nor its leader across a
  // leader, a label or another owner's hull.
  bool Free(const ChartBox& box, ChartPoint anchor, int owner);

  // The nearest free box around the anchor (and the tail), tried ring by
  // ring outwards; nothing when no place is free.
  std::optional<Placement> Find(const LabelRequest& request);

  // The free box nearest the anchor anywhere within the bounds, tried on
  // a grid of the given step: for a label that must stand somewhere when
  // the rings round its anchor pass between the gaps of a crowd.
  std::optional<Placement> FindAnywhere(const LabelRequest& request, double step);

  // Keeps the label and its leader; returns its number.
  size_t Take(const ChartBox& box, ChartPoint anchor);
  // Takes a kept label out again, or puts it back.
  void SetKept(size_t label, bool kept);

 private:
  bool LeaderClear(ChartPoint from, ChartPoint to, int owner);

  ChartBox bounds_;
  BoxIndex obstacles_;
  std::vector<Obstacle> obstacle_list_;
  BoxIndex labels_;
  BoxIndex leaders_;  // by the box around each leader
  std::vector<ChartPoint> leader_from_;
  std::vector<ChartPoint> leader_to_;
};

// The point of the box nearest to the anchor: where its leader ends.
ChartPoint LeaderEnd(const ChartBox& box, ChartPoint anchor);

// Whether the segment crosses the box (touching its edge does not count).
bool SegmentCrosses(ChartPoint from, ChartPoint to, const ChartBox& box);

// Whether a label in the box keeps off the lines the request avoids.
bool KeepsOff(const ChartBox& box, const LabelRequest& request);

// One place per request, in order, by LabelBoard::Find on a board of the
// obstacles, each label kept before the next is placed; then two labels
// whose leaders cross swap places where they can. The board keeps them all.
std::vector<std::optional<Placement>> PlaceLabels(const std::vector<LabelRequest>& requests, LabelBoard& board);
