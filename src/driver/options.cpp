#include "driver/options.hpp"

#include <getopt.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "driver/option_table.hpp"
#include "seeding/seeding.hpp"
#include "text/list_words.hpp"
#include "text/terminal_text.hpp"

namespace {

// What getopt_long returns for an option: its letter, or for one without a
// letter a number past every letter.
int ValueOf(size_t index, const OptionRow& option) {
  return option.letter != 0 ? option.letter : 256 + static_cast<int>(index);
}

// getopt_long's view of the table: the letters (after a ':', so that a
// missing value is told from an unknown option) and the long options.
struct GetoptTable {
  std::string letters = ":";
  std::vector<struct option> long_options;
};

GetoptTable GetoptTableOf(std::span<const OptionRow> table) {
  GetoptTable getopt;
  for (size_t i = 0; i < table.size(); ++i) {
    const OptionRow& option = table[i];
    const int has_arg = option.value.empty() ? no_argument : required_argument;
    if (option.letter != 0) (getopt.letters += option.letter) += has_arg == required_argument ? ":" : "";
    // Each name is a string literal of the table, so its bytes end in a NUL.
    getopt.long_options.push_back({option.name.data(), has_arg, nullptr, ValueOf(i, option)});
  }
  getopt.long_options.push_back({nullptr, 0, nullptr, 0});
  return getopt;
}

const OptionRow* OptionOf(int value) {
  const std::span<const OptionRow> table = OptionTable();
  for (size_t i = 0; i < table.size(); ++i) {
    if (ValueOf(i, table[i]) == value) return &table[i];
  }
  return nullptr;
}

// The wording of a fault that getopt_long reported as '?' or ':'. `given` is
// the argument it stopped after; getopt_long names no option for an unknown
// long one (optopt 0) and the option's letter or value otherwise.
std::string OptionError(int result, int unknown, std::string_view given) {
  const std::string letter(1, static_cast<char>(unknown));
  const bool long_form = given.substr(0, 2) == "--";
  const size_t equals = given.find('=');
  const OptionRow* named = unknown != 0 ? OptionOf(unknown) : nullptr;
  // glibc's getopt_long reports "--help=x" as '?', mingw-w64's as ':' (the
  // letters start with ':'); both name the option in optopt.
  if (long_form && equals != std::string_view::npos && named != nullptr && named->value.empty()) {
    return "option " + QuotedValue(given.substr(0, equals)) + " doesn't allow an argument";
  }
  if (result == ':') {
    if (long_form) return "option " + QuotedValue(given) + " requires an argument";
    return "option requires an argument -- '" + letter + "'";
  }
  if (unknown == 0) {
    // An abbreviation of several long options ("--ver") is ambiguous.
    const std::string_view name = long_form ? given.substr(2, given.find('=') - 2) : given;
    int matches = 0;
    for (const OptionRow& option : OptionTable()) {
      if (option.name.substr(0, name.size()) == name) ++matches;
    }
    if (long_form && matches > 1) return "option " + QuotedValue(given) + " is ambiguous";
    return "unrecognized option " + QuotedValue(given);
  }
  return "invalid option -- '" + letter + "'";
}

std::string Spelt(std::string_view name) { return "--" + std::string(name); }

// The usage error of the first rule that the options given break, in the
// table's order; ok when they keep every rule.
Status BrokenRule(const std::set<std::string_view>& given) {
  for (const OptionRow& option : OptionTable()) {
    if (!given.count(option.name)) continue;
    for (const OptionRule& rule : option.rules) {
      if (rule.kind == OptionRule::Without) {
        for (const std::string_view other : rule.others) {
          if (!given.count(other)) continue;
          std::string error = Spelt(option.name) + " cannot be used with " + Spelt(other);
          if (!rule.reason.empty()) (error += ": ") += rule.reason;
          return Refused(error);
        }
        continue;
      }
      std::vector<std::string> others;
      bool met = false;
      for (const std::string_view other : rule.others) {
        others.push_back(Spelt(other));
        met = met || given.count(other);
      }
      if (!met) return Refused(Spelt(option.name) + " needs " + ListWords(others, "or"));
    }
  }
  return {};
}

}  // namespace

Status CountPastLargestSeed(std::optional<int32_t> seed, int32_t count) {
  if (!seed || count <= 1 || int64_t{*seed} + count - 1 <= MAX_SEED) return {};
  return Refused("--count=" + std::to_string(count) + " from seed " + std::to_string(*seed) +
                 " passes the largest seed, " + std::to_string(MAX_SEED));
}

Result<Options> ParseOptions(int argc, char** argv) {
  const GetoptTable getopt = GetoptTableOf(OptionTable());
  Options options;
  std::set<std::string_view> given;
  // getopt_long keeps its place in globals: start afresh on every call, and
  // word the faults ourselves so that they go where the run's messages go.
  optind = 0;
  opterr = 0;
  int result;
  while ((result = getopt_long(argc, argv, getopt.letters.c_str(), getopt.long_options.data(), nullptr)) != -1) {
    const OptionRow* option = OptionOf(result);
    if (option == nullptr) {
      return {{}, Refused(OptionError(result, optopt, optind >= 1 && optind <= argc ? argv[optind - 1] : ""))};
    }
    // An empty value means nothing an option could take: not the working
    // folder, not a file without a name.
    const std::string_view value = optarg != nullptr && !option->value.empty() ? optarg : "";
    if (!option->value.empty() && value.empty()) {
      return {{}, Refused("option '" + Spelt(option->name) + "' requires a non-empty argument")};
    }
    const Status taken = option->take(*option, value, &options);
    if (!taken.ok()) return {{}, taken};
    given.insert(option->name);
  }
  if (optind < argc) return {{}, Refused("unexpected argument " + QuotedValue(argv[optind]))};
  if (options.help || options.version) return {options, {}};
  const Status broken = BrokenRule(given);
  if (!broken.ok()) return {{}, broken};
  // A wish passes over seeds anyway, and its search stops at the largest.
  if (!options.light && !options.sea) {
    const Status past = CountPastLargestSeed(options.seed, options.count);
    if (!past.ok()) return {{}, past};
  }
  return {options, {}};
}

std::string UsageText() {
  // The spellings in a column of this width, the text beside them.
  constexpr size_t SPELLINGS = 24;
  std::string text =
      "Usage: marigen [OPTION]...\n"
      "Write one random co-op scenario into the working directory, named after\n"
      "its settings and the seed taken from the clock.\n"
      "\n";
  for (const OptionRow& option : OptionTable()) {
    std::string line = option.letter != 0 ? std::string("  -") + option.letter + ", " : std::string(6, ' ');
    line += Spelt(option.name);
    if (!option.value.empty()) (line += '=') += option.value;
    line.resize(std::max(SPELLINGS, line.size() + 2), ' ');
    for (size_t from = 0; from <= option.help.size();) {
      const size_t end = std::min(option.help.find('\n', from), option.help.size());
      if (from > 0) line.assign(SPELLINGS, ' ');
      text += line;
      text += option.help.substr(from, end - from);
      text += '\n';
      from = end + 1;
    }
  }
  return text + "\nExit status: 0 when the files are written, 1 when the run failed, 2 for bad usage.\n";
}
