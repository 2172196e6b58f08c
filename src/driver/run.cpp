#include "driver/run.hpp"

#include "driver/generation.hpp"
#include "seeding/seeding.hpp"
#include "settings/settings.hpp"

namespace {

void Report(RunEnvironment* environment, const std::string& file, const std::string& reason) {
  environment->standard_error += "marigen: " + file + ": " + reason + "\n";
}

}  // namespace

int RunMarigen(int /*argc*/, char** /*argv*/, RunEnvironment* environment) {
  const std::string settings_path(SETTINGS_FILE_NAME);
  const std::optional<std::string> settings_text = ReadSettingsFile(settings_path);
  if (!settings_text) environment->standard_output += SettingsWarning(settings_path);
  const ScenarioSettings settings = SettingsFromText(settings_text);

  char clock_text[CLOCK_TEXT_SIZE];
  const int32_t reading = GetSeedBasedOnTime(environment->clock(), clock_text);
  const int32_t clock_seed = reading < 0 ? -reading : reading;

  const Scenario scenario = GenerateScenario(settings, clock_seed);
  const Status written = WriteFileAtomically(*environment->file_system, scenario.file_name, scenario.bytes);
  if (!written.ok()) {
    Report(environment, scenario.file_name, written.reason);
    return EXIT_RUN_FAILED;
  }
  return EXIT_OK;
}
