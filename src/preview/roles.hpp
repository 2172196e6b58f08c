// Who is who in a scenario, whoever wrote the file: the players' lead ship,
// their side, and the enemy ship nearest to the lead.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "scenario_types.hpp"

// Every unit's side, in the order of model.units: its division's Side, else
// its squadron's; 0 when neither says.
std::vector<int32_t> SidesOfUnits(const ScenarioModel& model);

struct Roles {
  std::optional<size_t> lead;           // the first unit under human control
  int32_t players_side = 1;             // the lead's side; side 1 without one
  std::optional<size_t> nearest_enemy;  // of the units on another side, to the lead
};

Roles RolesOf(const ScenarioModel& model);

// The unit nearest to the position, by great-circle range, of those whose
// side (of SidesOfUnits) is not the given one; nothing without one that
// has a range.
std::optional<size_t> NearestOnOtherSide(const ScenarioModel& model, const std::vector<int32_t>& sides, int32_t side,
                                         Position from);
