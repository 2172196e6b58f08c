// The briefing as plain lines for a terminal: a column of labelled facts,
// then each side with its forces and their ships by class, then the contact
// and the objectives. Every string from the file is made printable first.
#include "preview/briefing.hpp"

#include "preview/briefing_facts.hpp"
#include "preview/briefing_words.hpp"
#include "preview/scenario_words.hpp"
#include "preview/ship_words.hpp"
#include "text/ascii_case.hpp"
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
void AppendClass(std::string* out, const ClassFacts& ship_class, std::string_view label) {
  std::string line(CLASS_INDENT);
  line += ClassCountWords(ship_class, label);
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
    const std::vector<std::string_view> labels = ClassLabels(force);
    for (size_t i = 0; i < force.classes.size(); ++i) AppendClass(out, force.classes[i], labels[i]);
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
  Fact(&out, "When", WhenWords(facts));
  Fact(&out, "Light", LightWords(facts));
  Fact(&out, "Weather", WeatherLine(facts));
  Fact(&out, "Where", WhereWords(facts));
  for (const SideFacts& side : facts.sides) {
    out += '\n';
    AppendSide(&out, side);
  }
  out += '\n';
  Fact(&out, "Contact", ContactWords(facts));
  for (const auto& [label, line] : ObjectiveFields(facts)) Fact(&out, label, line);
  return out;
}
