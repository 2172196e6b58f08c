// Any bytes as a scenario file: the reader must neither misbehave nor hand
// on a model the briefing and the map cannot trust, and a refusal must name
// a reason and a line the file has.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

#include "reader/scenario_reader.hpp"

namespace {

bool InRange(const Position& p) {
  return p.longitude >= -180 && p.longitude <= 180 && p.latitude >= -90 && p.latitude <= 90;
}

// Lines end at LF; a last line without one still counts.
int LineCount(std::string_view bytes) {
  int lines = 0;
  for (const char c : bytes) lines += c == '\n';
  return lines + (!bytes.empty() && bytes.back() != '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ReadResult result = ReadScenario(bytes);
  if (!result.ok()) {
    if (result.error.line < 0 || result.error.line > LineCount(bytes)) __builtin_trap();
    return 0;
  }
  if (result.error.line != 0) __builtin_trap();
  const ScenarioModel& model = result.model;
  if (model.scenario.origin && !InRange(*model.scenario.origin)) __builtin_trap();
  for (const ScenarioObjective& objective : model.objectives) {
    if (objective.percentage && (*objective.percentage < 0 || *objective.percentage > 100)) __builtin_trap();
  }
  std::set<int32_t> groups;
  for (const ScenarioGroup& group : model.groups) {
    if (group.speed && (*group.speed < 0 || *group.speed > 100)) __builtin_trap();
    if (group.waypoint && !InRange(*group.waypoint)) __builtin_trap();
    groups.insert(group.number);
  }
  std::set<std::pair<int32_t, int32_t>> divisions;
  for (const ScenarioDivision& division : model.divisions) divisions.insert({division.group, division.division});
  for (const ScenarioUnit& unit : model.units) {
    if (!InRange(unit.location) || !(unit.orientation >= 0 && unit.orientation <= 360)) __builtin_trap();
    if (!groups.count(unit.group)) __builtin_trap();
    if (unit.division != 0 && !divisions.count({unit.group, unit.division})) __builtin_trap();
  }
  return 0;
}
