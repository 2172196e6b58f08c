#include "writer/writer.hpp"

namespace {

constexpr int32_t SHIPS_PER_COLUMN = 3;

}  // namespace

int32_t DrawEnemySpeedAndHeading(EngagementGeometry* geometry, RandomState* state) {
  const int32_t speed = GetRandNumb(7, 16, state);
  geometry->enemy_heading = FlipHeading(geometry->allied_heading, state);
  return speed;
}

void WriteEnemyConvoy(ScenarioWriter* writer, int32_t size_cargo, const EngagementGeometry& geometry,
                      int32_t cargo_ships, const ShipCatalogue& catalogue, int32_t enemy_speed,
                      RandomState* state) {
  if (size_cargo <= 0) return;
  const auto merchants = TablesOf(catalogue, geometry.axis).merchants;
  const SquadronHeader header{
      .variant = Variant::Convoy,
      .group = ++writer->counters.group,
      .unit_type = UnitType::Merchant,
      .side = 2,
      .nation = geometry.axis,
      .speed = enemy_speed,
      .waypoint_longitude = geometry.start_longitude,
      .waypoint_latitude = geometry.start_latitude,
  };
  WriteSquadronHeader(&writer->out, header);

  // Columns of three from the enemy location, each further column one
  // spacing west, each running south.
  int32_t& column = writer->counters.division;
  column = 0;
  int32_t in_column = 0;
  for (int32_t e = 1; e <= cargo_ships; ++e) {
    if (in_column == 0) {
      ++column;
      WriteDivisionHeader(&writer->out, Variant::Convoy, header.group, column, UnitType::Merchant, 2);
    }
    ++in_column;
    const PairedEntry& ship = merchants[GetRandNumb(1, static_cast<int32_t>(merchants.size()), state) - 1];
    UnitRecord record;
    record.unit = ++writer->counters.unit;
    record.group = header.group;
    record.division = column;
    record.type_abbreviation = "ME";
    record.identity = {"", ship.class_id, ship.name, ""};
    // Only the convoy's very first ship leads; later columns have no guide.
    if (e == 1) record.first_ship_lines = FLAG | GUIDE;
    record.longitude = geometry.enemy_longitude - (column - 1) * FORCE_SPACING;
    record.latitude = geometry.enemy_latitude - (in_column - 1) * FORCE_SPACING;
    record.heading = geometry.enemy_heading;
    WriteUnitRecord(&writer->out, record);
    if (in_column == SHIPS_PER_COLUMN) in_column = 0;
  }
}
