// A scenario model as text, one record to a line, so that a test compares a
// whole model at once and a failure shows which record differs. Reals are
// written in their shortest exact form: "-3.735018" is that double and no
// other.
#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "scenario_types.hpp"

namespace model_text {

inline std::string Real(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

inline std::string Place(const std::optional<Position>& position) {
  return position ? Real(position->longitude) + "," + Real(position->latitude) : "-";
}

inline std::string Number(const std::optional<int32_t>& value) { return value ? std::to_string(*value) : "-"; }

inline std::string Of(const ScenarioModel& model) {
  std::string out;
  const ScenarioHeader& s = model.scenario;
  out += "scenario date=" + Number(s.date) + " time=" + Number(s.time) + " weather=" + s.weather +
         " origin=" + Place(s.origin) + " title=" + s.title + "\n";
  for (const ScenarioObjective& o : model.objectives) {
    out += "objective " + std::to_string(o.number) + " " + o.objective + " percentage=" + Number(o.percentage) +
           (o.primary ? " primary" : "") + "\n";
  }
  for (const ScenarioSide& side : model.sides) {
    out += "side " + std::to_string(side.number) + " " + side.alignment + " name=" + side.name +
           " doctrine=" + side.doctrine + "\n";
  }
  for (const ScenarioGroup& g : model.groups) {
    out += "group " + std::to_string(g.number) + " side=" + std::to_string(g.side) + " commander=" + g.commander +
           " type=" + g.unit_type + " name=" + g.name + " nationality=" + g.nationality +
           " speed=" + Number(g.speed) + " waypoint=" + Place(g.waypoint) + "\n";
  }
  for (const ScenarioDivision& d : model.divisions) {
    out += "division " + std::to_string(d.group) + "." + std::to_string(d.division) +
           " side=" + std::to_string(d.side) + " commander=" + d.commander + " type=" + d.unit_type +
           " name=" + d.name + "\n";
  }
  for (const ScenarioUnit& u : model.units) {
    out += "unit " + std::to_string(u.number) + " group=" + std::to_string(u.group) + "." +
           std::to_string(u.division) + " " + u.type_abbreviation + " class=" + u.class_id + " name=" + u.name +
           (u.human ? " human" : "") + " at=" + Place(u.location) + " heading=" + Real(u.orientation) + "\n";
  }
  return out;
}

}  // namespace model_text
