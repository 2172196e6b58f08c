#include "chart/player_card.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "chart/chart_view.hpp"
#include "chart/force_labels.hpp"
#include "chart/map_chart.hpp"
#include "chart/map_legend.hpp"
#include "chart/map_palette.hpp"
#include "chart/map_style.hpp"
#include "chart/svg_text.hpp"
#include "chart/svg_writer.hpp"
#include "chart/text_column.hpp"
#include "chart/unit_glyph.hpp"
#include "preview/briefing_words.hpp"
#include "preview/measure_words.hpp"
#include "preview/scenario_words.hpp"
#include "preview/ship_words.hpp"
#include "preview/squadron_facts.hpp"
#include "language/message.hpp"

namespace {

constexpr double MARGIN = 18;
constexpr double BAND_TOP = MARGIN;
constexpr double BAND_HEIGHT = 24;
constexpr double GAP = 8;               // between the text and the small chart
constexpr double SMALLEST_CHART = 132;  // the text gives way before the small chart gets lower
constexpr double LOWEST_CHART = 96;     // where even that leaves less, as a file's long texts can, none
constexpr std::string_view INK = "#14202b";
constexpr std::string_view PAPER = "#ffffff";

// How much of the text a card holds, from all of it down to what leaves a
// small chart beside the longest texts of a file: the lines of the ship
// list (every ship of any squadron marigen writes in the first), of each
// field, and of the objectives.
struct Fit {
  size_t ship_lines;
  size_t field_lines;
  size_t objectives;
  bool whole;  // shortens nothing marigen writes
};
constexpr Fit FITS[] = {{24, 3, 2, true}, {24, 2, 1, true}, {24, 1, 1, false}, {8, 1, 1, false}, {4, 1, 1, false}};

// No text under 12 of the card's 444 units: 9.4 pt printed on A5 within
// half-inch margins, the narrowest a browser prints with.
constexpr ColumnLook LookFrom(double top) {
  return {
      .left = MARGIN,
      .right = CARD_WIDTH - MARGIN,
      .top = top,
      .line = 13.75,
      .note_line = 13.75,
      .name_width = 78,
      .plain = {12, "mg-ink", INK, ""},
      .bold = {12, "mg-ink", INK, "font-weight=\"bold\""},
      .name = {12, "mg-grey", "#4a5560", ""},
      .grey = {12, "mg-grey", "#4a5560", ""},
      .note = {12, "mg-pale", "#56616b", ""},
      .heading = {13, "mg-ink", INK, "font-weight=\"bold\""},
      .heading_gap = 4,
  };
}

// Below the band; the battle's conditions are written from the top of
// their own block.
constexpr ColumnLook TOP = LookFrom(BAND_TOP + BAND_HEIGHT + 16);
constexpr ColumnLook FOOT = LookFrom(20);

// The squadron's force on the chart.
std::optional<uint32_t> ShownOf(const Chart& chart, const ForceFacts* facts) {
  for (uint32_t i = 0; i < chart.shown.size(); ++i) {
    if (chart.shown[i].facts == facts) return i;
  }
  return std::nullopt;
}

// The words with no-break spaces between them.
std::string UnbrokenWords(std::string_view words) {
  std::string text;
  for (const char c : words) {
    if (c == ' ') {
      text += "\xC2\xA0";
    } else {
      text += c;
    }
  }
  return text;
}

std::string PlayerWords(Language language, int number, size_t squadrons) {
  return Filled(Translated(language, Message("Player {0} of {1}")),
                {std::to_string(number), std::to_string(squadrons)});
}

// "Player 3 of 4" on the squadron's colour.
void DrawBand(Svg& svg, const MapPalette& palette, Language language, int number, size_t squadrons) {
  const std::string_view colour = SquadronColour(number, palette);
  const std::string_view ink = TextOnSquadronColour(number, palette);
  svg << "<rect x=\"" << MARGIN << "\" y=\"" << BAND_TOP << "\" width=\"" << CARD_WIDTH - 2 * MARGIN
      << "\" height=\"" << BAND_HEIGHT << "\" rx=\"4\" fill=\"" << colour << "\" stroke=\"" << INK
      << "\" stroke-width=\"1\"/>\n";
  const double baseline = BAND_TOP + BAND_HEIGHT / 2 + 6;
  SvgText(svg, MARGIN + 12, baseline, PlayerWords(language, number, squadrons),
          TextAttributes(17, ink, "font-weight=\"bold\""));
  SvgText(svg, CARD_WIDTH - MARGIN - 12, baseline, SquadronTag(number),
          TextAttributes(17, ink, "font-weight=\"bold\" text-anchor=\"end\""));
}

void WriteScenario(const CardOptions& options, TextColumn& column) {
  const Language language = options.language;
  column.Lines(options.file_name.empty() ? Translated(language, Message("(no file name)")) : options.file_name,
               TOP.bold, 2);
  if (options.code) {
    // The command as it is typed, in every language, on one line.
    column.Lines(Filled(Translated(language, Message("Share code {0} \xC2\xB7 {1}")),
                        {*options.code, UnbrokenWords("marigen --code=" + *options.code)}),
                 TOP.plain, 2);
  }
}

// "Your squadron: 8 American destroyers".
std::string SquadronHeading(Language language, const ForceFacts& force) {
  const bool one_type = !force.classes.empty() &&
                        std::all_of(force.classes.begin(), force.classes.end(), [&](const ClassFacts& ship_class) {
                          return ship_class.type == force.classes.front().type;
                        });
  const auto ships = static_cast<uint64_t>(force.ships);
  // Of ships of several kinds, or of none named, "ships".
  const std::string kind = KindWord(language, one_type ? std::string_view(force.classes.front().type) : "", ships);
  const std::string count = std::to_string(force.ships);
  if (force.nationality.empty()) return Filled(Translated(language, Message("Your squadron: {0} {1}")), {count, kind});
  return Filled(Translated(language, Message("Your squadron: {0} {1} {2}")),
                {count, ShipsNationalityWord(language, force.nationality, ships), kind});
}

// The squadron class by class, every ship by its name, its lead marked, in
// at most lines lines; its course, speed and station in the players'
// formation, from the players' lead, which sails in squadron P<leader> (0
// for none).
void WriteSquadron(const Chart& chart, const SquadronFacts& squadron, int leader, uint32_t shown, const Fit& fit,
                   TextColumn& column, Svg& svg) {
  const ForceFacts& force = *squadron.force;
  const Language language = chart.options.language;
  column.Heading(SquadronHeading(language, force));
  const std::vector<std::string_view> labels = ClassLabels(force);
  size_t lines = fit.ship_lines;
  int listed = 0;
  for (size_t i = 0; i < force.classes.size() && lines > 0; ++i) {
    const ClassFacts& ship_class = force.classes[i];
    std::string names;
    for (size_t k = 0; k < ship_class.units.size(); ++k) {
      // A name stays on one line: "USS Venom" alone would read as another ship.
      std::string name = ship_class.names[k].empty() ? std::string(Translated(language, Message("(no name)")))
                                                     : UnbrokenWords(ship_class.names[k]);
      if (ship_class.units[k] == squadron.lead) name = Filled(Translated(language, Message("{0} (lead)")), {name});
      names = k == 0 ? name : Filled(Translated(language, Message("list", "{0}, {1}")), {names, name});
    }
    const std::string words = Filled(Translated(language, Message("list", "{0}: {1}")),
                                     {ClassCountWords(language, ship_class, labels[i]), names});
    const HullKind kind = HullKindOf(ship_class.type);
    const int copies = ship_class.units.size() == 1 ? 1 : 2;
    const double before = column.y();
    column.Key(
        words, [&](double left, double middle) { KeySample(svg, chart, &chart.shown[shown], kind, left, middle, copies); },
        lines);
    lines -= std::min(lines, static_cast<size_t>((column.y() - before) / TOP.line));
    listed += static_cast<int>(ship_class.units.size());
  }
  if (listed < force.ships) {
    const auto more = static_cast<uint64_t>(force.ships - listed);
    column.Lines(Filled(Translated(language, Message("and {0} more ships"), more), {std::to_string(more)}), TOP.note);
  }
  column.Field(FieldWords(language, FieldName::Course), CourseWords(language, force, MeasurePlace::Chart),
               fit.field_lines);
  column.Field(FieldWords(language, FieldName::Station),
               StationWords(language, squadron, leader, chart.facts.lead, MeasurePlace::Chart, true), fit.field_lines);
}

// What the squadron's own lead ship sights, each from it by name, and the
// run to the contact.
void WriteSightings(const Chart& chart, const SquadronFacts& squadron, const Fit& fit, TextColumn& column) {
  const Language language = chart.options.language;
  const std::string& lead = chart.model.units[squadron.lead].name;
  if (!squadron.contact) {
    column.Field(FieldWords(language, FieldName::Contact), NoEnemyWords(language), fit.field_lines);
  } else {
    column.Field(FieldWords(language, FieldName::Contact),
                 ContactFromWords(language, *squadron.contact, lead, MeasurePlace::Chart), fit.field_lines);
    column.Field(FieldWords(language, FieldName::Run),
                 RunWords(language, squadron.contact->range_nm, MeasurePlace::Chart), fit.field_lines);
  }
  if (squadron.support) {
    // Who and how many; its range and bearing key its line on the small chart.
    const std::optional<uint32_t> support = ShownOf(chart, squadron.support->force);
    const std::string words =
        support ? ForceLabelText(chart, *support) : std::string(ForceKindName(language, ForceKind::SupportGroup));
    column.Field(FieldWords(language, FieldName::Support), words, fit.field_lines);
  }
}

// The players' formation round this squadron, in its colour, and its lines
// from its own lead, keyed below it: each line's sample in its colour and
// dash, then its range and bearing, so that both always show and neither
// label sits on the other line, however the lines fall.
struct SightingKey {
  SightingKind kind;
  std::string words;  // its range and bearing
  double x = 0;
  int row = 0;
  bool split = false;  // its name on one row, its figures on the next
};

struct SmallChart {
  ChartView view;
  std::vector<SightingKey> keys;
  int key_rows = 0;  // below the view
  double own_hull = 0;  // the shortest of his hulls, pixels
};

constexpr double KEY_SAMPLE = 24;
constexpr double KEY_ROW = 17;

// The chart in the box, its keys in rows from the box's foot up, across the
// given width (the box's own, or the card's beside a column of text).
SmallChart PlanSmallChart(const Chart& chart, const SquadronFacts& squadron, const ChartBox& box, double keys_left,
                          double keys_right) {
  SmallChart planned;
  const Language language = chart.options.language;
  Sightings sightings;
  sightings.from = squadron.lead;
  if (squadron.contact) {
    sightings.contact = Sighting{std::nullopt, squadron.contact->range_nm, squadron.contact->bearing};
    planned.keys.push_back(
        {SightingKind::Contact, RangeAndBearingWords(language, squadron.contact->range_nm, squadron.contact->bearing)});
  }
  if (squadron.support) {
    sightings.support =
        Sighting{squadron.support->lead, squadron.support->range.nautical_miles, squadron.support->range.bearing};
    planned.keys.push_back({SightingKind::Support, RangeAndBearingWords(language, squadron.support->range.nautical_miles,
                                                                        squadron.support->range.bearing)});
  }
  // The keys in rows, as many to a row as its width holds; one too wide for
  // a row of its own gives its figures a second one.
  double x = keys_left;
  int rows = planned.keys.empty() ? 0 : 1;
  for (SightingKey& key : planned.keys) {
    const std::string_view name = SightingLookOf(*chart.palette, language, key.kind).words;
    const std::string words = std::string(name) + " " + key.words;
    key.split = KEY_SAMPLE + 6 + TextWidth(words, TOP.plain.size) > keys_right - keys_left;
    const double width =
        KEY_SAMPLE + 6 + TextWidth(key.split ? key.words : words, TOP.plain.size) + 10;
    if (x > keys_left && (x + width > keys_right || key.split)) {
      x = keys_left;
      ++rows;
    }
    key.x = x;
    key.row = rows - 1;
    x += width;
    if (key.split) {
      ++rows;
      x = keys_right;  // the next key on a row of its own
    }
  }
  planned.key_rows = rows;
  ChartBox view_box = box;
  view_box.bottom -= rows * KEY_ROW;
  planned.view = SquadronView(chart, view_box, squadron.force->number);
  planned.view.sightings = sightings;
  planned.own_hull = INFINITY;
  for (const ViewShip& ship : planned.view.ships) {
    const ChartForce& force = chart.shown[chart.ships[ship.ship].force];
    if (force.players && force.number == squadron.force->number) {
      planned.own_hull = std::min(planned.own_hull, ship.length);
    }
  }
  if (!std::isfinite(planned.own_hull)) planned.own_hull = 0;
  return planned;
}

void DrawSmallChart(const Chart& chart, const SmallChart& planned, Svg& svg) {
  DrawView(chart, planned.view, "", svg);
  svg << "<g class=\"sighting-key\">\n";
  for (const SightingKey& key : planned.keys) {
    const SightingLook look = SightingLookOf(*chart.palette, chart.options.language, key.kind);
    const double baseline = planned.view.box.bottom + (key.row + 1) * KEY_ROW - 4;  // under the view
    SvgLine(svg, {key.x + 2, baseline - 4}, {key.x + KEY_SAMPLE, baseline - 4}, look.colour, look.width, look.dash);
    const std::string attributes = TextAttributes(TOP.plain.size, INK);
    if (key.split) {
      SvgText(svg, key.x + KEY_SAMPLE + 6, baseline, look.words, attributes);
      SvgText(svg, key.x + KEY_SAMPLE + 6, baseline + KEY_ROW, key.words, attributes);
    } else {
      SvgText(svg, key.x + KEY_SAMPLE + 6, baseline, std::string(look.words) + " " + key.words, attributes);
    }
  }
  svg << "</g>\n";
}

// The card's text for one fit: the top block and the battle's conditions at
// the foot, and the room they leave the small chart between them.
struct CardText {
  Svg top;
  Svg foot;
  double chart_top = 0;
  double foot_top = 0;
  double room() const { return foot_top - GAP - chart_top; }
};

// A language whose words run longer takes more lines in the fits that
// shorten nothing; those that shorten hold English's, to leave the chart
// room however long the texts.
double Allowance(const Chart& chart, const Fit& fit) { return fit.whole ? LineAllowance(chart.options.language) : 1; }

CardText WriteText(const Chart& chart, const SquadronFacts& squadron, int leader, uint32_t shown,
                   const CardOptions& options, const Fit& fit) {
  CardText text;
  TextColumn conditions(FOOT, chart.palette->sea, Allowance(chart, fit), text.foot);
  conditions.Heading(Translated(chart.options.language, Message("The battle")));
  WriteConditions(chart.facts, conditions, fit.field_lines, fit.objectives);
  text.foot_top = CARD_HEIGHT - MARGIN - conditions.height();
  TextColumn column(TOP, chart.palette->sea, Allowance(chart, fit), text.top);
  WriteScenario(options, column);
  WriteSquadron(chart, squadron, leader, shown, fit, column, text.top);
  WriteSightings(chart, squadron, fit, column);
  text.chart_top = column.y() - TOP.line + 8;
  return text;
}

// Where a formation stands taller than the strip above the foot draws it,
// as near the pole, where a degree of longitude shrinks, the battle's
// conditions go into a narrower column at the left (a name too long for
// its place above its value) and the small chart takes the height beside
// it down to the foot of the card.
constexpr double BESIDE_TEXT = 240;  // the column's width
constexpr double OWN_HULL = 9;  // pixels of his shortest hull, enough to show his colour

struct CardLayout {
  CardText text;
  std::optional<SmallChart> small;
  std::string foot;  // the battle's conditions where they stand
};

// The layout of one fit: the strip where it draws his hulls long enough,
// else the column beside a taller chart where that draws them longer.
CardLayout LayOutCard(const Chart& chart, const SquadronFacts& squadron, int leader, uint32_t shown,
                      const CardOptions& options, const Fit& fit) {
  CardLayout layout;
  layout.text = WriteText(chart, squadron, leader, shown, options, fit);
  const CardText& text = layout.text;
  if (text.room() >= LOWEST_CHART) {
    layout.small =
        PlanSmallChart(chart, squadron, {MARGIN, text.chart_top, CARD_WIDTH - MARGIN, text.foot_top - GAP}, MARGIN,
                       CARD_WIDTH - MARGIN);
  }
  layout.foot = "<g transform=\"translate(0 " + SvgNumber(text.foot_top) + ")\">\n" + text.foot.text + "</g>\n";
  if (layout.small && text.room() >= SMALLEST_CHART && layout.small->own_hull >= OWN_HULL) return layout;
  ColumnLook narrow = LookFrom(text.chart_top + 12);
  narrow.right = MARGIN + BESIDE_TEXT;
  narrow.name_width = 66;
  Svg beside;
  TextColumn conditions(narrow, chart.palette->sea, Allowance(chart, fit), beside);
  conditions.Heading(Translated(chart.options.language, Message("The battle")));
  WriteConditions(chart.facts, conditions, 5, fit.objectives);
  // The keys in a row across the foot of the card, under the column too.
  SmallChart tall = PlanSmallChart(chart, squadron,
                                   {MARGIN + BESIDE_TEXT + GAP, text.chart_top, CARD_WIDTH - MARGIN, CARD_HEIGHT - MARGIN},
                                   MARGIN, CARD_WIDTH - MARGIN);
  if (conditions.y() - narrow.line + 12 > tall.view.box.bottom) return layout;
  if (!layout.small || tall.own_hull > layout.small->own_hull) {
    layout.small = std::move(tall);
    layout.foot = std::move(beside.text);
  }
  return layout;
}

bool Enough(const CardLayout& layout) {
  return layout.small && layout.small->own_hull >= OWN_HULL &&
         layout.small->view.box.height() + KEY_ROW * 2 >= SMALLEST_CHART;
}

std::string CardSvg(const Chart& chart, const SquadronFacts& squadron, int leader, size_t squadrons,
                    const CardOptions& options) {
  const MapPalette& palette = *chart.palette;
  const int number = squadron.force->number;
  const uint32_t shown = ShownOf(chart, squadron.force).value_or(0);

  // The first fit that leaves a small chart big enough; else, of the fits
  // that shorten nothing, the one whose chart draws his hulls longest: only
  // where none leaves a chart at all, one that shortens text.
  std::vector<CardLayout> layouts;
  for (const Fit& fit : FITS) {
    layouts.push_back(LayOutCard(chart, squadron, leader, shown, options, fit));
    if (Enough(layouts.back())) break;
  }
  const auto hull = [](const CardLayout& layout) { return layout.small ? layout.small->own_hull : -1.0; };
  const auto whole_end = layouts.begin() + std::min<ptrdiff_t>(layouts.size(), std::count_if(std::begin(FITS), std::end(FITS), [](const Fit& fit) { return fit.whole; }));
  auto chosen = std::find_if(layouts.begin(), whole_end, Enough);
  if (chosen == whole_end) {
    const auto longest = std::max_element(layouts.begin(), whole_end,
                                          [&](const CardLayout& a, const CardLayout& b) { return hull(a) < hull(b); });
    chosen = longest != whole_end && hull(*longest) > 0 ? longest : layouts.end();
  }
  if (chosen == layouts.end()) chosen = std::find_if(layouts.begin(), layouts.end(), Enough);
  if (chosen == layouts.end()) {
    chosen = std::max_element(layouts.begin(), layouts.end(),
                              [&](const CardLayout& a, const CardLayout& b) { return hull(a) < hull(b); });
  }
  const CardText& text = chosen->text;
  const std::optional<SmallChart>& small = chosen->small;
  const std::string& foot = chosen->foot;

  Svg svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 " << CARD_WIDTH << " " << CARD_HEIGHT
      << "\" class=\"marigen-card\" font-family=\"sans-serif\">\n"
      << "<title>"
      << XmlEscaped(Filled(Translated(options.language, Message("list", "{0}: {1}")),
                           {PlayerWords(options.language, number, squadrons),
                            options.file_name.empty() ? std::string(Translated(options.language, Message("a scenario")))
                                                      : options.file_name}))
      << "</title>\n"
      // The same rule as the map's, which the web page admits by its text.
      << "<style>" << MAP_STYLE << "</style>\n";
  // The page, its edge a line to cut along when printed on larger paper.
  svg << "<rect x=\"0.5\" y=\"0.5\" width=\"" << CARD_WIDTH - 1 << "\" height=\"" << CARD_HEIGHT - 1
      << "\" rx=\"6\" fill=\"" << PAPER << "\" stroke=\"#b8c0c8\" stroke-width=\"1\"/>\n";
  DrawBand(svg, palette, options.language, number, squadrons);
  svg << text.top.text;
  if (small) DrawSmallChart(chart, *small, svg);
  svg << foot;
  svg << "</svg>\n";
  return std::move(svg.text);
}

}  // namespace

std::vector<std::string> PlayerCards(const ScenarioModel& model, const CardOptions& options) {
  const Chart chart = PlanChart(model, {options.file_name, true, options.language});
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
