#include "chart/label_placement.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr ChartBox BOUNDS{0, 0, 900, 900};

ChartPoint Nearest(const ChartBox& box, ChartPoint to) {
  return {std::clamp(to.x, box.left, box.right), std::clamp(to.y, box.top, box.bottom)};
}

double Side(ChartPoint o, ChartPoint a, ChartPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Cross(ChartPoint a, ChartPoint a_end, ChartPoint b, ChartPoint b_end) {
  return Side(a, a_end, b) * Side(a, a_end, b_end) < 0 && Side(b, b_end, a) * Side(b, b_end, a_end) < 0;
}

// Eight squadrons a few pixels apart, as the players' are on a large chart:
// eight labels, none on another, on a ship or off the chart.
TEST(PlaceLabels, CrowdOfSquadrons) {
  std::vector<LabelRequest> requests;
  std::vector<ChartBox> ships;
  std::vector<Obstacle> obstacles;
  for (int i = 0; i < 8; ++i) {
    const ChartPoint lead{500 + 5.0 * i, 700.0 + i % 2};
    requests.push_back({lead, 150, 17, i});
    for (int k = 0; k < 8; ++k) {
      ships.push_back({lead.x - 2.2, lead.y + 6.0 * k - 2.5, lead.x + 2.2, lead.y + 6 * k + 2.5});
      obstacles.push_back({ships.back(), i, true});
    }
  }
  LabelBoard board(BOUNDS, obstacles);
  const std::vector<std::optional<Placement>> placed = PlaceLabels(requests, board);
  ASSERT_EQ(placed.size(), requests.size());
  std::vector<ChartBox> boxes;
  for (const std::optional<Placement>& placement : placed) {
    ASSERT_TRUE(placement);
    boxes.push_back(placement->box);
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_TRUE(BOUNDS.Contains(boxes[i]));
    EXPECT_NEAR(boxes[i].width(), 150, 1e-9);
    for (const ChartBox& ship : ships) EXPECT_FALSE(boxes[i].Overlaps(ship)) << i;
    for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << i << " " << j;
    // Near its squadron, not across the chart.
    EXPECT_LT(std::abs(boxes[i].top - requests[i].anchor.y), 200);
  }
  // No leader from a ship to its label crosses another: a crossing makes
  // a label seem to name the wrong squadron.
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(Cross(requests[i].anchor, Nearest(boxes[i], requests[i].anchor), requests[j].anchor,
                         Nearest(boxes[j], requests[j].anchor)))
          << i << " " << j;
    }
  }
}

TEST(PlaceLabels, BesideAFreeAnchorAndInsideTheEdge) {
  LabelBoard board(BOUNDS, {});
  const std::vector<std::optional<Placement>> placed = PlaceLabels({{{100, 100}, 80, 17}, {{895, 5}, 80, 17}}, board);
  ASSERT_TRUE(placed[0] && placed[1]);
  const std::vector<ChartBox> boxes = {placed[0]->box, placed[1]->box};
  // East of the first, level with it.
  EXPECT_GT(boxes[0].left, 100);
  EXPECT_LT(boxes[0].left, 120);
  EXPECT_LT(boxes[0].top, 100);
  EXPECT_GT(boxes[0].bottom, 100);
  // The second has no room east or north: it goes west or south, inside.
  EXPECT_TRUE(BOUNDS.Contains(boxes[1]));
}

}  // namespace
