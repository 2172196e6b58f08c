#include "preview/roles.hpp"

#include <unordered_map>

#include "preview/navigation.hpp"

namespace {

uint64_t DivisionKey(int32_t group, int32_t division) {
  return uint64_t{static_cast<uint32_t>(group)} << 32 | static_cast<uint32_t>(division);
}

}  // namespace

int32_t SideOf(const ScenarioModel& model, const ScenarioUnit& unit) {
  if (unit.division != 0) {
    for (const ScenarioDivision& division : model.divisions) {
      if (division.group == unit.group && division.division == unit.division && division.side != 0) {
        return division.side;
      }
    }
  }
  for (const ScenarioGroup& group : model.groups) {
    if (group.number == unit.group) return group.side;
  }
  return 0;
}

std::vector<int32_t> UnitSides(const ScenarioModel& model) {
  // The first squadron of a number, and the first division of a number
  // that names a side, as SideOf finds them.
  std::unordered_map<int32_t, int32_t> squadron_sides;
  for (const ScenarioGroup& group : model.groups) squadron_sides.emplace(group.number, group.side);
  std::unordered_map<uint64_t, int32_t> division_sides;
  for (const ScenarioDivision& division : model.divisions) {
    if (division.side == 0) continue;
    division_sides.emplace(DivisionKey(division.group, division.division), division.side);
  }
  std::vector<int32_t> sides;
  sides.reserve(model.units.size());
  for (const ScenarioUnit& unit : model.units) {
    const auto division =
        unit.division != 0 ? division_sides.find(DivisionKey(unit.group, unit.division)) : division_sides.end();
    if (division != division_sides.end()) {
      sides.push_back(division->second);
      continue;
    }
    const auto squadron = squadron_sides.find(unit.group);
    sides.push_back(squadron != squadron_sides.end() ? squadron->second : 0);
  }
  return sides;
}

Roles RolesOf(const ScenarioModel& model) {
  Roles roles;
  for (size_t i = 0; i < model.units.size(); ++i) {
    if (model.units[i].human) {
      roles.lead = i;
      break;
    }
  }
  if (!roles.lead) return roles;
  const ScenarioUnit& lead = model.units[*roles.lead];
  const std::vector<int32_t> sides = UnitSides(model);
  roles.players_side = sides[*roles.lead];
  double nearest = 0;
  for (size_t i = 0; i < model.units.size(); ++i) {
    if (sides[i] == roles.players_side) continue;
    const double miles = RangeAndBearingBetween(lead.location, model.units[i].location).nautical_miles;
    // A position that gives no distance cannot be the nearest.
    if (!(miles >= 0)) continue;
    if (!roles.nearest_enemy || miles < nearest) {
      roles.nearest_enemy = i;
      nearest = miles;
    }
  }
  return roles;
}
