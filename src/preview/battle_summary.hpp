// A battle in three short lines, for a card among others to choose from:
// where, when and in what light, and who sails against whom. The briefing's
// facts in fewer words; in the players' view it tells no more of the enemy
// than the briefing does.
#pragma once

#include <string>

#include "preview/briefing.hpp"
#include "scenario_types.hpp"

struct BattleSummary {
  std::string where;   // "North Atlantic"; the position outside marigen's theatres
  std::string when;    // "23 August 1941, 10:48, day"
  std::string forces;  // "4 × 3 American ships, 2 British in support; against 3 German warships and 2 escorts"
};

BattleSummary SummaryOf(const ScenarioModel& model, const BriefingOptions& options);
