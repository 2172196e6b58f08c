#include "preview/battle_summary.hpp"

#include <vector>

#include "preview/briefing_facts.hpp"
#include "preview/briefing_words.hpp"
#include "preview/navigation.hpp"
#include "preview/scenario_words.hpp"
#include "preview/ship_words.hpp"
#include "text/list_words.hpp"
#include "text/utf8_text.hpp"

namespace {

// "British " for a force whose nationality is given and differs from the
// one said last, which it then becomes.
std::string Nationality(const ForceFacts& force, std::string* said) {
  if (force.nationality.empty() || force.nationality == *said) return "";
  *said = force.nationality;
  return PrintableText(NationalityWord(force.nationality)) + " ";
}

// The player squadrons as the file name counts them: "4 × 3 American
// ships", or "3 + 2 ships" where their sizes differ.
std::string PlayerShips(const std::vector<const ForceFacts*>& squadrons) {
  bool same_size = true;
  bool same_nationality = true;
  int total = 0;
  std::string sizes;
  for (const ForceFacts* squadron : squadrons) {
    same_size = same_size && squadron->ships == squadrons[0]->ships;
    same_nationality = same_nationality && squadron->nationality == squadrons[0]->nationality;
    total += squadron->ships;
    sizes += (sizes.empty() ? "" : " + ") + std::to_string(squadron->ships);
  }
  std::string text = same_size && squadrons.size() > 1
                         ? std::to_string(squadrons.size()) + " × " + std::to_string(squadrons[0]->ships)
                         : sizes;
  text += " ";
  if (same_nationality && !squadrons[0]->nationality.empty()) {
    text += PrintableText(NationalityWord(squadrons[0]->nationality)) + " ";
  }
  return text + (total == 1 ? "ship" : "ships");
}

std::string PlayersSide(const BriefingFacts& facts) {
  std::vector<const ForceFacts*> squadrons;
  std::vector<std::string> support;
  std::string said;
  for (const SideFacts& side : facts.sides) {
    if (!side.players) continue;
    for (const ForceFacts& force : side.forces) {
      if (force.kind == ForceKind::PlayerSquadron) squadrons.push_back(&force);
    }
    if (!squadrons.empty()) said = squadrons[0]->nationality;
    for (const ForceFacts& force : side.forces) {
      if (force.kind == ForceKind::SupportGroup) {
        support.push_back(std::to_string(force.ships) + " " + Nationality(force, &said) + "in support");
      }
    }
  }
  std::vector<std::string> parts;
  if (!squadrons.empty()) parts.push_back(PlayerShips(squadrons));
  parts.insert(parts.end(), support.begin(), support.end());
  return parts.empty() ? "no ships on the players' side" : ListWords(parts, "and");
}

std::string Enemy(const BriefingFacts& facts) {
  if (facts.players_view) {
    if (!facts.contact) return facts.lead ? "no enemy ship" : "";
    return "the enemy at " + MilesWords(facts.contact->range_nm) + " nm, bearing " +
           HeadingWords(facts.contact->bearing);
  }
  std::vector<std::string> parts;
  std::string said;
  for (const SideFacts& side : facts.sides) {
    if (side.players) continue;
    for (const ForceFacts& force : side.forces) {
      parts.push_back(std::to_string(force.ships) + " " + Nationality(force, &said) +
                      std::string(ForceShipsWord(force.kind, force.ships)));
    }
  }
  return parts.empty() ? "no enemy ship" : "against " + ListWords(parts, "and");
}

std::string Where(const BriefingFacts& facts) {
  if (!facts.where) return "position not given";
  if (!facts.where->sea_area.empty()) return std::string(facts.where->sea_area);
  return DegreesAndMinutes(facts.where->position);
}

std::string When(const BriefingFacts& facts) {
  std::vector<std::string> parts;
  if (facts.date) parts.push_back(DateWords(*facts.date).value_or(""));
  if (facts.time) parts.push_back(ClockWords(*facts.time).value_or(""));
  if (facts.sky) parts.emplace_back(DaylightWord(facts.sky->light));
  if (parts.empty()) return "date and time not given";
  std::string text = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) text += ", " + parts[i];
  return text;
}

}  // namespace

BattleSummary SummaryOf(const ScenarioModel& model, const BriefingOptions& options) {
  const BriefingFacts facts = FactsOf(model, options);
  BattleSummary summary;
  summary.where = Where(facts);
  summary.when = When(facts);
  summary.forces = PlayersSide(facts);
  const std::string enemy = Enemy(facts);
  if (!enemy.empty()) summary.forces += "; " + enemy;
  return summary;
}
