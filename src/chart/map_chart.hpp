// What a map shows and where, decided before anything is drawn: the forces
// as the briefing finds and words them, each ship charted and sized so that
// no hull covers another, the formations too crowded for the chart's scale
// and the insets that magnify them, the courses, the range and bearing from
// the players' lead, and the light of the hour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/chart_projection.hpp"
#include "chart/map.hpp"
#include "chart/map_palette.hpp"
#include "chart/unit_glyph.hpp"
#include "preview/briefing_facts.hpp"
#include "preview/forces.hpp"
#include "preview/navigation.hpp"
#include "preview/roles.hpp"
#include "preview/squadron_facts.hpp"

// The picture at its own size: the chart on the left, the legend on the
// right. It scales to its window or frame by its viewBox.
inline constexpr double MAP_WIDTH = 1200;
inline constexpr double MAP_HEIGHT = 900;
inline constexpr ChartBox CHART{0, 0, 900, 900};
inline constexpr ChartBox PANEL{900, 0, 1200, 900};

// Forces labelled, in the file's order (and ships drawn, MOST_SHIPS): past
// that they are a crowd no label reads in, and the legend says what is left
// out.
inline constexpr size_t MOST_LABELS = 150;
// Insets drawn, and ships in one: a formation of more is no formation.
inline constexpr size_t MOST_INSETS = 5;
inline constexpr size_t MOST_INSET_SHIPS = 400;

inline constexpr double LABEL_FONT = 14;  // a label's text on the chart
inline constexpr double SMALL_LABEL_FONT = 12;  // on a player's small chart: the card's text size, in less room
inline constexpr double SMALL_FONT = 12;  // the grid's, the scale bar's, the rings'

// A force as the chart shows it.
struct ChartForce {
  size_t force = 0;                   // into Chart::forces
  const ForceFacts* facts = nullptr;  // how the briefing words it
  size_t lead = 0;                    // the ship that leads it, into model.units
  bool players = false;               // commanded by the players: drawn filled
  bool enemy = false;                 // on another side than the players': drawn in the enemy's outline
  int number = 0;                     // a player squadron's, 1 and up; else 0
  std::string_view colour;            // its fill, or for the computer's its outline
  std::string tag;                    // "P3", "Support", "Escort", "Convoy", "Warships", in the language
  std::string key;                    // the same in every language, to class its drawing by: "p3", "support", ...
  std::string words;                  // in a tooltip: "P3", "support group", ...
};

struct ChartShip {
  size_t unit = 0;     // into model.units
  uint32_t force = 0;  // into Chart::shown
  HullKind kind = HullKind::Destroyer;
  ChartPoint at;  // on the chart
};

// A ship as one view draws it.
struct ViewShip {
  uint32_t ship = 0;  // into Chart::ships
  ChartPoint at;
  double length = 0;       // the hull's, pixels, its kind's proportion applied
  bool magnified = false;  // drawn again in an inset, which marks its lead
};

struct CourseArrow {
  ChartPoint from;
  double bearing = 0;
  double length = 0;
  std::string_view colour;
  uint32_t force = 0;  // the force it starts from
};

enum class ViewLabels { Full, Tags };

// From one ship to another: the contact, the support group.
struct Sighting {
  std::optional<size_t> to;  // into model.units; never an enemy ship in the players' view
  double range_nm = 0;
  int bearing = 0;
};

// The range and bearing lines a view draws, all from one ship.
struct Sightings {
  std::optional<size_t> from;  // into model.units
  std::optional<Sighting> contact;
  std::optional<Sighting> support;
};

// Where a view's scale bar stands: a small chart's goes to the corner its
// ships leave free.
enum class ScaleCorner { BottomLeft, BottomRight, TopLeft };

// One picture of the sea: the chart, an inset, a player's small chart.
struct ChartView {
  ChartBox box;  // where it is drawn
  ChartProjection projection;
  std::vector<ViewShip> ships;
  std::vector<CourseArrow> courses;
  size_t courses_left_out = 0;  // forces sailing together past MOST_LABELS arrows
  ViewLabels labels = ViewLabels::Full;
  // A player squadron drawn in its colour, the others muted and their
  // ships not named.
  std::optional<int> emphasis;
  // Its lines from another ship than the chart's (from the players' lead):
  // a player's small chart draws them from his own lead.
  std::optional<Sightings> sightings;
  double scale_miles = 1;       // the scale bar's
  std::string scale_words;      // and its figure in the chart's words, "10 NM"
  ScaleCorner scale_corner = ScaleCorner::BottomLeft;
  bool north_arrow = true;
  bool graticule = false;     // the chart's grid, its labels along the edges
  bool titled = false;        // an inset's letter in its corner
  bool bearings_out = true;   // a sighting of a ship outside it as a bearing to its edge
  bool edge_markers = false;  // forces outside the box, as an arrow at its edge that names them
  double label_font = LABEL_FONT;
  bool sighting_labels = true;  // the lines labelled on the view; a card keys them below it
};

// Ships the chart's scale draws too close to tell apart, standing near one
// another: what an inset magnifies.
struct Formation {
  std::vector<uint32_t> ships;   // into Chart::ships
  std::vector<uint32_t> forces;  // into Chart::shown, in order
  ChartBox box;                  // round its ships on the chart
  double hull = 0;               // the longest base length that keeps its hulls apart on the chart
  double nearest = 0;            // pixels between its two nearest ships on the chart
  std::optional<size_t> inset;   // into Chart::insets
};

struct Inset {
  uint32_t formation = 0;
  char letter = 'A';
  ChartView view;
  ChartBox frame;  // on the chart: exactly the sea the inset shows
};

struct Chart {
  Chart(const ScenarioModel& scenario, const MapOptions& map_options);
  // Its forces point into its facts, which a move keeps in place and a
  // copy would not.
  Chart(const Chart&) = delete;
  Chart(Chart&&) = default;

  const ScenarioModel& model;
  MapOptions options;
  Roles roles;
  std::vector<Force> forces;  // as the briefing finds them
  BriefingFacts facts;        // and words them
  const MapPalette* palette = nullptr;

  std::vector<ChartForce> shown;  // the forces on the chart, in the file's order
  std::vector<ChartShip> ships;   // the ships drawn, at most MOST_SHIPS
  size_t not_drawn = 0;           // ships past MOST_SHIPS
  size_t uncharted = 0;           // ships without a position
  std::vector<double> hull;  // each force's base length on the chart, pixels, that keeps its hulls clear of all others
  std::vector<Formation> formations;  // the crowded ones
  std::vector<Inset> insets;
  ChartView view;  // the chart itself
  // The waypoints the full chart shows: one per squadron, from its first
  // force on the chart (into shown).
  std::vector<std::pair<uint32_t, Position>> waypoints;

  std::optional<size_t> lead;       // the players' lead ship, into model.units, when charted
  std::optional<Sighting> contact;  // to the nearest enemy ship, as the briefing reports it
  std::optional<Sighting> support;  // to the support group's first ship
  double ring_miles = 0;            // range rings round the lead; 0 for none
  int rings = 0;
  int latitude_step = 1;  // graticule, minutes
  int longitude_step = 1;
  int course_minutes = 30;  // the run a course arrow shows
};

// The whole plan; the model must outlive it, as its facts hold the names.
Chart PlanChart(const ScenarioModel& model, const MapOptions& options);

// A player's small chart: the ships of the player squadrons framed in the
// box at a scale that keeps their hulls apart, every other ship of the
// chart that falls inside it drawn too, with a scale bar and a north arrow,
// his squadron P<number> picked out. Where all of them would draw his hulls
// too short to show his colour, it is framed closer: round his squadron
// and the players' lead, or his squadron alone; what it leaves out is an
// arrow at its edge.
ChartView SquadronView(const Chart& chart, const ChartBox& box, int number);

// The box a ship's hull covers in a view.
ChartBox HullBoxOf(const Chart& chart, const ViewShip& ship);

// Where a view's north arrow and scale bar stand, and the boxes they cover.
ChartPoint NorthArrowPoint(const ChartView& view);
ChartPoint ScaleBarPoint(const ChartView& view);
std::vector<ChartBox> FurnitureBoxes(const ChartView& view);
