// The divisions of a computer-controlled warship squadron: one column of
// ships per division, written in the order given, each division skipped
// when it has no ships.
#pragma once

#include <span>
#include <string_view>

#include "catalogue/catalogue.hpp"
#include "writer/writer.hpp"

struct ColumnDivision {
  int32_t count = 0;
  UnitType type = UnitType::Destroyer;
  std::string_view abbreviation;           // "BB", "BC", "CA", "CL", "DD"
  std::span<const PairedEntry> named;      // ships with names of their own: unique draw
  std::span<const std::string_view> stems; // otherwise a class stem, repeats allowed
  std::string_view stem_prefix;            // "NCL" or "NDD" with stems
  bool fresh_names = false;                // empty UsedIndexList before the division
  bool runs_north = false;                 // ship e at base + e*s, else base - (e-1)*s
  double longitude = 0;
};

struct ColumnSquadron {
  int32_t group = 0;
  int32_t side = 1;
  int32_t heading = 0;
  double base_latitude = 0;
  bool flagship_here = true;  // the first ship written carries "Flag = TRUE"
};

// Raises the division counter once per division written.
void WriteColumnDivisions(ScenarioWriter* writer, const ColumnSquadron& squadron,
                          std::span<const ColumnDivision> divisions, RandomState* state);
