#include "chart/player_card.hpp"

#include <algorithm>
#include <string_view>

#include "chart/chart_view.hpp"
#include "chart/force_labels.hpp"
#include "chart/map_chart.hpp"
#include "chart/map_legend.hpp"
#include "chart/map_palette.hpp"
#include "chart/svg_text.hpp"
#include "chart/svg_writer.hpp"
#include "chart/text_column.hpp"
#include "chart/unit_glyph.hpp"
#include "preview/briefing_words.hpp"
#include "preview/scenario_words.hpp"
#include "preview/ship_words.hpp"
#include "preview/squadron_facts.hpp"

namespace {

constexpr double MARGIN = 18;
constexpr double BAND_TOP = MARGIN;
constexpr double BAND_HEIGHT = 32;
constexpr double GAP = 10;              // between the text and the small chart
constexpr double SMALLEST_CHART = 170;  // the ship list gives way before the small chart gets lower
constexpr double LOWEST_CHART = 120;    // where even that leaves less, as long texts of a file can, none
constexpr size_t SHIP_LINES[] = {8, 5, 3, 2};  // the list of ships, shortened where the page needs it
constexpr std::string_view INK = "#14202b";
constexpr std::string_view PAPER = "#ffffff";

constexpr ColumnLook LookFrom(double top) {
  return {
      .left = MARGIN,
      .right = CARD_WIDTH - MARGIN,
      .top = top,
      .line = 15,
      .note_line = 14,
      .name_width = 66,
      .plain = {12, "mg-ink", INK, ""},
      .bold = {12, "mg-ink", INK, "font-weight=\"bold\""},
      .name = {11, "mg-grey", "#4a5560", ""},
      .grey = {12, "mg-grey", "#4a5560", ""},
      .note = {11, "mg-pale", "#56616b", ""},
      .heading = {13, "mg-ink", INK, "font-weight=\"bold\""},
  };
}

// Below the band; the battle's conditions are written from the top of
// their own block.
constexpr ColumnLook TOP = LookFrom(BAND_TOP + BAND_HEIGHT + 20);
constexpr ColumnLook FOOT = LookFrom(20);

// The squadron's force on the chart.
std::optional<uint32_t> ShownOf(const Chart& chart, const ForceFacts* facts) {
  for (uint32_t i = 0; i < chart.shown.size(); ++i) {
    if (chart.shown[i].facts == facts) return i;
  }
  return std::nullopt;
}

// "Player 3 of 4" on the squadron's colour.
void DrawBand(Svg& svg, const MapPalette& palette, int number, size_t squadrons) {
  const std::string_view colour = SquadronColour(number, palette);
  const std::string_view ink = TextOnSquadronColour(number, palette);
  svg << "<rect x=\"" << MARGIN << "\" y=\"" << BAND_TOP << "\" width=\"" << CARD_WIDTH - 2 * MARGIN
      << "\" height=\"" << BAND_HEIGHT << "\" rx=\"4\" fill=\"" << colour << "\" stroke=\"" << INK
      << "\" stroke-width=\"1\"/>\n";
  const double baseline = BAND_TOP + BAND_HEIGHT / 2 + 7;
  SvgText(svg, MARGIN + 12, baseline,
          "Player " + std::to_string(number) + " of " + std::to_string(squadrons),
          TextAttributes(20, ink, "font-weight=\"bold\""));
  SvgText(svg, CARD_WIDTH - MARGIN - 12, baseline, SquadronTag(number),
          TextAttributes(20, ink, "font-weight=\"bold\" text-anchor=\"end\""));
}

void WriteScenario(const CardOptions& options, TextColumn& column) {
  column.Lines(options.file_name.empty() ? "(no file name)" : options.file_name, TOP.bold, 2);
  if (options.code) {
    column.Field("Share code", *options.code + " \xC2\xB7 marigen --code=" + *options.code, 2);
  }
}

// The squadron class by class, its lead marked, at most lines lines of
// ships; its orders and its station from the players' lead, which sails in
// squadron P<leader> (0 for none).
void WriteSquadron(const Chart& chart, const SquadronFacts& squadron, int leader, uint32_t shown, size_t lines,
                   TextColumn& column, Svg& svg) {
  const ForceFacts& force = *squadron.force;
  std::string heading = "Your squadron: " + std::to_string(force.ships) + " ";
  if (!force.nationality.empty()) heading += NationalityWord(force.nationality) + " ";
  column.Heading(heading + (force.ships == 1 ? "ship" : "ships"));
  const std::vector<std::string_view> labels = ClassLabels(force);
  int listed = 0;
  for (size_t i = 0; i < force.classes.size() && lines > 0; ++i) {
    const ClassFacts& ship_class = force.classes[i];
    std::string words = ClassCountWords(ship_class, labels[i]) + ":";
    for (size_t k = 0; k < ship_class.units.size(); ++k) {
      words += k == 0 ? " " : ", ";
      words += ship_class.names[k].empty() ? "(no name)" : std::string(ship_class.names[k]);
      if (ship_class.units[k] == squadron.lead) words += " (lead)";
    }
    const HullKind kind = HullKindOf(ship_class.type);
    const int copies = ship_class.units.size() == 1 ? 1 : 2;
    const double before = column.y();
    column.Key(
        words, [&](double left, double middle) { KeySample(svg, chart, &chart.shown[shown], kind, left, middle, copies); },
        lines);
    lines -= std::min(lines, static_cast<size_t>((column.y() - before) / TOP.line));
    listed += static_cast<int>(ship_class.units.size());
  }
  if (listed < force.ships) column.Lines("and " + std::to_string(force.ships - listed) + " more ships", TOP.note);
  column.Field("Orders", "heading " + HeadingWords(force.heading) + ", " +
                             (force.speed ? std::to_string(*force.speed) + " knots" : "speed not ordered"));
  std::string station = "not known: no position to range from";
  if (squadron.leads_players) {
    station = "you lead the players' formation";
  } else if (squadron.station && chart.facts.lead) {
    // By its squadron: the card names no ship of another.
    const std::string from = leader ? SquadronTag(leader) + "'s lead ship" : *chart.facts.lead;
    station = RangeFromWords(squadron.station->nautical_miles, squadron.station->bearing, from, "NM");
  }
  column.Field("Station", station, 2);
}

// What the squadron's own lead ship sights.
void WriteSightings(const Chart& chart, const SquadronFacts& squadron, TextColumn& column) {
  const std::string& lead = chart.model.units[squadron.lead].name;
  column.Heading("From your lead ship");
  column.Field("Contact", squadron.contact ? ContactFromWords(*squadron.contact, lead, "NM") : "none: no enemy ship", 2);
  if (squadron.support) {
    const std::optional<uint32_t> support = ShownOf(chart, squadron.support->force);
    // Who and how many on a line, the range and bearing on the next.
    column.Field("Support", support ? ForceLabelText(chart, *support) : "Support group", 1);
    column.Lines(RangeFromWords(squadron.support->range.nautical_miles, squadron.support->range.bearing, lead, "NM"),
                 TOP.plain, 2, TOP.name_width);
  }
}

// The players' formation with this squadron in its colour, and its lines
// from its own lead.
void DrawSmallChart(const Chart& chart, const SquadronFacts& squadron, const ChartBox& box, Svg& svg) {
  ChartView view = PlayersFormationView(chart, box, squadron.force->number);
  Sightings sightings;
  sightings.from = squadron.lead;
  if (squadron.contact) sightings.contact = Sighting{std::nullopt, squadron.contact->range_nm, squadron.contact->bearing};
  if (squadron.support) {
    sightings.support =
        Sighting{squadron.support->lead, squadron.support->range.nautical_miles, squadron.support->range.bearing};
  }
  view.sightings = sightings;
  DrawView(chart, view, "", svg);
}

std::string CardSvg(const Chart& chart, const SquadronFacts& squadron, int leader, size_t squadrons,
                    const CardOptions& options) {
  const MapPalette& palette = *chart.palette;
  const int number = squadron.force->number;
  const uint32_t shown = ShownOf(chart, squadron.force).value_or(0);

  Svg foot;
  TextColumn conditions(FOOT, palette.sea, foot);
  conditions.Heading("The battle");
  WriteConditions(chart.facts, conditions, 2, 2);
  const double foot_top = CARD_HEIGHT - MARGIN - conditions.height();

  Svg top;
  double chart_top = 0;
  for (const size_t lines : SHIP_LINES) {
    top.text.clear();
    TextColumn column(TOP, palette.sea, top);
    WriteScenario(options, column);
    WriteSquadron(chart, squadron, leader, shown, lines, column, top);
    WriteSightings(chart, squadron, column);
    chart_top = column.y() - TOP.line + 8;
    if (foot_top - GAP - chart_top >= SMALLEST_CHART) break;
  }

  Svg svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 " << CARD_WIDTH << " " << CARD_HEIGHT
      << "\" class=\"marigen-card\" font-family=\"sans-serif\">\n"
      << "<title>"
      << XmlEscaped("Player " + std::to_string(number) + " of " + std::to_string(squadrons) + ": " +
                    (options.file_name.empty() ? std::string("a scenario") : options.file_name))
      << "</title>\n";
  // The page, its edge a line to cut along when printed on larger paper.
  svg << "<rect x=\"0.5\" y=\"0.5\" width=\"" << CARD_WIDTH - 1 << "\" height=\"" << CARD_HEIGHT - 1
      << "\" rx=\"6\" fill=\"" << PAPER << "\" stroke=\"#b8c0c8\" stroke-width=\"1\"/>\n";
  DrawBand(svg, palette, number, squadrons);
  svg << top.text;
  if (foot_top - GAP - chart_top >= LOWEST_CHART) {
    DrawSmallChart(chart, squadron, {MARGIN, chart_top, CARD_WIDTH - MARGIN, foot_top - GAP}, svg);
  }
  svg << "<g transform=\"translate(0 " << foot_top << ")\">\n" << foot.text << "</g>\n";
  svg << "</svg>\n";
  return std::move(svg.text);
}

}  // namespace

std::vector<std::string> PlayerCards(const ScenarioModel& model, const CardOptions& options) {
  const Chart chart = PlanChart(model, {options.file_name, true});
  const std::vector<SquadronFacts> squadrons = SquadronsOf(model, chart.facts, chart.roles, chart.forces);
  int leader = 0;
  for (const SquadronFacts& squadron : squadrons) {
    if (squadron.leads_players) leader = squadron.force->number;
  }
  std::vector<std::string> cards;
  cards.reserve(squadrons.size());
  for (const SquadronFacts& squadron : squadrons) {
    cards.push_back(CardSvg(chart, squadron, leader, squadrons.size(), options));
  }
  return cards;
}
