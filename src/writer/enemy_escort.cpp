#include "writer/column_divisions.hpp"

void WriteEnemyEscort(ScenarioWriter* writer, int32_t size_escort, const EngagementGeometry& geometry,
                      const EscortCounts& counts, int32_t warship_heavy_cruisers, const ShipCatalogue& catalogue,
                      RandomState* state) {
  // The escort's heavy cruisers never repeat one of the warship group's.
  if (warship_heavy_cruisers == 0) writer->used.count = 0;
  if (size_escort <= 0) return;
  constexpr double s = FORCE_SPACING;
  const NationTables& tables = TablesOf(catalogue, geometry.axis);
  // Columns east of the enemy location, away from the squadron's own, each
  // one spacing east of the previous escort column that exists.
  const double enemy = geometry.enemy_longitude;
  const int32_t columns_before_destroyers = (counts.heavy_cruisers > 0) + (counts.light_cruisers > 0);
  const ColumnDivision divisions[] = {
      {counts.heavy_cruisers, UnitType::Cruiser, "CA", tables.heavy_cruisers, {}, "", false, false, enemy + s},
      {counts.light_cruisers, UnitType::Cruiser, "CL", {}, tables.light_cruisers, "NCL", false, false,
       counts.heavy_cruisers > 0 ? enemy + 2 * s : enemy + s},
      {counts.destroyers, UnitType::Destroyer, "DD", {}, tables.destroyers, "NDD", false, false,
       enemy + (columns_before_destroyers + 1) * s},
  };
  // The flagship leads the convoy or the warship group, never the escort.
  WriteColumnDivisions(writer, {writer->counters.group, 2, geometry.enemy_heading, geometry.enemy_latitude, false},
                       divisions, state);
}
