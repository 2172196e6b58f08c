// The briefing as plain lines for a terminal: a column of labelled facts,
// then each side with its forces and their ships by class, then the contact
// and the objectives. Every string from the file is made printable first.
#include "preview/briefing.hpp"

#include <cmath>
#include <unordered_map>

#include "preview/briefing_facts.hpp"
#include "preview/navigation.hpp"
#include "preview/scenario_words.hpp"
#include "preview/ship_words.hpp"
#include "text/number_text.hpp"
#include "text/utf8_text.hpp"

namespace {

constexpr size_t LABEL_WIDTH = 12;
constexpr size_t LINE_WIDTH = 78;  // names wrap before this column
constexpr std::string_view FORCE_INDENT = "  ";
constexpr std::string_view CLASS_INDENT = "    ";
constexpr std::string_view NAMES_INDENT = "      ";

void Fact(std::string* out, std::string_view label, std::string_view text) {
  *out += label;
  out->append(LABEL_WIDTH - label.size(), ' ');
  *out += text;
  *out += '\n';
}

std::string TwoDigits(int32_t value) {
  const char digits[] = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
  return std::string(digits, 2);
}

// Reals as the writer formats them: one routine on every platform, and in
// the browser build no second copy of to_chars's tables.
std::string OneDecimal(double value) { return FormatFixed(value, 1); }

std::string Capitalised(std::string_view words) {
  std::string text(words);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string WhenText(const BriefingFacts& facts) {
  std::string date;
  if (facts.date) {
    date = std::to_string(*facts.date % 100) + " " + std::string(MonthName(*facts.date / 100 % 100)) + " " +
           std::to_string(*facts.date / 10000);
  }
  const std::string time = facts.time ? TwoDigits(*facts.time / 100) + ":" + TwoDigits(*facts.time % 100) : "";
  if (facts.date && facts.time) return date + ", " + time + " local time";
  if (facts.date) return date + ", time not given";
  if (facts.time) return std::string("date not given, ") + time + " local time";
  return "date and time not given";
}

std::string LightText(const BriefingFacts& facts) {
  if (facts.sky) {
    const Sky& sky = *facts.sky;
    return std::string(DaylightWord(sky.light)) + ", sun at " + std::to_string(std::lround(sky.sun_elevation)) +
           "°; moon " + std::to_string(sky.moon_illuminated) + "% lit, " + (sky.moon_waxing ? "waxing" : "waning");
  }
  if (!facts.date && !facts.time) return "unknown: the file gives no date or time";
  if (!facts.date) return "unknown: the file gives no date";
  if (!facts.time) return "unknown: the file gives no time";
  if (!facts.where) return "unknown: the file gives no origin and no ships";
  return "unknown: cannot be worked out for this date";
}

std::string WhereText(const BriefingFacts& facts) {
  if (!facts.where) return "unknown: the file gives no origin and no ships";
  const WhereFacts& where = *facts.where;
  std::string text;
  if (!where.sea_area.empty()) text = std::string(where.sea_area) + ", ";
  text += DegreesAndMinutes(where.position);
  if (where.source == PlaceSource::LeadShip) text += " (the lead ship; the file gives no origin)";
  if (where.source == PlaceSource::FirstShip) text += " (the first ship; the file gives no origin)";
  return text;
}

std::string ForceLine(const ForceFacts& force) {
  std::string line(FORCE_INDENT);
  line += Capitalised(ForceKindWords(force.kind));
  if (force.number != 0) {
    line += ' ';
    line += std::to_string(force.number);
  }
  line += force.players ? ": players, " : ": computer, ";
  line += force.nationality.empty() ? "nationality not given" : PrintableText(NationalityWord(force.nationality));
  line += ", ";
  line += std::to_string(force.ships);
  line += force.ships == 1 ? " ship, " : " ships, ";
  if (force.speed) {
    line += std::to_string(*force.speed);
    line += " knots";
  } else {
    line += "speed not given";
  }
  line += ", heading ";
  line += HeadingWords(force.heading);
  line += '\n';
  return line;
}

// "3 Fletcher class destroyers: USS A, USS B, USS C", the names wrapped
// onto further lines rather than past the edge of the terminal.
// label is the class label, or the whole class id where two classes of the
// force share a label (the game's MSCCargoGE and MFCCargoGE are both
// CargoGE).
void AppendClass(std::string* out, const ClassFacts& ship_class, std::string_view label) {
  const bool plural = ship_class.names.size() != 1;
  std::string line(CLASS_INDENT);
  line += std::to_string(ship_class.names.size()) + " ";
  if (!label.empty()) line += PrintableText(label) + " class ";
  line += ship_class.type.empty() ? (plural ? "ships" : "ship") : PrintableText(KindWord(ship_class.type, plural));
  line += ":";
  size_t width = CharacterCount(line);
  for (size_t i = 0; i < ship_class.names.size(); ++i) {
    const std::string name = ship_class.names[i].empty() ? "(no name)" : PrintableText(ship_class.names[i]);
    const std::string piece = name + (i + 1 < ship_class.names.size() ? "," : "");
    const size_t piece_width = CharacterCount(piece);
    if (i > 0 && width + 1 + piece_width > LINE_WIDTH) {
      *out += line + "\n";
      line = NAMES_INDENT;
      width = NAMES_INDENT.size();
    } else {
      line += ' ';
      ++width;
    }
    line += piece;
    width += piece_width;
  }
  *out += line + "\n";
}

void AppendSide(std::string* out, const SideFacts& side) {
  // "Allies (side 1, the players' side)"; a side the file does not name is
  // "Side 2" alone.
  const std::string number = std::to_string(side.number);
  const bool named = side.name != "Side " + number;
  *out += PrintableText(side.name);
  if (named || side.players) *out += " (";
  if (named) *out += "side " + number;
  if (named && side.players) *out += ", ";
  if (side.players) *out += "the players' side";
  *out += named || side.players ? ")\n" : "\n";
  if (side.forces.empty()) *out += std::string(FORCE_INDENT) + "no ships\n";
  for (const ForceFacts& force : side.forces) {
    *out += ForceLine(force);
    std::unordered_map<std::string_view, int> labels;
    for (const ClassFacts& ship_class : force.classes) ++labels[ship_class.label];
    for (const ClassFacts& ship_class : force.classes) {
      AppendClass(out, ship_class, labels[ship_class.label] > 1 ? ship_class.class_id : ship_class.label);
    }
  }
}

std::string ContactText(const BriefingFacts& facts) {
  if (!facts.lead) return "no lead ship: no ship is under the players' control";
  if (!facts.contact) return "none: no enemy ship";
  const ContactFacts& contact = *facts.contact;
  std::string text = OneDecimal(contact.range_nm) + " nm, bearing " + HeadingWords(contact.bearing) + ", from " +
                     PrintableText(*facts.lead);
  if (contact.to) text += " to " + PrintableText(*contact.to);
  return text;
}

void AppendObjectives(std::string* out, const BriefingFacts& facts) {
  if (facts.objectives.empty()) return Fact(out, "Objective", "none");
  std::string_view label = facts.objectives.size() == 1 ? "Objective" : "Objectives";
  for (const ObjectiveFacts& objective : facts.objectives) {
    Fact(out, label, PrintableText(ObjectiveWords(objective)) + (objective.primary ? " (primary)" : ""));
    label = "";
  }
}

}  // namespace

std::string BriefingText(const ScenarioModel& model, const BriefingOptions& options) {
  const BriefingFacts facts = FactsOf(model, options);
  std::string out;
  const std::string& name = !facts.file_name.empty() ? facts.file_name : facts.title;
  Fact(&out, "Scenario", name.empty() ? "(no name)" : PrintableText(name));
  if (facts.code) Fact(&out, "Share code", PrintableText(*facts.code));
  if (facts.players_view) Fact(&out, "View", "the players' view: the enemy as a contact report only");
  Fact(&out, "When", WhenText(facts));
  Fact(&out, "Light", LightText(facts));
  Fact(&out, "Weather", facts.weather.empty() ? "not given" : PrintableText(WeatherWords(facts.weather)));
  Fact(&out, "Where", WhereText(facts));
  for (const SideFacts& side : facts.sides) {
    out += '\n';
    AppendSide(&out, side);
  }
  out += '\n';
  Fact(&out, "Contact", ContactText(facts));
  AppendObjectives(&out, facts);
  return out;
}
