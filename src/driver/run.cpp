#include "driver/run.hpp"

#include <cerrno>

#include "driver/generation.hpp"
#include "driver/options.hpp"
#include "seeding/seeding.hpp"
#include "settings/settings.hpp"

namespace {

void Report(RunEnvironment* environment, const std::string& file, const std::string& reason) {
  environment->standard_error += "marigen: " + file + ": " + reason + "\n";
}

int BadUsage(RunEnvironment* environment, const std::string& error) {
  environment->standard_error += "marigen: " + error + "\nTry 'marigen --help' for more information.\n";
  return EXIT_BAD_USAGE;
}

std::string PathIn(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  const char last = directory.back();
  if (last == '/' || last == '\\') return directory + name;
  return directory + "/" + name;
}

int WriteInitialSettings(RunEnvironment* environment, const std::string& path) {
  const Status written = WriteNewFile(*environment->file_system, path, SettingsFileText(ScenarioSettings{}));
  if (written.ok()) return EXIT_OK;
  Report(environment, path, written.error == EEXIST ? "already exists; not overwritten" : written.reason);
  return EXIT_RUN_FAILED;
}

}  // namespace

int RunMarigen(int argc, char** argv, RunEnvironment* environment) {
  const ParsedOptions parsed = ParseOptions(argc, argv);
  if (!parsed.error.empty()) return BadUsage(environment, parsed.error);
  const Options& options = parsed.options;
  if (options.help) {
    environment->standard_output += UsageText();
    return EXIT_OK;
  }
  if (options.version) {
    environment->standard_output += "marigen 0.77\n";
    return EXIT_OK;
  }
  const std::string settings_path = options.config.value_or(std::string(SETTINGS_FILE_NAME));
  if (options.init) return WriteInitialSettings(environment, settings_path);

  const std::optional<std::string> settings_text = ReadSettingsFile(settings_path);
  if (!settings_text) environment->standard_output += SettingsWarning(settings_path);
  const ScenarioSettings settings = SettingsFromText(settings_text);

  int32_t clock_seed;
  if (options.seed) {
    clock_seed = *options.seed;
  } else {
    char clock_text[CLOCK_TEXT_SIZE];
    const int32_t reading = GetSeedBasedOnTime(environment->clock(), clock_text);
    clock_seed = reading < 0 ? -reading : reading;
  }

  const Scenario scenario = GenerateScenario(settings, clock_seed);
  const std::string path = PathIn(options.output_dir, scenario.file_name);
  const Status written = WriteFileAtomically(*environment->file_system, path, scenario.bytes);
  if (!written.ok()) {
    Report(environment, path, written.reason);
    return EXIT_RUN_FAILED;
  }
  if (options.verbose) environment->standard_output += path + "\n";
  return EXIT_OK;
}
