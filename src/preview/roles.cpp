#include "preview/roles.hpp"

#include "preview/navigation.hpp"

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
  roles.players_side = SideOf(model, lead);
  double nearest = 0;
  for (size_t i = 0; i < model.units.size(); ++i) {
    if (SideOf(model, model.units[i]) == roles.players_side) continue;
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
