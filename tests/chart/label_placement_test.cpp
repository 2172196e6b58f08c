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

// Eight squadrons side by side as an inset spreads the players' columns:
// eight tags, none on another, on a ship or off the chart, and no leader
// across another squadron's ship or another leader.
TEST(PlaceLabels, CrowdOfSquadrons) {
  std::vector<LabelRequest> requests;
  std::vector<Obstacle> obstacles;
  for (int i = 0; i < 8; ++i) {
    const ChartPoint lead{500 + 16.0 * i, 700.0 + i % 2};
    requests.push_back({lead, 28, 17, i, 0, ChartPoint{lead.x, lead.y + 112}});
    for (int k = 0; k < 8; ++k) {
      obstacles.push_back({{lead.x - 3, lead.y + 16.0 * k - 7, lead.x + 3, lead.y + 16 * k + 7}, i, true});
    }
  }
  LabelBoard board(BOUNDS, obstacles);
  const std::vector<std::optional<Placement>> placed = PlaceLabels(requests, board);
  ASSERT_EQ(placed.size(), requests.size());
  for (size_t i = 0; i < placed.size(); ++i) ASSERT_TRUE(placed[i]) << i;
  for (size_t i = 0; i < placed.size(); ++i) {
    const ChartBox& box = placed[i]->box;
    const ChartPoint anchor = placed[i]->anchor;
    EXPECT_TRUE(BOUNDS.Contains(box));
    EXPECT_NEAR(box.width(), 28, 1e-9);
    // Near its squadron, not across the chart.
    EXPECT_LT(std::abs(box.top - anchor.y), 200);
    const ChartPoint end = Nearest(box, anchor);
    for (const Obstacle& ship : obstacles) {
      EXPECT_FALSE(box.Overlaps(ship.box)) << i;
      if (ship.owner != static_cast<int>(i)) {
        EXPECT_FALSE(SegmentCrosses(anchor, end, ship.box)) << i;
      }
    }
    for (size_t j = i + 1; j < placed.size(); ++j) {
      EXPECT_FALSE(box.Overlaps(placed[j]->box)) << i << " " << j;
      EXPECT_FALSE(Cross(anchor, end, placed[j]->anchor, Nearest(placed[j]->box, placed[j]->anchor))) << i << " " << j;
    }
  }
}

// A label with no free place is left out, not laid over what it would hide.
TEST(PlaceLabels, NoFreePlaceNoLabel) {
  const std::vector<Obstacle> walls = {{{0, 0, 900, 390}, -1, false}, {{0, 410, 900, 900}, -1, false}};
  LabelBoard board(BOUNDS, walls);
  const std::vector<std::optional<Placement>> placed = PlaceLabels({{{450, 400}, 80, 17}, {{450, 400}, 80, 8}}, board);
  EXPECT_FALSE(placed[0]);  // taller than the gap
  ASSERT_TRUE(placed[1]);   // fits in it
  EXPECT_GT(placed[1]->box.top, 392);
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
