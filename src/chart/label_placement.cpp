#include "chart/label_placement.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double FIRST_RING = 8;  // pixels from the anchor
constexpr double RING_STEP = 12;
constexpr int RINGS = 30;
constexpr double GAP = 2;           // kept free around a label
constexpr double SHORT_LEADER = 3;  // a label this close needs no leader

// The label box touching the point on the side that faces away from the
// anchor: to the right of a point to the east, above a point to the north.
ChartBox BoxBeside(ChartPoint point, double angle, double width, double height) {
  const double dx = std::cos(angle);
  const double dy = std::sin(angle);
  const double left = dx > 0.38 ? point.x : dx < -0.38 ? point.x - width : point.x - width / 2;
  const double top = dy > 0.38 ? point.y : dy < -0.38 ? point.y - height : point.y - height / 2;
  return {left, top, left + width, top + height};
}

double Cross(ChartPoint o, ChartPoint a, ChartPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool SegmentsCross(ChartPoint a, ChartPoint a_end, ChartPoint b, ChartPoint b_end) {
  const double d1 = Cross(a, a_end, b);
  const double d2 = Cross(a, a_end, b_end);
  const double d3 = Cross(b, b_end, a);
  const double d4 = Cross(b, b_end, a_end);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

ChartBox AroundSegment(ChartPoint from, ChartPoint to) {
  return {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
}

// A label of the given width in the place another label took for its
// anchor: on the same side of it, at the same height.
ChartBox InPlaceOf(const ChartBox& place, ChartPoint place_anchor, double width, double height) {
  double left = place.left + (place.width() - width) / 2;
  if (place.left >= place_anchor.x) left = place.left;
  if (place.right <= place_anchor.x) left = place.right - width;
  return {left, place.top, left + width, place.top + height};
}

}  // namespace

ChartPoint LeaderEnd(const ChartBox& box, ChartPoint anchor) {
  return {std::clamp(anchor.x, box.left, box.right), std::clamp(anchor.y, box.top, box.bottom)};
}

bool SegmentCrosses(ChartPoint from, ChartPoint to, const ChartBox& box) {
  // Clipped against each side in turn (Liang and Barsky): the part of the
  // segment inside the box, if any, must have a length.
  double t0 = 0, t1 = 1;
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {from.x - box.left, box.right - from.x, from.y - box.top, box.bottom - from.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 >= t1) return false;
  }
  return (t1 - t0) * std::hypot(dx, dy) > 0.5;
}

bool KeepsOff(const ChartBox& box, const LabelRequest& request) {
  const ChartBox kept = box.Grown(GAP);
  return std::none_of(request.avoid.begin(), request.avoid.end(),
                      [&](const Segment& line) { return SegmentCrosses(line.from, line.to, kept); });
}

LabelBoard::LabelBoard(const ChartBox& bounds, const std::vector<Obstacle>& obstacles)
    : bounds_(bounds), obstacles_(bounds), obstacle_list_(obstacles), labels_(bounds), leaders_(bounds) {
  for (const Obstacle& obstacle : obstacles) obstacles_.Add(obstacle.box);
}

bool LabelBoard::LeaderClear(ChartPoint from, ChartPoint to, int owner) {
  bool clear = true;
  // Along the leader a cell at a time, so that a long one looks at the
  // cells it passes only.
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / 24)));
  for (int step = 0; step < steps && clear; ++step) {
    const double a = static_cast<double>(step) / steps;
    const double b = static_cast<double>(step + 1) / steps;
    const ChartPoint p{from.x + (to.x - from.x) * a, from.y + (to.y - from.y) * a};
    const ChartPoint q{from.x + (to.x - from.x) * b, from.y + (to.y - from.y) * b};
    const ChartBox around = AroundSegment(p, q);
    obstacles_.Visit(around, [&](size_t id) {
      const Obstacle& obstacle = obstacle_list_[id];
      // A hull the leader starts in is the ship it names, or one standing on it.
      if (obstacle.hull && obstacle.owner != owner && !obstacle.box.Holds(from) &&
          SegmentCrosses(from, to, obstacle.box)) {
        clear = false;
      }
      return clear;
    });
    if (!clear) break;
    labels_.Visit(around, [&](size_t id) {
      if (SegmentCrosses(from, to, labels_.Box(id))) clear = false;
      return clear;
    });
  }
  return clear;
}

bool LabelBoard::Free(const ChartBox& box, ChartPoint anchor, int owner) {
  if (!bounds_.Contains(box)) return false;
  const ChartBox kept = box.Grown(GAP);
  bool free = true;
  obstacles_.Visit(kept, [&](size_t id) {
    if (kept.Overlaps(obstacles_.Box(id))) free = false;
    return free;
  });
  if (!free) return false;
  labels_.Visit(kept, [&](size_t id) {
    if (kept.Overlaps(labels_.Box(id))) free = false;
    return free;
  });
  if (!free) return false;
  leaders_.Visit(kept, [&](size_t id) {
    if (SegmentCrosses(leader_from_[id], leader_to_[id], kept)) free = false;
    return free;
  });
  if (!free) return false;
  const ChartPoint end = LeaderEnd(box, anchor);
  if (std::hypot(end.x - anchor.x, end.y - anchor.y) <= SHORT_LEADER) return true;
  return LeaderClear(anchor, end, owner);
}

std::optional<Placement> LabelBoard::Find(const LabelRequest& request) {
  // East first, then west, then the diagonals, then north and south: text
  // beside a ship reads best.
  constexpr double ANGLES_DEGREES[] = {0, 180, -30, 30, 210, 150, -60, 60, 240, 120, -90, 90};
  const int rings = request.rings > 0 ? std::min(request.rings, RINGS) : RINGS;
  for (int ring = 0; ring < rings; ++ring) {
    const double radius = FIRST_RING + ring * RING_STEP;
    for (const ChartPoint anchor : {request.anchor, request.tail.value_or(request.anchor)}) {
      for (const double degrees : ANGLES_DEGREES) {
        const double angle = degrees * std::numbers::pi / 180;
        const ChartPoint point{anchor.x + radius * std::cos(angle), anchor.y + radius * std::sin(angle)};
        const ChartBox box = BoxBeside(point, angle, request.width, request.height);
        if (KeepsOff(box, request) && Free(box, anchor, request.owner)) return Placement{box, anchor};
        // Above or below the anchor a wide label may also start or end at
        // it, as it must beside the chart's edge.
        if (std::fabs(std::cos(angle)) > 0.38) continue;
        for (const double shift : {request.width / 2 - 10, 10 - request.width / 2}) {
          const ChartBox shifted{box.left + shift, box.top, box.right + shift, box.bottom};
          if (KeepsOff(shifted, request) && Free(shifted, anchor, request.owner)) return Placement{shifted, anchor};
        }
      }
      if (!request.tail) break;
    }
  }
  return std::nullopt;
}

std::optional<Placement> LabelBoard::FindAnywhere(const LabelRequest& request, double step) {
  std::optional<Placement> nearest;
  double best = INFINITY;
  for (double top = bounds_.top; top + request.height <= bounds_.bottom; top += step) {
    for (double left = bounds_.left; left + request.width <= bounds_.right; left += step) {
      const ChartBox box{left, top, left + request.width, top + request.height};
      const ChartPoint end = LeaderEnd(box, request.anchor);
      const double distance = std::hypot(end.x - request.anchor.x, end.y - request.anchor.y);
      if (distance >= best || !KeepsOff(box, request) || !Free(box, request.anchor, request.owner)) continue;
      best = distance;
      nearest = Placement{box, request.anchor};
    }
  }
  return nearest;
}

size_t LabelBoard::Take(const ChartBox& box, ChartPoint anchor) {
  const size_t id = labels_.Add(box);
  const ChartPoint end = LeaderEnd(box, anchor);
  leaders_.Add(AroundSegment(anchor, end));
  leader_from_.push_back(anchor);
  leader_to_.push_back(end);
  return id;
}

void LabelBoard::SetKept(size_t label, bool kept) {
  labels_.SetAlive(label, kept);
  leaders_.SetAlive(label, kept);
}

std::vector<std::optional<Placement>> PlaceLabels(const std::vector<LabelRequest>& requests, LabelBoard& board) {
  std::vector<std::optional<Placement>> placed;
  std::vector<size_t> kept;  // the board's number of each placed label
  for (const LabelRequest& request : requests) {
    placed.push_back(board.Find(request));
    kept.push_back(placed.back() ? board.Take(placed.back()->box, placed.back()->anchor) : SIZE_MAX);
    if (placed.back()) placed.back()->kept = kept.back();
  }
  // Swaps the places of two labels whose leaders cross, where the swap
  // uncrosses them and the labels still fit: among a crowd of squadrons side
  // by side a crossing makes a label seem to name the wrong one. Past a few
  // dozen labels a chart is a crowd that no swapping reads.
  constexpr size_t MOST_SWAPPED = 60;
  if (requests.size() > MOST_SWAPPED) return placed;
  constexpr int PASSES = 4;
  for (int pass = 0; pass < PASSES; ++pass) {
    bool swapped = false;
    for (size_t i = 0; i < placed.size(); ++i) {
      for (size_t j = i + 1; j < placed.size(); ++j) {
        if (!placed[i] || !placed[j]) continue;
        const LabelRequest& a = requests[i];
        const LabelRequest& b = requests[j];
        const ChartPoint a_anchor = placed[i]->anchor;
        const ChartPoint b_anchor = placed[j]->anchor;
        if (!SegmentsCross(a_anchor, LeaderEnd(placed[i]->box, a_anchor), b_anchor,
                           LeaderEnd(placed[j]->box, b_anchor))) {
          continue;
        }
        const ChartBox a_box = InPlaceOf(placed[j]->box, b_anchor, a.width, a.height);
        const ChartBox b_box = InPlaceOf(placed[i]->box, a_anchor, b.width, b.height);
        if (a_box.Overlaps(b_box) || !KeepsOff(a_box, a) || !KeepsOff(b_box, b) ||
            SegmentsCross(a_anchor, LeaderEnd(a_box, a_anchor), b_anchor, LeaderEnd(b_box, b_anchor))) {
          continue;
        }
        board.SetKept(kept[i], false);
        board.SetKept(kept[j], false);
        bool fits = board.Free(a_box, a_anchor, a.owner);
        if (fits) {
          const size_t a_kept = board.Take(a_box, a_anchor);
          fits = board.Free(b_box, b_anchor, b.owner);
          if (fits) {
            kept[i] = a_kept;
            kept[j] = board.Take(b_box, b_anchor);
            placed[i]->box = a_box;
            placed[j]->box = b_box;
            placed[i]->kept = kept[i];
            placed[j]->kept = kept[j];
            swapped = true;
            continue;
          }
          board.SetKept(a_kept, false);
        }
        board.SetKept(kept[i], true);
        board.SetKept(kept[j], true);
      }
    }
    if (!swapped) break;
  }
  return placed;
}
