#include "chart/map_legend.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/svg_text.hpp"
#include "chart/unit_glyph.hpp"
#include "preview/scenario_words.hpp"
#include "text/utf8_text.hpp"

namespace {

constexpr double LEGEND_FONT = 13;
constexpr double LEGEND_LINE = 19;
constexpr size_t LEGEND_CHARACTERS = 38;  // on one line of the legend

// The text cut into lines of the legend's width, at a space where one is
// near, the last line shortened when there are more than max_lines.
std::vector<std::string> Wrapped(std::string_view raw, size_t max_lines) {
  const std::string clean = PrintableText(raw);
  std::string_view text = clean;
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < max_lines) {
    if (CharacterCount(text) <= LEGEND_CHARACTERS || lines.size() + 1 == max_lines) {
      lines.push_back(Shortened(text, LEGEND_CHARACTERS));
      break;
    }
    std::string_view line = CharacterPrefix(text, LEGEND_CHARACTERS);
    const size_t space = line.rfind(' ');
    if (space != std::string_view::npos && space > line.size() / 2) line = line.substr(0, space + 1);
    lines.emplace_back(line);
    text.remove_prefix(line.size());
  }
  return lines;
}

std::string SignedDegrees(double degrees) {
  const std::string number = SvgNumber(std::round(std::fabs(degrees) * 10) / 10);
  return (degrees < 0 && number != "0" ? "\xE2\x88\x92" : "") + number + "\xC2\xB0";  // − and °
}

std::string LightWords(const Chart& chart) {
  if (!chart.sky)
    return chart.model.scenario.date && chart.model.scenario.time ? "unknown" : "unknown (no date or time)";
  return std::string(DaylightWord(chart.sky->light)) + ", sun " + SignedDegrees(chart.sky->sun_elevation);
}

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
  std::string text = "font-size=\"";
  text += SvgNumber(style.size);
  text += "\" fill=\"";
  text += style.fill;
  text += '"';
  if (!style.extra.empty()) {
    text += ' ';
    text += style.extra;
  }
  return text;
}

// The legend's lines, written top down.
class Legend {
 public:
  Legend(const Chart& chart, Svg& svg) : chart_(chart), svg_(svg) {}

  void Heading(std::string_view text) {
    y_ += 6;
    Line(text, HEADING);
    y_ += 2;
  }
  void Line(std::string_view text, const LegendStyle& style = PLAIN) {
    SvgText(svg_, x_, y_, text, Attributes(style));
    y_ += LEGEND_LINE;
  }
  void Field(std::string_view name, std::string_view value) {
    SvgText(svg_, x_, y_, std::string(name) + ":", Attributes(GREY));
    SvgText(svg_, x_ + 78, y_, Shortened(value, LEGEND_CHARACTERS - 11), Attributes(PLAIN));
    y_ += LEGEND_LINE;
  }
  void Gap() { y_ += LEGEND_LINE / 2; }

  // A key entry: a sample drawn by draw(left, middle) on a patch of sea.
  template <typename Draw>
  void Key(std::string_view text, Draw draw) {
    const double top = y_ - 13;
    svg_ << "<rect x=\"" << x_ << "\" y=\"" << top << "\" width=\"46\" height=\"18\" rx=\"2\" fill=\""
         << chart_.palette->sea << "\"/>\n";
    draw(x_, top + 9);
    SvgText(svg_, x_ + 56, y_, text, Attributes(PLAIN));
    y_ += LEGEND_LINE + 3;
  }

 private:
  const Chart& chart_;
  Svg& svg_;
  double x_ = PANEL.left + 18;
  double y_ = PANEL.top + 34;
};

}  // namespace

void DrawLegend(const Chart& chart, Svg& svg) {
  const ScenarioModel& model = chart.model;
  const ScenarioHeader& header = model.scenario;
  svg << "<g class=\"legend\">\n<rect x=\"" << PANEL.left << "\" y=\"" << PANEL.top << "\" width=\"" << PANEL.width()
      << "\" height=\"" << PANEL.height() << "\" fill=\"#f4f2ec\"/>\n";
  SvgLine(svg, {PANEL.left, PANEL.top}, {PANEL.left, PANEL.bottom}, "#8a8f94", 1);
  Legend legend(chart, svg);
  legend.Line(chart.options.players_view ? "PLAYERS' VIEW" : "SCENARIO MAP", KICKER);
  const std::string file_name = chart.options.file_name.empty() ? "(no file name)" : chart.options.file_name;
  for (const std::string& line : Wrapped(file_name, 3)) legend.Line(line, BOLD);
  if (!header.title.empty()) {
    for (const std::string& line : Wrapped(header.title, 2)) legend.Line(line, GREY);
  }
  legend.Gap();
  legend.Field("Date", header.date ? DateWords(*header.date).value_or(std::to_string(*header.date)) : "not given");
  legend.Field("Time", header.time ? ClockWords(*header.time).value_or(std::to_string(*header.time)) : "not given");
  legend.Field("Light", LightWords(chart));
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
  const std::string outline = ShipOutline(14);
  for (const Tone tone : {Tone::Allies, Tone::Axis}) {
    for (const bool player : {true, false}) {
      const size_t ships =
          static_cast<size_t>(std::count_if(chart.units.begin(), chart.units.end(), [&](const DrawnUnit& drawn) {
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
            svg << " fill=\"" << colour << "\" stroke=\"" << chart.palette->player_outline
                << "\" stroke-width=\"0.8\"/>\n";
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
  legend.Key("course, " + std::to_string(chart.course_minutes) + " minutes' run", [&](double left, double middle) {
    SvgLine(svg, {left + 6, middle}, {left + 34, middle}, ink, 2);
    SvgArrowhead(svg, {left + 40, middle}, 90, 10, ink);
  });
  legend.Line("(short where no speed is ordered)", NOTE);
  if (!chart.options.players_view) {
    legend.Key("waypoint", [&](double left, double middle) {
      SvgLine(svg, {left + 4, middle}, {left + 30, middle}, ink, 1.4, "7 5");
      svg << "<circle cx=\"" << left + 36 << "\" cy=\"" << middle << "\" r=\"5\" fill=\"none\" stroke=\"" << ink
          << "\" stroke-width=\"1.4\"/>\n";
    });
  } else {
    legend.Key(chart.contact ? "contact bearing" : "no contact", [&](double left, double middle) {
      SvgLine(svg, {left + 4, middle}, {left + 42, middle}, chart.palette->axis, 2, "12 4 3 4");
    });
  }

  legend.Heading("Chart");
  const auto step_words = [](int minutes) {
    return minutes % 60 == 0 ? std::to_string(minutes / 60) + "\xC2\xB0" : std::to_string(minutes) + "'";
  };
  legend.Field("Grid", step_words(chart.latitude_step) + " lat, " + step_words(chart.longitude_step) + " long");
  legend.Field("Scale bar",
               SvgNumber(chart.scale_miles) + (chart.scale_miles == 1 ? " nautical mile" : " nautical miles"));
  legend.Line("North up; distances true at the centre.", NOTE);
  legend.Line("Hover over a ship for its name.", NOTE);
  svg << "</g>\n";
}
