/*
 * Gives each unit a side, takes the first human unit as the lead, and searches the units of other
 * sides for the one closest to it. The side vector runs parallel to model.units, so one index
 * serves both, and units are passed on as indices into that list. RolesOf works out the sides once
 * and hands them to NearestOnOtherSide, which reads one entry per unit.
 */
#include "preview/roles.hpp"

#include <algorithm>
#include <utility>

#include "preview/navigation.hpp"

std::vector<int32_t> SidesOfUnits(const ScenarioModel& model) {
  // Sides by squadron and by division, sorted for lookups.
  using Key = std::pair<int32_t, int32_t>;
  std::vector<std::pair<Key, int32_t>> sides;
  sides.reserve(model.groups.size() + model.divisions.size());
  // Division 0 in a key stands for the squadron itself: squadron 3 is filed under {3, 0}, its
  // division 2 under {3, 2}.
  for (const ScenarioGroup& group : model.groups) sides.push_back({{group.number, 0}, group.side});
  for (const ScenarioDivision& division : model.divisions) {
    if (division.side != 0) sides.push_back({{division.group, division.division}, division.side});
  }
  // The first record of a key counts.
  std::stable_sort(sides.begin(), sides.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto find = [&](Key key) -> const int32_t* {
    const auto at = std::lower_bound(sides.begin(), sides.end(), key,
                                     [](const auto& entry, Key wanted) { return entry.first < wanted; });
    // lower_bound stops at the first key not below the wanted one, which may be a different key or
    // the end.
    return at != sides.end() && at->first == key ? &at->second : nullptr;
  };
  std::vector<int32_t> units;
  units.reserve(model.units.size());
  for (const ScenarioUnit& unit : model.units) {
    const int32_t* side = unit.division != 0 ? find({unit.group, unit.division}) : nullptr;
    if (side == nullptr) side = find({unit.group, 0});
    units.push_back(side != nullptr ? *side : 0);
  }
  return units;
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
  const std::vector<int32_t> sides = SidesOfUnits(model);
  roles.players_side = sides[*roles.lead];
  roles.nearest_enemy = NearestOnOtherSide(model, sides, roles.players_side, model.units[*roles.lead].location);
  return roles;
}

std::optional<size_t> NearestOnOtherSide(const ScenarioModel& model, const std::vector<int32_t>& sides, int32_t side,
                                         Position from) {
  std::optional<size_t> nearest;
  double nearest_miles = 0;
  for (size_t i = 0; i < model.units.size(); ++i) {
    // A unit of unknown side carries 0, so it counts as another side unless the given side is 0
    // too.
    if (sides[i] == side) continue;
    const double miles = RangeAndBearingBetween(from, model.units[i].location).nautical_miles;
    // A position that gives no distance cannot be the nearest.
    if (!(miles >= 0)) continue;
    // The strict comparison keeps the earlier unit when two are equally far.
    if (!nearest || miles < nearest_miles) {
      nearest = i;
      nearest_miles = miles;
    }
  }
  return nearest;
}
