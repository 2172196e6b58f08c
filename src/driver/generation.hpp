// One scenario from settings and a clock seed, in memory: every phase of a
// run except reading the clock and touching the disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scenario_types.hpp"

struct Scenario {
  std::string file_name;
  std::string bytes;
};

// Seeds, plans and writes the scenario these settings and this clock seed
// fix, byte for byte.
Scenario GenerateScenario(const ScenarioSettings& settings, int32_t clock_seed);

// The same from the text of a settings file; std::nullopt stands for a run
// without one.
Scenario GenerateScenarioFromText(std::optional<std::string_view> settings_text, int32_t clock_seed);
