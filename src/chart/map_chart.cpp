#include "chart/map_chart.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "chart/graticule.hpp"
#include "chart/svg_text.hpp"
#include "preview/ship_words.hpp"
#include "text/utf8_text.hpp"

namespace {

constexpr double FRAME_MARGIN = 90;           // pixels between what is framed and the chart's edge
constexpr double MINIMUM_SPAN_MILES = 4;      // what one ship alone is framed in
constexpr double COLUMN_SPACING_MILES = 0.6;  // 0.01 degrees of latitude: a players' column
constexpr double SMALLEST_SHIP = 5;           // pixels long
constexpr double LARGEST_SHIP = 22;
constexpr double GRID_GAP = 110;                       // pixels, at least, between graticule lines
constexpr int COURSE_MINUTES[] = {30, 20, 15, 10, 5};  // a course arrow is the run in one of these
constexpr double LONGEST_COURSE = 200;                 // pixels, for the fastest squadron where the time allows
constexpr size_t LONGEST_NAME = 28;                    // characters of a squadron's name in its label

// Blue for the allies and red for the axis, by the side's alignment; a
// side that does not say is the players' colour when it is theirs.
Tone ToneOf(const std::map<int32_t, std::string_view>& alignments, int32_t side, int32_t players_side) {
  const auto found = alignments.find(side);
  if (found != alignments.end() && found->second == "AXIS") return Tone::Axis;
  if (found != alignments.end() && found->second == "ALLIES") return Tone::Allies;
  return side == players_side ? Tone::Allies : Tone::Axis;
}

// "Group7" is what the generator names a squadron that has no name.
bool PlaceholderName(std::string_view name) {
  if (name.substr(0, 5) != "Group") return name.empty();
  return std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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
    label = NationalityWord(group.nationality);
    const std::string kind = LowerCase(group.unit_type);
    if (!kind.empty()) label += (label.empty() ? "" : " ") + kind;
    label += label.empty() ? "Squadron" : " squadron";
  }
  label = Shortened(label, LONGEST_NAME);
  const size_t ships = drawn.members.size();
  if (ships > 1) label += ", " + std::to_string(ships) + " ships";
  if (group.speed) label += ", " + std::to_string(*group.speed) + " kn";
  return label;
}

// Lookups by number, so that a file of many thousand ships is charted in
// time that grows with its size, not with its square.
void ChooseUnitsAndGroups(Chart* chart) {
  const ScenarioModel& model = chart->model;
  const int32_t players_side = chart->roles.players_side;
  std::map<int32_t, std::string_view> alignments;
  for (const ScenarioSide& side : model.sides) alignments.emplace(side.number, side.alignment);
  std::map<int32_t, size_t> group_index;
  for (size_t i = 0; i < model.groups.size(); ++i) group_index.emplace(model.groups[i].number, i);
  std::set<std::pair<int32_t, int32_t>> human_divisions;
  for (const ScenarioDivision& division : model.divisions) {
    if (division.commander == "HUMAN") human_divisions.insert({division.group, division.division});
  }

  const std::vector<int32_t> sides = SidesOfUnits(model);
  std::vector<std::vector<size_t>> members(model.groups.size());
  for (size_t i = 0; i < model.units.size(); ++i) {
    const ScenarioUnit& unit = model.units[i];
    if (chart->options.players_view && sides[i] != players_side) continue;
    // A ship the file gives no place for cannot be charted; the legend
    // counts it.
    if (!std::isfinite(unit.location.longitude) || !std::isfinite(unit.location.latitude)) {
      ++chart->uncharted;
      continue;
    }
    const auto group = group_index.find(unit.group);
    // A ship is the players' when it is under human control or serves in a
    // squadron or division a human commands: a player leads his whole
    // column.
    const bool player = unit.human || human_divisions.count({unit.group, unit.division}) > 0 ||
                        (group != group_index.end() && model.groups[group->second].commander == "HUMAN");
    if (group != group_index.end()) members[group->second].push_back(chart->units.size());
    chart->units.push_back({&unit, {}, ToneOf(alignments, sides[i], players_side), player});
  }
  for (size_t g = 0; g < model.groups.size(); ++g) {
    if (members[g].empty()) continue;
    DrawnGroup drawn;
    drawn.group = &model.groups[g];
    drawn.members = std::move(members[g]);
    // The lead is the first ship a human commands, else the first written,
    // which is the flagship in the game's files.
    drawn.lead = drawn.members.front();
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
  const ChartBox inner{CHART.left + FRAME_MARGIN, CHART.top + FRAME_MARGIN, CHART.right - FRAME_MARGIN,
                       CHART.bottom - FRAME_MARGIN};
  chart->projection = FrameChart(framed, inner, MINIMUM_SPAN_MILES);
  for (DrawnUnit& drawn : chart->units) drawn.at = chart->projection.At(drawn.unit->location);

  const double pixels_per_mile = chart->projection.pixels_per_mile;
  // Ships of a players' column stand 0.01 degrees apart: a hull a little
  // shorter than that keeps them apart, within what stays visible.
  chart->ship_length = std::clamp(0.9 * COLUMN_SPACING_MILES * pixels_per_mile, SMALLEST_SHIP, LARGEST_SHIP);
  chart->latitude_step = GraticuleStepMinutes(pixels_per_mile, GRID_GAP);
  chart->longitude_step =
      GraticuleStepMinutes(pixels_per_mile * chart->projection.miles_per_degree_longitude / 60, GRID_GAP);
  constexpr double SCALES_MILES[] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
  chart->scale_miles = SCALES_MILES[0];
  for (double miles : SCALES_MILES) {
    if (miles * pixels_per_mile <= 200) chart->scale_miles = miles;
  }
  // On a small chart half an hour's run would cross it: show a shorter run.
  int fastest = 0;
  for (const DrawnGroup& drawn : chart->groups) fastest = std::max(fastest, drawn.group->speed.value_or(0));
  for (int minutes : COURSE_MINUTES) {
    chart->course_minutes = minutes;
    if (fastest * (minutes / 60.0) * pixels_per_mile <= LONGEST_COURSE) break;
  }
}

void JudgeTheLight(Chart* chart) {
  const ScenarioHeader& header = chart->model.scenario;
  Position where = chart->projection.PositionAt(chart->projection.centre_point);
  if (header.origin) {
    where = *header.origin;
  } else if (chart->roles.lead) {
    where = chart->model.units[*chart->roles.lead].location;
  }
  if (header.date && header.time) chart->sky = SkyAt(*header.date, *header.time, where);
  chart->palette = &PaletteFor(chart->sky ? chart->sky->light : Daylight::Day);
}

}  // namespace

bool Charted(const std::optional<Position>& where) {
  return where && std::isfinite(where->longitude) && std::isfinite(where->latitude);
}

std::string_view ToneColour(const Chart& chart, Tone tone) {
  return tone == Tone::Allies ? chart.palette->allies : chart.palette->axis;
}

Chart PlanChart(const ScenarioModel& model, const MapOptions& options) {
  Chart chart(model, options);
  ChooseUnitsAndGroups(&chart);
  FrameAndScale(&chart);
  JudgeTheLight(&chart);
  for (DrawnGroup& drawn : chart.groups) drawn.label = GroupLabel(chart, drawn);
  if (options.players_view && chart.roles.lead && chart.roles.nearest_enemy) {
    const RangeAndBearing contact = RangeAndBearingBetween(model.units[*chart.roles.lead].location,
                                                           model.units[*chart.roles.nearest_enemy].location);
    if (contact.nautical_miles >= 0) chart.contact = contact;
  }
  return chart;
}
