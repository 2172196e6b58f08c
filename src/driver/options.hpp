// The command line. A run without arguments behaves exactly as it always
// has; every option only adds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The largest clock seed whose seed words stay inside the generator's range.
inline constexpr int32_t MAX_SEED = 2146663353;

struct Options {
  std::optional<int32_t> seed;        // --seed: in place of the clock
  std::optional<std::string> config;  // --config: in place of marigen.cfg
  std::string output_dir;             // --output-dir: empty for the working directory
  bool init = false;
  bool verbose = false;
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // what is wrong with the command line; empty when nothing
};

ParsedOptions ParseOptions(int argc, char** argv);

std::string UsageText();

// A settings file that lists every key with its default and accepted
// values; reading it back gives the defaults.
std::string InitialSettingsText();
