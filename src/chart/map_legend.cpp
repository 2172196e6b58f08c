#include "chart/map_legend.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/chart_view.hpp"
#include "chart/force_labels.hpp"
#include "chart/svg_text.hpp"
#include "chart/unit_glyph.hpp"
#include "preview/briefing_words.hpp"
#include "preview/scenario_words.hpp"
#include "text/utf8_text.hpp"

namespace {

constexpr double COLUMN_WIDTH = 300;  // as drawn beside the chart
constexpr double LEFT = 18;
constexpr double RIGHT = COLUMN_WIDTH - 14;
constexpr double FONT = 13;
constexpr double NOTE_FONT = 12;
constexpr double LINE = 18;
constexpr double NOTE_LINE = 16;
constexpr double NAME_WIDTH = 76;  // a field's name, before its value
constexpr double SAMPLE_WIDTH = 40;
constexpr size_t MOST_FORCES = 14;  // listed one by one; past that counted

struct Style {
  double size;
  std::string_view css;  // the colour's class, which a dark scheme turns light
  std::string_view fill;
  std::string_view extra;
};

constexpr Style PLAIN{FONT, "mg-ink", "#14202b", ""};
constexpr Style BOLD{FONT, "mg-ink", "#14202b", "font-weight=\"bold\""};
constexpr Style NAME{NOTE_FONT, "mg-grey", "#4a5560", ""};
constexpr Style GREY{FONT, "mg-grey", "#4a5560", ""};
constexpr Style NOTE{NOTE_FONT, "mg-pale", "#56616b", ""};
constexpr Style HEADING{14, "mg-ink", "#14202b", "font-weight=\"bold\""};
constexpr Style KICKER{NOTE_FONT, "mg-pale", "#56616b", "letter-spacing=\"1.5\""};

std::string Attributes(const Style& style) {
  std::string text = "class=\"";
  text += style.css;
  text += "\" ";
  text += TextAttributes(style.size, style.fill, style.extra);
  return text;
}

// The text cut into lines no wider than the width at the font size, at a
// space where one is near; the last of at most max_lines shortened.
std::vector<std::string> Wrapped(std::string_view raw, double width, double size, size_t max_lines) {
  const size_t characters = std::max<size_t>(4, static_cast<size_t>(width / (size * CHARACTER_WIDTH)));
  const std::string clean = PrintableText(raw);
  std::string_view text = clean;
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < max_lines) {
    if (CharacterCount(text) <= characters || lines.size() + 1 == max_lines) {
      lines.push_back(Shortened(text, characters));
      break;
    }
    std::string_view line = CharacterPrefix(text, characters);
    const size_t space = line.rfind(' ');
    if (space != std::string_view::npos && space > line.size() / 2) line = line.substr(0, space + 1);
    text.remove_prefix(line.size());
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines.emplace_back(line);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return lines;
}

// One column of the legend, written top down in its own coordinates.
class Column {
 public:
  Column(const Chart& chart, Svg& svg) : chart_(chart), svg_(svg) {}

  double height() const { return y_ - LINE + 12; }

  void Lines(std::string_view text, const Style& style, size_t max_lines = 1, double indent = 0) {
    const double line = style.size < FONT ? NOTE_LINE : LINE;
    for (const std::string& piece : Wrapped(text, RIGHT - LEFT - indent, style.size, max_lines)) {
      SvgText(svg_, LEFT + indent, y_, piece, Attributes(style));
      y_ += line;
    }
  }
  void Heading(std::string_view text) {
    y_ += 8;
    svg_ << "<line class=\"mg-rule\" x1=\"" << LEFT << "\" y1=\"" << y_ - 18 << "\" x2=\"" << RIGHT << "\" y2=\""
         << y_ - 18 << "\" stroke=\"#d5d2c8\" stroke-width=\"1\"/>\n";
    Lines(text, HEADING);
    y_ += 2;
  }
  void Field(std::string_view name, std::string_view value, size_t max_lines = 3) {
    SvgText(svg_, LEFT, y_, name, Attributes(NAME));
    for (const std::string& piece : Wrapped(value, RIGHT - LEFT - NAME_WIDTH, FONT, max_lines)) {
      SvgText(svg_, LEFT + NAME_WIDTH, y_, piece, Attributes(PLAIN));
      y_ += LINE;
    }
  }
  void Gap(double by = LINE / 2) { y_ += by; }

  // A key entry: a sample drawn by draw(left, middle) on a patch of sea,
  // then its words.
  template <typename Draw>
  void Key(std::string_view text, Draw draw, size_t max_lines = 2) {
    const double top = y_ - 13;
    svg_ << "<rect x=\"" << LEFT << "\" y=\"" << top << "\" width=\"" << SAMPLE_WIDTH
         << "\" height=\"18\" rx=\"2\" fill=\"" << chart_.palette->sea << "\"/>\n";
    draw(LEFT, top + 9);
    Lines(text, PLAIN, max_lines, SAMPLE_WIDTH + 8);
    y_ += 3;
  }

  // Two entries side by side, for short words.
  template <typename DrawFirst, typename DrawSecond>
  void Pair(std::string_view first, DrawFirst draw_first, std::string_view second, DrawSecond draw_second) {
    const double top = y_ - 13;
    constexpr double HALF = (RIGHT - LEFT) / 2;
    for (int i = 0; i < (second.empty() ? 1 : 2); ++i) {
      svg_ << "<rect x=\"" << LEFT + i * HALF << "\" y=\"" << top << "\" width=\"" << SAMPLE_WIDTH
           << "\" height=\"18\" rx=\"2\" fill=\"" << chart_.palette->sea << "\"/>\n";
      if (i == 0) {
        draw_first(LEFT, top + 9);
      } else {
        draw_second(LEFT + HALF, top + 9);
      }
      const std::vector<std::string> words = Wrapped(i == 0 ? first : second, HALF - SAMPLE_WIDTH - 12, FONT, 1);
      if (!words.empty()) SvgText(svg_, LEFT + i * HALF + SAMPLE_WIDTH + 8, y_, words.front(), Attributes(PLAIN));
    }
    y_ += LINE + 3;
  }

  // A player squadron's entry: its tag on its colour, then its words.
  template <typename Draw>
  void Squadron(const LabelWords& words, Draw draw, size_t max_lines) {
    const double top = y_ - 13;
    svg_ << "<rect x=\"" << LEFT << "\" y=\"" << top << "\" width=\"" << SAMPLE_WIDTH
         << "\" height=\"18\" rx=\"2\" fill=\"" << chart_.palette->sea << "\"/>\n";
    draw(LEFT, top + 9);
    const double tag_left = LEFT + SAMPLE_WIDTH + 8;
    const double tag_width = TextWidth(words.tag, FONT) + 8;
    // Outlined, as a white or yellow patch would not show on the panel.
    svg_ << "<rect x=\"" << tag_left << "\" y=\"" << top << "\" width=\"" << tag_width
         << "\" height=\"18\" rx=\"3\" fill=\"" << words.tag_fill << "\" stroke=\"#14202b\" stroke-width=\"0.8\"/>\n";
    SvgText(svg_, tag_left + 4, y_, words.tag,
            "font-size=\"13\" font-weight=\"bold\" fill=\"" + std::string(words.tag_ink) + "\"");
    const double indent = SAMPLE_WIDTH + 8 + tag_width + 6;
    Lines(words.rest, PLAIN, max_lines, indent);
    y_ += 3;
  }

 private:
  const Chart& chart_;
  Svg& svg_;
  double y_ = 30;
};

// A hull lying east on a patch of the legend, as the chart draws it.
void Sample(Svg& svg, const Chart& chart, const ChartForce* force, HullKind kind, double left, double middle,
            int copies = 2) {
  const MapPalette& palette = *chart.palette;
  HullStyle style;
  if (!force) {
    style = {palette.sea, palette.ink, 1.4};
  } else if (force->players) {
    style = {force->colour, palette.player_outline, 1};
  } else {
    style = {palette.sea, force->colour, 1.6};
  }
  const double length = 16 * HullProportion(kind);
  for (int i = 0; i < copies; ++i) {
    const double x = copies == 1 ? left + SAMPLE_WIDTH / 2 : left + 12 + i * 20;
    svg << "<path transform=\"translate(" << x << " " << middle << ") rotate(90)\" d=\"" << HullOutline(kind, length)
        << "\" fill=\"" << style.fill << "\" stroke=\"" << style.stroke << "\" stroke-width=\"" << style.stroke_width
        << "\"/>\n";
  }
}

// "the file's title" is news only where it says more than the file name
// and marigen's own "(koop) " and seed words.
bool TitleSaysMore(std::string_view title, std::string_view file_name) {
  if (title.empty()) return false;
  std::string_view stem = file_name;
  if (stem.size() > 4 && stem.substr(stem.size() - 4) == ".sdf") stem.remove_suffix(4);
  if (title == file_name || title == stem) return false;
  std::string_view rest = title;
  if (rest.substr(0, 7) == "(koop) ") rest.remove_prefix(7);
  return !std::all_of(rest.begin(), rest.end(), [](char c) { return (c >= '0' && c <= '9') || c == '_' || c == '-'; });
}

HullKind KindOfForce(const Chart& chart, const ChartForce& force) {
  return HullKindOf(chart.model.units[force.lead].type_abbreviation);
}

void WriteScenario(const Chart& chart, Column& column) {
  const BriefingFacts& facts = chart.facts;
  column.Lines(chart.options.players_view ? "PLAYERS' VIEW" : "SCENARIO MAP", KICKER);
  column.Lines(facts.file_name.empty() ? "(no file name)" : facts.file_name, BOLD, 3);
  if (TitleSaysMore(facts.title, facts.file_name)) column.Lines(facts.title, GREY, 2);
  column.Gap(6);
  column.Field("Where", WhereWords(facts));
  column.Field("When", WhenWords(facts));
  column.Field("Light", LightWords(facts));
  column.Field("Weather", facts.weather.empty() ? "not given" : WeatherWords(facts.weather));
  if (facts.objectives.empty()) column.Field("Objective", "none");
  for (size_t i = 0; i < facts.objectives.size() && i < 3; ++i) {
    column.Field(i == 0 ? (facts.objectives.size() == 1 ? "Objective" : "Objectives") : "",
                 ObjectiveLine(facts.objectives[i]), 2);
  }
  column.Field("Contact", ContactWords(facts, "NM"), 4);
  if (chart.support && facts.lead) {
    column.Field("Support",
                 MilesWords(chart.support->range_nm) + " NM, bearing " + HeadingWords(chart.support->bearing) +
                     ", from " + *facts.lead,
                 3);
  }
  if (chart.options.players_view) column.Lines("Enemy: the contact report only.", NOTE);
}

// How much of the key a legend that would not fit the chart's height
// leaves out: first the notes on how to read the chart, then the second
// line of a force's words.
enum class Fit { Whole, WithoutNotes, Compact };

void WriteKey(const Chart& chart, const ChartOmissions& omissions, Fit fit, Column& column, Svg& svg) {
  const bool notes = fit == Fit::Whole;
  const bool compact = fit == Fit::Compact;
  const MapPalette& palette = *chart.palette;
  column.Heading("Forces");
  size_t listed = 0;
  for (uint32_t index = 0; index < chart.shown.size() && listed < MOST_FORCES; ++index) {
    const ChartForce& force = chart.shown[index];
    ++listed;
    const std::string label = ForceLabelText(chart, index);
    const HullKind kind = KindOfForce(chart, force);
    const auto sample = [&](double left, double middle) { Sample(svg, chart, &force, kind, left, middle); };
    if (force.players) {
      LabelWords words;
      words.tag = force.tag;
      words.tag_fill = force.colour;
      words.tag_ink = TextOnSquadronColour(force.number, palette);
      words.rest = label.substr(std::min(label.size(), force.tag.size() + 4));
      column.Squadron(words, sample, compact ? 1 : 2);
    } else {
      column.Key(label, sample, compact ? 1 : 2);
    }
  }
  if (chart.shown.size() > listed) {
    column.Lines("and " + std::to_string(chart.shown.size() - listed) + " more forces", NOTE);
  }
  if (chart.shown.empty()) column.Lines("no ships", GREY);

  column.Heading("Ships");
  std::vector<HullKind> kinds;
  for (const HullKind kind : HULL_KINDS) {
    if (std::any_of(chart.ships.begin(), chart.ships.end(), [&](const ChartShip& ship) { return ship.kind == kind; })) {
      kinds.push_back(kind);
    }
  }
  for (size_t i = 0; i < kinds.size(); i += 2) {
    column.Pair(
        HullKindWords(kinds[i]),
        [&](double left, double middle) { Sample(svg, chart, nullptr, kinds[i], left, middle, 1); },
        i + 1 < kinds.size() ? HullKindWords(kinds[i + 1]) : "",
        [&](double left, double middle) {
          if (i + 1 < kinds.size()) Sample(svg, chart, nullptr, kinds[i + 1], left, middle, 1);
        });
  }
  if (notes) column.Lines("The players' ships filled, the computer's hollow.", NOTE, 2);
  if (chart.not_drawn > 0) {
    column.Lines(
        "Not drawn: " + std::to_string(chart.not_drawn) + " ships past the first " + std::to_string(MOST_SHIPS), NOTE,
        2);
  }
  if (chart.uncharted > 0) column.Lines("Not charted, no position: " + std::to_string(chart.uncharted), NOTE);
  if (omissions.labels > 0) {
    column.Lines("Labels left out for room: " + std::to_string(omissions.labels), NOTE);
  }
  if (chart.view.courses_left_out > 0) {
    column.Lines("Course arrows left out: " + std::to_string(chart.view.courses_left_out), NOTE);
  }

  column.Heading("Chart");
  const std::string_view ink = palette.ink;
  column.Key("course, " + std::to_string(chart.course_minutes) + " minutes' run", [&](double left, double middle) {
    SvgLine(svg, {left + 6, middle}, {left + 30, middle}, ink, 2);
    SvgArrowhead(svg, {left + 38, middle}, 90, 10, ink);
  });
  if (!chart.options.players_view) {
    column.Key("waypoint", [&](double left, double middle) {
      SvgLine(svg, {left + 4, middle}, {left + 28, middle}, ink, 1.4, "7 5");
      svg << "<circle cx=\"" << left + 35 << "\" cy=\"" << middle << "\" r=\"5\" fill=\"none\" stroke=\"" << ink
          << "\" stroke-width=\"1.4\"/>\n";
    });
  }
  if (chart.lead) {
    column.Key(chart.options.players_view ? "range, bearing from the lead; the contact a bearing"
                                          : "range, bearing from the lead",
               [&](double left, double middle) {
                 SvgLine(svg, {left + 4, middle}, {left + 36, middle}, ink, 1.4, "12 3 2 3");
               });
  }
  if (!chart.insets.empty()) {
    std::string letters;
    for (const Inset& inset : chart.insets) letters += (letters.empty() ? "" : ", ") + std::string(1, inset.letter);
    column.Lines((chart.insets.size() == 1 ? "Inset " : "Insets ") + letters + ": magnified, framed on the chart",
                 PLAIN, 2);
  }
  const auto step_words = [](int minutes) {
    return minutes % 60 == 0 ? std::to_string(minutes / 60) + "\xC2\xB0" : std::to_string(minutes) + "'";
  };
  const std::string grid = "rid " + step_words(chart.latitude_step) + " lat, " + step_words(chart.longitude_step) +
                           " long; scale bar " + SvgNumber(chart.view.scale_miles) + " NM";
  column.Lines(chart.rings > 0 ? "Rings " + SvgNumber(chart.ring_miles) + " NM round the lead; g" + grid : "G" + grid,
               PLAIN, 3);
  if (notes) {
    column.Lines(
        "Arrows without a speed show the way only. North up; distances true at the centre. Hover over "
        "a ship for its name.",
        NOTE, 3);
  }
}

}  // namespace

LegendLayout DrawLegend(const Chart& chart, const ChartOmissions& omissions, Svg& svg) {
  LegendLayout layout;
  svg << "<rect class=\"mg-panel\" x=\"" << PANEL.left << "\" y=\"" << PANEL.top << "\" width=\"" << PANEL.width()
      << "\" height=\"" << PANEL.height() << "\" fill=\"#f4f2ec\"/>\n";
  Svg scenario;
  Column first(chart, scenario);
  WriteScenario(chart, first);
  layout.scenario_height = first.height();
  svg << "<g class=\"legend mg-legend-a\" transform=\"translate(" << PANEL.left << " " << PANEL.top << ")\">\n"
      << scenario.text << "</g>\n";
  Svg key;
  for (const Fit fit : {Fit::Whole, Fit::WithoutNotes, Fit::Compact}) {
    key.text.clear();
    Column second(chart, key);
    WriteKey(chart, omissions, fit, second, key);
    layout.key_height = second.height();
    if (layout.scenario_height + layout.key_height <= PANEL.height()) break;
  }
  svg << "<g class=\"legend mg-legend-b\" transform=\"translate(" << PANEL.left << " "
      << PANEL.top + layout.scenario_height << ")\">\n"
      << key.text << "</g>\n";
  return layout;
}
