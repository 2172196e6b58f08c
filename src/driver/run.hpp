// A whole run of the program: settings, clock, scenario, file. Lower layers
// hand back results and reasons; only this level words messages and picks
// the exit status.
#pragma once

#include <ctime>
#include <string>

#include "driver/scenario_file.hpp"

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_RUN_FAILED = 1;
inline constexpr int EXIT_BAD_USAGE = 2;

// What a run reads and writes outside its own memory.
struct RunEnvironment {
  std::time_t (*clock)() = nullptr;  // read once, after the settings
  FileSystem* file_system = nullptr;
  std::string standard_output;       // what the run prints, in order
  std::string standard_error;
};

int RunMarigen(int argc, char** argv, RunEnvironment* environment);
