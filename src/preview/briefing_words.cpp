#include "preview/briefing_words.hpp"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "preview/navigation.hpp"
#include "preview/scenario_words.hpp"
#include "preview/ship_words.hpp"
#include "text/number_text.hpp"
#include "text/utf8_text.hpp"

// Reals as the writer formats them: one routine on every platform, and in
// the browser build no second copy of to_chars's tables.
std::string MilesWords(double nautical_miles) { return FormatFixed(nautical_miles, 1); }

std::string WhenWords(const BriefingFacts& facts) {
  const std::optional<std::string> date = facts.date ? DateWords(*facts.date) : std::nullopt;
  const std::optional<std::string> time = facts.time ? ClockWords(*facts.time) : std::nullopt;
  if (date && time) return *date + ", " + *time + " local time";
  if (date) return *date + ", time not given";
  if (time) return "date not given, " + *time + " local time";
  return "date and time not given";
}

std::string LightWords(const BriefingFacts& facts) {
  if (facts.sky) {
    const Sky& sky = *facts.sky;
    return std::string(DaylightWord(sky.light)) + ", sun at " + std::to_string(std::lround(sky.sun_elevation)) +
           "\xC2\xB0; moon " + std::to_string(sky.moon_illuminated) + "% lit, " +
           (sky.moon_waxing ? "waxing" : "waning");
  }
  if (!facts.date && !facts.time) return "unknown: the file gives no date or time";
  if (!facts.date) return "unknown: the file gives no date";
  if (!facts.time) return "unknown: the file gives no time";
  if (!facts.where) return "unknown: the file gives no origin and no ships";
  return "unknown: cannot be worked out for this date";
}

std::string WhereWords(const BriefingFacts& facts) {
  if (!facts.where) return "unknown: the file gives no origin and no ships";
  const WhereFacts& where = *facts.where;
  std::string text;
  if (!where.sea_area.empty()) text = std::string(where.sea_area) + ", ";
  text += DegreesAndMinutes(where.position);
  if (where.source == PlaceSource::LeadShip) text += " (the lead ship; the file gives no origin)";
  if (where.source == PlaceSource::FirstShip) text += " (the first ship; the file gives no origin)";
  return text;
}

std::string ContactWords(const BriefingFacts& facts, std::string_view miles) {
  if (!facts.lead) return "no lead ship: no ship is under the players' control";
  if (!facts.contact) return "none: no enemy ship";
  return ContactFromWords(*facts.contact, *facts.lead, miles);
}

std::string RangeFromWords(double nautical_miles, int32_t bearing, std::string_view from, std::string_view miles) {
  return MilesWords(nautical_miles) + " " + std::string(miles) + ", bearing " + HeadingWords(bearing) + ", from " + PrintableText(from);
}

std::string ContactFromWords(const ContactFacts& contact, std::string_view from, std::string_view miles) {
  std::string text = RangeFromWords(contact.range_nm, contact.bearing, from, miles);
  if (contact.to) text += " to " + PrintableText(*contact.to);
  return text;
}

std::vector<std::string_view> ClassLabels(const ForceFacts& force) {
  std::unordered_map<std::string_view, int> uses;
  for (const ClassFacts& ship_class : force.classes) ++uses[ship_class.label];
  std::vector<std::string_view> labels;
  labels.reserve(force.classes.size());
  for (const ClassFacts& ship_class : force.classes) {
    labels.push_back(uses[ship_class.label] > 1 ? ship_class.class_id : ship_class.label);
  }
  return labels;
}

std::string ClassCountWords(const ClassFacts& ship_class, std::string_view label) {
  const bool plural = ship_class.names.size() != 1;
  std::string words = std::to_string(ship_class.names.size()) + " ";
  if (!label.empty()) words += PrintableText(label) + " class ";
  words += ship_class.type.empty() ? (plural ? "ships" : "ship") : PrintableText(KindWord(ship_class.type, plural));
  return words;
}

std::string WeatherLine(const BriefingFacts& facts) {
  return facts.weather.empty() ? "not given" : PrintableText(WeatherWords(facts.weather));
}

std::vector<std::pair<std::string_view, std::string>> ObjectiveFields(const BriefingFacts& facts) {
  if (facts.objectives.empty()) return {{"Objective", "none"}};
  std::vector<std::pair<std::string_view, std::string>> fields;
  for (const ObjectiveFacts& objective : facts.objectives) {
    fields.emplace_back(fields.empty() ? (facts.objectives.size() == 1 ? "Objective" : "Objectives") : "",
                        PrintableText(ObjectiveWords(objective)) + (objective.primary ? " (primary)" : ""));
  }
  return fields;
}
