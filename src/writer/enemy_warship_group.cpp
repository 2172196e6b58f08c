#include "writer/column_divisions.hpp"

void WriteEnemyWarshipGroup(ScenarioWriter* writer, int32_t size_warships, const EngagementGeometry& geometry,
                            int32_t enemy_speed, const WarshipCounts& counts, const ShipCatalogue& catalogue,
                            RandomState* state) {
  if (size_warships <= 0) return;
  constexpr double s = FORCE_SPACING;
  const NationTables& tables = TablesOf(catalogue, geometry.axis);
  const bool capital = counts.battleships > 0 || counts.battlecruisers > 0;
  const SquadronHeader header{
      .variant = Variant::Warship,
      .group = ++writer->counters.group,
      .unit_type = capital ? UnitType::Battleship : UnitType::Cruiser,
      .side = 2,
      .nation = geometry.axis,
      .speed = enemy_speed,
      .waypoint_longitude = geometry.start_longitude,
      .waypoint_latitude = geometry.start_latitude,
  };
  WriteSquadronHeader(&writer->out, header);
  writer->counters.division = 0;

  // Battleships on the enemy location, battlecruisers and then heavy
  // cruisers one spacing further west each. The heavy cruisers' names stay
  // listed for the escort's heavy cruisers, which share their table.
  const double enemy = geometry.enemy_longitude;
  const ColumnDivision divisions[] = {
      {counts.battleships, UnitType::Battleship, "BB", tables.battleships, {}, "", true, false, enemy},
      {counts.battlecruisers, UnitType::Battleship, "BC", tables.battlecruisers, {}, "", true, false, enemy - s},
      {counts.heavy_cruisers, UnitType::Cruiser, "CA", tables.heavy_cruisers, {}, "", true, false,
       counts.battlecruisers > 0 ? enemy - 2 * s : enemy - s},
  };
  WriteColumnDivisions(writer, {header.group, 2, geometry.enemy_heading, geometry.enemy_latitude, true}, divisions,
                       state);
}
