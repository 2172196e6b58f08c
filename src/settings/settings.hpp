// marigen.cfg: "#define KEY VALUE" lines that shape the scenario.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scenario_types.hpp"

inline constexpr std::string_view SETTINGS_FILE_NAME = "marigen.cfg";

// One key of the settings file: its default, the values it accepts and the
// value that replaces anything outside them.
struct SettingRule {
  std::string_view key;
  int32_t ScenarioSettings::*field;
  int32_t default_value;
  int32_t lowest;
  int32_t highest;
  int32_t fallback;
  std::string_view meaning;
};

// In the order in which a settings line's key is compared.
inline constexpr SettingRule SETTING_RULES[] = {
    {"N_PLAYERS", &ScenarioSettings::N_PLAYERS, 4, 1, 8, 4, "human players, one squadron each"},
    {"N_SPP", &ScenarioSettings::N_SPP, 3, 1, 8, 3, "ships in each player squadron"},
    {"SAME_CLASS", &ScenarioSettings::SAME_CLASS, 1, 0, 1, 1,
     "1: a squadron's ships share one class; 0: each ship draws its own"},
    {"REGION", &ScenarioSettings::REGION, 1, 1, 2, 1, "1 Atlantic (British, German); 2 Pacific (American, Japanese)"},
    {"TIME", &ScenarioSettings::TIME, 3, 1, 3, 3, "1 day, 2 night, 3 any hour"},
    {"SIZE_CARGO", &ScenarioSettings::SIZE_CARGO, 0, 0, 3, 0,
     "enemy convoy size, 0 for none (only when SIZE_WARSHIPS is 0)"},
    {"SIZE_WARSHIPS", &ScenarioSettings::SIZE_WARSHIPS, 1, 0, 3, 1, "enemy warship group size, 0 for none"},
    {"SIZE_ESCORT", &ScenarioSettings::SIZE_ESCORT, 1, 0, 3, 1, "enemy escort size, 0 for none"},
    {"ENEMY_DIST", &ScenarioSettings::ENEMY_DIST, 1, 1, 3, 1, "enemy distance, 1 nearest to 3 farthest"},
    {"SIZE_AID", &ScenarioSettings::SIZE_AID, 1, 0, 3, 1, "allied support group size, 0 for none"},
};

// The settings that a settings text gives: read line by line, validated and
// reconciled. No text (std::nullopt) gives the defaults.
ScenarioSettings SettingsFromText(std::optional<std::string_view> text);

// The console warning for a settings file that cannot be opened.
std::string SettingsWarning(std::string_view path);

// A settings file that lists every key with its accepted values and default
// and sets it to its value in `settings`; reading it back gives `settings`.
std::string SettingsFileText(const ScenarioSettings& settings);
