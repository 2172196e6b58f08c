#include "writer/column_divisions.hpp"

namespace {

// The group stands 2.13 times a draw from this range west of the players,
// and as far north or south. The lower bound is one step below the double
// nearest to 0.0246.
constexpr double OFFSET_LOW = 0.024599999999999997;
constexpr double OFFSET_HIGH = 0.03;
constexpr double OFFSET_FACTOR = 2.13;

}  // namespace

void WriteSupportGroup(ScenarioWriter* writer, int32_t size_aid, const EngagementGeometry& geometry,
                       const SupportCounts& counts, const ShipCatalogue& catalogue, RandomState* state) {
  if (size_aid <= 0) return;
  constexpr double s = FORCE_SPACING;
  const NationTables& tables = TablesOf(catalogue, geometry.allied);

  const double base_longitude = geometry.start_longitude - OFFSET_FACTOR * GetRandNumber(OFFSET_LOW, OFFSET_HIGH, state);
  const double north = gen(state);
  const double latitude_offset = OFFSET_FACTOR * GetRandNumber(OFFSET_LOW, OFFSET_HIGH, state);
  const double base_latitude =
      north > 0.5 ? geometry.start_latitude + latitude_offset : geometry.start_latitude - latitude_offset;
  const int32_t speed = GetRandNumb(7, 16, state);

  const bool capital = counts.battleships > 0 || counts.battlecruisers > 0;
  const bool cruisers = counts.heavy_cruisers > 0 || counts.light_cruisers > 0;
  const SquadronHeader header{
      .variant = Variant::Warship,
      .group = ++writer->counters.group,
      .unit_type = capital ? UnitType::Battleship : cruisers ? UnitType::Cruiser : UnitType::Destroyer,
      .side = 1,
      .nation = geometry.allied,
      .speed = speed,
      .waypoint_longitude = geometry.enemy_longitude,
      .waypoint_latitude = geometry.enemy_latitude,
  };
  WriteSquadronHeader(&writer->out, header);
  writer->counters.division = 0;

  // Capital ships and cruisers form columns west of the base longitude,
  // each one spacing west of the previous column that exists; destroyers
  // one column east, running north.
  const int32_t columns_west_of_light = (counts.battlecruisers > 0) + (counts.heavy_cruisers > 0);
  const ColumnDivision divisions[] = {
      {counts.battleships, UnitType::Battleship, "BB", tables.battleships, {}, "", true, false, base_longitude},
      {counts.battlecruisers, UnitType::Battleship, "BC", tables.battlecruisers, {}, "", true, false,
       base_longitude - s},
      {counts.heavy_cruisers, UnitType::Cruiser, "CA", tables.heavy_cruisers, {}, "", true, false,
       counts.battlecruisers > 0 ? base_longitude - 2 * s : base_longitude - s},
      {counts.light_cruisers, UnitType::Cruiser, "CL", {}, tables.light_cruisers, "NCL", false, false,
       base_longitude - (columns_west_of_light + 1) * s},
      {counts.destroyers, UnitType::Destroyer, "DD", {}, tables.destroyers, "NDD", false, true, base_longitude + s},
  };
  WriteColumnDivisions(writer, {header.group, 1, geometry.allied_heading, base_latitude, true}, divisions, state);
}
