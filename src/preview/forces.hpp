// The forces of a scenario, whoever wrote the file: which ships sail
// together, on which side, as what, at what speed and heading. No words
// here; the briefing and the map word them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "scenario_types.hpp"

enum class ForceKind { PlayerSquadron, SupportGroup, Convoy, WarshipGroup, Escort };

struct Force {
  ForceKind kind = ForceKind::PlayerSquadron;
  int32_t group = 0;                // the squadron's number
  std::optional<size_t> squadron;   // its record in model.groups, if the file has one
  int32_t side = 0;
  std::vector<size_t> units;        // indices into model.units, in file order; never empty
  std::optional<int32_t> speed;     // knots, from the squadron's orders
  int32_t heading = 0;              // the first ship's orientation, whole degrees 0 to 359
  int number = 0;                   // 1, 2, ... among the player squadrons, in order; 0 for the others
};

// Every squadron's ships on one side form a force, except that the escort
// divisions of an enemy squadron form an escort of their own, right after
// it. A squadron on the players' side is a player squadron when the players
// command it or one of its ships, else a support group. An enemy squadron
// of merchants is a convoy, and its divisions without a merchant are its
// escort; another enemy squadron is a warship group, and its escort is the
// divisions whose first ship stands east of the squadron's first ship.
// Forces come in the order of their squadrons in the file, and the player
// squadrons are numbered in that order: squadron 3 of the briefing is P3 of
// the map.
std::vector<Force> ForcesOf(const ScenarioModel& model, int32_t players_side);

bool OnPlayersSide(ForceKind kind);

// The ships of a force that share a class, in order of first appearance.
struct ShipClass {
  std::string_view class_id;
  std::string_view type_abbreviation;
  std::vector<size_t> units;  // indices into model.units, in file order
};

std::vector<ShipClass> ShipsByClass(const ScenarioModel& model, const Force& force);
