// marigen: writes one random co-op scenario for the game into the working
// directory. All the work is in RunMarigen; this only connects it to the
// process.
#include <cstdio>
#include <ctime>

#include "driver/run.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

std::time_t ReadClock() { return std::time(nullptr); }

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // The messages go out as the same bytes everywhere: no CR before each LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  RunEnvironment environment;
  environment.clock = ReadClock;
  environment.file_system = &SystemFileSystem();
  const int status = RunMarigen(argc, argv, &environment);
  std::fwrite(environment.standard_output.data(), 1, environment.standard_output.size(), stdout);
  std::fwrite(environment.standard_error.data(), 1, environment.standard_error.size(), stderr);
  return status;
}
