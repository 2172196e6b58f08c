// The ship classes and names the game knows, and the names players' ships
// receive. Fixed tables; an index into a table of n entries is always drawn
// as GetRandNumb(1, n) - 1.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "scenario_types.hpp"

// A ship of a paired table: entry i of the class list belongs to the ship
// named by entry i of the name list.
struct PairedEntry {
  std::string_view class_id;
  std::string_view name;
};

// One nation's tables. Destroyers and light cruisers are class stems ("NDD"
// or "NCL" goes in front, " Class" after for the name); the others are
// paired. A nation without ships of a type has an empty table there.
struct NationTables {
  std::span<const std::string_view> destroyers;
  std::span<const std::string_view> light_cruisers;
  std::span<const PairedEntry> heavy_cruisers;
  std::span<const PairedEntry> battlecruisers;
  std::span<const PairedEntry> battleships;
  std::span<const PairedEntry> merchants;
};

// Room for this many player ship names; the filled ones come first.
inline constexpr int32_t PLAYER_NAME_SLOTS = 82;

struct ShipCatalogue {
  NationTables british;
  NationTables american;
  NationTables german;
  NationTables japanese;
  std::span<const std::string_view> player_names;  // PLAYER_NAME_SLOTS slots
  int32_t player_pool_size = 0;                     // filled by CountPlayerNamePool
};

ShipCatalogue BuildShipCatalogue();

// The usable player names: slots from 0 for as long as a name begins with
// an upper-case letter.
int32_t CountPlayerNamePool(const ShipCatalogue& catalogue);

const NationTables& TablesOf(const ShipCatalogue& catalogue, int32_t nation);
