#include "driver/option_table.hpp"

#include <optional>
#include <string>

#include "core/typed_number.hpp"
#include "language/language_choice.hpp"
#include "seeding/seeding.hpp"

namespace {

template <bool Options::*flag>
Status Flag(const OptionRow&, std::string_view, Options* options) {
  options->*flag = true;
  return {};
}

template <std::optional<std::string> Options::*text>
Status Text(const OptionRow&, std::string_view value, Options* options) {
  options->*text = std::string(value);
  return {};
}

Status OutputFolder(const OptionRow&, std::string_view value, Options* options) {
  options->output_dir = std::string(value);
  return {};
}

// A whole number in its range, or "invalid seed '12abc': expected ...".
template <int32_t lowest, int32_t highest>
std::optional<int32_t> Number(const OptionRow& option, std::string_view value, Status* status) {
  const std::optional<int32_t> number = ParseWholeNumber(value, lowest, highest);
  if (!number) *status = Refused(InvalidNumber(option.name, value, lowest, highest));
  return number;
}

Status Seed(const OptionRow& option, std::string_view value, Options* options) {
  Status status;
  options->seed = Number<0, MAX_SEED>(option, value, &status);
  return status;
}

// One of the six languages' codes, in any case (the pseudo-language's too,
// for tests), or "invalid language 'xx': expected de, en, es, fr, pl or ru".
Status Lang(const OptionRow&, std::string_view value, Options* options) {
  options->lang = LanguageOfCode(value);
  return options->lang ? Status{} : Refused(UnknownLanguage(value));
}

Status Count(const OptionRow& option, std::string_view value, Options* options) {
  Status status;
  options->count = Number<1, MAX_COUNT>(option, value, &status).value_or(1);
  return status;
}

using enum OptionRule::Kind;

const OptionRow OPTIONS[] = {
    {.name = "seed",
     .letter = 's',
     .value = "N",
     .kind = ValueKind::Own,
     .help = "use N (0 to 2146663353) as the seed instead of the\n"
             "clock; the number at the end of a scenario's file\n"
             "name, with the same settings, writes that scenario again",
     .take = Seed},
    {.name = "config",
     .letter = 'c',
     .value = "PATH",
     .kind = ValueKind::AnyFile,
     .help = "read the settings from PATH instead of marigen.cfg",
     .take = Text<&Options::config>},
    {.name = "code",
     .value = "CODE",
     .kind = ValueKind::Own,
     .help = "write the scenario that share code CODE names (its ten\n"
             "settings and its seed); no settings file is read",
     .take = Text<&Options::code>,
     .rules = {{Without, {"seed"}, "the code holds the seed (--reroll draws a new one)"},
               {Without, {"config"}, "the code holds the settings"}}},
    {.name = "reroll",
     .help = "with --code: the code's settings, a new seed from the clock",
     .take = Flag<&Options::reroll>,
     .rules = {{Needs, {"code"}}}},
    {.name = "count",
     .value = "N",
     .kind = ValueKind::Own,
     .help = "write N scenarios (1 to 1000) with the seeds S, S+1, ...,\n"
             "S+N-1, where S is the run's seed; with --light or --sea,\n"
             "the first N seeds from S that meet them",
     .take = Count},
    {.name = "light",
     .value = "LIGHT",
     .kind = ValueKind::Light,
     .help = "write the first scenario from the run's seed upward whose\n"
             "light at its start, as the briefing gives it, is LIGHT:\n"
             "day, twilight or night",
     .take = Text<&Options::light>},
    {.name = "sea",
     .value = "AREA",
     .kind = ValueKind::SeaArea,
     .help = "the same for the sea area, in any case: with REGION 1\n"
             "North Atlantic, Central Atlantic, Norwegian Sea or\n"
             "Barents Sea; with REGION 2 Western Pacific,\n"
             "Caroline Islands, South China Sea or Central Pacific",
     .take = Text<&Options::sea>},
    {.name = "output-dir",
     .letter = 'o',
     .value = "DIR",
     .kind = ValueKind::Folder,
     .help = "write the scenario into DIR (it must exist)",
     .take = OutputFolder},
    {.name = "read",
     .value = "FILE",
     .kind = ValueKind::ScenarioFile,
     .help = "show the scenario in FILE instead of writing one: its\n"
             "briefing, or with --map or --cards only those, beside\n"
             "FILE or in --output-dir",
     .take = Text<&Options::read>,
     .rules = {{Without, {"seed", "config", "code", "count", "init", "light", "sea"}}}},
    {.name = "summary",
     .help = "print the briefing of each scenario written (or of the\n"
             "one read)",
     .take = Flag<&Options::summary>},
    {.name = "map",
     .help = "also write a map of each scenario, NAME.svg beside NAME.sdf",
     .take = Flag<&Options::map>},
    {.name = "cards",
     .help = "also write a card for each player of each scenario,\n"
             "NAME.P1.svg, NAME.P2.svg, ...: his squadron, orders,\n"
             "contact and a small chart on one A5 page, always in\n"
             "the players' view",
     .take = Flag<&Options::cards>},
    {.name = "json",
     .help = "print the briefing as one JSON object per line",
     .take = Flag<&Options::json>,
     .rules = {{Needs, {"summary", "read"}}}},
    {.name = "players-view",
     .help = "show the enemy only as a contact report (bearing and\n"
             "range), in the briefing and on the map",
     .take = Flag<&Options::players_view>,
     .rules = {{Needs, {"summary", "read", "map", "cards"}}}},
    {.name = "lang",
     .value = "LANG",
     .kind = ValueKind::Language,
     .help = "write the briefing, the map and the cards in LANG: de,\n"
             "en, es, fr, pl or ru (else the language of LC_ALL,\n"
             "LC_MESSAGES or LANG, else English); the scenario file\n"
             "is the same in every language",
     .take = Lang},
    {.name = "init",
     .help = "write a settings file listing every setting with its\n"
             "default (marigen.cfg, or the --config path; with --code,\n"
             "the code's settings) and stop; never overwrites",
     .take = Flag<&Options::init>,
     .rules = {{Without, {"light", "sea", "seed", "count", "map", "cards", "summary", "output-dir"}}}},
    {.name = "verbose",
     .letter = 'v',
     .help = "print the path of each file written and its share code",
     .take = Flag<&Options::verbose>},
    {.name = "help", .letter = 'h', .help = "print this help and stop", .take = Flag<&Options::help>},
    {.name = "version", .letter = 'V', .help = "print the version and stop", .take = Flag<&Options::version>},
};

}  // namespace

std::span<const OptionRow> OptionTable() { return OPTIONS; }

const OptionRow* FindOption(std::string_view name) {
  for (const OptionRow& option : OPTIONS) {
    if (option.name == name) return &option;
  }
  return nullptr;
}
