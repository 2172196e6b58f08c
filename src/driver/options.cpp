#include "driver/options.hpp"

#include <getopt.h>

#include <string_view>

#include "settings/settings.hpp"

namespace {

enum : int { INIT_OPTION = 256 };

constexpr char SHORT_OPTIONS[] = ":s:c:o:vhV";
constexpr struct option LONG_OPTIONS[] = {
    {"seed", required_argument, nullptr, 's'},
    {"config", required_argument, nullptr, 'c'},
    {"output-dir", required_argument, nullptr, 'o'},
    {"init", no_argument, nullptr, INIT_OPTION},
    {"verbose", no_argument, nullptr, 'v'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// Plain decimal digits only: no sign, no spaces, nothing after.
std::optional<int32_t> ParseSeed(std::string_view text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > MAX_SEED) return std::nullopt;
  return static_cast<int32_t>(value);
}

bool TakesNoArgument(int value) {
  for (const struct option& option : LONG_OPTIONS) {
    if (option.name != nullptr && option.val == value) return option.has_arg == no_argument;
  }
  return false;
}

// The wording of a fault that getopt_long reported as '?' or ':'. `given` is
// the argument it stopped after; getopt_long names no option for an unknown
// long one (optopt 0) and the option's letter otherwise.
std::string OptionError(int result, int unknown, std::string_view given) {
  const std::string letter(1, static_cast<char>(unknown));
  const bool long_form = given.substr(0, 2) == "--";
  const size_t equals = given.find('=');
  // glibc's getopt_long reports "--help=x" as '?', mingw-w64's as ':' (our
  // option string starts with ':'); both name the option in optopt.
  if (long_form && equals != std::string_view::npos && unknown != 0 && TakesNoArgument(unknown)) {
    return "option '" + std::string(given.substr(0, equals)) + "' doesn't allow an argument";
  }
  if (result == ':') {
    if (long_form) return "option '" + std::string(given) + "' requires an argument";
    return "option requires an argument -- '" + letter + "'";
  }
  if (unknown == 0) {
    // An abbreviation of several long options ("--ver") is ambiguous.
    const std::string_view name = long_form ? given.substr(2, given.find('=') - 2) : given;
    int matches = 0;
    for (const struct option& option : LONG_OPTIONS) {
      if (option.name != nullptr && std::string_view(option.name).substr(0, name.size()) == name) ++matches;
    }
    if (long_form && matches > 1) return "option '" + std::string(given) + "' is ambiguous";
    return "unrecognized option '" + std::string(given) + "'";
  }
  return "invalid option -- '" + letter + "'";
}

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  // getopt_long keeps its place in globals: start afresh on every call, and
  // word the faults ourselves so that they go where the run's messages go.
  optind = 0;
  opterr = 0;
  int result;
  while ((result = getopt_long(argc, argv, SHORT_OPTIONS, LONG_OPTIONS, nullptr)) != -1) {
    switch (result) {
      case 's':
        options.seed = ParseSeed(optarg);
        if (!options.seed) {
          parsed.error = "invalid seed '" + std::string(optarg) + "': expected a whole number from 0 to " +
                         std::to_string(MAX_SEED);
          return parsed;
        }
        break;
      case 'c':
        options.config = optarg;
        break;
      case 'o':
        options.output_dir = optarg;
        break;
      case INIT_OPTION:
        options.init = true;
        break;
      case 'v':
        options.verbose = true;
        break;
      case 'h':
        options.help = true;
        break;
      case 'V':
        options.version = true;
        break;
      default:
        parsed.error = OptionError(result, optopt, optind >= 1 && optind <= argc ? argv[optind - 1] : "");
        return parsed;
    }
  }
  if (optind < argc) parsed.error = "unexpected argument '" + std::string(argv[optind]) + "'";
  return parsed;
}

std::string UsageText() {
  return "Usage: marigen [OPTION]...\n"
         "Write one random co-op scenario into the working directory, named after\n"
         "its settings and the seed taken from the clock.\n"
         "\n"
         "  -s, --seed=N          use N (0 to 2146663353) as the seed instead of the\n"
         "                        clock; the number at the end of a scenario's file\n"
         "                        name, with the same settings, writes that scenario again\n"
         "  -c, --config=PATH     read the settings from PATH instead of marigen.cfg\n"
         "  -o, --output-dir=DIR  write the scenario into DIR (it must exist)\n"
         "      --init            write a settings file listing every setting with its\n"
         "                        default (marigen.cfg, or the --config path) and stop;\n"
         "                        an existing file is never overwritten\n"
         "  -v, --verbose         print the path of the written scenario\n"
         "  -h, --help            print this help and stop\n"
         "  -V, --version         print the version and stop\n"
         "\n"
         "Exit status: 0 when the file is written, 1 when the run failed, 2 for bad usage.\n";
}
