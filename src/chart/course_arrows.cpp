#include "chart/course_arrows.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "chart/box_index.hpp"
#include "chart/ship_spacing.hpp"

namespace {

constexpr double SAILING_REACH = 90;    // pixels: forces nearer than this, on one course, share an arrow
constexpr double SHORTEST_COURSE = 24;  // long enough to see

}  // namespace

// One arrow for the forces of a view that sail together on one course and
// speed, as the players' squadrons do: it starts ahead of the foremost of
// their ships and runs the course minutes' way, stopping short of another
// force's ship and of the edge of the view.
void PlanCourses(const Chart& chart, ChartView* view, const ChartBox& inside, int minutes, double without_speed) {
  BoxIndex hulls(view->box);
  std::vector<uint32_t> owner;
  for (const ViewShip& ship : view->ships) {
    hulls.Add(HullBoxOf(chart, ship));
    owner.push_back(chart.ships[ship.ship].force);
  }
  // Nor across the scale bar, the north arrow or the title.
  for (const ChartBox& box : FurnitureBoxes(*view)) {
    hulls.Add(box);
    owner.push_back(UINT32_MAX);
  }
  struct Group {
    std::vector<uint32_t> forces;
    std::vector<size_t> ships;  // into view->ships
  };
  // Ships within a few columns of one another on one course and speed,
  // and on the same footing (the players' or the computer's), sail as one.
  std::vector<ChartPoint> points;
  for (const ViewShip& ship : view->ships) points.push_back(ship.at);
  size_t clusters = 0;
  std::vector<uint32_t> crews;
  for (const ViewShip& ship : view->ships) crews.push_back(chart.ships[ship.ship].force);
  const std::vector<uint32_t> cluster = Formations(points, crews, SAILING_REACH, &clusters);
  // Each force sails in one group: the clusters hold a force together.
  std::map<std::tuple<uint32_t, int32_t, int32_t, bool>, size_t> group_of;
  std::vector<Group> groups;
  std::vector<uint32_t> group_of_force(chart.shown.size(), UINT32_MAX);
  for (size_t i = 0; i < view->ships.size(); ++i) {
    const ChartShip& ship = chart.ships[view->ships[i].ship];
    if (group_of_force[ship.force] == UINT32_MAX) {
      const ChartForce& force = chart.shown[ship.force];
      const ForceFacts& facts = *force.facts;
      const auto key = std::make_tuple(cluster[i], facts.heading, facts.speed.value_or(-1), force.players);
      const auto [at, fresh] = group_of.emplace(key, groups.size());
      if (fresh) groups.emplace_back();
      group_of_force[ship.force] = static_cast<uint32_t>(at->second);
      groups[at->second].forces.push_back(ship.force);
    }
    groups[group_of_force[ship.force]].ships.push_back(i);
  }
  for (const Group& group : groups) {
    // Past as many arrows as labels the sea is a thicket of them.
    if (view->courses.size() == MOST_LABELS) {
      ++view->courses_left_out;
      continue;
    }
    const ChartForce& first = chart.shown[group.forces.front()];
    const ForceFacts& facts = *first.facts;
    const double bearing = facts.heading;
    ChartPoint lead = view->ships[group.ships.front()].at;
    for (const size_t i : group.ships) {
      if (chart.ships[view->ships[i].ship].unit == first.lead) lead = view->ships[i].at;
    }
    const ChartPoint ahead = PointAlong({0, 0}, bearing, 1);
    // The foremost of the group's ships on the arrow's line, so that it
    // starts clear of them; ships well to one side are no matter.
    double front = 0;
    for (const size_t i : group.ships) {
      const ViewShip& ship = view->ships[i];
      const double dx = ship.at.x - lead.x;
      const double dy = ship.at.y - lead.y;
      const double across = std::fabs(dx * ahead.y - dy * ahead.x);
      if (across > std::max(12.0, 1.5 * ship.length)) continue;
      front = std::max(front, dx * ahead.x + dy * ahead.y + ship.length / 2);
    }
    const ChartPoint from = PointAlong(lead, bearing, front + 4);
    double length = facts.speed ? *facts.speed * (minutes / 60.0) * view->projection.pixels_per_mile : without_speed;
    length = std::clamp(length, SHORTEST_COURSE, LONGEST_COURSE);
    // Along the arrow two pixels at a time: the edge ends it, another
    // force's ship shortens it, down to what can still be seen.
    constexpr double STEP = 2;
    constexpr double HALF = 3;
    double reach = 0;
    while (reach + STEP <= length) {
      const ChartPoint p = PointAlong(from, bearing, reach + STEP);
      const ChartBox around{p.x - HALF, p.y - HALF, p.x + HALF, p.y + HALF};
      if (!inside.Contains(around)) break;
      bool furniture = false;
      bool ship = false;
      hulls.Visit(around, [&](size_t id) {
        if (!around.Overlaps(hulls.Box(id))) return true;
        if (owner[id] == UINT32_MAX) {
          furniture = true;
        } else if (group_of_force[owner[id]] != group_of_force[group.forces.front()]) {
          ship = true;
        }
        return !furniture;
      });
      if (furniture || (ship && reach >= SHORTEST_COURSE)) break;
      reach += STEP;
    }
    if (reach < 8) continue;  // no room at all: the heading is in the tooltips
    // Squadrons sailing as one take the ink: no one squadron's colour.
    const std::string_view colour = group.forces.size() > 1 && first.players ? chart.palette->ink : first.colour;
    view->courses.push_back({from, bearing, reach, colour, group.forces.front()});
  }
}
