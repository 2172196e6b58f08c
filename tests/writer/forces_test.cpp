/*
 * Checks where the force writers put each ship, how they number groups, divisions and units, and
 * how they draw names without repeats. Most tests run one or more writers on a fresh
 * ScenarioWriter, parse its bytes back with the sdf helpers and compare positions in units of the
 * force spacing. The order of calls matters: an escort is written after its warship group or
 * convoy with the same writer, because it joins that group and continues its division numbers. The
 * random state is passed along too, so a draw too many would shift the ones after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "random/draw_fixtures.hpp"
#include "writer/sdf_sections.hpp"
#include "writer/writer.hpp"

namespace {

// In degrees, since it is added to latitudes and longitudes alike.
constexpr double S = FORCE_SPACING;

// The allied start and the enemy position differ in both coordinates, so a waypoint or column
// measured from the wrong one shows up. The headings are opposite, 45 and 225, for the same
// reason.
EngagementGeometry Geometry(int32_t region) {
  EngagementGeometry g;
  g.allied = region == 1 ? British : American;
  g.axis = region == 1 ? German : Japanese;
  g.start_longitude = 10;
  g.start_latitude = 50;
  g.enemy_longitude = 10.5;
  g.enemy_latitude = 50.25;
  g.allied_heading = 45;
  g.enemy_heading = 225;
  return g;
}

// Longitude of the first unit of each type abbreviation, in file order.
std::vector<std::pair<std::string, double>> Columns(const std::vector<sdf::Section>& units) {
  std::vector<std::pair<std::string, double>> columns;
  std::set<std::string> seen;
  for (const sdf::Section& unit : units) {
    const std::string type = unit.Get("TypeAbrev");
    // insert reports true only the first time a type is seen, so later ships of that type are
    // passed over. Two columns of one type would show as one, which is why the convoy test looks
    // at units by index.
    if (seen.insert(type).second) columns.emplace_back(type, sdf::LocationOf(unit).longitude);
  }
  return columns;
}

std::string Show(const std::vector<std::pair<std::string, double>>& columns, double origin) {
  std::string text;
  for (const auto& [type, longitude] : columns) {
    // Rounds to the nearest whole spacing, because coordinates come back from printed decimals: an
    // offset read as -1.9999 must give -2, where a bare cast would give -1. Each entry ends in a
    // space, and so do the expected strings.
    text += type + "@" + std::to_string(static_cast<int>(std::lround((longitude - origin) / S))) + " ";
  }
  return text;
}

TEST(DrawUniqueIndex, DrawsAgainUntilTheIndexIsFree) {
  // The smallest step gives index 0, which is listed: the draw repeats.
  RandomState state = draw_fixtures::StateYielding(1);
  // Kept so that the steps taken can be counted afterwards.
  const RandomState start = state;
  UsedIndexList used;
  used.entries[0] = 0;
  used.count = 1;
  // With a range of 2 and index 0 taken, 1 is the only answer left, however many draws it takes.
  EXPECT_EQ(DrawUniqueIndex(2, &used, &state), 1);
  // Only a lower bound, since the generator may give 0 several times before it gives 1.
  EXPECT_GE(draw_fixtures::StepsBetween(start, state), 2);
  // The index found is added to the list by the call itself, so the next draw avoids it too.
  EXPECT_EQ(used.count, 2);
  EXPECT_EQ(used.entries[1], 1);

  // An empty list takes the first index drawn, in one step.
  RandomState fresh = draw_fixtures::StateYielding(1);
  const RandomState fresh_start = fresh;
  UsedIndexList empty;
  EXPECT_EQ(DrawUniqueIndex(2, &empty, &fresh), 0);
  EXPECT_EQ(draw_fixtures::StepsBetween(fresh_start, fresh), 1);
  EXPECT_EQ(empty.count, 1);
}

// Which columns exist decides where the others stand; battleships never
// move the rest. Offsets are in spacings from the enemy longitude.
TEST(WriteEnemyWarshipGroup, ColumnsByTheDivisionsThatExist) {
  struct Case {
    WarshipCounts counts;  // heavy cruisers, battlecruisers, battleships
    const char* columns;
    const char* unit_type;
    const char* engagement;
  };
  // The column at 0 is kept for battleships even when there are none: {1, 1, 0} still starts at
  // -1. Battlecruisers and then heavy cruisers fill the places to the west without gaps. One
  // battleship or battlecruiser makes the group a BATTLESHIP unit with Capital engagement; heavy
  // cruisers alone make it CRUISER.
  const Case cases[] = {
      {{2, 0, 1}, "BB@0 CA@-1 ", "BATTLESHIP", "Capital"},
      {{1, 1, 0}, "BC@-1 CA@-2 ", "BATTLESHIP", "Capital"},
      {{1, 1, 1}, "BB@0 BC@-1 CA@-2 ", "BATTLESHIP", "Capital"},
      {{3, 0, 0}, "CA@-1 ", "CRUISER", "Cruiser"},
  };
  const ShipCatalogue catalogue = BuildShipCatalogue();
  for (const Case& c : cases) {
    // A new writer for each case, so numbering starts over and no earlier bytes are parsed.
    ScenarioWriter writer;
    RandomState state{1, 1};
    const EngagementGeometry g = Geometry(1);
    WriteEnemyWarshipGroup(&writer, 1, g, 12, c.counts, catalogue, &state);
    const std::vector<sdf::Section> sections = sdf::Sections(writer.out.bytes);
    const std::vector<sdf::Section> units = sdf::Units(writer.out.bytes);
    EXPECT_EQ(Show(Columns(units), g.enemy_longitude), c.columns);
    // The group's own section comes first, ahead of its divisions and units.
    EXPECT_EQ(sections[0].Get("UnitType"), c.unit_type);
    EXPECT_EQ(sections[0].Get("Order1.3"), std::string("ROE,") + c.engagement + ",Unlimited,Destroy,Cruising,FULL,-1,-1");
    // The enemy's waypoint is the allied start, 10 and 50 in Geometry.
    EXPECT_EQ(sections[0].Get("Order1.6"), "WayPt2,10.000000,50.000000,-1,-1");
    // Only the squadron's first ship is flagship; every division's first
    // ship guides; every column runs south from the enemy latitude.
    int in_division = 0;
    std::string division;
    for (size_t i = 0; i < units.size(); ++i) {
      const std::string group = units[i].Get("Group");
      // Compares with the previous unit's group before division is updated; the other order would
      // never see a new division. The count starts at 1 for a division's first ship.
      in_division = group == division ? in_division + 1 : 1;
      division = group;
      EXPECT_EQ(sdf::FirstShipLines(units[i]), i == 0 ? "Flag Guide" : in_division == 1 ? "Guide" : "");
      // The first ship stands on the enemy latitude and the third two spacings south of it.
      EXPECT_NEAR(sdf::LocationOf(units[i]).latitude, g.enemy_latitude - (in_division - 1) * S, 1e-6);
      EXPECT_EQ(units[i].Get("Orientation"), "225");
    }
  }
}

TEST(WriteEnemyEscort, ColumnsEastAndNumberingAfterTheSquadron) {
  struct Case {
    EscortCounts counts;  // destroyers, light cruisers, heavy cruisers
    const char* columns;
  };
  // Heavy cruisers, light cruisers and destroyers fill the columns eastward in that order, and a
  // kind with no ships leaves no gap. Destroyers therefore stand at 1, 2 or 3, depending on how
  // many cruiser divisions precede them.
  const Case cases[] = {
      {{3, 0, 0}, "DD@1 "},
      {{2, 0, 1}, "CA@1 DD@2 "},
      {{2, 1, 0}, "CL@1 DD@2 "},
      {{2, 1, 2}, "CA@1 CL@2 DD@3 "},
  };
  const ShipCatalogue catalogue = BuildShipCatalogue();
  for (const Case& c : cases) {
    ScenarioWriter writer;
    RandomState state{1, 1};
    const EngagementGeometry g = Geometry(2);
    // A warship group of two divisions first: the escort's follow from 3.
    WriteEnemyWarshipGroup(&writer, 3, g, 12, {1, 0, 2}, catalogue, &state);
    const size_t warship_units = sdf::Units(writer.out.bytes).size();
    // The 1 before the catalogue is the number of heavy cruisers in the warship group just
    // written, whose names the escort must not repeat.
    WriteEnemyEscort(&writer, 2, g, c.counts, 1, catalogue, &state);
    std::vector<sdf::Section> units = sdf::Units(writer.out.bytes);
    // Leaves only the escort's units, since the warship group's columns would otherwise appear in
    // the text compared.
    units.erase(units.begin(), units.begin() + static_cast<long>(warship_units));
    EXPECT_EQ(Show(Columns(units), g.enemy_longitude), c.columns);
    std::string division;
    int next_division = 2;  // the warship group wrote divisions 1 and 2
    for (const sdf::Section& unit : units) {
      const std::string group = unit.Get("Group");
      const bool first = group != division;
      if (first) {
        // Raised only at a division's first ship, so the escort's divisions must be 1.3, 1.4 and
        // so on, without gaps.
        EXPECT_EQ(group, "1." + std::to_string(++next_division));
      }
      division = group;
      // No ship here is flagship, because the squadron already has one in the warship group.
      EXPECT_EQ(sdf::FirstShipLines(unit), first ? "Guide" : "");
      EXPECT_EQ(unit.Get("Orientation"), "225");
    }
    // The escort joins group 1 and must not open a group of its own.
    EXPECT_EQ(writer.out.bytes.find("[GROUP2"), std::string::npos);
  }
}

TEST(WriteEnemyEscort, DivisionsFollowTheConvoyColumns) {
  const ShipCatalogue catalogue = BuildShipCatalogue();
  ScenarioWriter writer;
  RandomState state{1, 1};
  const EngagementGeometry g = Geometry(1);
  WriteEnemyConvoy(&writer, 2, g, 7, catalogue, 9, &state);
  WriteEnemyEscort(&writer, 1, g, {1, 0, 0}, 0, catalogue, &state);
  const std::vector<sdf::Section> units = sdf::Units(writer.out.bytes);
  ASSERT_EQ(units.size(), 8u);
  // Seven merchant ships fill columns of three, three and one; the escort's destroyer follows as
  // division 4.
  const char* groups[] = {"1.1", "1.1", "1.1", "1.2", "1.2", "1.2", "1.3", "1.4"};
  for (size_t i = 0; i < units.size(); ++i) {
    EXPECT_EQ(units[i].Get("Group"), groups[i]) << i;
    // Unlike warship divisions, the second and third convoy columns, which begin at indices 3 and
    // 6, have no guide.
    EXPECT_EQ(sdf::FirstShipLines(units[i]), i == 0 ? "Flag Guide" : i == 7 ? "Guide" : "") << i;
  }
  // Column 2's ships: one spacing west, running south from the enemy.
  EXPECT_NEAR(sdf::LocationOf(units[3]).longitude, g.enemy_longitude - S, 1e-6);
  EXPECT_NEAR(sdf::LocationOf(units[3]).latitude, g.enemy_latitude, 1e-6);
  EXPECT_NEAR(sdf::LocationOf(units[5]).latitude, g.enemy_latitude - 2 * S, 1e-6);
  EXPECT_NEAR(sdf::LocationOf(units[6]).longitude, g.enemy_longitude - 2 * S, 1e-6);
  EXPECT_NEAR(sdf::LocationOf(units[7]).longitude, g.enemy_longitude + S, 1e-6);
  const std::vector<sdf::Section> sections = sdf::Sections(writer.out.bytes);
  EXPECT_EQ(sections[0].Get("Name"), "Enemy Convoy");
  EXPECT_EQ(sections[1].Get("Name"), "Column 1");
}

// Offsets in spacings from the destroyer column, which stands one spacing
// east of the base longitude in every support group that has destroyers.
TEST(WriteSupportGroup, ColumnsByTheDivisionsThatExist) {
  struct Case {
    SupportCounts counts;  // destroyers, light and heavy cruisers, battlecruisers, battleships
    const char* columns;
    const char* unit_type;
  };
  // Measured from the base longitude, battleships stand at 0 and the other kinds fill -1, -2 and
  // -3 without gaps, in the order battlecruisers, heavy cruisers, light cruisers. Seen from the
  // destroyers at +1, each offset is one lower: in {1, 1, 1, 0, 0} the heavy cruisers are at -1
  // from the base and show as CA@-2.
  const Case cases[] = {
      {{3, 0, 0, 0, 0}, "DD@0 ", "DESTROYER"},
      {{1, 2, 0, 0, 1}, "BB@-1 CL@-2 DD@0 ", "BATTLESHIP"},
      {{1, 0, 1, 2, 0}, "BC@-2 CA@-3 DD@0 ", "BATTLESHIP"},
      {{1, 1, 1, 1, 1}, "BB@-1 BC@-2 CA@-3 CL@-4 DD@0 ", "BATTLESHIP"},
      {{1, 1, 1, 0, 0}, "CA@-2 CL@-3 DD@0 ", "CRUISER"},
  };
  const ShipCatalogue catalogue = BuildShipCatalogue();
  for (const Case& c : cases) {
    ScenarioWriter writer;
    // The counters hold the last numbers used, so the group written next must be GROUP5 and its
    // first ship UNIT13.
    writer.counters.group = 4;
    writer.counters.unit = 12;
    RandomState state{5, 100000};
    const EngagementGeometry g = Geometry(1);
    WriteSupportGroup(&writer, 1, g, c.counts, catalogue, &state);
    const std::vector<sdf::Section> sections = sdf::Sections(writer.out.bytes);
    const std::vector<sdf::Section> units = sdf::Units(writer.out.bytes);
    // Destroyers are written last and each case has at least one, so the last unit gives their
    // column.
    const double destroyers = sdf::LocationOf(units.back()).longitude;
    EXPECT_EQ(Show(Columns(units), destroyers), c.columns);
    EXPECT_EQ(sections[0].name, "GROUP5");
    EXPECT_EQ(sections[0].Get("UnitType"), c.unit_type);
    EXPECT_EQ(sections[0].Get("Order1.2"), "Formation,FORM_AS_ARE,500,5,-1,-1");
    EXPECT_EQ(sections[0].Get("Order1.6"), "WayPt2,10.500000,50.250000,-1,-1");
    EXPECT_EQ(units.front().name, "UNIT13");
    const double base_longitude = destroyers - S;
    // The base is drawn at random within this band west of the allied start; the 1e-6 allows for
    // the printed decimals.
    EXPECT_GT(g.start_longitude - base_longitude, 0.052398 - 1e-6);
    EXPECT_LT(g.start_longitude - base_longitude, 0.0639 + 1e-6);
    // Destroyers run north from one spacing above the base latitude; the
    // other columns south from it.
    const size_t first_destroyer = units.size() - static_cast<size_t>(c.counts.destroyers);
    // Worked back from the first destroyer, which therefore fits by construction. The check that
    // counts is the one on units[0] below, where another column must start at this same latitude.
    const double base_latitude = sdf::LocationOf(units[first_destroyer]).latitude - S;
    for (size_t i = first_destroyer; i < units.size(); ++i) {
      EXPECT_NEAR(sdf::LocationOf(units[i]).latitude, base_latitude + static_cast<double>(i - first_destroyer + 1) * S,
                  1e-6);
    }
    // With destroyers alone, units[0] is itself a destroyer and stands one spacing north of the
    // base.
    if (first_destroyer > 0) {
      EXPECT_NEAR(sdf::LocationOf(units[0]).latitude, base_latitude, 1e-6);
    }
    EXPECT_EQ(sdf::FirstShipLines(units[0]), "Flag Guide");
    for (const sdf::Section& unit : units) EXPECT_EQ(unit.Get("Orientation"), "45");
  }
}

// The escort's heavy cruisers share the warship group's table: after four
// German heavy cruisers the escort's two get the two names left free, while
// after a group without heavy cruisers the list starts empty again.
TEST(WriteEnemyEscort, HeavyCruiserNamesAcrossTheEnemySquadron) {
  const ShipCatalogue catalogue = BuildShipCatalogue();
  RandomState source{1, 1};
  bool reused_a_battleship_index = false;
  for (int i = 0; i < 100; ++i) {
    // Moves the source on, so each of the 100 rounds starts from another state; both blocks then
    // work on copies of it.
    gen(&source);
    {
      ScenarioWriter writer;
      RandomState state = source;
      WriteEnemyWarshipGroup(&writer, 3, Geometry(1), 12, {4, 0, 0}, catalogue, &state);
      WriteEnemyEscort(&writer, 3, Geometry(1), {0, 0, 2}, 4, catalogue, &state);
      std::set<std::string> names;
      for (const sdf::Section& unit : sdf::Units(writer.out.bytes)) names.insert(unit.Get("Name"));
      // The set merges equal names, so six entries mean that the four cruisers and the two in the
      // escort all differ.
      ASSERT_EQ(names.size(), 6u);
    }
    {
      // Two battleships take indices 0 and 1; the escort must be free to
      // take them again for its heavy cruisers.
      ScenarioWriter writer;
      RandomState state = source;
      WriteEnemyWarshipGroup(&writer, 1, Geometry(1), 12, {0, 0, 2}, catalogue, &state);
      WriteEnemyEscort(&writer, 1, Geometry(1), {0, 0, 1}, 0, catalogue, &state);
      const std::vector<sdf::Section> units = sdf::Units(writer.out.bytes);
      ASSERT_EQ(units.size(), 3u);
      const std::set<std::string> battleships = {units[0].Get("Name"), units[1].Get("Name")};
      EXPECT_EQ(battleships, (std::set<std::string>{"Bismarck", "Tirpitz"}));
      const std::string cruiser = units[2].Get("Name");
      // These are the names at indices 0 and 1 of the heavy cruiser table. If the battleships'
      // indices were still listed as used, neither could ever be drawn here, so one hit in 100
      // rounds is enough.
      if (cruiser == "Admiral Graf Spee" || cruiser == "Admiral Hipper") reused_a_battleship_index = true;
    }
  }
  EXPECT_TRUE(reused_a_battleship_index);
}

TEST(WriteEnemyForces, SizeZeroWritesAndDrawsNothing) {
  const ShipCatalogue catalogue = BuildShipCatalogue();
  ScenarioWriter writer;
  const RandomState start{1, 1};
  RandomState state = start;
  // The counts are above zero on purpose: the size of 0 alone must stop each writer.
  WriteSupportGroup(&writer, 0, Geometry(1), {1, 1, 1, 1, 1}, catalogue, &state);
  WriteEnemyConvoy(&writer, 0, Geometry(1), 3, catalogue, 9, &state);
  WriteEnemyWarshipGroup(&writer, 0, Geometry(1), 9, {1, 1, 1}, catalogue, &state);
  WriteEnemyEscort(&writer, 0, Geometry(1), {1, 1, 1}, 0, catalogue, &state);
  EXPECT_EQ(writer.out.bytes, "");
  // A draw made for an absent force would shift every later draw from the same state.
  EXPECT_EQ(draw_fixtures::StepsBetween(start, state, 0), 0);
}

}  // namespace
