/*
 * Turns division descriptions into unit records, drawing each ship's identity from the shared
 * random state as it goes. Division and unit numbers continue from the writer's counters, so the
 * order of calls and of divisions decides both numbering and draws.
 */
#include "writer/column_divisions.hpp"

void WriteColumnDivisions(ScenarioWriter* writer, const ColumnSquadron& squadron,
                          std::span<const ColumnDivision> divisions, RandomState* state) {
  constexpr double s = FORCE_SPACING;
  // Stays set across skipped divisions, so the flag goes to the first ship actually written.
  bool flag_pending = squadron.flagship_here;
  for (const ColumnDivision& division : divisions) {
    if (division.count <= 0) continue;
    const int32_t number = ++writer->counters.division;
    WriteDivisionHeader(&writer->out, Variant::Warship, squadron.group, number, division.type, squadron.side);
    // Without this, indexes used by earlier divisions stay excluded from the draw.
    if (division.fresh_names) writer->used.count = 0;
    for (int32_t e = 1; e <= division.count; ++e) {
      UnitRecord record;
      if (!division.named.empty()) {
        const int32_t size = static_cast<int32_t>(division.named.size());
        const PairedEntry& ship = division.named[DrawUniqueIndex(size, &writer->used, state)];
        record.identity = {"", ship.class_id, ship.name, ""};
      } else {
        const int32_t stem = GetRandNumb(1, static_cast<int32_t>(division.stems.size()), state) - 1;
        record.identity = StemShip(division.stem_prefix, division.stems[stem]);
      }
      record.unit = ++writer->counters.unit;
      record.group = squadron.group;
      record.division = number;
      record.type_abbreviation = division.abbreviation;
      if (e == 1) {
        record.first_ship_lines = flag_pending ? FLAG | GUIDE : GUIDE;
        flag_pending = false;
      }
      record.longitude = division.longitude;
      // Two ships running north stand at base + s and base + 2s, two running south at base and
      // base - s, so opposite columns on one longitude never share a position.
      record.latitude = division.runs_north ? squadron.base_latitude + e * s : squadron.base_latitude - (e - 1) * s;
      record.heading = squadron.heading;
      WriteUnitRecord(&writer->out, record);
    }
  }
}
