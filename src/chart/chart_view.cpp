#include "chart/chart_view.hpp"

#include <algorithm>
#include <cmath>

#include "chart/force_labels.hpp"
#include "chart/svg_text.hpp"
#include "chart/unit_glyph.hpp"
#include "language/message.hpp"
#include "preview/navigation.hpp"
#include "text/ascii_case.hpp"

namespace {

constexpr double TAG_PAD = 4;   // pixels either side of a tag on its patch
constexpr double TEXT_PAD = 5;  // between a label's text and its frame
constexpr double POINT = 7;     // how far the pointed end of an enemy's label reaches beyond its text

bool Muted(const ChartView& view, const ChartForce& force) {
  return view.emphasis && force.players && force.number != *view.emphasis;
}

// Where a ray from inside the box meets its edge.
ChartPoint EdgeAlong(const ChartBox& box, ChartPoint from, ChartPoint towards) {
  const double dx = towards.x - from.x;
  const double dy = towards.y - from.y;
  double t = 1e9;
  if (dx > 1e-9) t = std::min(t, (box.right - from.x) / dx);
  if (dx < -1e-9) t = std::min(t, (box.left - from.x) / dx);
  if (dy > 1e-9) t = std::min(t, (box.bottom - from.y) / dy);
  if (dy < -1e-9) t = std::min(t, (box.top - from.y) / dy);
  if (t > 1e8) t = 0;
  return {from.x + dx * t, from.y + dy * t};
}

// How far a ray from a point inside the box runs before it leaves it.
double DistanceToEdge(const ChartBox& box, ChartPoint from, double bearing_degrees) {
  const ChartPoint ahead = PointAlong(from, bearing_degrees, 1);
  const ChartPoint edge = EdgeAlong(box, from, ahead);
  return std::hypot(edge.x - from.x, edge.y - from.y);
}

// The view's lines, or the chart's from the players' lead.
Sightings SightingsOf(const Chart& chart, const ChartView& view) {
  if (view.sightings) return *view.sightings;
  return {chart.lead, chart.contact, chart.support};
}

}  // namespace

std::vector<PendingLabel> DrawSightings(const Chart& chart, const ChartView& view,
                                        const std::vector<ChartBox>& left_to_others, Svg& svg) {
  std::vector<PendingLabel> labels;
  const Sightings sightings = SightingsOf(chart, view);
  if (!sightings.from) return labels;
  const ChartPoint lead = view.projection.At(chart.model.units[*sightings.from].location);
  if (!view.box.Holds(lead)) return labels;
  // Each line in its own colour and dash, so that the two tell apart in
  // grey too: the contact in the enemy's, the support group in its own.
  struct Line {
    SightingKind kind;
    const Sighting* sighting;
    ChartPoint to;
    ChartPoint anchor;
  };
  std::vector<Line> lines;
  const auto plan = [&](SightingKind kind, const Sighting& sighting) {
    std::optional<ChartPoint> to;
    if (sighting.to) to = view.projection.At(chart.model.units[*sighting.to].location);
    ChartPoint anchor;
    if (!view.bearings_out && !(to && view.box.Holds(*to))) return;
    if (to && view.box.Holds(*to)) {
      const bool elsewhere = std::any_of(left_to_others.begin(), left_to_others.end(),
                                         [&](const ChartBox& box) { return box.Holds(lead) && box.Holds(*to); });
      if (elsewhere) return;
      anchor = {(lead.x + to->x) / 2, (lead.y + to->y) / 2};
    } else {
      const double reach = DistanceToEdge(view.box.Grown(-2), lead, sighting.bearing);
      to = PointAlong(lead, sighting.bearing, reach);
      anchor = PointAlong(lead, sighting.bearing, std::max(reach - 60, reach / 2));
    }
    if (std::hypot(to->x - lead.x, to->y - lead.y) < 1) return;
    lines.push_back({kind, &sighting, *to, anchor});
  };
  if (sightings.contact) plan(SightingKind::Contact, *sightings.contact);
  if (sightings.support) plan(SightingKind::Support, *sightings.support);
  std::vector<Segment> drawn;
  for (const Line& line : lines) drawn.push_back({lead, line.to});
  svg << "<g class=\"sightings\">\n";
  for (const Line& line : lines) {
    const Language language = chart.options.language;
    const SightingLook look = SightingLookOf(*chart.palette, language, line.kind);
    const std::string words = std::string(look.words) + " " +
                              RangeAndBearingWords(language, line.sighting->range_nm, line.sighting->bearing);
    svg << "<g class=\"sighting " << look.css << "\"><title>" << XmlEscaped(words) << "</title>";
    SvgLine(svg, lead, line.to, look.colour, look.width, look.dash);
    svg << "</g>\n";
    PendingLabel label;
    label.last = !line.sighting->to;
    label.words.rest = words;
    label.words.border = look.colour;
    label.words.font = view.label_font;
    // Beside its own line and off the other, where both run together too.
    label.request = {line.anchor, LabelWidth(label.words), LabelHeight(label.words), -1, 0, std::nullopt, drawn};
    // Other places along the line, from its far end in: a view too crowded
    // round the middle has room near an end.
    for (const double share : {0.85, 0.7, 0.5, 0.3}) {
      label.along.push_back({lead.x + (line.to.x - lead.x) * share, lead.y + (line.to.y - lead.y) * share});
    }
    labels.push_back(std::move(label));
  }
  svg << "</g>\n";
  return labels;
}

std::optional<Placement> FindSightingPlace(LabelBoard& board, const PendingLabel& sighting) {
  std::vector<ChartPoint> anchors = {sighting.request.anchor};
  anchors.insert(anchors.end(), sighting.along.begin(), sighting.along.end());
  for (const int rings : {8, 0}) {
    for (const ChartPoint at : anchors) {
      LabelRequest request = sighting.request;
      request.anchor = at;
      request.rings = rings;
      if (std::optional<Placement> spot = board.Find(request)) return spot;
    }
  }
  return std::nullopt;
}

SightingLook SightingLookOf(const MapPalette& palette, Language language, SightingKind kind) {
  if (kind == SightingKind::Contact) {
    return {Translated(language, Message("Contact")), "contact", palette.axis, "12 3 2 3", 1.6};
  }
  return {Translated(language, Message("field", "Support")), "support", palette.allies, "2 3", 2};
}

double LabelWidth(const LabelWords& words) {
  double width = 0;
  if (!words.tag.empty()) width += TextWidth(words.tag, words.font) + 2 * TAG_PAD;
  if (!words.rest.empty()) width += TextWidth(words.rest, words.font) + 2 * TEXT_PAD;
  if (words.enemy) width += 2 * POINT;
  return width;
}

double LabelHeight(const LabelWords& words) { return LABEL_HEIGHT * words.font / LABEL_FONT; }

LabelWords ForceLabel(const Chart& chart, const ChartView& view, uint32_t force, bool full) {
  const ChartForce& shown = chart.shown[force];
  const MapPalette& palette = *chart.palette;
  LabelWords words;
  const bool muted = Muted(view, shown);
  words.border = muted ? palette.muted : shown.colour;
  words.enemy = shown.enemy;
  words.font = view.label_font;
  if (shown.players) {
    words.tag = shown.tag;
    words.tag_fill = muted ? palette.muted : shown.colour;
    words.tag_ink = muted ? palette.label_text : TextOnSquadronColour(shown.number, palette);
    // The rest of "P3 · USS Assassin · 8 Fletcher" after the tag and its dot.
    if (full) {
      const std::string label = ForceLabelText(chart, force);
      words.rest = label.substr(std::min(label.size(), shown.tag.size() + LABEL_DOT.size()));
    }
  } else {
    words.rest = full ? ForceLabelText(chart, force) : shown.tag;
  }
  return words;
}

void DrawLabel(Svg& svg, const MapPalette& palette, const ChartBox& box, ChartPoint anchor, const LabelWords& words) {
  const ChartPoint end = LeaderEnd(box, anchor);
  svg << "<g class=\"label\">";
  // A leader to every label that is not right on what it names: among
  // columns a few pixels apart, a label beside the wrong one would mislead.
  if (std::hypot(end.x - anchor.x, end.y - anchor.y) > 3) SvgLine(svg, anchor, end, words.border, 1.2);
  if (words.enemy) {
    const double middle = (box.top + box.bottom) / 2;
    svg << "<path class=\"enemy-frame\" d=\"M" << box.left << " " << middle << "L" << box.left + POINT << " "
        << box.top << "L" << box.right - POINT << " " << box.top << "L" << box.right << " " << middle << "L"
        << box.right - POINT << " " << box.bottom << "L" << box.left + POINT << " " << box.bottom << "Z\" fill=\""
        << palette.label_fill << "\" stroke=\"" << words.border << "\" stroke-width=\"1.2\"/>";
  } else {
    svg << "<rect x=\"" << box.left << "\" y=\"" << box.top << "\" width=\"" << box.width() << "\" height=\""
        << box.height() << "\" rx=\"3\" fill=\"" << palette.label_fill << "\" stroke=\"" << words.border
        << "\" stroke-width=\"1.2\"/>";
  }
  double x = box.left + (words.enemy ? POINT : 0);
  const double baseline = box.top + box.height() * 0.75;
  if (!words.tag.empty()) {
    const double width = TextWidth(words.tag, words.font) + 2 * TAG_PAD;
    svg << "<rect x=\"" << x << "\" y=\"" << box.top << "\" width=\"" << width << "\" height=\"" << box.height()
        << "\" rx=\"3\" fill=\"" << words.tag_fill << "\"/>";
    SvgText(svg, x + TAG_PAD, baseline, words.tag, TextAttributes(words.font, words.tag_ink, "font-weight=\"bold\""));
    x += width;
  }
  if (!words.rest.empty())
    SvgText(svg, x + TEXT_PAD, baseline, words.rest, TextAttributes(words.font, palette.label_text));
  svg << "</g>\n";
}

HullStyle HullStyleFor(const MapPalette& palette, const ChartForce* force, bool muted, bool small) {
  if (!force) return {palette.sea, palette.ink, 1.4};
  // Without the players' rim, which would outshine the squadron picked out.
  if (muted) return {palette.muted, palette.muted, small ? 0.6 : 1, force->enemy};
  if (force->players) return {force->colour, palette.player_outline, small ? 0.6 : 1, force->enemy};
  return {palette.sea, force->colour, small ? 1.1 : 1.6, force->enemy};
}

void DrawShips(const Chart& chart, const ChartView& view, Svg& svg, std::string_view first) {
  const MapPalette& palette = *chart.palette;
  svg << "<g class=\"units\" stroke-linejoin=\"round\">\n";
  for (const ViewShip& drawn : view.ships) {
    const ChartShip& ship = chart.ships[drawn.ship];
    const ChartForce& force = chart.shown[ship.force];
    const ScenarioUnit& unit = chart.model.units[ship.unit];
    const std::string classes = std::string(first) + (force.players ? " players " : " computer ") + force.key;
    const HullStyle style = HullStyleFor(palette, &force, Muted(view, force), drawn.length < 9);
    // A squadron muted is one of many, not named ship by ship.
    const Language language = chart.options.language;
    const std::string tooltip = Muted(view, force) ? Filled(Translated(language, Message("list", "{0}, {1}")),
                                                            {force.words, HullKindWords(language, ship.kind)})
                                                   : UnitTooltip(language, unit, force.words);
    DrawHull(svg, classes, tooltip, style, ship.kind, drawn.length, unit.orientation, drawn.at);
  }
  svg << "</g>\n";
  // The lead of every force ringed, over the hulls.
  svg << "<g class=\"leads\" fill=\"none\">\n";
  for (const ViewShip& drawn : view.ships) {
    const ChartShip& ship = chart.ships[drawn.ship];
    const ChartForce& force = chart.shown[ship.force];
    if (ship.unit != force.lead || drawn.magnified) continue;
    svg << "<circle class=\"lead-mark " << force.key << "\" cx=\"" << drawn.at.x << "\" cy=\""
        << drawn.at.y << "\" r=\"" << LeadRingRadius(drawn.length) << "\" stroke=\""
        << (Muted(view, force) ? palette.muted : palette.ink) << "\" stroke-width=\"1.1\"/>\n";
  }
  svg << "</g>\n";
}

double LeadRingRadius(double hull_length) { return hull_length / 2 + 2.5; }

void DrawCourses(const Chart& chart, const ChartView& view, Svg& svg) {
  svg << "<g class=\"courses\">\n";
  for (const CourseArrow& arrow : view.courses) {
    const ChartPoint tip = PointAlong(arrow.from, arrow.bearing, arrow.length);
    const ChartPoint shaft_end = PointAlong(tip, arrow.bearing, -6);
    const ChartForce& force = chart.shown[arrow.force];
    const bool muted = Muted(view, force);
    svg << "<g class=\"course\"><title>"
        << XmlEscaped(Filled(Translated(chart.options.language, Message("{0}: course {1}")),
                             {muted ? force.tag : ForceLabelText(chart, arrow.force),
                              HeadingDigits(arrow.bearing) + "\xC2\xB0"}))
        << "</title>";
    // A rim of sea round the arrow, so that it reads where it runs near a ship.
    const std::string_view colour = muted ? chart.palette->muted : arrow.colour;
    SvgLine(svg, arrow.from, shaft_end, chart.palette->sea, 4.5);
    SvgLine(svg, arrow.from, shaft_end, colour, 2.2);
    SvgArrowhead(svg, tip, arrow.bearing, 11, colour);
    svg << "</g>\n";
  }
  svg << "</g>\n";
}

void DrawNorthArrow(const ChartView& view, const MapPalette& palette, Svg& svg) {
  if (!view.north_arrow) return;
  const ChartPoint at = NorthArrowPoint(view);
  svg << "<g class=\"north\"><path d=\"M" << at.x << " " << at.y << "L" << at.x + 9 << " " << at.y + 34 << "L" << at.x
      << " " << at.y + 27 << "L" << at.x - 9 << " " << at.y + 34 << "Z\" fill=\"" << palette.ink << "\"/>\n";
  SvgText(svg, at.x, at.y - 6, "N", TextAttributes(16, palette.ink, "font-weight=\"bold\" text-anchor=\"middle\""));
  svg << "</g>\n";
}

void DrawScaleBar(const ChartView& view, const MapPalette& palette, Svg& svg) {
  // In two halves, the first filled.
  const double length = view.scale_miles * view.projection.pixels_per_mile;
  const ChartPoint at = ScaleBarPoint(view);
  const std::string text = TextAttributes(SMALL_FONT, palette.ink, "text-anchor=\"middle\"");
  svg << "<g class=\"scale\">\n";
  svg << "<rect x=\"" << at.x << "\" y=\"" << at.y << "\" width=\"" << length / 2 << "\" height=\"5\" fill=\""
      << palette.ink << "\"/>\n";
  svg << "<rect x=\"" << at.x << "\" y=\"" << at.y << "\" width=\"" << length
      << "\" height=\"5\" fill=\"none\" stroke=\"" << palette.ink << "\" stroke-width=\"1\"/>\n";
  SvgText(svg, at.x, at.y - 5, "0", text);
  SvgText(svg, at.x + length, at.y - 5, view.scale_words, text);
  svg << "</g>\n";
}

std::vector<Obstacle> ViewObstacles(const Chart& chart, const ChartView& view) {
  std::vector<Obstacle> obstacles;
  obstacles.reserve(view.ships.size() + view.courses.size() * 8 + 2);
  for (const ViewShip& drawn : view.ships) {
    const ChartShip& ship = chart.ships[drawn.ship];
    obstacles.push_back({HullBoxOf(chart, drawn), static_cast<int>(ship.force), true});
    if (ship.unit == chart.shown[ship.force].lead && !drawn.magnified) {
      const double r = LeadRingRadius(drawn.length);
      obstacles.push_back({{drawn.at.x - r, drawn.at.y - r, drawn.at.x + r, drawn.at.y + r}, static_cast<int>(ship.force), false});
    }
  }
  for (const CourseArrow& arrow : view.courses) {
    constexpr double STEP = 6;
    for (double along = 0; along <= arrow.length + 1e-9; along += STEP) {
      const ChartPoint point = PointAlong(arrow.from, arrow.bearing, along);
      obstacles.push_back({{point.x - 4, point.y - 4, point.x + 4, point.y + 4}, static_cast<int>(arrow.force), false});
    }
  }
  for (const ChartBox& box : FurnitureBoxes(view)) obstacles.push_back({box, -1, false});
  return obstacles;
}

std::vector<std::optional<ForceEnds>> ForceAnchors(const Chart& chart, const ChartView& view) {
  std::vector<std::optional<ForceEnds>> ends(chart.shown.size());
  for (const ViewShip& drawn : view.ships) {
    const ChartShip& ship = chart.ships[drawn.ship];
    std::optional<ForceEnds>& force = ends[ship.force];
    if (!force || ship.unit == chart.shown[ship.force].lead) force = ForceEnds{drawn.at, drawn.at};
  }
  std::vector<double> farthest(chart.shown.size(), 0);
  for (const ViewShip& drawn : view.ships) {
    const uint32_t force = chart.ships[drawn.ship].force;
    ForceEnds& end = *ends[force];
    const double distance = std::hypot(drawn.at.x - end.lead.x, drawn.at.y - end.lead.y);
    if (distance > farthest[force]) {
      farthest[force] = distance;
      end.tail = drawn.at;
    }
  }
  return ends;
}

std::vector<PlacedLabel> PlaceForceLabels(const Chart& chart, const ChartView& view, LabelBoard& board,
                                          const std::vector<uint32_t>& forces, const std::vector<ForceEnds>& anchors,
                                          size_t* left_out) {
  constexpr int CLOSE = 8;  // rings of places: within about 100 pixels
  constexpr int NEAR = 12;
  std::vector<std::optional<PlacedLabel>> labels(forces.size());
  const auto request = [&](size_t i, const LabelWords& words, int rings) {
    const ForceEnds& ends = anchors[i];
    // A label that names the squadron's lead ship points at that ship; a
    // tag or a group's words may point at the column's other end too.
    const bool names_lead = chart.shown[forces[i]].players && words.rest.size() > 0;
    const bool column = !names_lead && std::hypot(ends.tail.x - ends.lead.x, ends.tail.y - ends.lead.y) > 12;
    return LabelRequest{ends.lead,    LabelWidth(words),
                        LabelHeight(words), static_cast<int>(forces[i]),
                        rings,        column ? std::optional<ChartPoint>(ends.tail) : std::nullopt};
  };
  std::vector<size_t> kept(forces.size(), SIZE_MAX);
  // Every force's tag close to its ships first, so that one long label
  // takes no squadron's only place; then each in full where it still finds
  // room near; then what found no place, in full or by tag, farther off.
  {
    std::vector<LabelRequest> requests;
    std::vector<LabelWords> words;
    for (size_t i = 0; i < forces.size(); ++i) {
      words.push_back(ForceLabel(chart, view, forces[i], false));
      requests.push_back(request(i, words.back(), CLOSE));
    }
    const std::vector<std::optional<Placement>> placements = PlaceLabels(requests, board);
    for (size_t i = 0; i < forces.size(); ++i) {
      if (!placements[i]) continue;
      labels[i] = PlacedLabel{placements[i]->box, placements[i]->anchor, words[i]};
      kept[i] = placements[i]->kept;
    }
  }
  for (size_t i = 0; i < forces.size(); ++i) {
    if (view.labels != ViewLabels::Full) break;
    const LabelWords full = ForceLabel(chart, view, forces[i], true);
    if (labels[i]) board.SetKept(kept[i], false);
    const std::optional<Placement> placement = board.Find(request(i, full, labels[i] ? NEAR : 0));
    if (placement) {
      labels[i] = PlacedLabel{placement->box, placement->anchor, full};
      kept[i] = board.Take(placement->box, placement->anchor);
    } else if (labels[i]) {
      board.SetKept(kept[i], true);
    }
  }
  for (size_t i = 0; i < forces.size(); ++i) {
    if (labels[i]) continue;
    const LabelWords tag = ForceLabel(chart, view, forces[i], false);
    const std::optional<Placement> placement = board.Find(request(i, tag, 0));
    if (!placement) continue;
    labels[i] = PlacedLabel{placement->box, placement->anchor, tag};
    board.Take(placement->box, placement->anchor);
  }
  std::vector<PlacedLabel> placed;
  for (const std::optional<PlacedLabel>& label : labels) {
    if (label) {
      placed.push_back(*label);
    } else {
      ++*left_out;
    }
  }
  return placed;
}

void DrawView(const Chart& chart, const ChartView& view, std::string_view title, Svg& svg) {
  const MapPalette& palette = *chart.palette;
  const ChartBox& box = view.box;
  svg << "<g class=\"view\">\n<rect x=\"" << box.left << "\" y=\"" << box.top << "\" width=\"" << box.width()
      << "\" height=\"" << box.height() << "\" fill=\"" << palette.sea << "\" stroke=\"" << palette.ink
      << "\" stroke-width=\"1.5\"/>\n";
  std::vector<Obstacle> obstacles = ViewObstacles(chart, view);
  const std::vector<PendingLabel> sightings = DrawSightings(chart, view, {}, svg);
  DrawShips(chart, view, svg, "inset-unit");
  DrawCourses(chart, view, svg);

  std::optional<ChartBox> title_box;
  if (!title.empty()) {
    title_box = ChartBox{box.left, box.top, box.left + TextWidth(title, 14) + 12, box.top + 22};
    if (!view.titled) obstacles.push_back({*title_box, -1, false});
  }
  const ChartBox bounds = box.Grown(-3);
  // The forces with a ship in the view, and the others as an arrow at its
  // edge towards their first ship.
  std::vector<uint32_t> forces;
  std::vector<ForceEnds> anchors;
  std::vector<uint32_t> outside;
  constexpr size_t MOST_OUTSIDE = 8;
  const std::vector<std::optional<ForceEnds>> ends = ForceAnchors(chart, view);
  const Sightings sighted = SightingsOf(chart, view);
  // The squadron a view picks out is labelled first, so that it always is.
  std::vector<uint32_t> order;
  for (uint32_t force = 0; force < chart.shown.size(); ++force) {
    const bool picked = view.emphasis && chart.shown[force].players && chart.shown[force].number == *view.emphasis;
    if (picked) order.insert(order.begin(), force);
    else order.push_back(force);
  }
  for (const uint32_t force : order) {
    if (forces.size() == MOST_LABELS) break;
    if (ends[force]) {
      forces.push_back(force);
      anchors.push_back(*ends[force]);
    } else if (view.edge_markers && outside.size() < MOST_OUTSIDE &&
               !(sighted.support && sighted.support->to == chart.shown[force].lead)) {
      // The support group has its sighting line out to the edge already.
      outside.push_back(force);
    }
  }
  LabelBoard board(bounds, obstacles);
  size_t left_out = 0;
  svg << "<g class=\"labels\">\n";
  // The squadron picked out first, so that it is always labelled: where
  // no place keeps its leader off the others' hulls, one that crosses them.
  const bool picked_first = view.emphasis && !forces.empty() && chart.shown[forces.front()].players &&
                            chart.shown[forces.front()].number == *view.emphasis;
  if (picked_first) {
    std::vector<PlacedLabel> own = PlaceForceLabels(chart, view, board, {forces.front()}, {anchors.front()}, &left_out);
    // Where the others crowd the view: clear of every hull, its leader
    // across theirs, anywhere in the view; failing that, over their muted
    // hulls, clear of its own and of the furniture only.
    for (const bool over_others : {false, true}) {
      if (!own.empty()) break;
      left_out = 0;
      std::vector<Obstacle> boxes_only;
      for (const ViewShip& drawn : view.ships) {
        if (!over_others || chart.ships[drawn.ship].force == forces.front()) {
          boxes_only.push_back({HullBoxOf(chart, drawn), -1, false});
        }
      }
      for (const ChartBox& furniture : FurnitureBoxes(view)) boxes_only.push_back({furniture, -1, false});
      LabelBoard loose(bounds, boxes_only);
      const LabelWords tag = ForceLabel(chart, view, forces.front(), false);
      const LabelRequest request{anchors.front().lead, LabelWidth(tag), LabelHeight(tag), static_cast<int>(forces.front())};
      const std::optional<Placement> spot = over_others ? loose.Find(request) : loose.FindAnywhere(request, 2);
      if (spot) {
        board.Take(spot->box, spot->anchor);
        own.push_back({spot->box, spot->anchor, tag});
      }
    }
    for (const PlacedLabel& label : own) DrawLabel(svg, palette, label.box, label.anchor, label.words);
    forces.erase(forces.begin());
    anchors.erase(anchors.begin());
  }
  // Both lines' labels next, each near its line where it can be and
  // farther off where it cannot: a player reads the figures off them.
  for (const PendingLabel& sighting : sightings) {
    if (!view.sighting_labels) break;
    const std::optional<Placement> spot = FindSightingPlace(board, sighting);
    if (!spot) continue;
    board.Take(spot->box, spot->anchor);
    DrawLabel(svg, palette, spot->box, spot->anchor, sighting.words);
  }
  for (const PlacedLabel& label : PlaceForceLabels(chart, view, board, forces, anchors, &left_out)) {
    DrawLabel(svg, palette, label.box, label.anchor, label.words);
  }
  // The forces outside, on the same board.
  const ChartPoint middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  for (const uint32_t force : outside) {
    const ChartForce& shown = chart.shown[force];
    const Position where = chart.model.units[shown.lead].location;
    const ChartPoint target = view.projection.At(where);
    const ChartPoint edge = EdgeAlong(box.Grown(-10), middle, target);
    const double bearing = BearingOf(middle, target);
    LabelWords marker = ForceLabel(chart, view, force, false);
    if (sighted.from) {
      const RangeAndBearing station = RangeAndBearingBetween(chart.model.units[*sighted.from].location, where);
      if (station.nautical_miles >= 0) {
        if (!marker.rest.empty()) marker.rest += ' ';
        marker.rest += RangeAndBearingWords(chart.options.language, station.nautical_miles, station.bearing);
      }
    }
    const ChartPoint anchor = PointAlong(edge, bearing, -12);
    svg << "<g class=\"edge-marker\">";
    SvgArrowhead(svg, edge, bearing, 11, marker.border);
    svg << "</g>\n";
    const std::optional<Placement> spot =
        board.Find({anchor, LabelWidth(marker), LabelHeight(marker), static_cast<int>(force)});
    if (spot) {
      board.Take(spot->box, spot->anchor);
      DrawLabel(svg, palette, spot->box, spot->anchor, marker);
    }
  }
  svg << "</g>\n";
  if (title_box) {
    svg << "<rect x=\"" << title_box->left << "\" y=\"" << title_box->top << "\" width=\"" << title_box->width()
        << "\" height=\"" << title_box->height() << "\" fill=\"" << palette.ink << "\"/>\n";
    SvgText(svg, title_box->left + 6, title_box->top + 16, title,
            TextAttributes(14, palette.label_fill, "font-weight=\"bold\""));
  }
  DrawNorthArrow(view, palette, svg);
  DrawScaleBar(view, palette, svg);
  svg << "</g>\n";
}
