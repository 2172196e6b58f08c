#include <string>

#include "writer/writer.hpp"

namespace {

// Ships of a player squadron stand this far apart, north to south.
constexpr double SHIP_SPACING = 0.01;

// Draws an American destroyer class for a human ship.
std::string DrawPlayerClass(const ShipCatalogue& catalogue, RandomState* state) {
  const auto stems = catalogue.american.destroyers;
  const int32_t stem = GetRandNumb(1, static_cast<int32_t>(stems.size()), state) - 1;
  std::string class_id = "NDD";
  class_id += stems[stem];
  return class_id;
}

}  // namespace

void WritePlayerSquadrons(ScenarioWriter* writer, const ScenarioSettings& settings,
                          const EngagementGeometry& geometry, const ShipCatalogue& catalogue,
                          RandomState* state) {
  WriterCounters& counters = writer->counters;
  // Emptied once for all players, so no two human ships share a name.
  writer->used.count = 0;
  // Once every pool name is taken (8 players of 8 ships ask for 64 of 60),
  // the pool starts over and its names come again as "... II".
  std::string_view name_suffix;
  double base_longitude = geometry.start_longitude;
  double base_latitude = geometry.start_latitude;
  std::string class_id;

  for (int32_t player = 1; player <= settings.N_PLAYERS; ++player) {
    if (player > 1) {
      base_longitude = base_longitude + GetRandNumber(0.01, 0.03, state);
      const double north = gen(state);
      const double step = GetRandNumber(0.01, 0.03, state);
      base_latitude = north > 0.5 ? base_latitude + step * 0.01 : base_latitude - step * 0.01;
    }
    const int32_t group = ++counters.group;
    WriteSquadronHeader(&writer->out, {.variant = Variant::Human, .group = group});
    WriteDivisionHeader(&writer->out, Variant::Human, group, 1, UnitType::Destroyer, 1);
    if (settings.SAME_CLASS == 1) class_id = DrawPlayerClass(catalogue, state);

    for (int32_t ship = 1; ship <= settings.N_SPP; ++ship) {
      UnitRecord record;
      record.unit = ++counters.unit;
      record.group = group;
      record.division = 1;
      record.type_abbreviation = "DD";
      if (settings.SAME_CLASS == 0) class_id = DrawPlayerClass(catalogue, state);
      if (writer->used.count >= catalogue.player_pool_size) {
        writer->used.count = 0;
        name_suffix = " II";
      }
      const int32_t name = DrawUniqueIndex(catalogue.player_pool_size, &writer->used, state);
      record.identity = {"", class_id, catalogue.player_names[name], name_suffix};
      if (ship == 1) record.first_ship_lines = CONTROL_HUMAN | FLAG | GUIDE | MULTI_SELECT;
      record.longitude = base_longitude;
      record.latitude = base_latitude - (ship - 1) * SHIP_SPACING;
      record.heading = geometry.allied_heading;
      WriteUnitRecord(&writer->out, record);
    }
  }
}
