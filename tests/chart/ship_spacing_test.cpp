#include "chart/ship_spacing.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr HalfExtent UPRIGHT{0.1, 0.5};  // a hull pointing north, a fifth as wide as long

// Two columns: ships 20 pixels apart down each, the columns 6 pixels
// apart. Pointing north the hulls meet first along their column; lying east,
// across the gap between the columns. The lone ship far off keeps the
// longest hull.
TEST(ShipSpacing, EachShipsHullKeepsClearOfItsNeighbours) {
  std::vector<SpacedShip> ships;
  for (int k = 0; k < 4; ++k) {
    ships.push_back({{100, 100.0 + 20 * k}, UPRIGHT});
    ships.push_back({{106, 100.0 + 20 * k}, UPRIGHT});
  }
  ships.push_back({{700, 700}, UPRIGHT});
  const std::vector<Spacing> spacing = SpacingOfEach(ships, 22, 1);
  for (int i = 0; i < 8; ++i) {
    // (20 - 1) / (0.5 + 0.5) down the column; across, (6 - 1) / 0.2 is more.
    EXPECT_NEAR(spacing[i].hull, 19, 1e-9) << i;
    EXPECT_NEAR(spacing[i].nearest, 6, 1e-9) << i;
  }
  EXPECT_EQ(spacing[8].hull, 22);
  EXPECT_NEAR(FittingHullLength(ships, 22, 1).nearest, 6, 1e-9);

  // Lying east, the hulls of the two columns meet across the gap.
  for (SpacedShip& ship : ships) ship.extent = {0.5, 0.1};
  EXPECT_NEAR(SpacingOfEach(ships, 22, 1)[0].hull, 5, 1e-9);  // (6 - 1) / (0.5 + 0.5)

  // A crowd too thick for the grid gives no length at all.
  std::vector<SpacedShip> heap(60, SpacedShip{{300, 300}, UPRIGHT});
  EXPECT_EQ(FittingHullLength(heap, 22, 1).hull, 0);
}

// Points within reach of one another share a formation, and so do the
// points of one crew however far apart; others do not.
TEST(ShipSpacing, Formations) {
  const std::vector<ChartPoint> points = {{100, 100}, {110, 100}, {500, 500}, {800, 800}, {100, 800}};
  const std::vector<uint32_t> crews = {0, 1, 2, 2, 3};
  size_t count = 0;
  const std::vector<uint32_t> formation = Formations(points, crews, 18, &count);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(formation[0], formation[1]);  // near
  EXPECT_EQ(formation[2], formation[3]);  // one crew
  EXPECT_NE(formation[0], formation[2]);
  EXPECT_NE(formation[4], formation[0]);
  EXPECT_NE(formation[4], formation[2]);
  EXPECT_EQ(formation[0], 0u);  // numbered in order of first appearance
}

}  // namespace
