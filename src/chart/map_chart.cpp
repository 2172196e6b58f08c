#include "chart/map_chart.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "chart/course_arrows.hpp"
#include "chart/force_labels.hpp"
#include "chart/graticule.hpp"
#include "chart/ship_spacing.hpp"
#include "chart/svg_text.hpp"

namespace {

constexpr double FRAME_MARGIN = 80;                    // pixels between what is framed and the chart's edge
constexpr double MINIMUM_SPAN_MILES = 4;               // what one ship alone is framed in
constexpr double LONGEST_HULL = 22;                    // pixels, a battleship's where there is room
constexpr double CROWDED_HULL = 12;                    // a formation whose hulls must be shorter is magnified
constexpr double SHORTEST_HULL = 2.5;                  // drawn even where no length keeps hulls apart
constexpr double HULL_GAP = 1.5;                       // pixels kept clear between two hulls' boxes
constexpr double INSET_HULL = 20;                      // what an inset magnifies a formation's hulls to
constexpr double MOST_MAGNIFIED = 60;                  // times the chart's scale
constexpr double FORMATION_REACH = 18;                 // pixels: forces whose ships stand nearer form one formation
constexpr double CROWDED_SPACING = 10;                 // pixels: ships nearer than this are magnified
constexpr double INSET_SPACING = 16;                   // what an inset spreads them to, at least
constexpr double LEAST_MAGNIFIED = 1.5;                // an inset that magnifies less is no help
constexpr double GRID_GAP = 110;                       // pixels, at least, between graticule lines
constexpr int COURSE_MINUTES[] = {30, 20, 15, 10, 5};  // a course arrow is the run in one of these
constexpr double COURSE_WITHOUT_SPEED = 56;            // pixels, where the orders give no speed
constexpr double INSET_PAD = 34;                       // pixels round an inset's ships, for their labels
constexpr double INSET_TITLE = 26;                     // its letter, above
constexpr double INSET_FOOT = 34;                      // its scale bar, below
constexpr double INSET_WIDEST = 420;
constexpr double INSET_HIGHEST = 440;
constexpr double INSET_NARROWEST = 160;  // room for its letter and scale bar
constexpr double INSET_LOWEST = 120;
constexpr double STRIP = 300;  // the chart's right side, where no corner holds the insets
constexpr double EDGE = 8;     // pixels between an inset and the chart's edge

// Blue for the allies and red for the axis, by the side's alignment; a
// side that does not say is the allies' colour when it is the players'.
std::string_view ToneColour(const MapPalette& palette, std::string_view alignment, bool players_side) {
  if (alignment == "AXIS") return palette.axis;
  if (alignment == "ALLIES") return palette.allies;
  return players_side ? palette.allies : palette.axis;
}

bool Finite(Position where) { return std::isfinite(where.longitude) && std::isfinite(where.latitude); }

// A waypoint the chart can place.
bool Charted(const std::optional<Position>& where) { return where && Finite(*where); }

// The forces the chart shows, as the briefing words them, and their ships
// in the file's order.
void ChooseForcesAndShips(Chart* chart) {
  const ScenarioModel& model = chart->model;
  std::vector<const ForceFacts*> facts_of(chart->forces.size(), nullptr);
  std::map<int32_t, const SideFacts*> sides;
  for (const SideFacts& side : chart->facts.sides) {
    sides.emplace(side.number, &side);
    for (const ForceFacts& force : side.forces) facts_of[force.force] = &force;
  }
  constexpr uint32_t NONE = UINT32_MAX;
  std::vector<uint32_t> shown_of_unit(model.units.size(), NONE);
  for (size_t i = 0; i < chart->forces.size(); ++i) {
    const Force& force = chart->forces[i];
    if (!facts_of[i]) continue;  // a force the view does not show
    ChartForce shown;
    shown.force = i;
    shown.facts = facts_of[i];
    shown.players = force.kind == ForceKind::PlayerSquadron;
    // A squadron's lead as its card names it; a group's its first ship.
    shown.lead = shown.players ? SquadronLeadOf(model, force) : force.units.front();
    shown.enemy = force.side != chart->roles.players_side;
    shown.number = force.number;
    const auto side = sides.find(force.side);
    const std::string_view alignment = side != sides.end() ? std::string_view(side->second->alignment) : "";
    shown.colour = shown.players ? SquadronColour(shown.number, *chart->palette)
                                 : ToneColour(*chart->palette, alignment, force.side == chart->roles.players_side);
    NameForce(chart->options.language, &shown);
    for (const size_t unit : force.units) shown_of_unit[unit] = static_cast<uint32_t>(chart->shown.size());
    chart->shown.push_back(std::move(shown));
  }
  for (size_t i = 0; i < model.units.size(); ++i) {
    if (shown_of_unit[i] == NONE) continue;
    const ScenarioUnit& unit = model.units[i];
    // A ship the file gives no place for cannot be charted; the legend
    // counts it.
    if (!Finite(unit.location)) {
      ++chart->uncharted;
      continue;
    }
    if (chart->ships.size() == MOST_SHIPS) {
      ++chart->not_drawn;
      continue;
    }
    chart->ships.push_back({i, shown_of_unit[i], HullKindOf(unit.type_abbreviation), {}});
  }
}

void Sight(Chart* chart) {
  const ScenarioModel& model = chart->model;
  const std::optional<size_t> lead = chart->roles.lead;
  if (!lead || !Finite(model.units[*lead].location)) return;
  chart->lead = lead;
  if (chart->facts.contact && chart->roles.nearest_enemy) {
    Sighting contact;
    contact.range_nm = chart->facts.contact->range_nm;
    contact.bearing = chart->facts.contact->bearing;
    if (!chart->options.players_view) contact.to = chart->roles.nearest_enemy;
    chart->contact = contact;
  }
  for (const ChartForce& shown : chart->shown) {
    if (shown.facts->kind != ForceKind::SupportGroup) continue;
    const RangeAndBearing station =
        RangeAndBearingBetween(model.units[*lead].location, model.units[shown.lead].location);
    if (!(station.nautical_miles >= 0)) break;
    chart->support = Sighting{shown.lead, station.nautical_miles, station.bearing};
    break;
  }
}

void FindWaypoints(Chart* chart) {
  if (chart->options.players_view) return;
  std::vector<bool> seen(chart->model.groups.size(), false);
  for (uint32_t i = 0; i < chart->shown.size(); ++i) {
    const Force& force = chart->forces[chart->shown[i].force];
    if (!force.squadron || seen[*force.squadron]) continue;
    seen[*force.squadron] = true;
    const std::optional<Position>& waypoint = chart->model.groups[*force.squadron].waypoint;
    if (Charted(waypoint)) chart->waypoints.push_back({i, *waypoint});
  }
}

std::vector<SpacedShip> Spaced(const Chart& chart, const std::vector<uint32_t>& ships,
                               const std::vector<ChartPoint>& at) {
  std::vector<SpacedShip> spaced;
  spaced.reserve(ships.size());
  for (size_t i = 0; i < ships.size(); ++i) {
    const ChartShip& ship = chart.ships[ships[i]];
    HalfExtent extent = HullHalfExtent(ship.kind, chart.model.units[ship.unit].orientation);
    extent.x *= HullProportion(ship.kind);
    extent.y *= HullProportion(ship.kind);
    spaced.push_back({at[i], extent});
  }
  return spaced;
}

ViewShip Viewed(const Chart& chart, uint32_t ship, ChartPoint at, double hull) {
  return {ship, at, std::max(hull, SHORTEST_HULL) * HullProportion(chart.ships[ship].kind)};
}

// The view's scale: the ships framed fill the box within its pads, no
// tighter than the minimum span.
ChartProjection FrameShips(const Chart& chart, const std::vector<uint32_t>& framed, const ChartBox& inner,
                           double minimum_span_miles, const std::vector<Position>& also = {}) {
  std::vector<Position> positions;
  positions.reserve(framed.size() + also.size());
  for (const uint32_t ship : framed) positions.push_back(chart.model.units[chart.ships[ship].unit].location);
  positions.insert(positions.end(), also.begin(), also.end());
  return FrameChart(positions, inner, minimum_span_miles);
}

// The scale bar's length in miles for a scale: 1, 2 or 5 times a power of
// ten, at most the given pixels long.
double ScaleBarMiles(double pixels_per_mile, double most_pixels) {
  constexpr double SCALES_MILES[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5,  1,    2,    5,    10,
                                     20,   50,   100,  200, 500, 1000, 2000, 5000, 10000};
  double miles = SCALES_MILES[0];
  for (const double scale : SCALES_MILES) {
    if (scale * pixels_per_mile <= most_pixels) miles = scale;
  }
  return miles;
}

// The ships of the chart inside the box at the projection's scale, their
// hulls as long as keeps them apart.
void FillView(const Chart& chart, ChartView* view) {
  std::vector<uint32_t> inside;
  std::vector<ChartPoint> at;
  for (uint32_t i = 0; i < chart.ships.size(); ++i) {
    const ChartPoint point = view->projection.At(chart.model.units[chart.ships[i].unit].location);
    if (!view->box.Holds(point)) continue;
    inside.push_back(i);
    at.push_back(point);
  }
  // Each force's hulls as long as keeps them clear of every other ship's,
  // so that one close-packed group does not shrink the rest.
  const std::vector<Spacing> spacing = SpacingOfEach(Spaced(chart, inside, at), LONGEST_HULL, HULL_GAP);
  std::vector<double> hull(chart.shown.size(), LONGEST_HULL);
  for (size_t i = 0; i < inside.size(); ++i) {
    double& force = hull[chart.ships[inside[i]].force];
    force = std::min(force, spacing[i].hull);
  }
  for (size_t i = 0; i < inside.size(); ++i) {
    view->ships.push_back(Viewed(chart, inside[i], at[i], hull[chart.ships[inside[i]].force]));
  }
  view->scale_miles = ScaleBarMiles(view->projection.pixels_per_mile, std::min(160.0, view->box.width() / 2));
  view->scale_words = ChartMilesWords(chart.options.language, view->scale_miles);
}

// The part of an inset or small chart its ships are framed in: room round
// them for their labels, its letter above where it has one, its scale bar
// below, and its north arrow at the right where it has one.
ChartBox InnerOf(const ChartBox& box, bool titled, bool north_arrow) {
  constexpr double NORTH_ARROW_ROOM = 64;
  return {box.left + INSET_PAD, box.top + (titled ? INSET_TITLE + INSET_PAD / 2 : INSET_PAD),
          box.right - (north_arrow ? NORTH_ARROW_ROOM : INSET_PAD), box.bottom - INSET_FOOT - INSET_PAD / 2};
}

// How much an inset must magnify the formation for its hulls to come out
// INSET_HULL long and its ships INSET_SPACING apart.
double Magnification(const Formation& formation) {
  const double by_hull = INSET_HULL / std::max(formation.hull, 1e-9);
  const double by_spacing = INSET_SPACING / std::max(formation.nearest, 1e-9);
  return std::min(MOST_MAGNIFIED, std::max(by_hull, by_spacing));
}

struct InsetSize {
  double width = 0;
  double height = 0;
};

// How large an inset must be to show the formation's hulls INSET_HULL long,
// within the largest it may be.
InsetSize SizeInset(const Formation& formation, double widest, double highest) {
  const double magnified = Magnification(formation);
  const double across = formation.box.width() * magnified + INSET_HULL;
  const double down = formation.box.height() * magnified + INSET_HULL;
  return {std::clamp(across + 2 * INSET_PAD, INSET_NARROWEST, widest),
          std::clamp(down + INSET_PAD + INSET_TITLE + INSET_FOOT, INSET_LOWEST, highest)};
}

ChartView InsetView(const Chart& chart, const Formation& formation, const ChartBox& box) {
  ChartView view;
  view.box = box;
  const ChartBox inner = InnerOf(box, true, false);
  // Framed so that the hulls come out INSET_HULL long or, where the
  // inset's size does not allow it, as long as it does.
  view.projection = FrameShips(chart, formation.ships, inner, 0.05);
  const double wanted = chart.view.projection.pixels_per_mile * Magnification(formation);
  if (view.projection.pixels_per_mile > wanted) {
    const ChartPoint centre = view.projection.centre_point;
    view.projection.pixels_per_mile = wanted;
    view.projection.centre_point = centre;
  }
  FillView(chart, &view);
  view.north_arrow = false;
  view.titled = true;
  view.bearings_out = false;  // the chart draws them
  PlanCourses(chart, &view, box.Grown(-6), chart.course_minutes, 36);
  return view;
}

// The sea an inset shows, as its frame on the chart: its corners taken
// back to the chart's projection, which is as linear in longitude and in
// latitude as the inset's, so that a box comes back a box.
ChartBox FrameOf(const Chart& chart, const ChartView& inset) {
  const ChartBox& box = inset.box;
  const ChartPoint a = chart.view.projection.At(inset.projection.PositionAt({box.left, box.top}));
  const ChartPoint b = chart.view.projection.At(inset.projection.PositionAt({box.right, box.bottom}));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A view of the ships framed in the box at a scale that keeps their hulls
// apart, every ship of the chart that falls inside it drawn too, with a
// scale bar and a north arrow.
ChartView FramedView(const Chart& chart, const ChartBox& box, const std::vector<uint32_t>& framed,
                     double minimum_span_miles) {
  std::vector<bool> is_framed(chart.ships.size(), false);
  for (const uint32_t ship : framed) is_framed[ship] = true;
  // Room round the ships for their tags, the north arrow at the right and
  // the scale bar below: a small chart has little height to give. The
  // ships framed stand clear of the north arrow, and of the scale bar in
  // the first corner they leave free; where they leave none, framed again
  // with the whole bar's height below them, in the corner they cover least.
  constexpr double PAD = 16;
  ChartView view;
  for (const double foot : {26.0, 44.0}) {
    view = ChartView{};
    view.box = box;
    const ChartBox inner{box.left + PAD, box.top + 14, box.right - 54, box.bottom - foot};
    view.projection = FrameShips(chart, framed, inner, minimum_span_miles);
    FillView(chart, &view);
    size_t fewest = SIZE_MAX;
    ScaleCorner best = ScaleCorner::BottomLeft;
    for (const ScaleCorner corner : {ScaleCorner::BottomLeft, ScaleCorner::BottomRight, ScaleCorner::TopLeft}) {
      view.scale_corner = corner;
      const ChartBox bar = FurnitureBoxes(view).back();  // the scale bar's, last
      const size_t covered = std::count_if(view.ships.begin(), view.ships.end(), [&](const ViewShip& ship) {
        return is_framed[ship.ship] && bar.Overlaps(HullBoxOf(chart, ship));
      });
      if (covered < fewest) {
        fewest = covered;
        best = corner;
      }
      if (covered == 0) break;
    }
    view.scale_corner = best;
    if (fewest == 0) break;
  }
  // Of the other ships that fall inside the box, those under the furniture
  // are left out.
  const std::vector<ChartBox> furniture = FurnitureBoxes(view);
  std::erase_if(view.ships, [&](const ViewShip& ship) {
    if (is_framed[ship.ship]) return false;
    const ChartBox hull = HullBoxOf(chart, ship);
    return std::any_of(furniture.begin(), furniture.end(), [&](const ChartBox& box) { return box.Overlaps(hull); });
  });
  view.labels = ViewLabels::Tags;
  view.edge_markers = true;
  view.label_font = SMALL_LABEL_FONT;
  PlanCourses(chart, &view, box.Grown(-6), chart.course_minutes, 36);
  return view;
}

// Boxes of the given half width along a line, for what must keep clear of it.
void BoxesAlong(ChartPoint from, ChartPoint to, double half, std::vector<ChartBox>* boxes) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / (2 * half))));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const ChartPoint p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    boxes->push_back({p.x - half, p.y - half, p.x + half, p.y + half});
  }
}

// Merges into each of the first formations, those an inset may magnify,
// every other whose box, grown by the margin an inset keeps round its
// ships, overlaps its own; the first keeps the place of both. Past those
// first ones a file holds a crowd that no inset reads, and the work stays
// in proportion to its ships.
void MergeNearFormations(Chart* chart) {
  constexpr double NEAR = 12;  // pixels on the chart
  constexpr size_t FIRST = 4 * MOST_INSETS;
  std::vector<Formation>& formations = chart->formations;
  for (size_t a = 0; a < std::min(formations.size(), FIRST); ++a) {
    // Again from the next one each time the box has grown.
    for (bool grown = true; grown;) {
      grown = false;
      for (size_t b = a + 1; b < formations.size(); ++b) {
        if (!formations[a].box.Grown(NEAR).Overlaps(formations[b].box.Grown(NEAR))) continue;
        Formation& into = formations[a];
        Formation& from = formations[b];
        into.ships.insert(into.ships.end(), from.ships.begin(), from.ships.end());
        for (const uint32_t force : from.forces) {
          if (std::find(into.forces.begin(), into.forces.end(), force) == into.forces.end()) into.forces.push_back(force);
        }
        into.box = {std::min(into.box.left, from.box.left), std::min(into.box.top, from.box.top),
                    std::max(into.box.right, from.box.right), std::max(into.box.bottom, from.box.bottom)};
        into.hull = std::min(into.hull, from.hull);
        into.nearest = std::min(into.nearest, from.nearest);
        formations.erase(formations.begin() + static_cast<ptrdiff_t>(b));
        --b;
        grown = true;
      }
    }
  }
}

struct Layout {
  ChartBox area;                  // the chart's own part of the picture
  std::optional<ChartBox> strip;  // where the insets stand, when no corner holds them
};

// Lays out the chart in the area; false when a crowded formation's inset
// finds no free corner.
bool LayOut(Chart* chart, const Layout& layout) {
  const ScenarioModel& model = chart->model;
  chart->formations.clear();
  chart->insets.clear();
  ChartView& view = chart->view;
  view = ChartView{};
  view.box = layout.area;
  view.graticule = true;
  std::vector<uint32_t> all(chart->ships.size());
  for (uint32_t i = 0; i < all.size(); ++i) all[i] = i;
  std::vector<Position> waypoints;
  for (const auto& [force, where] : chart->waypoints) waypoints.push_back(where);
  const ChartBox inner{layout.area.left + FRAME_MARGIN, layout.area.top + FRAME_MARGIN,
                       layout.area.right - FRAME_MARGIN, layout.area.bottom - FRAME_MARGIN};
  view.projection = FrameShips(*chart, all, inner, MINIMUM_SPAN_MILES, waypoints);
  std::vector<ChartPoint> points;
  points.reserve(chart->ships.size());
  for (ChartShip& ship : chart->ships) {
    ship.at = view.projection.At(model.units[ship.unit].location);
    points.push_back(ship.at);
  }

  // Each force's hulls as long as keeps them clear of every other ship's;
  // the ships that stand too close for that to be enough are crowded.
  const std::vector<Spacing> spacing = SpacingOfEach(Spaced(*chart, all, points), LONGEST_HULL, HULL_GAP);
  chart->hull.assign(chart->shown.size(), LONGEST_HULL);
  for (uint32_t i = 0; i < chart->ships.size(); ++i) {
    double& hull = chart->hull[chart->ships[i].force];
    hull = std::min(hull, spacing[i].hull);
  }
  for (uint32_t i = 0; i < chart->ships.size(); ++i) {
    view.ships.push_back(Viewed(*chart, i, chart->ships[i].at, chart->hull[chart->ships[i].force]));
  }
  std::vector<uint32_t> crowded_ships;
  std::vector<ChartPoint> crowded_points;
  std::vector<uint32_t> crews;
  for (uint32_t i = 0; i < chart->ships.size(); ++i) {
    if (spacing[i].hull >= CROWDED_HULL && spacing[i].nearest >= CROWDED_SPACING) continue;
    crowded_ships.push_back(i);
    crowded_points.push_back(points[i]);
    crews.push_back(chart->ships[i].force);
  }
  size_t formations = 0;
  const std::vector<uint32_t> formation_of = Formations(crowded_points, crews, FORMATION_REACH, &formations);
  chart->formations.resize(formations);
  // Crowded ships of one force share one formation.
  std::vector<uint32_t> formation_of_force(chart->shown.size(), UINT32_MAX);
  for (size_t k = 0; k < crowded_ships.size(); ++k) {
    const uint32_t i = crowded_ships[k];
    const ChartShip& ship = chart->ships[i];
    Formation& formation = chart->formations[formation_of[k]];
    if (formation.ships.empty()) {
      formation.box = {ship.at.x, ship.at.y, ship.at.x, ship.at.y};
      formation.hull = LONGEST_HULL;
      formation.nearest = INFINITY;
    }
    formation.ships.push_back(i);
    formation.box = {std::min(formation.box.left, ship.at.x), std::min(formation.box.top, ship.at.y),
                     std::max(formation.box.right, ship.at.x), std::max(formation.box.bottom, ship.at.y)};
    formation.hull = std::min(formation.hull, spacing[i].hull);
    formation.nearest = std::min(formation.nearest, spacing[i].nearest);
    if (formation_of_force[ship.force] != formation_of[k]) {
      formation_of_force[ship.force] = formation_of[k];
      formation.forces.push_back(ship.force);
    }
  }

  const double pixels_per_mile = view.projection.pixels_per_mile;
  chart->latitude_step = GraticuleStepMinutes(pixels_per_mile, GRID_GAP);
  chart->longitude_step =
      GraticuleStepMinutes(pixels_per_mile * view.projection.miles_per_degree_longitude / 60, GRID_GAP);
  view.scale_miles = ScaleBarMiles(pixels_per_mile, 200);
  view.scale_words = ChartMilesWords(chart->options.language, view.scale_miles);
  // On a small chart half an hour's run would cross it: show a shorter run.
  int fastest = 0;
  for (const ChartForce& shown : chart->shown) fastest = std::max(fastest, shown.facts->speed.value_or(0));
  for (const int minutes : COURSE_MINUTES) {
    chart->course_minutes = minutes;
    if (fastest * (minutes / 60.0) * pixels_per_mile <= LONGEST_COURSE) break;
  }
  PlanCourses(*chart, &view, layout.area.Grown(-12), chart->course_minutes, COURSE_WITHOUT_SPEED);

  // Formations that stand within an inset's margin of one another are one:
  // two insets of one crowd would frame the same sea twice.
  MergeNearFormations(chart);

  // The crowded formations, in the file's order, each magnified in an inset
  // that covers nothing else the chart shows.
  std::vector<size_t> crowded;
  for (size_t i = 0; i < chart->formations.size() && crowded.size() < MOST_INSETS; ++i) {
    const Formation& formation = chart->formations[i];
    if (formation.ships.size() > 1 && formation.ships.size() <= MOST_INSET_SHIPS) crowded.push_back(i);
  }
  if (crowded.empty()) return true;

  std::vector<ChartBox> taken = FurnitureBoxes(view);
  for (const ViewShip& ship : view.ships) taken.push_back(HullBoxOf(*chart, ship).Grown(24));
  for (const CourseArrow& arrow : view.courses)
    BoxesAlong(arrow.from, PointAlong(arrow.from, arrow.bearing, arrow.length), 6, &taken);
  if (chart->lead) {
    const ChartPoint lead = view.projection.At(model.units[*chart->lead].location);
    for (const std::optional<Sighting>& sighting : {chart->contact, chart->support}) {
      if (sighting && sighting->to)
        BoxesAlong(lead, view.projection.At(model.units[*sighting->to].location), 8, &taken);
    }
  }
  for (const auto& [force, where] : chart->waypoints) {
    BoxesAlong(view.projection.At(model.units[chart->shown[force].lead].location), view.projection.At(where), 6,
               &taken);
  }
  for (const size_t i : crowded) taken.push_back(chart->formations[i].box.Grown(12));
  const auto free = [&](const ChartBox& box) {
    if (!layout.area.Grown(-EDGE + 0.01).Contains(box)) return false;
    return std::none_of(taken.begin(), taken.end(), [&](const ChartBox& other) { return other.Overlaps(box); });
  };

  const double stacked_height =
      layout.strip ? (layout.strip->height() - EDGE * (crowded.size() + 1)) / crowded.size() : INSET_HIGHEST;
  double top = layout.strip ? layout.strip->top + EDGE : 0;
  for (const size_t i : crowded) {
    Formation& formation = chart->formations[i];
    const InsetSize size =
        layout.strip ? SizeInset(formation, layout.strip->width() - 2 * EDGE, std::min(INSET_HIGHEST, stacked_height))
                     : SizeInset(formation, INSET_WIDEST, INSET_HIGHEST);
    std::optional<ChartBox> box;
    // Where the inset's frame will stand on the chart, which its picture
    // may not cover either.
    const ChartBox own_frame = FrameOf(*chart, InsetView(*chart, formation, {0, 0, size.width, size.height}));
    taken.push_back(own_frame.Grown(EDGE));
    if (layout.strip) {
      const double left = layout.strip->left + EDGE + (layout.strip->width() - 2 * EDGE - size.width) / 2;
      box = ChartBox{left, top, left + size.width, top + size.height};
      top += size.height + EDGE;
    } else {
      // The free place nearest to the formation, along the chart's edges.
      const ChartBox& area = layout.area;
      const double xs[] = {area.left + EDGE, area.right - EDGE - size.width, (area.left + area.right - size.width) / 2};
      const double ys[] = {area.top + EDGE, area.bottom - EDGE - size.height,
                           (area.top + area.bottom - size.height) / 2, area.top + 84, area.bottom - 76 - size.height};
      std::vector<ChartBox> places;
      for (const double x : xs) {
        for (const double y : ys) places.push_back({x, y, x + size.width, y + size.height});
      }
      const ChartPoint middle{(formation.box.left + formation.box.right) / 2,
                              (formation.box.top + formation.box.bottom) / 2};
      const auto distance = [&](const ChartBox& place) {
        return std::hypot((place.left + place.right) / 2 - middle.x, (place.top + place.bottom) / 2 - middle.y);
      };
      std::stable_sort(places.begin(), places.end(),
                       [&](const ChartBox& a, const ChartBox& b) { return distance(a) < distance(b); });
      for (const ChartBox& place : places) {
        if (free(place)) {
          box = place;
          break;
        }
      }
      if (!box) return false;
    }
    ChartView inset = InsetView(*chart, formation, *box);
    if (inset.projection.pixels_per_mile < LEAST_MAGNIFIED * view.projection.pixels_per_mile) continue;
    const ChartBox frame = FrameOf(*chart, inset);
    taken.push_back(box->Grown(EDGE));
    taken.push_back(frame.Grown(EDGE));
    formation.inset = chart->insets.size();
    chart->insets.push_back(
        {static_cast<uint32_t>(i), static_cast<char>('A' + chart->insets.size()), std::move(inset), frame});
  }

  // The ships an inset magnifies keep their formation's short hulls on the
  // chart; the rest of each force is drawn as long as keeps those clear,
  // so that a group half in an inset is no smudge in the other half.
  // A crowded one that no inset magnifies is drawn as long as its own
  // neighbours allow, and its formation is marked on the chart.
  std::vector<bool> magnified(chart->ships.size(), false);
  std::vector<bool> crowded_ship(chart->ships.size(), false);
  for (const uint32_t i : crowded_ships) crowded_ship[i] = true;
  for (const Inset& inset : chart->insets) {
    for (const uint32_t ship : chart->formations[inset.formation].ships) magnified[ship] = true;
  }
  std::vector<double> rest(chart->shown.size(), INFINITY);
  for (uint32_t i = 0; i < chart->ships.size(); ++i) {
    if (crowded_ship[i]) continue;
    double& hull = rest[chart->ships[i].force];
    hull = std::min(hull, spacing[i].hull);
  }
  for (uint32_t i = 0; i < chart->ships.size(); ++i) {
    const uint32_t force = chart->ships[i].force;
    if (std::isfinite(rest[force])) chart->hull[force] = std::min(LONGEST_HULL, rest[force]);
    view.ships[i].magnified = magnified[i];
    if (magnified[i]) continue;
    const double hull = crowded_ship[i] ? std::min(chart->hull[force], spacing[i].hull) : chart->hull[force];
    view.ships[i] = Viewed(*chart, i, chart->ships[i].at, hull);
  }
  return true;
}

// Rings round the players' lead at a round step, out to the farthest ship
// charted.
void PlanRings(Chart* chart) {
  if (!chart->lead) return;
  const ScenarioModel& model = chart->model;
  const Position lead = model.units[*chart->lead].location;
  double farthest = 0;
  for (const ChartShip& ship : chart->ships) {
    const double miles = RangeAndBearingBetween(lead, model.units[ship.unit].location).nautical_miles;
    if (miles >= 0) farthest = std::max(farthest, miles);
  }
  constexpr double STEPS_MILES[] = {0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
  constexpr double CLOSEST_RING = 40;  // pixels
  const double pixels_per_mile = chart->view.projection.pixels_per_mile;
  for (const double step : STEPS_MILES) {
    if (step * 5 < farthest || step * pixels_per_mile < CLOSEST_RING) continue;
    chart->ring_miles = step;
    chart->rings = std::max(1, static_cast<int>(std::ceil(farthest / step)));
    return;
  }
}

}  // namespace

Chart::Chart(const ScenarioModel& scenario, const MapOptions& map_options)
    : model(scenario),
      options(map_options),
      roles(RolesOf(scenario)),
      forces(ForcesOf(scenario, roles.players_side)),
      facts(FactsOf(scenario, {map_options.file_name, std::nullopt, map_options.players_view, map_options.language},
                    roles, forces)),
      palette(&PaletteFor(facts.sky ? facts.sky->light : Daylight::Day)) {}

// The chart's scale bar stands clear of the meridians' labels along its
// foot; a smaller view's in its own foot.
ChartPoint NorthArrowPoint(const ChartView& view) { return {view.box.right - 40, view.box.top + 34}; }

ChartPoint ScaleBarPoint(const ChartView& view) {
  if (view.graticule) return {view.box.left + 24, view.box.bottom - 48};
  switch (view.scale_corner) {
    case ScaleCorner::BottomLeft:
      break;
    case ScaleCorner::BottomRight: {
      const double length = view.scale_miles * view.projection.pixels_per_mile;
      return {view.box.right - 14 - length - TextWidth(view.scale_words, SMALL_FONT) / 2, view.box.bottom - 12};
    }
    case ScaleCorner::TopLeft:
      return {view.box.left + 14, view.box.top + 26};
  }
  return {view.box.left + 14, view.box.bottom - 12};
}

std::vector<ChartBox> FurnitureBoxes(const ChartView& view) {
  std::vector<ChartBox> boxes;
  if (view.north_arrow) {
    const ChartPoint north = NorthArrowPoint(view);
    boxes.push_back({north.x - 16, north.y - 24, north.x + 16, north.y + 40});
  }
  if (view.titled) boxes.push_back({view.box.left, view.box.top, view.box.left + 24, view.box.top + 22});
  const ChartPoint bar = ScaleBarPoint(view);
  const double length = view.scale_miles * view.projection.pixels_per_mile;
  const double words = TextWidth(view.scale_words, SMALL_FONT);
  boxes.push_back({bar.x - 8, bar.y - 19, bar.x + length + words / 2 + 4, bar.y + 8});
  return boxes;
}

ChartBox HullBoxOf(const Chart& chart, const ViewShip& ship) {
  const ChartShip& charted = chart.ships[ship.ship];
  return HullBox(charted.kind, ship.length, chart.model.units[charted.unit].orientation, ship.at);
}

Chart PlanChart(const ScenarioModel& model, const MapOptions& options) {
  Chart chart(model, options);
  ChooseForcesAndShips(&chart);
  FindWaypoints(&chart);
  Sight(&chart);
  if (!LayOut(&chart, {CHART, std::nullopt})) {
    LayOut(&chart, {{CHART.left, CHART.top, CHART.right - STRIP, CHART.bottom},
                    ChartBox{CHART.right - STRIP, CHART.top, CHART.right, CHART.bottom}});
  }
  PlanRings(&chart);
  return chart;
}

ChartView SquadronView(const Chart& chart, const ChartBox& box, int number) {
  // Every players' ship, else the squadron and the players' lead, else the
  // squadron alone: the first that draws its hulls long enough to show
  // its colour, or the one that draws them longest.
  constexpr double OWN_HULL = 18;  // pixels of a battleship's hull: a destroyer's 12.6
  std::vector<uint32_t> players, own_and_lead, own;
  for (uint32_t i = 0; i < chart.ships.size(); ++i) {
    const ChartForce& force = chart.shown[chart.ships[i].force];
    if (!force.players) continue;
    players.push_back(i);
    const bool his = force.number == number;
    if (his) own.push_back(i);
    if (his || (chart.lead && chart.ships[i].unit == *chart.lead)) own_and_lead.push_back(i);
  }
  const auto own_length = [&](const ChartView& view) {
    double length = INFINITY;
    for (const ViewShip& ship : view.ships) {
      const ChartForce& force = chart.shown[chart.ships[ship.ship].force];
      if (force.players && force.number == number) length = std::min(length, ship.length);
    }
    return std::isfinite(length) ? length : 0.0;
  };
  std::optional<ChartView> best;
  for (const std::vector<uint32_t>* framed : {&players, &own_and_lead, &own}) {
    if (framed->empty()) continue;
    ChartView view = FramedView(chart, box, *framed, 1);
    view.emphasis = number;
    view.sighting_labels = false;
    const bool enough = own_length(view) >= OWN_HULL * HullProportion(HullKind::Destroyer);
    if (!best || own_length(view) > own_length(*best)) best = std::move(view);
    if (enough) break;
  }
  if (!best) {
    best = FramedView(chart, box, players, 1);
    best->emphasis = number;
    best->sighting_labels = false;
  }
  return std::move(*best);
}
