#include "chart/label_placement.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double FIRST_RING = 8;  // pixels from the anchor
constexpr double RING_STEP = 12;
constexpr int RINGS = 40;
constexpr double GAP = 2;  // kept free around a label

// The label box touching the point on the side that faces away from the
// anchor: to the right of a point to the east, above a point to the north.
ChartBox BoxBeside(ChartPoint point, double angle, double width, double height) {
  const double dx = std::cos(angle);
  const double dy = std::sin(angle);
  const double left = dx > 0.38 ? point.x : dx < -0.38 ? point.x - width : point.x - width / 2;
  const double top = dy > 0.38 ? point.y : dy < -0.38 ? point.y - height : point.y - height / 2;
  return {left, top, left + width, top + height};
}

double OverlapArea(const ChartBox& a, const ChartBox& b) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

ChartBox Grown(const ChartBox& box, double by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// Boxes filed by the cells of a grid over the bounds, so that asking what a
// label would cover looks at its neighbourhood only: a chart of thousands
// of ships is labelled in time that grows with their number.
class BoxGrid {
 public:
  explicit BoxGrid(const ChartBox& bounds)
      : bounds_(bounds),
        columns_(std::max(1, static_cast<int>(std::ceil(bounds.width() / CELL)))),
        rows_(std::max(1, static_cast<int>(std::ceil(bounds.height() / CELL)))),
        cells_(static_cast<size_t>(columns_) * rows_) {}

  void Add(const ChartBox& box) {
    if (!box.Overlaps(bounds_)) return;  // no label inside the bounds can touch it
    const size_t id = boxes_.size();
    boxes_.push_back(box);
    seen_.push_back(0);
    ForEachCell(box, [&](std::vector<size_t>& cell) {
      cell.push_back(id);
      return true;
    });
  }

  // The area of the filed boxes under the box, each counted once; counting
  // stops once it reaches enough.
  double Overlap(const ChartBox& box, double enough) {
    ++stamp_;
    double total = 0;
    ForEachCell(box, [&](std::vector<size_t>& cell) {
      for (size_t id : cell) {
        if (seen_[id] == stamp_) continue;
        seen_[id] = stamp_;
        total += OverlapArea(box, boxes_[id]);
        if (total >= enough) return false;
      }
      return true;
    });
    return total;
  }

 private:
  static constexpr double CELL = 32;  // pixels

  template <typename Visit>
  void ForEachCell(const ChartBox& box, Visit visit) {
    const auto column = [&](double x) {
      return std::clamp(static_cast<int>(std::floor((x - bounds_.left) / CELL)), 0, columns_ - 1);
    };
    const auto row = [&](double y) {
      return std::clamp(static_cast<int>(std::floor((y - bounds_.top) / CELL)), 0, rows_ - 1);
    };
    for (int r = row(box.top); r <= row(box.bottom); ++r) {
      for (int k = column(box.left); k <= column(box.right); ++k) {
        if (!visit(cells_[static_cast<size_t>(r) * columns_ + k])) return;
      }
    }
  }

  ChartBox bounds_;
  int columns_;
  int rows_;
  std::vector<std::vector<size_t>> cells_;
  std::vector<ChartBox> boxes_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
};

ChartPoint NearestPoint(const ChartBox& box, ChartPoint to) {
  return {std::clamp(to.x, box.left, box.right), std::clamp(to.y, box.top, box.bottom)};
}

double Cross(ChartPoint o, ChartPoint a, ChartPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether the leaders from two anchors to their labels cross.
bool LeadersCross(ChartPoint a, const ChartBox& a_box, ChartPoint b, const ChartBox& b_box) {
  const ChartPoint a_end = NearestPoint(a_box, a);
  const ChartPoint b_end = NearestPoint(b_box, b);
  const double d1 = Cross(a, a_end, b);
  const double d2 = Cross(a, a_end, b_end);
  const double d3 = Cross(b, b_end, a);
  const double d4 = Cross(b, b_end, a_end);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// A label of the given width in the place another label took for its
// anchor: on the same side of it, at the same height.
ChartBox InPlaceOf(const ChartBox& place, ChartPoint place_anchor, double width, double height) {
  double left = place.left + (place.width() - width) / 2;
  if (place.left >= place_anchor.x) left = place.left;
  if (place.right <= place_anchor.x) left = place.right - width;
  return {left, place.top, left + width, place.top + height};
}

// Swaps the places of two labels whose leaders cross, where the swap
// uncrosses them and the labels still fit: among a crowd of squadrons side
// by side a crossing makes a label seem to name the wrong one.
void Untangle(const std::vector<LabelRequest>& requests, BoxGrid& fixed, const ChartBox& bounds,
              std::vector<ChartBox>* placed) {
  std::vector<ChartBox>& boxes = *placed;
  // Past a few dozen labels a chart is a crowd that no swapping reads.
  constexpr size_t MOST_LABELS = 100;
  if (boxes.size() > MOST_LABELS) return;
  const auto fits = [&](const ChartBox& box, size_t i, size_t j) {
    if (!bounds.Contains(box)) return false;
    const ChartBox kept = Grown(box, GAP);
    if (fixed.Overlap(kept, 1e-9) > 0) return false;
    for (size_t k = 0; k < boxes.size(); ++k) {
      if (k != i && k != j && OverlapArea(kept, boxes[k]) > 0) return false;
    }
    return true;
  };
  constexpr int PASSES = 4;
  for (int pass = 0; pass < PASSES; ++pass) {
    bool swapped = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const LabelRequest& a = requests[i];
        const LabelRequest& b = requests[j];
        if (!LeadersCross(a.anchor, boxes[i], b.anchor, boxes[j])) continue;
        const ChartBox a_box = InPlaceOf(boxes[j], b.anchor, a.width, a.height);
        const ChartBox b_box = InPlaceOf(boxes[i], a.anchor, b.width, b.height);
        if (a_box.Overlaps(b_box) || LeadersCross(a.anchor, a_box, b.anchor, b_box)) continue;
        if (!fits(a_box, i, j) || !fits(b_box, i, j)) continue;
        boxes[i] = a_box;
        boxes[j] = b_box;
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

}  // namespace

std::vector<ChartBox> PlaceLabels(const std::vector<LabelRequest>& requests, const std::vector<ChartBox>& obstacles,
                                  const ChartBox& bounds) {
  // East first, then west, then the diagonals, then north and south: text
  // beside a ship reads best.
  constexpr double ANGLES_DEGREES[] = {0, 180, -30, 30, 210, 150, -60, 60, 240, 120, -90, 90};
  BoxGrid fixed(bounds);
  for (const ChartBox& obstacle : obstacles) fixed.Add(obstacle);
  BoxGrid taken(bounds);  // the fixed obstacles and the labels placed so far
  for (const ChartBox& obstacle : obstacles) taken.Add(obstacle);
  std::vector<ChartBox> placed;
  for (const LabelRequest& request : requests) {
    ChartBox best{};
    double best_overlap = -1;
    for (int ring = 0; ring < RINGS && best_overlap != 0; ++ring) {
      const double radius = FIRST_RING + ring * RING_STEP;
      for (double degrees : ANGLES_DEGREES) {
        const double angle = degrees * PI / 180;
        const ChartPoint point{request.anchor.x + radius * std::cos(angle),
                               request.anchor.y + radius * std::sin(angle)};
        const ChartBox box = BoxBeside(point, angle, request.width, request.height);
        if (!bounds.Contains(box)) continue;
        const double overlap = taken.Overlap(Grown(box, GAP), best_overlap < 0 ? INFINITY : best_overlap);
        if (best_overlap < 0 || overlap < best_overlap) {
          best = box;
          best_overlap = overlap;
          if (overlap == 0) break;
        }
      }
    }
    if (best_overlap < 0) {  // larger than the bounds: at the anchor, clamped
      const double left =
          std::clamp(request.anchor.x, bounds.left, std::max(bounds.left, bounds.right - request.width));
      const double top = std::clamp(request.anchor.y, bounds.top, std::max(bounds.top, bounds.bottom - request.height));
      best = {left, top, left + request.width, top + request.height};
    }
    placed.push_back(best);
    taken.Add(best);
  }
  Untangle(requests, fixed, bounds, &placed);
  return placed;
}
