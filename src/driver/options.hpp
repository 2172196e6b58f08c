// The command line. A run without arguments behaves exactly as it always
// has; every option only adds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "seeding/seeding.hpp"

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
