#include "chart/ship_spacing.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace {

// More ships than this in one cell stand too thick for any hull.
constexpr size_t CROWDED_CELL = 48;

struct Cell {
  int64_t column;
  int64_t row;
  bool operator==(const Cell&) const = default;
};

struct CellHash {
  size_t operator()(const Cell& cell) const {
    return std::hash<int64_t>()(cell.column * 0x9E3779B97F4A7C15LL ^ cell.row);
  }
};

Cell CellOf(ChartPoint point, double size) {
  // Far off the chart every point falls in the outermost cells, which still
  // keeps the count of cells, and the work, in proportion to the points.
  constexpr double FARTHEST = 1e12;
  const auto index = [&](double value) {
    const double cell = std::floor(value / size);
    return static_cast<int64_t>(std::isfinite(cell) ? std::clamp(cell, -FARTHEST, FARTHEST) : 0);
  };
  return {index(point.x), index(point.y)};
}

template <typename Points>
std::unordered_map<Cell, std::vector<uint32_t>, CellHash> Grid(const Points& points, double size) {
  std::unordered_map<Cell, std::vector<uint32_t>, CellHash> cells;
  for (uint32_t i = 0; i < points.size(); ++i) cells[CellOf(points[i], size)].push_back(i);
  return cells;
}

// The base length at which the two boxes would just keep the gap.
double Fitting(const SpacedShip& a, const SpacedShip& b, double gap) {
  const double dx = std::fabs(a.at.x - b.at.x) - gap;
  const double dy = std::fabs(a.at.y - b.at.y) - gap;
  const double wide = a.extent.x + b.extent.x;
  const double high = a.extent.y + b.extent.y;
  const double by_x = wide > 0 ? dx / wide : INFINITY;
  const double by_y = high > 0 ? dy / high : INFINITY;
  return std::max(0.0, std::max(by_x, by_y));
}

size_t Root(std::vector<size_t>& parent, size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

}  // namespace

std::vector<Spacing> SpacingOfEach(const std::vector<SpacedShip>& ships, double longest, double gap) {
  std::vector<Spacing> spacing(ships.size(), Spacing{longest, INFINITY});
  double extent = 0;
  for (const SpacedShip& ship : ships) extent = std::max({extent, ship.extent.x, ship.extent.y});
  if (ships.size() < 2 || extent == 0) return spacing;
  // Two boxes of the longest hull that stand a cell apart keep the gap.
  const double size = 2 * extent * longest + gap;
  struct At {
    const std::vector<SpacedShip>& ships;
    size_t size() const { return ships.size(); }
    ChartPoint operator[](size_t i) const { return ships[i].at; }
  };
  const auto cells = Grid(At{ships}, size);
  for (const auto& [cell, members] : cells) {
    if (members.size() > CROWDED_CELL) {
      for (const uint32_t i : members) spacing[i] = {0, 0};
      continue;
    }
    for (int64_t dr = -1; dr <= 1; ++dr) {
      for (int64_t dc = -1; dc <= 1; ++dc) {
        const auto neighbour = cells.find({cell.column + dc, cell.row + dr});
        if (neighbour == cells.end() || neighbour->second.size() > CROWDED_CELL) continue;
        for (const uint32_t i : members) {
          for (const uint32_t j : neighbour->second) {
            if (j <= i) continue;
            const double fitting = Fitting(ships[i], ships[j], gap);
            const double distance = std::hypot(ships[i].at.x - ships[j].at.x, ships[i].at.y - ships[j].at.y);
            for (const uint32_t k : {i, j}) {
              spacing[k].hull = std::min(spacing[k].hull, fitting);
              spacing[k].nearest = std::min(spacing[k].nearest, distance);
            }
          }
        }
      }
    }
  }
  return spacing;
}

Spacing FittingHullLength(const std::vector<SpacedShip>& ships, double longest, double gap) {
  Spacing least{longest, INFINITY};
  for (const Spacing& each : SpacingOfEach(ships, longest, gap)) {
    least.hull = std::min(least.hull, each.hull);
    least.nearest = std::min(least.nearest, each.nearest);
  }
  return least;
}

std::vector<uint32_t> Formations(const std::vector<ChartPoint>& points, const std::vector<uint32_t>& crews,
                                 double reach, size_t* count) {
  const auto cells = Grid(points, reach);
  std::unordered_map<Cell, size_t, CellHash> index;
  for (const auto& [cell, members] : cells) index.emplace(cell, index.size());
  std::vector<size_t> parent(index.size());
  std::iota(parent.begin(), parent.end(), 0);
  std::unordered_map<uint32_t, size_t> crew_cell;  // a cell each crew stands in
  for (size_t i = 0; i < points.size(); ++i) {
    const size_t at = index.at(CellOf(points[i], reach));
    const auto [first, fresh] = crew_cell.emplace(crews[i], at);
    if (!fresh) parent[Root(parent, at)] = Root(parent, first->second);
  }
  for (const auto& [cell, at] : index) {
    for (int64_t dr = -1; dr <= 1; ++dr) {
      for (int64_t dc = -1; dc <= 1; ++dc) {
        const auto neighbour = index.find({cell.column + dc, cell.row + dr});
        if (neighbour != index.end()) parent[Root(parent, at)] = Root(parent, neighbour->second);
      }
    }
  }
  std::vector<uint32_t> formation(points.size());
  std::unordered_map<size_t, uint32_t> number;  // by root, in order of first appearance
  for (size_t i = 0; i < points.size(); ++i) {
    const size_t root = Root(parent, index.at(CellOf(points[i], reach)));
    formation[i] = number.emplace(root, static_cast<uint32_t>(number.size())).first->second;
  }
  *count = number.size();
  return formation;
}
