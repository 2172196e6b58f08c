#include "chart/map.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_projection.hpp"
#include "chart/graticule.hpp"
#include "chart/label_placement.hpp"
#include "chart/map_chart.hpp"
#include "chart/map_legend.hpp"
#include "chart/svg_text.hpp"
#include "chart/svg_writer.hpp"
#include "chart/unit_glyph.hpp"
#include "text/utf8_text.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double COURSE_WITHOUT_SPEED = 40;  // pixels, when the orders give no speed
constexpr double SHORTEST_COURSE = 16;
constexpr double LABEL_FONT = 12;
constexpr double LABEL_HEIGHT = 17;
constexpr double CHARACTER_WIDTH = 0.6;  // of the font size, a wide guess for sans-serif

std::string_view ToneClass(Tone tone) { return tone == Tone::Allies ? "allies" : "axis"; }

double TextWidth(std::string_view text, double font_size) {
  return static_cast<double>(CharacterCount(PrintableText(text))) * font_size * CHARACTER_WIDTH;
}

// How far a ray from a point inside the chart runs before it leaves it.
double DistanceToEdge(ChartPoint from, double bearing_degrees) {
  const double radians = bearing_degrees * PI / 180;
  const double dx = std::sin(radians);
  const double dy = -std::cos(radians);
  double distance = 1e9;
  if (dx > 1e-9) distance = std::min(distance, (CHART.right - from.x) / dx);
  if (dx < -1e-9) distance = std::min(distance, (CHART.left - from.x) / dx);
  if (dy > 1e-9) distance = std::min(distance, (CHART.bottom - from.y) / dy);
  if (dy < -1e-9) distance = std::min(distance, (CHART.top - from.y) / dy);
  return std::max(distance, 0.0);
}

// One decimal below ten, whole numbers above: "4.5", "52".
std::string Miles(double miles) {
  if (!(miles >= 0 && miles < 1e6)) return "?";
  return miles < 10 ? SvgNumber(std::round(miles * 10) / 10) : std::to_string(std::lround(miles));
}

// Where the north arrow and the scale bar stand: top right and bottom left.
constexpr ChartPoint NORTH_ARROW{CHART.right - 40, CHART.top + 34};
constexpr ChartPoint SCALE_BAR{CHART.left + 24, CHART.bottom - 48};

std::vector<ChartBox> FurnitureBoxes(const Chart& chart) {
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
  const auto latitude_at = [&](double y) {
    return projection.centre.latitude + (projection.centre_point.y - y) / pixels_per_mile / 60;
  };
  const auto longitude_at = [&](double x) {
    return projection.centre.longitude +
           (x - projection.centre_point.x) / pixels_per_mile / projection.miles_per_degree_longitude;
  };
  const auto first_line = [](double degrees, int step) {
    return static_cast<long>(std::ceil(degrees * 60 / step)) * step;
  };
  constexpr int MOST_LINES = 60;
  const std::string attributes = "font-size=\"11\" fill=\"" + std::string(palette.grid_text) + "\"";
  const std::vector<ChartBox> furniture = FurnitureBoxes(chart);
  Grid grid;
  svg << "<g class=\"graticule\">\n";
  const long south = first_line(std::max(latitude_at(CHART.bottom), -90.0), chart.latitude_step);
  for (long minutes = south, lines = 0;
       minutes <= latitude_at(CHART.top) * 60 && minutes <= 90 * 60 && lines < MOST_LINES;
       minutes += chart.latitude_step, ++lines) {
    const double y = projection.At({projection.centre.longitude, minutes / 60.0}).y;
    SvgLine(svg, {CHART.left, y}, {CHART.right, y}, palette.grid, 1);
    const std::string label = LatitudeLabel(minutes);
    const ChartBox box{CHART.left, y - 17, CHART.left + 10 + TextWidth(label, 11), y};
    if (!GridLabelFits(box, furniture) || box.bottom > CHART.bottom - 20) continue;  // clear of the meridians' labels
    SvgText(svg, CHART.left + 5, y - 4, label, attributes);
    grid.label_boxes.push_back(box);
  }
  const long west = first_line(longitude_at(CHART.left), chart.longitude_step);
  for (long minutes = west, lines = 0; minutes <= longitude_at(CHART.right) * 60 && lines < MOST_LINES;
       minutes += chart.longitude_step, ++lines) {
    const double x = projection.centre_point.x + (minutes / 60.0 - projection.centre.longitude) *
                                                     projection.miles_per_degree_longitude * pixels_per_mile;
    SvgLine(svg, {x, CHART.top}, {x, CHART.bottom}, palette.grid, 1);
    const std::string label = LongitudeLabel(minutes);
    const ChartBox box{x, CHART.bottom - 19, x + 8 + TextWidth(label, 11), CHART.bottom};
    if (!GridLabelFits(box, furniture)) continue;
    SvgText(svg, x + 4, CHART.bottom - 6, label, attributes);
    grid.label_boxes.push_back(box);
  }
  svg << "</g>\n";
  return grid;
}

void DrawWaypoints(const Chart& chart, Svg& svg) {
  if (chart.options.players_view) return;
  svg << "<g class=\"waypoints\" fill=\"none\">\n";
  for (const DrawnGroup& drawn : chart.groups) {
    if (!Charted(drawn.group->waypoint)) continue;
    const DrawnUnit& lead = chart.units[drawn.lead];
    const std::string_view colour = ToneColour(chart, lead.tone);
    const ChartPoint to = chart.projection.At(*drawn.group->waypoint);
    svg << "<g class=\"waypoint\"><title>"
        << XmlEscaped(drawn.label + ": waypoint " + DegreesAndMinutes(*drawn.group->waypoint)) << "</title>\n";
    SvgLine(svg, lead.at, to, colour, 1.4, "7 5");
    // Wider than a ship: a waypoint on a ship, as the enemy's on the
    // players' start, still shows round it.
    svg << "<circle cx=\"" << to.x << "\" cy=\"" << to.y << "\" r=\"" << std::max(6.0, 0.65 * chart.ship_length)
        << "\" stroke=\"" << colour << "\" stroke-width=\"1.6\"/>\n";
    SvgLine(svg, {to.x - 4, to.y - 4}, {to.x + 4, to.y + 4}, colour, 1.6);
    SvgLine(svg, {to.x - 4, to.y + 4}, {to.x + 4, to.y - 4}, colour, 1.6);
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
    const double length =
        drawn.group->speed
            ? std::max(*drawn.group->speed * (chart.course_minutes / 60.0) * chart.projection.pixels_per_mile,
                       SHORTEST_COURSE)
            : COURSE_WITHOUT_SPEED;
    const ChartPoint from = PointAlong(lead.at, bearing, chart.ship_length / 2 + 2);
    // Side by side means written one after the other: the last few arrows
    // are all that need comparing.
    constexpr size_t NEIGHBOURS = 8;
    const auto recent = drawn_arrows.end() - static_cast<std::ptrdiff_t>(std::min(drawn_arrows.size(), NEIGHBOURS));
    const bool shared = std::any_of(recent, drawn_arrows.end(), [&](const Arrow& arrow) {
      return std::fabs(arrow.bearing - bearing) < 1 && std::fabs(arrow.length - length) < 1 &&
             std::hypot(arrow.from.x - from.x, arrow.from.y - from.y) < 4 * chart.ship_length;
    });
    if (shared) continue;
    drawn_arrows.push_back({from, bearing, length});
    const ChartPoint tip = PointAlong(from, bearing, length);
    svg << "<g class=\"course\">";
    SvgLine(svg, from, PointAlong(tip, bearing, -4), colour, 2);
    SvgArrowhead(svg, tip, bearing, 10, colour);
    svg << "</g>\n";
  }
  svg << "</g>\n";
  constexpr double STEP = 6;
  std::vector<ChartBox> boxes;
  for (const Arrow& arrow : drawn_arrows) {
    for (double along = 0; along <= arrow.length; along += STEP) {
      const ChartPoint point = PointAlong(arrow.from, arrow.bearing, along);
      boxes.push_back({point.x - STEP / 2, point.y - STEP / 2, point.x + STEP / 2, point.y + STEP / 2});
    }
  }
  return boxes;
}

// The players' view shows the enemy only as a bearing from the lead ship,
// drawn out to the chart's edge so that it tells no position.
std::optional<LabelRequest> DrawContact(const Chart& chart, Svg& svg, std::string* words) {
  if (!chart.contact || !chart.roles.lead) return std::nullopt;
  const ChartPoint from = chart.projection.At(chart.model.units[*chart.roles.lead].location);
  const double bearing = chart.contact->bearing;
  const double reach = DistanceToEdge(from, bearing);
  *words = "Contact bearing " + HeadingDigits(bearing) + "\xC2\xB0, " + Miles(chart.contact->nautical_miles) + " nm";
  svg << "<g class=\"contact\"><title>" << XmlEscaped(*words) << "</title>\n";
  SvgLine(svg, PointAlong(from, bearing, chart.ship_length), PointAlong(from, bearing, reach), chart.palette->axis, 2,
          "12 4 3 4");
  svg << "</g>\n";
  const ChartPoint anchor = PointAlong(from, bearing, std::max(reach - 60, reach / 2));
  return LabelRequest{anchor, TextWidth(*words, LABEL_FONT) + 10, LABEL_HEIGHT};
}

void DrawUnits(const Chart& chart, Svg& svg) {
  const std::string outline = ShipOutline(chart.ship_length);
  const double hollow_stroke = chart.ship_length < 9 ? 1.1 : 1.6;
  svg << "<g class=\"units\" stroke-linejoin=\"round\">\n";
  for (const DrawnUnit& drawn : chart.units) {
    const std::string_view colour = ToneColour(chart, drawn.tone);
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
  svg << "<g class=\"north\"><path d=\"M" << x << " " << y << "L" << x + 9 << " " << y + 34 << "L" << x << " " << y + 27
      << "L" << x - 9 << " " << y + 34 << "Z\" fill=\"" << ink << "\"/>\n";
  SvgText(svg, x, y - 6, "N",
          "font-size=\"16\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"" + std::string(ink) + "\"");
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
  svg << "<rect x=\"" << left << "\" y=\"" << bar << "\" width=\"" << length
      << "\" height=\"5\" fill=\"none\" stroke=\"" << ink << "\" stroke-width=\"1\"/>\n";
  SvgText(svg, left, bar - 5, "0", text_attributes + " text-anchor=\"middle\"");
  SvgText(svg, left + length, bar - 5, SvgNumber(chart.scale_miles) + " nm",
          text_attributes + " text-anchor=\"middle\"");
  svg << "</g>\n";
}

void DrawLabels(const Chart& chart, Svg& svg, const Grid& grid, const std::vector<ChartBox>& courses,
                std::optional<LabelRequest> contact, const std::string& contact_words) {
  std::vector<ChartBox> obstacles = grid.label_boxes;
  obstacles.insert(obstacles.end(), courses.begin(), courses.end());
  const std::vector<ChartBox> furniture = FurnitureBoxes(chart);
  obstacles.insert(obstacles.end(), furniture.begin(), furniture.end());
  const double half = chart.ship_length / 2 + 1;
  for (const DrawnUnit& drawn : chart.units) {
    obstacles.push_back({drawn.at.x - half, drawn.at.y - half, drawn.at.x + half, drawn.at.y + half});
  }
  std::vector<LabelRequest> requests;
  std::vector<std::string_view> words;
  std::vector<std::string_view> colours;
  for (const DrawnGroup& drawn : chart.groups) {
    if (requests.size() == MOST_LABELS) break;
    const DrawnUnit& lead = chart.units[drawn.lead];
    requests.push_back({lead.at, TextWidth(drawn.label, LABEL_FONT) + 10, LABEL_HEIGHT});
    words.push_back(drawn.label);
    colours.push_back(ToneColour(chart, lead.tone));
  }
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
    const ChartPoint nearest{std::clamp(anchor.x, box.left, box.right), std::clamp(anchor.y, box.top, box.bottom)};
    svg << "<g class=\"label\">";
    // A leader to every label that is not right on its ship: among columns
    // a few pixels apart, a label beside the wrong one would mislead.
    if (std::hypot(nearest.x - anchor.x, nearest.y - anchor.y) > 3) {
      SvgLine(svg, anchor, nearest, colours[i], 1);
    }
    svg << "<rect x=\"" << box.left << "\" y=\"" << box.top << "\" width=\"" << box.width() << "\" height=\""
        << box.height() << "\" rx=\"3\" fill=\"" << chart.palette->label_fill << "\" fill-opacity=\"0.88\" stroke=\""
        << colours[i] << "\" stroke-width=\"1\"/>";
    SvgText(svg, box.left + 5, box.top + 12.5, words[i], text_attributes);
    svg << "</g>\n";
  }
  svg << "</g>\n";
}

}  // namespace

std::string MapSvg(const ScenarioModel& model, const MapOptions& options) {
  const Chart chart = PlanChart(model, options);

  Svg svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << MAP_WIDTH << "\" height=\""
      << MAP_HEIGHT << "\" viewBox=\"0 0 " << MAP_WIDTH << " " << MAP_HEIGHT << "\" font-family=\"sans-serif\">\n"
      << "<title>"
      << XmlEscaped("Map of " + (options.file_name.empty() ? std::string("a scenario") : options.file_name))
      << "</title>\n"
      // Opened on its own in a window narrower than the chart, the map
      // shrinks to the window instead of showing only its corner; as an
      // image or inside a page it keeps its size, and the page's own rules.
      // The web page's policy admits this rule by its text
      // (web/inline_page.cmake).
      << "<style>svg:root { max-width: 100%; height: auto; }</style>\n";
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
  return std::move(svg.text);
}
