// Every option of the command line, declared once: its spellings, its
// value, its --help text, what the bash completion offers for the value,
// how it is taken into Options, and what it may not be given with. The
// parsing and --help read this table; doc/marigen.bash holds a block
// written from it (tools/option_docs.cpp), and a test keeps that block, the
// manual page's OPTIONS and docs/options.md in step with it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/status.hpp"
#include "driver/options.hpp"

// What the bash completion offers for an option's value.
enum class ValueKind {
  None,          // the option takes no value
  Own,           // the user's own: a number, a code; nothing is offered
  AnyFile,       // files and folders
  ScenarioFile,  // scenario (.sdf) files, and folders to look in
  Folder,        // folders only
  Light,         // the lights a wish may ask for
  SeaArea,       // the sea areas of both regions
  Language,      // the languages of the views
};

// A rule between options; the first broken, in the table's order, is the
// usage error.
struct OptionRule {
  enum Kind {
    Without,  // "--read cannot be used with --seed"; each other option its own rule
    Needs,    // "--json needs --summary or --read": one of the others
  };
  Kind kind;
  std::vector<std::string_view> others;  // long names, without "--"
  std::string_view reason = {};          // said after a Without's message: ": the code holds the settings"
};

struct OptionRow {
  std::string_view name = {};   // "seed" for --seed
  char letter = 0;              // 's' for -s; 0 for none
  std::string_view value = {};  // "N" in --seed=N; empty for an option that takes none
  ValueKind kind = ValueKind::None;
  // --help's text beside the spellings, its lines split by '\n'.
  std::string_view help = {};
  // Takes the value (empty for an option that takes none) into options; a
  // value that is no good fails with the usage error.
  Status (*take)(const OptionRow& option, std::string_view value, Options* options) = nullptr;
  std::vector<OptionRule> rules = {};
};

// In the order --help lists them.
std::span<const OptionRow> OptionTable();

// The option of that long name; nullptr for none.
const OptionRow* FindOption(std::string_view name);
