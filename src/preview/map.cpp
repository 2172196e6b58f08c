/*
 * Draws a scenario as one SVG picture: a square chart on the left and a legend panel on the right.
 * The deciding steps first fill a single Chart with the ships, projection, scales, light and
 * labels; the drawing steps then read it as const and append markup to one Svg text. That order is
 * binding, since placing needs the projection and colouring needs the palette. What is written
 * later lies on top, so hulls cover the courses, and labels come last on the chart, steered round
 * boxes the earlier steps hand over. In the players' view other sides' ships never enter the drawn
 * list.
 */
#include "preview/map.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "preview/chart_projection.hpp"
#include "preview/graticule.hpp"
#include "preview/label_placement.hpp"
#include "preview/map_palette.hpp"
#include "preview/navigation.hpp"
#include "preview/roles.hpp"
#include "preview/scenario_words.hpp"
#include "preview/ship_words.hpp"
#include "preview/sky.hpp"
#include "preview/svg_text.hpp"
#include "preview/unit_glyph.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

// The picture: the chart on the left, the legend on the right.
constexpr double WIDTH = 1200;
constexpr double HEIGHT = 900;
// The edges run left, top, right, bottom. The panel starts at 900, where the chart ends, is 300
// pixels wide, and the two together fill WIDTH by HEIGHT.
constexpr ChartBox CHART{0, 0, 900, 900};
constexpr ChartBox PANEL{900, 0, 1200, 900};
constexpr double FRAME_MARGIN = 90;        // pixels between what is framed and the chart's edge
constexpr double MINIMUM_SPAN_MILES = 4;   // what one ship alone is framed in
constexpr double COLUMN_SPACING_MILES = 0.6;  // 0.01 degrees of latitude: a players' column
constexpr double SMALLEST_SHIP = 5;        // pixels long
constexpr double LARGEST_SHIP = 22;
constexpr double GRID_GAP = 110;           // pixels, at least, between graticule lines
// Must stay in falling order: FrameAndScale takes the first run that fits and keeps the last one
// even if it does not.
constexpr int COURSE_MINUTES[] = {30, 20, 15, 10, 5};  // a course arrow is the run in one of these
constexpr double LONGEST_COURSE = 200;     // pixels, for the fastest squadron where the time allows
constexpr double COURSE_WITHOUT_SPEED = 40;  // pixels, when the orders give no speed
// The least length of an arrow with a speed, so that a squadron ordered to 0 knots still shows its
// heading behind a 10-pixel arrowhead.
constexpr double SHORTEST_COURSE = 16;
constexpr double LABEL_FONT = 12;
constexpr double LABEL_HEIGHT = 17;
constexpr double CHARACTER_WIDTH = 0.6;    // of the font size, a wide guess for sans-serif
constexpr size_t LONGEST_LABEL = 44;       // characters
constexpr size_t MOST_LABELS = 150;        // squadrons labelled, in the file's order: past that a crowd
constexpr double LEGEND_FONT = 13;
constexpr double LEGEND_LINE = 19;
constexpr size_t LEGEND_CHARACTERS = 38;  // on one line of the legend

// Every side of the file falls into one of these two through ToneOf, however many sides there are.
enum class Tone { Allies, Axis };

// A ship that passed the view's filter and has a finite position. The pointer leads into the
// model, which must outlive the chart, and the chart point means nothing until FrameAndScale has
// projected it.
struct DrawnUnit {
  const ScenarioUnit* unit = nullptr;
  ChartPoint at;
  Tone tone = Tone::Allies;
  bool player = false;
};

// A squadron with at least one charted ship: the others are skipped, so members is never empty and
// lead always names a drawn unit. Members are gathered while the unit list still grows, hence
// indices; pointers would dangle when the vector moves its storage.
struct DrawnGroup {
  const ScenarioGroup* group = nullptr;
  std::vector<size_t> members;  // into the drawn units, in the file's order
  size_t lead = 0;              // into the drawn units
  std::string label;            // still to be escaped
};

// Everything the drawing steps share.
struct Chart {
  // References to the caller's objects. The units and groups point into the same model, so both
  // must live until the SVG is written.
  const ScenarioModel& model;
  const MapOptions& options;
  Roles roles;
  // Empty when the file lacks a date or a time; the picture then uses the daylight palette.
  std::optional<Sky> sky;
  // Null until JudgeTheLight has run. ToneColour and the drawing steps dereference it without a
  // check.
  const MapPalette* palette = nullptr;
  ChartProjection projection;
  // In pixels, held between SMALLEST_SHIP and LARGEST_SHIP whatever the scale of the chart.
  double ship_length = SMALLEST_SHIP;
  std::vector<DrawnUnit> units;
  std::vector<DrawnGroup> groups;
  // Set only in the players' view, and there only when a lead ship and a nearest enemy are known
  // and the range between them is not negative.
  std::optional<RangeAndBearing> contact;  // the players' view of the enemy
  int latitude_step = 1;                   // graticule, minutes
  int longitude_step = 1;
  double scale_miles = 1;
  int course_minutes = 30;                 // the run a course arrow shows
  size_t uncharted = 0;                    // ships without a position
};

std::string_view ToneColour(const Chart& chart, Tone tone) {
  return tone == Tone::Allies ? chart.palette->allies : chart.palette->axis;
}

std::string_view ToneClass(Tone tone) { return tone == Tone::Allies ? "allies" : "axis"; }

// Blue for the allies and red for the axis, by the side's alignment; a
// side that does not say is the players' colour when it is theirs.
Tone ToneOf(const std::map<int32_t, std::string_view>& alignments, int32_t side, int32_t players_side) {
  // Only these two exact words decide; any other alignment, or a side without a record, falls
  // through to the comparison. With no alignments and the players on side 1, side 1 is drawn as
  // allies and every other side as axis, but players whose side says AXIS are red.
  const auto found = alignments.find(side);
  if (found != alignments.end() && found->second == "AXIS") return Tone::Axis;
  if (found != alignments.end() && found->second == "ALLIES") return Tone::Allies;
  return side == players_side ? Tone::Allies : Tone::Axis;
}

// "Group7" is what the generator names a squadron that has no name.
bool PlaceholderName(std::string_view name) {
  // A name that does not start with "Group" is a placeholder only when empty. "Group" alone counts
  // as one too, because all_of is true over no characters, while "Group 7" does not: the space is
  // no digit.
  if (name.substr(0, 5) != "Group") return name.empty();
  return std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Changes only the letters A to Z, so the bytes of a longer UTF-8 sequence pass through untouched
// and the result does not depend on the locale.
std::string LowerCase(std::string_view text) {
  std::string lower;
  for (char c : text) lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

// What a host calls a squadron: a player's by his flagship, another by its
// own name or else its nationality and kind; then how many ships and how
// fast it goes.
std::string GroupLabel(const Chart& chart, const DrawnGroup& drawn) {
  const DrawnUnit& lead = chart.units[drawn.lead];
  const ScenarioGroup& group = *drawn.group;
  std::string label;
  if (lead.player && !lead.unit->name.empty()) {
    label = lead.unit->name;
  } else if (!PlaceholderName(group.name)) {
    label = group.name;
  } else {
    // Built from whichever words exist. With "British" for the nationality, CRUISER as the type,
    // three ships and 25 knots the label reads "British cruiser squadron, 3 ships, 25 kn"; with
    // neither word it starts with a capital, "Squadron, 3 ships, 25 kn".
    label = NationalityWord(group.nationality);
    const std::string kind = LowerCase(group.unit_type);
    if (!kind.empty()) label += (label.empty() ? "" : " ") + kind;
    label += label.empty() ? "Squadron" : " squadron";
  }
  // Only the name is shortened, to a limit of 28, so that the count and speed after it are never
  // cut off. The 16 characters held back are what ", 8 ships, 30 kn" takes.
  label = Shortened(label, LONGEST_LABEL - 16);
  // Counts the charted ships: a squadron of four with one ship lacking a position is labelled "3
  // ships".
  const size_t ships = drawn.members.size();
  if (ships > 1) label += ", " + std::to_string(ships) + " ships";
  if (group.speed) label += ", " + std::to_string(*group.speed) + " kn";
  return label;
}

// An estimate, as there is no font to measure with. It counts characters rather than bytes, so
// accented names are not taken for wider ones: 20 characters at size 12 come to 20 * 12 * 0.6 =
// 144 pixels.
double TextWidth(std::string_view text, double font_size) {
  return static_cast<double>(CharacterCount(text)) * font_size * CHARACTER_WIDTH;
}

// Bearings run clockwise from north while y grows downwards, hence the minus before the cosine.
// From (100, 100), 10 pixels on bearing 90 lead to (110, 100) and on bearing 0 to (100, 90). A
// negative distance goes backwards, which the arrows rely on.
ChartPoint Along(ChartPoint from, double bearing_degrees, double pixels) {
  const double radians = bearing_degrees * PI / 180;
  return {from.x + std::sin(radians) * pixels, from.y - std::cos(radians) * pixels};
}

// How far a ray from a point inside the chart runs before it leaves it.
double DistanceToEdge(ChartPoint from, double bearing_degrees) {
  const double radians = bearing_degrees * PI / 180;
  const double dx = std::sin(radians);
  const double dy = -std::cos(radians);
  // Each edge the ray heads for gives a distance, and the nearest wins. From (450, 300) on bearing
  // 45 the right edge is 636 pixels off and the top 424, so the answer is 424. A component below
  // 1e-9 is skipped: on bearing 90 the cosine is not quite zero, and dividing by it would give a
  // meaningless distance.
  double distance = 1e9;
  if (dx > 1e-9) distance = std::min(distance, (CHART.right - from.x) / dx);
  if (dx < -1e-9) distance = std::min(distance, (CHART.left - from.x) / dx);
  if (dy > 1e-9) distance = std::min(distance, (CHART.bottom - from.y) / dy);
  if (dy < -1e-9) distance = std::min(distance, (CHART.top - from.y) / dy);
  // A point already outside the chart can give a negative distance; it counts as no room at all.
  return std::max(distance, 0.0);
}

// One decimal below ten, whole numbers above: "4.5", "52".
std::string Miles(double miles) {
  // Written as a negated range so that NaN, for which every comparison is false, also ends as "?".
  // The upper bound keeps lround well within its range.
  if (!(miles >= 0 && miles < 1e6)) return "?";
  return miles < 10 ? SvgNumber(std::round(miles * 10) / 10) : std::to_string(std::lround(miles));
}

// --- Deciding what is drawn where ------------------------------------------

bool Charted(const std::optional<Position>& where) {
  return where && std::isfinite(where->longitude) && std::isfinite(where->latitude);
}

// Lookups by number, so that a file of many thousand ships is charted in
// time that grows with its size, not with its square.
void ChooseUnitsAndGroups(Chart* chart) {
  const ScenarioModel& model = chart->model;
  const int32_t players_side = chart->roles.players_side;
  std::map<int32_t, std::string_view> alignments;
  // emplace keeps the first entry, so when a number occurs twice the first record in the file
  // counts, for sides here and for squadrons below. The views borrow the model's text.
  for (const ScenarioSide& side : model.sides) alignments.emplace(side.number, side.alignment);
  std::map<int32_t, size_t> group_index;
  for (size_t i = 0; i < model.groups.size(); ++i) group_index.emplace(model.groups[i].number, i);
  // Keyed by squadron and division together, so that division 1 of one squadron is not taken for
  // division 1 of another.
  std::set<std::pair<int32_t, int32_t>> human_divisions;
  for (const ScenarioDivision& division : model.divisions) {
    if (division.commander == "HUMAN") human_divisions.insert({division.group, division.division});
  }

  // Read by the same index as model.units, so sides[i] is the side of unit i.
  const std::vector<int32_t> sides = SidesOfUnits(model);
  std::vector<std::vector<size_t>> members(model.groups.size());
  for (size_t i = 0; i < model.units.size(); ++i) {
    const ScenarioUnit& unit = model.units[i];
    // The side is tested before the position: in the players' view a ship of another side that
    // lacks a position is not counted as uncharted, and the legend gives no hint of it.
    if (chart->options.players_view && sides[i] != players_side) continue;
    // A ship the file gives no place for cannot be charted; the legend
    // counts it.
    if (!std::isfinite(unit.location.longitude) || !std::isfinite(unit.location.latitude)) {
      ++chart->uncharted;
      continue;
    }
    // A ship whose squadron number has no record is still drawn, but belongs to no group and so
    // gets no label, course or waypoint.
    const auto group = group_index.find(unit.group);
    // A ship is the players' when it is under human control or serves in a
    // squadron or division a human commands: a player leads his whole
    // column.
    const bool player = unit.human || human_divisions.count({unit.group, unit.division}) > 0 ||
                        (group != group_index.end() && model.groups[group->second].commander == "HUMAN");
    // The unit is appended just below, so the present size is the index it is about to get. The
    // two lines must keep this order.
    if (group != group_index.end()) members[group->second].push_back(chart->units.size());
    chart->units.push_back({&unit, {}, ToneOf(alignments, sides[i], players_side), player});
  }
  for (size_t g = 0; g < model.groups.size(); ++g) {
    // Also drops the squadrons that the players' view filtered out, and with them their labels,
    // courses and waypoints. The call to front() below needs at least one member.
    if (members[g].empty()) continue;
    DrawnGroup drawn;
    drawn.group = &model.groups[g];
    drawn.members = std::move(members[g]);
    // The lead is the first ship a human commands, else the first written,
    // which is the flagship in the game's files.
    drawn.lead = drawn.members.front();
    // Only a ship under human control itself takes the lead here; one that counts as a player's
    // through its division or squadron does not.
    for (size_t i : drawn.members) {
      if (chart->units[i].unit->human) {
        drawn.lead = i;
        break;
      }
    }
    chart->groups.push_back(std::move(drawn));
  }
}

// The players' view frames the players' side alone and no waypoint: a
// support group's waypoint is the enemy's position.
void FrameAndScale(Chart* chart) {
  std::vector<Position> framed;
  for (const DrawnUnit& drawn : chart->units) framed.push_back(drawn.unit->location);
  if (!chart->options.players_view) {
    for (const DrawnGroup& drawn : chart->groups) {
      if (Charted(drawn.group->waypoint)) framed.push_back(*drawn.group->waypoint);
    }
  }
  // The 90-pixel margin leaves 720 by 720 pixels for the framed positions, so that a ship at the
  // rim still has sea round it for its arrow and label.
  const ChartBox inner{CHART.left + FRAME_MARGIN, CHART.top + FRAME_MARGIN, CHART.right - FRAME_MARGIN,
                       CHART.bottom - FRAME_MARGIN};
  chart->projection = FrameChart(framed, inner, MINIMUM_SPAN_MILES);
  // The projection exists only from here on, so the points are filled in now; the courses, hulls
  // and labels all start from them.
  for (DrawnUnit& drawn : chart->units) drawn.at = chart->projection.At(drawn.unit->location);

  // The hull below is 0.9 * 0.6 = 0.54 miles long before clamping. At 20 pixels to the mile that
  // is 10.8 pixels; at 5 it would be 2.7 and is raised to 5; at 100 it would be 54 and is cut to
  // 22.
  const double pixels_per_mile = chart->projection.pixels_per_mile;
  // Ships of a players' column stand 0.01 degrees apart: a hull a little
  // shorter than that keeps them apart, within what stays visible.
  chart->ship_length = std::clamp(0.9 * COLUMN_SPACING_MILES * pixels_per_mile, SMALLEST_SHIP, LARGEST_SHIP);
  chart->latitude_step = GraticuleStepMinutes(pixels_per_mile, GRID_GAP);
  // A minute of longitude shrinks away from the equator, so the scale is first turned into pixels
  // per minute of longitude. Near latitude 60 that is about half the pixels of a minute of
  // latitude, and the meridians may need a wider step.
  chart->longitude_step =
      GraticuleStepMinutes(pixels_per_mile * chart->projection.miles_per_degree_longitude / 60, GRID_GAP);
  // Must rise: the loop runs to the end, and the last length of at most 200 pixels stays. At 30
  // pixels to the mile, 5 miles take 150 pixels and 10 take 300, so the bar shows 5. If none fits,
  // the first entry stands.
  constexpr double SCALES_MILES[] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
  chart->scale_miles = SCALES_MILES[0];
  for (double miles : SCALES_MILES) {
    if (miles * pixels_per_mile <= 200) chart->scale_miles = miles;
  }
  // On a small chart half an hour's run would cross it: show a shorter run.
  int fastest = 0;
  for (const DrawnGroup& drawn : chart->groups) fastest = std::max(fastest, drawn.group->speed.value_or(0));
  // Tries the longest run first. At 25 knots and 30 pixels to the mile, 30 minutes take 375
  // pixels, 20 take 250 and 15 take 187.5, so every arrow shows 15 minutes. One run for all
  // squadrons keeps arrow lengths comparable as speeds. Without any speed the first try fits and
  // 30 stays.
  for (int minutes : COURSE_MINUTES) {
    chart->course_minutes = minutes;
    if (fastest * (minutes / 60.0) * pixels_per_mile <= LONGEST_COURSE) break;
  }
}

void JudgeTheLight(Chart* chart) {
  const ScenarioHeader& header = chart->model.scenario;
  // The light depends on the place. The file's own origin comes first, then the lead ship, and the
  // chart's centre is the last resort, which is why the projection must be ready before this step.
  Position where = chart->projection.PositionAt(chart->projection.centre_point);
  if (header.origin) {
    where = *header.origin;
  } else if (chart->roles.lead) {
    where = chart->model.units[*chart->roles.lead].location;
  }
  if (header.date && header.time) chart->sky = SkyAt(*header.date, *header.time, where);
  // Only the address is kept, so the palette returned must outlive the chart.
  chart->palette = &PaletteFor(chart->sky ? chart->sky->light : Daylight::Day);
}

// --- Writing the SVG ---------------------------------------------------------

struct Svg {
  std::string text;

  // Appends the piece as it stands. Text from the scenario must go through XmlEscaped first, or a
  // "<" in a ship's name would break the document.
  Svg& operator<<(std::string_view piece) {
    text += piece;
    return *this;
  }
  Svg& operator<<(double number) {
    text += SvgNumber(number);
    return *this;
  }
};

// The stroke and dash go into the attributes unescaped, so they must come from constants or the
// palette and not from the scenario.
void Line(Svg& svg, ChartPoint from, ChartPoint to, std::string_view stroke, double width,
          std::string_view dash = "") {
  svg << "<line x1=\"" << from.x << "\" y1=\"" << from.y << "\" x2=\"" << to.x << "\" y2=\"" << to.y
      << "\" stroke=\"" << stroke << "\" stroke-width=\"" << width << "\"";
  if (!dash.empty()) svg << " stroke-dasharray=\"" << dash << "\"";
  svg << "/>\n";
}

// Text is escaped here, whatever its source.
void Text(Svg& svg, double x, double y, std::string_view text, std::string_view attributes) {
  // The y is the baseline of the text, not its top. The attributes are written raw, unlike the
  // text.
  svg << "<text x=\"" << x << "\" y=\"" << y << "\" " << attributes << ">" << XmlEscaped(text) << "</text>\n";
}

// A triangle whose point lies exactly on tip, with its base size pixels behind and 0.9 of size
// wide. With the tip at (100, 50), bearing 90 and size 10, the base runs from (90, 45.5) to (90,
// 54.5).
void Arrowhead(Svg& svg, ChartPoint tip, double bearing, double size, std::string_view fill) {
  const ChartPoint back = Along(tip, bearing, -size);
  const ChartPoint left = Along(back, bearing - 90, size * 0.45);
  const ChartPoint right = Along(back, bearing + 90, size * 0.45);
  svg << "<path d=\"M" << tip.x << " " << tip.y << "L" << left.x << " " << left.y << "L" << right.x << " "
      << right.y << "Z\" fill=\"" << fill << "\"/>\n";
}

// Where the north arrow and the scale bar stand: top right and bottom left.
constexpr ChartPoint NORTH_ARROW{CHART.right - 40, CHART.top + 34};
constexpr ChartPoint SCALE_BAR{CHART.left + 24, CHART.bottom - 48};

std::vector<ChartBox> FurnitureBoxes(const Chart& chart) {
  // These boxes must follow what DrawNorthArrowAndScale draws. The first holds the N above the
  // arrow as well as the arrow; the second reaches 20 pixels above the bar for its figures and 30
  // past its end, since the last figure is centred there.
  const double length = chart.scale_miles * chart.projection.pixels_per_mile;
  return {{NORTH_ARROW.x - 16, NORTH_ARROW.y - 24, NORTH_ARROW.x + 16, NORTH_ARROW.y + 40},
          {SCALE_BAR.x - 10, SCALE_BAR.y - 20, SCALE_BAR.x + length + 30, SCALE_BAR.y + 8}};
}

struct Grid {
  std::vector<ChartBox> label_boxes;  // kept clear of the groups' labels
};

// A graticule label goes where it fits whole and leaves the furniture clear.
bool GridLabelFits(const ChartBox& box, const std::vector<ChartBox>& furniture) {
  return CHART.Contains(box) &&
         std::none_of(furniture.begin(), furniture.end(), [&](const ChartBox& other) { return other.Overlaps(box); });
}

Grid DrawGraticule(const Chart& chart, Svg& svg) {
  const ChartProjection& projection = chart.projection;
  const MapPalette& palette = *chart.palette;
  const double pixels_per_mile = projection.pixels_per_mile;
  // Undoes the projection to find the degrees at the chart's edges. With the centre at latitude 50
  // and 5 pixels to the mile, a point 300 pixels above the centre is 60 miles, or one degree,
  // north: 51.
  const auto latitude_at = [&](double y) { return projection.centre.latitude + (projection.centre_point.y - y) / pixels_per_mile / 60; };
  const auto longitude_at = [&](double x) {
    return projection.centre.longitude + (x - projection.centre_point.x) / pixels_per_mile / projection.miles_per_degree_longitude;
  };
  // The first multiple of the step at or beyond the edge, in minutes, so that lines fall on round
  // values. At 50.52 degrees and a step of 10, 3031.2 / 10 rounds up to 304, which gives 3040
  // minutes or 50 degrees 40'. Rounding up is right for negative degrees too: -6 minutes at a step
  // of 5 gives -5.
  const auto first_line = [](double degrees, int step) { return static_cast<long>(std::ceil(degrees * 60 / step)) * step; };
  // Ends either loop after 60 lines, whatever edges and steps the projection leads to.
  constexpr int MOST_LINES = 60;
  const std::string attributes = "font-size=\"11\" fill=\"" + std::string(palette.grid_text) + "\"";
  const std::vector<ChartBox> furniture = FurnitureBoxes(chart);
  Grid grid;
  svg << "<g class=\"graticule\">\n";
  // Starts no further south than the pole, as the loop stops at 90 degrees north: a chart of high
  // latitudes may reach past either.
  const long south = first_line(std::max(latitude_at(CHART.bottom), -90.0), chart.latitude_step);
  for (long minutes = south, lines = 0; minutes <= latitude_at(CHART.top) * 60 && minutes <= 90 * 60 && lines < MOST_LINES;
       minutes += chart.latitude_step, ++lines) {
    const double y = projection.At({projection.centre.longitude, minutes / 60.0}).y;
    Line(svg, {CHART.left, y}, {CHART.right, y}, palette.grid, 1);
    const std::string label = LatitudeLabel(minutes);
    const ChartBox box{CHART.left, y - 17, CHART.left + 10 + TextWidth(label, 11), y};
    // The line itself is already drawn. A label that does not fit is left out and reserves no box,
    // so a squadron's label may use the space.
    if (!GridLabelFits(box, furniture) || box.bottom > CHART.bottom - 20) continue;  // clear of the meridians' labels
    Text(svg, CHART.left + 5, y - 4, label, attributes);
    grid.label_boxes.push_back(box);
  }
  const long west = first_line(longitude_at(CHART.left), chart.longitude_step);
  for (long minutes = west, lines = 0; minutes <= longitude_at(CHART.right) * 60 && lines < MOST_LINES;
       minutes += chart.longitude_step, ++lines) {
    // Works straight from the distance to the centre, so minutes simply run on past 180 degrees:
    // with the centre at 179, the line at 10860 minutes falls two degrees to its right.
    // LongitudeLabel is handed the same running number.
    const double x = projection.centre_point.x +
                     (minutes / 60.0 - projection.centre.longitude) * projection.miles_per_degree_longitude * pixels_per_mile;
    Line(svg, {x, CHART.top}, {x, CHART.bottom}, palette.grid, 1);
    const std::string label = LongitudeLabel(minutes);
    const ChartBox box{x, CHART.bottom - 19, x + 8 + TextWidth(label, 11), CHART.bottom};
    if (!GridLabelFits(box, furniture)) continue;
    Text(svg, x + 4, CHART.bottom - 6, label, attributes);
    grid.label_boxes.push_back(box);
  }
  svg << "</g>\n";
  return grid;
}

void DrawWaypoints(const Chart& chart, Svg& svg) {
  // Nothing at all may be written in the players' view: even an invisible element or a tooltip
  // could be read in the SVG's text.
  if (chart.options.players_view) return;
  svg << "<g class=\"waypoints\" fill=\"none\">\n";
  for (const DrawnGroup& drawn : chart.groups) {
    if (!Charted(drawn.group->waypoint)) continue;
    const DrawnUnit& lead = chart.units[drawn.lead];
    const std::string_view colour = ToneColour(chart, lead.tone);
    const ChartPoint to = chart.projection.At(*drawn.group->waypoint);
    svg << "<g class=\"waypoint\"><title>"
        << XmlEscaped(drawn.label + ": waypoint " + DegreesAndMinutes(*drawn.group->waypoint)) << "</title>\n";
    // Starts at the middle of the lead ship; the hull is drawn later and covers that end.
    Line(svg, lead.at, to, colour, 1.4, "7 5");
    // Wider than a ship: a waypoint on a ship, as the enemy's on the
    // players' start, still shows round it.
    svg << "<circle cx=\"" << to.x << "\" cy=\"" << to.y << "\" r=\"" << std::max(6.0, 0.65 * chart.ship_length)
        << "\" stroke=\"" << colour
        << "\" stroke-width=\"1.6\"/>\n";
    // The arms of the cross reach about 5.7 pixels from the centre, which keeps them within the
    // smallest circle of 6.
    Line(svg, {to.x - 4, to.y - 4}, {to.x + 4, to.y + 4}, colour, 1.6);
    Line(svg, {to.x - 4, to.y + 4}, {to.x + 4, to.y - 4}, colour, 1.6);
    svg << "</g>\n";
  }
  svg << "</g>\n";
}

// Squadrons side by side on one course and speed, as the players' are,
// share one arrow: eight parallel arrows a few pixels apart read as a smear.
// Returns boxes along the arrows, for the labels to keep clear of.
std::vector<ChartBox> DrawCourses(const Chart& chart, Svg& svg) {
  struct Arrow {
    ChartPoint from;
    double bearing;
    double length;
  };
  std::vector<Arrow> drawn_arrows;
  svg << "<g class=\"courses\">\n";
  for (const DrawnGroup& drawn : chart.groups) {
    const DrawnUnit& lead = chart.units[drawn.lead];
    const std::string_view colour = ToneColour(chart, lead.tone);
    const double bearing = lead.unit->orientation;
    // At 20 knots, a run of 15 minutes and 30 pixels to the mile this is 5 miles or 150 pixels. An
    // ordered speed of 0 gives the shortest arrow, while no speed at all gives the fixed length.
    const double length =
        drawn.group->speed ? std::max(*drawn.group->speed * (chart.course_minutes / 60.0) * chart.projection.pixels_per_mile,
                                      SHORTEST_COURSE)
                           : COURSE_WITHOUT_SPEED;
    // Begins 2 pixels ahead of the bow, so that the arrow does not run through the hull.
    const ChartPoint from = Along(lead.at, bearing, chart.ship_length / 2 + 2);
    // Side by side means written one after the other: the last few arrows
    // are all that need comparing.
    constexpr size_t NEIGHBOURS = 8;
    // Taken afresh for each squadron, because push_back may move the vector and invalidate
    // iterators. The min keeps it from reaching before the beginning while fewer than eight arrows
    // are drawn.
    const auto recent = drawn_arrows.end() - static_cast<std::ptrdiff_t>(std::min(drawn_arrows.size(), NEIGHBOURS));
    // Compares only with arrows that were drawn, so a long row gets a new one now and then. With
    // 10-pixel hulls and columns 12 pixels apart, those at 12, 24 and 36 share the first arrow and
    // the one at 48, beyond four hulls, gets its own.
    const bool shared = std::any_of(recent, drawn_arrows.end(), [&](const Arrow& arrow) {
      return std::fabs(arrow.bearing - bearing) < 1 && std::fabs(arrow.length - length) < 1 &&
             std::hypot(arrow.from.x - from.x, arrow.from.y - from.y) < 4 * chart.ship_length;
    });
    if (shared) continue;
    drawn_arrows.push_back({from, bearing, length});
    const ChartPoint tip = Along(from, bearing, length);
    svg << "<g class=\"course\">";
    // The shaft stops 4 pixels short, or its square end would blunt the point of the arrowhead.
    Line(svg, from, Along(tip, bearing, -4), colour, 2);
    Arrowhead(svg, tip, bearing, 10, colour);
    svg << "</g>\n";
  }
  svg << "</g>\n";
  constexpr double STEP = 6;
  std::vector<ChartBox> boxes;
  // Small squares strung along each arrow rather than one box round it: the box round a slanting
  // arrow would bar the labels from much empty sea. An arrow of 40 pixels gives seven, at 0, 6 and
  // so on to 36.
  for (const Arrow& arrow : drawn_arrows) {
    for (double along = 0; along <= arrow.length; along += STEP) {
      const ChartPoint point = Along(arrow.from, arrow.bearing, along);
      boxes.push_back({point.x - STEP / 2, point.y - STEP / 2, point.x + STEP / 2, point.y + STEP / 2});
    }
  }
  return boxes;
}

// The players' view shows the enemy only as a bearing from the lead ship,
// drawn out to the chart's edge so that it tells no position.
std::optional<LabelRequest> DrawContact(const Chart& chart, Svg& svg, std::string* words) {
  // On this return the words stay unset; DrawLabels reads them only when it is given a request.
  if (!chart.contact || !chart.roles.lead) return std::nullopt;
  // The lead in the roles is an index into model.units, not into the drawn units, so its position
  // is projected anew.
  const ChartPoint from = chart.projection.At(chart.model.units[*chart.roles.lead].location);
  const double bearing = chart.contact->bearing;
  const double reach = DistanceToEdge(from, bearing);
  *words = "Contact bearing " + HeadingDigits(bearing) + "\xC2\xB0, " + Miles(chart.contact->nautical_miles) + " nm";
  svg << "<g class=\"contact\"><title>" << XmlEscaped(*words) << "</title>\n";
  Line(svg, Along(from, bearing, chart.ship_length), Along(from, bearing, reach), chart.palette->axis, 2, "12 4 3 4");
  svg << "</g>\n";
  // The label aims at a point 60 pixels inside the edge, but no nearer the ship than half way. A
  // reach of 450 gives 390; a reach of 80 gives 40, where 20 would crowd the ship.
  const ChartPoint anchor = Along(from, bearing, std::max(reach - 60, reach / 2));
  return LabelRequest{anchor, TextWidth(*words, LABEL_FONT) + 10, LABEL_HEIGHT};
}

void DrawUnits(const Chart& chart, Svg& svg) {
  // One outline serves every ship; only the transform differs.
  const std::string outline = ShipOutline(chart.ship_length);
  // On a tiny hull the thicker stroke, drawn on both sides, would fill the inside, and a hollow
  // ship would look like a filled one.
  const double hollow_stroke = chart.ship_length < 9 ? 1.1 : 1.6;
  svg << "<g class=\"units\" stroke-linejoin=\"round\">\n";
  for (const DrawnUnit& drawn : chart.units) {
    const std::string_view colour = ToneColour(chart, drawn.tone);
    // SVG applies the rightmost transform first: the outline turns about its own origin and is
    // then moved to the ship's place. Swapped, it would swing round the corner of the picture.
    svg << "<g class=\"unit " << (drawn.player ? "player " : "computer ") << ToneClass(drawn.tone)
        << "\" transform=\"translate(" << drawn.at.x << " " << drawn.at.y << ") rotate("
        << std::round(drawn.unit->orientation) << ")\"><title>" << XmlEscaped(UnitTooltip(*drawn.unit))
        << "</title><path d=\"" << outline << "\"";
    // The players' ships filled, the computer's hollow, on either side.
    if (drawn.player) {
      svg << " fill=\"" << colour << "\" stroke=\"" << chart.palette->player_outline << "\" stroke-width=\"0.8\"";
    } else {
      svg << " fill=\"" << chart.palette->sea << "\" stroke=\"" << colour << "\" stroke-width=\"" << hollow_stroke
          << "\"";
    }
    svg << "/></g>\n";
  }
  svg << "</g>\n";
}

void DrawNorthArrowAndScale(const Chart& chart, Svg& svg) {
  const std::string_view ink = chart.palette->ink;
  const double x = NORTH_ARROW.x;
  const double y = NORTH_ARROW.y;
  svg << "<g class=\"north\"><path d=\"M" << x << " " << y << "L" << x + 9 << " " << y + 34 << "L" << x << " "
      << y + 27 << "L" << x - 9 << " " << y + 34 << "Z\" fill=\"" << ink << "\"/>\n";
  Text(svg, x, y - 6, "N", "font-size=\"16\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"" + std::string(ink) + "\"");
  svg << "</g>\n";

  // The scale bar in two halves.
  const double length = chart.scale_miles * chart.projection.pixels_per_mile;
  const double left = SCALE_BAR.x;
  const double bar = SCALE_BAR.y;
  const std::string text_attributes = "font-size=\"11\" fill=\"" + std::string(ink) + "\"";
  svg << "<g class=\"scale\">\n";
  svg << "<rect x=\"" << left << "\" y=\"" << bar << "\" width=\"" << length / 2 << "\" height=\"5\" fill=\"" << ink
      << "\"/>\n";
  svg << "<rect x=\"" << left + length / 2 << "\" y=\"" << bar << "\" width=\"" << length / 2
      << "\" height=\"5\" fill=\"" << chart.palette->sea << "\" stroke=\"" << ink << "\" stroke-width=\"1\"/>\n";
  // A frame round both halves, drawn last so that the dark half gets the same border as the light
  // one.
  svg << "<rect x=\"" << left << "\" y=\"" << bar << "\" width=\"" << length << "\" height=\"5\" fill=\"none\" stroke=\""
      << ink << "\" stroke-width=\"1\"/>\n";
  Text(svg, left, bar - 5, "0", text_attributes + " text-anchor=\"middle\"");
  Text(svg, left + length, bar - 5, SvgNumber(chart.scale_miles) + " nm", text_attributes + " text-anchor=\"middle\"");
  svg << "</g>\n";
}

void DrawLabels(const Chart& chart, Svg& svg, const Grid& grid, const std::vector<ChartBox>& courses,
                std::optional<LabelRequest> contact, const std::string& contact_words) {
  std::vector<ChartBox> obstacles = grid.label_boxes;
  obstacles.insert(obstacles.end(), courses.begin(), courses.end());
  const std::vector<ChartBox> furniture = FurnitureBoxes(chart);
  obstacles.insert(obstacles.end(), furniture.begin(), furniture.end());
  // Half the side of a square round each hull. It is sized by the hull's length, so it holds the
  // ship on any heading.
  const double half = chart.ship_length / 2 + 1;
  for (const DrawnUnit& drawn : chart.units) {
    obstacles.push_back({drawn.at.x - half, drawn.at.y - half, drawn.at.x + half, drawn.at.y + half});
  }
  // These three lists and the boxes further down share one index, so whatever is added to one must
  // be added to the others. The views borrow the labels in the chart and the caller's contact
  // words, which outlive this call.
  std::vector<LabelRequest> requests;
  std::vector<std::string_view> words;
  std::vector<std::string_view> colours;
  for (const DrawnGroup& drawn : chart.groups) {
    if (requests.size() == MOST_LABELS) break;
    const DrawnUnit& lead = chart.units[drawn.lead];
    // The 10 extra pixels are 5 on either side of the text, which is written 5 in from the box's
    // left edge.
    requests.push_back({lead.at, TextWidth(drawn.label, LABEL_FONT) + 10, LABEL_HEIGHT});
    words.push_back(drawn.label);
    colours.push_back(ToneColour(chart, lead.tone));
  }
  // Added after the limit on squadrons, so a crowded chart still asks for the contact's label.
  if (contact) {
    requests.push_back(*contact);
    words.push_back(contact_words);
    colours.push_back(chart.palette->axis);
  }
  const ChartBox bounds{CHART.left + 4, CHART.top + 4, CHART.right - 4, CHART.bottom - 4};
  const std::vector<ChartBox> boxes = PlaceLabels(requests, obstacles, bounds);
  const std::string text_attributes = "font-size=\"12\" fill=\"" + std::string(chart.palette->label_text) + "\"";
  svg << "<g class=\"labels\">\n";
  for (size_t i = 0; i < boxes.size(); ++i) {
    const ChartBox& box = boxes[i];
    const ChartPoint anchor = requests[i].anchor;
    // The point of the box closest to the anchor; for an anchor inside the box it is the anchor
    // itself, at distance 0. With the anchor at (100, 100) and a box from (110, 90) to (200, 107)
    // it is (110, 100), 10 pixels off, and a leader is drawn.
    const ChartPoint nearest{std::clamp(anchor.x, box.left, box.right), std::clamp(anchor.y, box.top, box.bottom)};
    svg << "<g class=\"label\">";
    // A leader to every label that is not right on its ship: among columns
    // a few pixels apart, a label beside the wrong one would mislead.
    if (std::hypot(nearest.x - anchor.x, nearest.y - anchor.y) > 3) {
      Line(svg, anchor, nearest, colours[i], 1);
    }
    svg << "<rect x=\"" << box.left << "\" y=\"" << box.top << "\" width=\"" << box.width() << "\" height=\""
        << box.height() << "\" rx=\"3\" fill=\"" << chart.palette->label_fill << "\" fill-opacity=\"0.88\" stroke=\""
        << colours[i] << "\" stroke-width=\"1\"/>";
    Text(svg, box.left + 5, box.top + 12.5, words[i], text_attributes);
    svg << "</g>\n";
  }
  svg << "</g>\n";
}

// --- The legend ----------------------------------------------------------------

// The text cut into lines of the legend's width, at a space where one is
// near, the last line shortened when there are more than max_lines.
std::vector<std::string> Wrapped(std::string_view text, size_t max_lines) {
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < max_lines) {
    // The last line allowed takes all the text that is left and lets Shortened cut it, so the
    // result never exceeds max_lines. Empty text gives no lines.
    if (CharacterCount(text) <= LEGEND_CHARACTERS || lines.size() + 1 == max_lines) {
      lines.push_back(Shortened(text, LEGEND_CHARACTERS));
      break;
    }
    // Cut by characters, not bytes, so that no UTF-8 sequence is split between two lines.
    std::string_view line = CharacterPrefix(text, LEGEND_CHARACTERS);
    const size_t space = line.rfind(' ');
    // Breaks at the last space only if it lies in the second half; otherwise a long word is cut at
    // full width instead of leaving a short line. The space stays with the line, so the next one
    // starts with a word. With 38 single-byte characters and the last space at index 30, the line
    // takes 31.
    if (space != std::string_view::npos && space > line.size() / 2) line = line.substr(0, space + 1);
    lines.emplace_back(line);
    text.remove_prefix(line.size());
  }
  return lines;
}

std::string SignedDegrees(double degrees) {
  // The size is rounded without its sign and a true minus is put in front by hand. A value so
  // small that it is written as "0" gets none.
  const std::string number = SvgNumber(std::round(std::fabs(degrees) * 10) / 10);
  return (degrees < 0 && number != "0" ? "\xE2\x88\x92" : "") + number + "\xC2\xB0";  // − and °
}

std::string LightWords(const Chart& chart) {
  // With both date and time given, a missing sky means that SkyAt returned none for them, so the
  // words do not blame the file for an omission.
  if (!chart.sky) return chart.model.scenario.date && chart.model.scenario.time ? "unknown" : "unknown (no date or time)";
  return std::string(DaylightWord(chart.sky->light)) + ", sun " + SignedDegrees(chart.sky->sun_elevation);
}

// Fixed, unlike the chart's colours: the panel has a pale background of its own whatever the
// light, and a night palette's ink might not show on it.
constexpr std::string_view LEGEND_INK = "#14202b";
constexpr std::string_view LEGEND_GREY = "#4a5560";
constexpr std::string_view LEGEND_PALE = "#5b6670";

struct LegendStyle {
  double size = LEGEND_FONT;
  std::string_view fill = LEGEND_INK;
  std::string_view extra = "";  // further attributes
};

constexpr LegendStyle PLAIN{};
constexpr LegendStyle BOLD{LEGEND_FONT, LEGEND_INK, "font-weight=\"bold\""};
constexpr LegendStyle GREY{LEGEND_FONT, LEGEND_GREY};
constexpr LegendStyle NOTE{11, LEGEND_PALE};
constexpr LegendStyle HEADING{14, LEGEND_INK, "font-weight=\"bold\""};
constexpr LegendStyle KICKER{12, LEGEND_PALE, "letter-spacing=\"1.5\""};

std::string Attributes(const LegendStyle& style) {
  std::string text = "font-size=\"" + SvgNumber(style.size) + "\" fill=\"" + std::string(style.fill) + "\"";
  if (!style.extra.empty()) text += " " + std::string(style.extra);
  return text;
}

// The legend's lines, written top down.
class Legend {
 public:
  // Keeps references only, so the chart and the SVG must outlive the legend.
  Legend(const Chart& chart, Svg& svg) : chart_(chart), svg_(svg) {}

  void Heading(std::string_view text) {
    y_ += 6;
    Line(text, HEADING);
    y_ += 2;
  }
  // Inside this class the name hides the free function that draws strokes. The cursor is the
  // baseline of the next line: each entry writes there and then moves it down, so entries appear
  // in the order of the calls.
  void Line(std::string_view text, const LegendStyle& style = PLAIN) {
    Text(svg_, x_, y_, text, Attributes(style));
    y_ += LEGEND_LINE;
  }
  void Field(std::string_view name, std::string_view value) {
    Text(svg_, x_, y_, std::string(name) + ":", Attributes(GREY));
    // Values line up 78 pixels in, which leaves room for fewer characters than a full line: 38 -
    // 11 = 27.
    Text(svg_, x_ + 78, y_, Shortened(value, LEGEND_CHARACTERS - 11), Attributes(PLAIN));
    y_ += LEGEND_LINE;
  }
  void Gap() { y_ += LEGEND_LINE / 2; }

  // A key entry: a sample drawn by draw(left, middle) on a patch of sea.
  template <typename Draw>
  void Key(std::string_view text, Draw draw) {
    // The cursor is a baseline, so the patch reaches from 13 pixels above it to 5 below, and the
    // sample's middle lies 4 above. The 22 pixels to the next entry leave a gap of 4 between
    // patches 18 high. The draw function must write to the same SVG, or its sample would miss the
    // patch.
    const double top = y_ - 13;
    svg_ << "<rect x=\"" << x_ << "\" y=\"" << top << "\" width=\"46\" height=\"18\" rx=\"2\" fill=\""
         << chart_.palette->sea << "\"/>\n";
    draw(x_, top + 9);
    Text(svg_, x_ + 56, y_, text, Attributes(PLAIN));
    y_ += LEGEND_LINE + 3;
  }

 private:
  const Chart& chart_;
  Svg& svg_;
  double x_ = PANEL.left + 18;
  double y_ = PANEL.top + 34;
};

void DrawLegend(const Chart& chart, Svg& svg) {
  const ScenarioModel& model = chart.model;
  const ScenarioHeader& header = model.scenario;
  svg << "<g class=\"legend\">\n<rect x=\"" << PANEL.left << "\" y=\"" << PANEL.top << "\" width=\"" << PANEL.width()
      << "\" height=\"" << PANEL.height() << "\" fill=\"#f4f2ec\"/>\n";
  Line(svg, {PANEL.left, PANEL.top}, {PANEL.left, PANEL.bottom}, "#8a8f94", 1);
  Legend legend(chart, svg);
  legend.Line(chart.options.players_view ? "PLAYERS' VIEW" : "SCENARIO MAP", KICKER);
  const std::string file_name = chart.options.file_name.empty() ? "(no file name)" : chart.options.file_name;
  for (const std::string& line : Wrapped(file_name, 3)) legend.Line(line, BOLD);
  if (!header.title.empty()) {
    for (const std::string& line : Wrapped(header.title, 2)) legend.Line(line, GREY);
  }
  legend.Gap();
  // A date or time that cannot be put into words is shown as the bare number from the file, so the
  // reader still sees what it holds.
  legend.Field("Date", header.date ? DateWords(*header.date).value_or(std::to_string(*header.date)) : "not given");
  legend.Field("Time", header.time ? ClockWords(*header.time).value_or(std::to_string(*header.time)) : "not given");
  legend.Field("Light", LightWords(chart));
  // The moon is mentioned only when it is not day.
  if (chart.sky && chart.sky->light != Daylight::Day) {
    legend.Field("Moon", std::to_string(chart.sky->moon_illuminated) + "% lit, " +
                             (chart.sky->moon_waxing ? "waxing" : "waning"));
  }
  legend.Field("Weather", header.weather.empty() ? "not given" : WeatherWords(header.weather));
  if (header.origin && !DegreesAndMinutes(*header.origin).empty()) {
    legend.Field("Origin", DegreesAndMinutes(*header.origin));
  }

  // The key: only what the chart shows, with how many ships.
  legend.Heading("Ships");
  // A fixed size, so the samples look the same however small the hulls on the chart are.
  const std::string outline = ShipOutline(14);
  for (const Tone tone : {Tone::Allies, Tone::Axis}) {
    for (const bool player : {true, false}) {
      // Counts drawn ships only, so ships without a position are missing from these figures and
      // get a line of their own below. In the players' view no other side appears here.
      const size_t ships = static_cast<size_t>(std::count_if(chart.units.begin(), chart.units.end(), [&](const DrawnUnit& drawn) {
        return drawn.tone == tone && drawn.player == player;
      }));
      if (ships == 0) continue;
      const std::string text = std::string(tone == Tone::Allies ? "Allied" : "Axis") +
                               (player ? ", players' ships: " : ", computer's ships: ") + std::to_string(ships);
      const std::string_view colour = ToneColour(chart, tone);
      legend.Key(text, [&](double left, double middle) {
        for (int i = 0; i < 2; ++i) {
          svg << "<path transform=\"translate(" << left + 15 + i * 16 << " " << middle << ") rotate(90)\" d=\""
              << outline << "\"";
          if (player) {
            svg << " fill=\"" << colour << "\" stroke=\"" << chart.palette->player_outline << "\" stroke-width=\"0.8\"/>\n";
          } else {
            svg << " fill=\"" << chart.palette->sea << "\" stroke=\"" << colour << "\" stroke-width=\"1.6\"/>\n";
          }
        }
      });
    }
  }
  if (chart.groups.size() > MOST_LABELS) {
    legend.Line("Labelled: the first " + std::to_string(MOST_LABELS) + " of " + std::to_string(chart.groups.size()) +
                    " squadrons",
                GREY);
  }
  if (chart.uncharted > 0) legend.Line("Not charted, no position: " + std::to_string(chart.uncharted), GREY);
  if (chart.options.players_view) legend.Line("Enemy: contact report only", GREY);

  legend.Heading("Orders");
  const std::string_view ink = chart.palette->ink;
  // The sample arrow is always 34 pixels long and is not to scale; only the number of minutes
  // comes from the chart.
  legend.Key("course, " + std::to_string(chart.course_minutes) + " minutes' run", [&](double left, double middle) {
    Line(svg, {left + 6, middle}, {left + 34, middle}, ink, 2);
    Arrowhead(svg, {left + 40, middle}, 90, 10, ink);
  });
  legend.Line("(short where no speed is ordered)", NOTE);
  if (!chart.options.players_view) {
    legend.Key("waypoint", [&](double left, double middle) {
      Line(svg, {left + 4, middle}, {left + 30, middle}, ink, 1.4, "7 5");
      svg << "<circle cx=\"" << left + 36 << "\" cy=\"" << middle << "\" r=\"5\" fill=\"none\" stroke=\"" << ink
          << "\" stroke-width=\"1.4\"/>\n";
    });
  } else {
    legend.Key(chart.contact ? "contact bearing" : "no contact", [&](double left, double middle) {
      Line(svg, {left + 4, middle}, {left + 42, middle}, chart.palette->axis, 2, "12 4 3 4");
    });
  }

  legend.Heading("Chart");
  // Whole degrees are written as such and everything else in minutes: 120 becomes 2 degrees, 30
  // stays 30'.
  const auto step_words = [](int minutes) {
    return minutes % 60 == 0 ? std::to_string(minutes / 60) + "\xC2\xB0" : std::to_string(minutes) + "'";
  };
  legend.Field("Grid", step_words(chart.latitude_step) + " lat, " + step_words(chart.longitude_step) + " long");
  legend.Field("Scale bar", SvgNumber(chart.scale_miles) + (chart.scale_miles == 1 ? " nautical mile" : " nautical miles"));
  legend.Line("North up; distances true at the centre.", NOTE);
  legend.Line("Hover over a ship for its name.", NOTE);
  svg << "</g>\n";
}

}  // namespace

std::string MapSvg(const ScenarioModel& model, const MapOptions& options) {
  // Filled by position, so the values must follow the order of Chart's fields; a field added or
  // moved there needs the same change here. The palette starts as null and the projection as a
  // blank, both set by the steps below.
  Chart chart{model, options, RolesOf(model), std::nullopt, nullptr, {}, SMALLEST_SHIP, {}, {}, std::nullopt, 1, 1, 1, 30, 0};
  ChooseUnitsAndGroups(&chart);
  FrameAndScale(&chart);
  JudgeTheLight(&chart);
  // Needs the units and leads chosen above, and must come before the drawing, as the waypoints'
  // tooltips and the label sizes use the text.
  for (DrawnGroup& drawn : chart.groups) drawn.label = GroupLabel(chart, drawn);
  if (options.players_view && chart.roles.lead && chart.roles.nearest_enemy) {
    // Both positions are read from the model, because the enemy ship is not among the drawn units
    // in this view. Only the range and bearing are passed on.
    const RangeAndBearing contact = RangeAndBearingBetween(model.units[*chart.roles.lead].location,
                                                           model.units[*chart.roles.nearest_enemy].location);
    if (contact.nautical_miles >= 0) chart.contact = contact;
  }

  Svg svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << WIDTH << "\" height=\"" << HEIGHT
      << "\" viewBox=\"0 0 " << WIDTH << " " << HEIGHT << "\" font-family=\"sans-serif\">\n"
      << "<title>" << XmlEscaped("Map of " + (options.file_name.empty() ? std::string("a scenario") : options.file_name))
      << "</title>\n";
  svg << "<rect class=\"sea\" x=\"" << CHART.left << "\" y=\"" << CHART.top << "\" width=\"" << CHART.width()
      << "\" height=\"" << CHART.height() << "\" fill=\"" << chart.palette->sea << "\"/>\n";
  const Grid grid = DrawGraticule(chart, svg);
  DrawWaypoints(chart, svg);
  const std::vector<ChartBox> courses = DrawCourses(chart, svg);
  std::string contact_words;
  const std::optional<LabelRequest> contact = DrawContact(chart, svg, &contact_words);
  DrawUnits(chart, svg);
  DrawNorthArrowAndScale(chart, svg);
  DrawLabels(chart, svg, grid, courses, contact, contact_words);
  DrawLegend(chart, svg);
  svg << "</svg>\n";
  // The text is a member of a local, which a plain return would copy; the move hands over the
  // whole buffer instead.
  return std::move(svg.text);
}
