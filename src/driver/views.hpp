// What a run shows of a scenario: its briefing and its map, both drawn from
// the file's own bytes as the game will read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scenario_types.hpp"

struct ViewOptions {
  bool json = false;
  bool players_view = false;
};

std::string BriefingOf(const ScenarioModel& model, std::string_view file_name, std::optional<std::string> code,
                       ViewOptions options);

std::string MapOf(const ScenarioModel& model, std::string_view file_name, ViewOptions options);

// The map of the scenario file at path: "NAME.svg" for "NAME.sdf".
std::string MapFileFor(std::string_view scenario_path);

// The file name without its folder.
std::string_view BaseName(std::string_view path);
