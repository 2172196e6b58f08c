// marigen: writes one random co-op scenario for the game into the working
// directory. All the work is in RunMarigen; this only connects it to the
// process.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "driver/run.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

std::time_t ReadClock() { return std::time(nullptr); }

// What the run printed, or false when the stream would not take it (a full
// disk, a closed pipe): a run whose output is lost has not succeeded.
bool Print(const std::string& text, std::FILE* stream) {
  const size_t written = std::fwrite(text.data(), 1, text.size(), stream);
  return std::fflush(stream) == 0 && written == text.size();
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // The messages go out as the same bytes everywhere: no CR before each LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
#ifdef SIGXFSZ
  // Over a file size limit a write must fail and be reported, not kill the
  // run halfway with its temporary file left behind.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  RunEnvironment environment;
  environment.clock = ReadClock;
  environment.file_system = &SystemFileSystem();
  int status = RunMarigen(argc, argv, &environment);
  if (!Print(environment.standard_output, stdout)) {
    environment.standard_error += std::string("marigen: standard output: ") + std::strerror(errno) + "\n";
    if (status == EXIT_OK) status = EXIT_RUN_FAILED;
  }
  Print(environment.standard_error, stderr);
  return status;
}
