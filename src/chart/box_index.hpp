// Boxes filed by the cells of a grid over the chart, so that asking what a
// box would touch looks at its neighbourhood only: a chart of thousands of
// ships is laid out in time that grows with their number.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "chart/chart_projection.hpp"

class BoxIndex {
 public:
  explicit BoxIndex(const ChartBox& bounds)
      : bounds_(bounds),
        columns_(std::max(1, static_cast<int>(std::ceil(bounds.width() / CELL)))),
        rows_(std::max(1, static_cast<int>(std::ceil(bounds.height() / CELL)))),
        cells_(static_cast<size_t>(columns_) * rows_) {}

  // Files the box and returns its number, 0 and up. A box outside the
  // bounds is numbered but not filed: nothing inside can touch it.
  size_t Add(const ChartBox& box) {
    const size_t id = boxes_.size();
    boxes_.push_back(box);
    seen_.push_back(0);
    alive_.push_back(true);
    if (box.Overlaps(bounds_) || bounds_.Contains(box)) {
      ForEachCell(box, [&](std::vector<size_t>& cell) {
        cell.push_back(id);
        return true;
      });
    }
    return id;
  }

  // Takes a box out of what Visit sees, or puts it back.
  void SetAlive(size_t id, bool alive) { alive_[id] = alive; }

  const ChartBox& Box(size_t id) const { return boxes_[id]; }
  size_t size() const { return boxes_.size(); }

  // visit(id) once for each filed box in the cells the box covers (not
  // only those it overlaps); visiting stops when visit returns false.
  template <typename Visitor>
  void Visit(const ChartBox& box, Visitor visit) {
    ++stamp_;
    ForEachCell(box, [&](std::vector<size_t>& cell) {
      for (const size_t id : cell) {
        if (seen_[id] == stamp_ || !alive_[id]) continue;
        seen_[id] = stamp_;
        if (!visit(id)) return false;
      }
      return true;
    });
  }

 private:
  static constexpr double CELL = 32;  // pixels

  template <typename Visitor>
  void ForEachCell(const ChartBox& box, Visitor visit) {
    const auto column = [&](double x) {
      const double at = std::floor((x - bounds_.left) / CELL);
      return static_cast<int>(std::clamp(std::isfinite(at) ? at : 0.0, 0.0, static_cast<double>(columns_ - 1)));
    };
    const auto row = [&](double y) {
      const double at = std::floor((y - bounds_.top) / CELL);
      return static_cast<int>(std::clamp(std::isfinite(at) ? at : 0.0, 0.0, static_cast<double>(rows_ - 1)));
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
  std::vector<bool> alive_;
  unsigned stamp_ = 0;
};
