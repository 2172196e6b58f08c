#include "chart/map.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/map_palette.hpp"
#include "chart/map_test_support.hpp"
#include "chart/svg_text.hpp"
#include "chart/unit_glyph.hpp"
#include "preview/navigation.hpp"
#include "preview/roles.hpp"

namespace {

using map_test::Occurrences;
using map_test::XmlProblems;

ScenarioUnit Ship(int32_t group, const char* type, const char* class_id, const char* name, Position where,
                  double heading, bool human = false) {
  ScenarioUnit unit;
  unit.group = group;
  unit.division = 1;
  unit.type_abbreviation = type;
  unit.class_id = class_id;
  unit.name = name;
  unit.human = human;
  unit.location = where;
  unit.orientation = heading;
  return unit;
}

ScenarioGroup Squadron(int32_t number, int32_t side, const char* commander, const char* type, const char* name,
                       const char* nationality) {
  ScenarioGroup group;
  group.number = number;
  group.side = side;
  group.commander = commander;
  group.unit_type = type;
  group.name = name;
  group.nationality = nationality;
  return group;
}

// A players' squadron of two, a support ship, and two enemy warships.
ScenarioModel Engagement() {
  ScenarioModel model;
  model.scenario.date = 19410823;
  model.scenario.time = 1200;
  model.scenario.weather = "CLEAR";
  model.scenario.origin = Position{-20, 50};
  model.sides = {{1, "ALLIES", "Allies", "British"}, {2, "AXIS", "Axis", "German"}};
  model.groups = {Squadron(1, 1, "HUMAN", "DESTROYER", "Group1", "AMERICAN"),
                  Squadron(2, 1, "", "BATTLESHIP", "Group2", "BRITISH"),
                  Squadron(3, 2, "", "BATTLESHIP", "Raiders", "GERMAN")};
  model.groups[1].speed = 12;
  model.groups[1].waypoint = Position{-19.7, 50.25};
  model.groups[2].speed = 20;
  model.groups[2].waypoint = Position{-20, 50};
  model.units = {Ship(1, "DD", "NDDFletcher", "USS Crusher", {-20, 50}, 45, true),
                 Ship(1, "DD", "NDDFletcher", "USS Eagle", {-20, 49.99}, 45),
                 Ship(2, "BB", "NBBQElizabeth", "HMS Warspite", {-20.06, 50.05}, 45),
                 Ship(3, "BB", "NBBBismarck", "Bismarck", {-19.7, 50.25}, 225),
                 Ship(3, "CA", "NCAHipper", "Admiral Hipper", {-19.72, 50.25}, 225)};
  return model;
}

std::string Map(const ScenarioModel& model, bool players_view = false) {
  return MapSvg(model, {"(co-op) [1][2](TG){A}-1.sdf", players_view});
}

// The x and y of every glyph's translate(x y), in order.
std::vector<std::pair<double, double>> GlyphPlaces(const std::string& svg) {
  std::vector<std::pair<double, double>> places;
  for (size_t at = svg.find("<g class=\"unit "); at != std::string::npos; at = svg.find("<g class=\"unit ", at + 1)) {
    const size_t open = svg.find("translate(", at) + 10;
    const size_t space = svg.find(' ', open);
    places.emplace_back(std::stod(svg.substr(open, space - open)), std::stod(svg.substr(space + 1)));
  }
  return places;
}

TEST(MapSvg, OneGlyphPerUnitWithItsTooltip) {
  const ScenarioModel model = Engagement();
  const std::string svg = Map(model);
  EXPECT_EQ(XmlProblems(svg), "");
  EXPECT_EQ(Occurrences(svg, "<g class=\"unit "), model.units.size());
  EXPECT_EQ(Occurrences(svg, "<g class=\"unit player allies\""), 2u);  // the human squadron, both ships
  EXPECT_EQ(Occurrences(svg, "<g class=\"unit computer allies\""), 1u);
  EXPECT_EQ(Occurrences(svg, "<g class=\"unit computer axis\""), 2u);
  for (const ScenarioUnit& unit : model.units) {
    EXPECT_EQ(Occurrences(svg, "<title>" + XmlEscaped(UnitTooltip(unit)) + "</title>"), 1u) << unit.name;
  }
  EXPECT_NE(svg.find("USS Crusher, Fletcher class destroyer, heading 045\xC2\xB0"), std::string::npos);
  // Each squadron labelled once, and what it is called by a host.
  for (const char* label : {">USS Crusher, 2 ships</text>", ">British battleship squadron, 12 kn</text>",
                            ">Raiders, 2 ships, 20 kn</text>"}) {
    EXPECT_EQ(Occurrences(svg, label), 1u) << label;
  }
  EXPECT_EQ(Occurrences(svg, "<g class=\"waypoint\">"), 2u);
  EXPECT_NE(svg.find(">23 August 1941</text>"), std::string::npos);
  EXPECT_NE(svg.find(">12:00</text>"), std::string::npos);
  EXPECT_NE(svg.find(">clear</text>"), std::string::npos);
  for (const auto& [x, y] : GlyphPlaces(svg)) {
    EXPECT_TRUE(x > 0 && x < 900 && y > 0 && y < 900) << x << "," << y;
  }
}

// Names come from files anyone may write: nothing in them may become
// markup, and the map stays valid UTF-8 and valid XML.
TEST(MapSvg, TextFromTheFileIsEscaped) {
  ScenarioModel model = Engagement();
  const std::string hostile = "</title><script>alert(\"x\")</script>&amp;'\xFF\xC3";
  for (ScenarioUnit& unit : model.units) unit.name = hostile + unit.name;
  model.units[3].class_id = "N<BB>Bis&marck";
  model.units[4].type_abbreviation = "<CA>";
  model.groups[2].name = "]]><!--" + hostile;
  model.groups[1].nationality = "<BRITISH>";
  model.scenario.title = hostile;
  model.scenario.weather = "<RAIN>&";
  const std::string svg = MapSvg(model, {"<evil>&\"name\".sdf\x80", false});
  EXPECT_EQ(XmlProblems(svg), "");
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  EXPECT_EQ(svg.find("<evil"), std::string::npos);
  EXPECT_EQ(svg.find("<!--"), std::string::npos);
  EXPECT_EQ(svg.find('\xFF'), std::string::npos);
  EXPECT_EQ(Occurrences(svg, "<g class=\"unit "), model.units.size());
  EXPECT_NE(svg.find("&lt;evil&gt;&amp;&quot;name&quot;.sdf\xEF\xBF\xBD"), std::string::npos);
  EXPECT_NE(svg.find("&lt;/title&gt;&lt;script&gt;"), std::string::npos);
}

// The players may see their own side and a bearing to the enemy, nothing
// more: no enemy ship, name, class, count or position, and a frame that
// does not move with the enemy.
TEST(MapSvg, PlayersViewShowsNoEnemy) {
  const ScenarioModel model = Engagement();
  const std::string svg = Map(model, true);
  EXPECT_EQ(XmlProblems(svg), "");
  EXPECT_EQ(Occurrences(svg, "<g class=\"unit "), 3u);
  EXPECT_EQ(Occurrences(svg, " axis\""), 0u);
  for (const char* secret :
       {"Bismarck", "Hipper", "Raiders", "German", "heavy cruiser", "Axis, computer", "class=\"waypoint\""}) {
    EXPECT_EQ(svg.find(secret), std::string::npos) << secret;
  }
  for (const ScenarioUnit& enemy : {model.units[3], model.units[4]}) {
    EXPECT_EQ(svg.find(DegreesAndMinutes(enemy.location)), std::string::npos);
  }
  const Roles roles = RolesOf(model);
  ASSERT_TRUE(roles.lead && roles.nearest_enemy);
  const RangeAndBearing contact =
      RangeAndBearingBetween(model.units[*roles.lead].location, model.units[*roles.nearest_enemy].location);
  const std::string words = "Contact bearing " + HeadingDigits(contact.bearing) + "\xC2\xB0, " +
                            std::to_string(std::lround(contact.nautical_miles)) + " nm";
  EXPECT_EQ(Occurrences(svg, ">" + words + "</text>"), 1u) << svg;
  EXPECT_EQ(Occurrences(svg, "<g class=\"contact\">"), 1u);

  // The enemy elsewhere, at another range on another bearing: the same
  // chart but for the contact.
  ScenarioModel moved = model;
  for (size_t i : {3, 4}) moved.units[i].location = {moved.units[i].location.longitude - 1.5, 48.5};
  moved.groups[1].waypoint = moved.units[3].location;  // the support group steers for the enemy
  const auto without_contact = [](std::string text) {
    const size_t start = text.find("<g class=\"contact\">");
    text.erase(start, text.find("</g>", start) + 4 - start);
    const size_t words_at = text.find(">Contact bearing");
    const size_t label = text.rfind("<g class=\"label\">", words_at);
    text.erase(label, text.find("</g>", words_at) + 4 - label);
    return text;
  };
  const std::string moved_svg = Map(moved, true);
  EXPECT_NE(moved_svg, svg);
  EXPECT_EQ(without_contact(moved_svg), without_contact(svg));
}

TEST(MapSvg, DarkSeaAtNight) {
  struct Case {
    int32_t time;
    Daylight light;
    const char* words;
  };
  // 23 August at 50 degrees north: noon is day, midnight night.
  for (const Case& c : {Case{1200, Daylight::Day, ">day, sun "}, Case{0, Daylight::Night, ">night, sun "}}) {
    ScenarioModel model = Engagement();
    model.scenario.time = c.time;
    const std::string svg = Map(model);
    const std::string sea = "<rect class=\"sea\" x=\"0\" y=\"0\" width=\"900\" height=\"900\" fill=\"" +
                            std::string(PaletteFor(c.light).sea) + "\"/>";
    EXPECT_NE(svg.find(sea), std::string::npos) << c.time;
    EXPECT_NE(svg.find(c.words), std::string::npos) << c.time;
  }
  EXPECT_NE(PaletteFor(Daylight::Day).sea, PaletteFor(Daylight::Night).sea);
}

// Files marigen never writes: one ship, no date or time, ships across the
// antimeridian, a ship without a position.
TEST(MapSvg, OddScenarios) {
  ScenarioModel lone;
  lone.units = {Ship(0, "DD", "NDDFletcher", "USS Alone", {10, 10}, 0, true)};
  const std::string svg = Map(lone);
  EXPECT_EQ(XmlProblems(svg), "");
  EXPECT_EQ(Occurrences(svg, "<g class=\"unit "), 1u);
  EXPECT_EQ(Occurrences(svg, ">not given</text>"), 3u);  // date, time, weather
  EXPECT_NE(svg.find(">unknown (no date or time)</text>"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf"), std::string::npos);

  ScenarioModel across = Engagement();
  across.scenario.origin.reset();
  for (ScenarioUnit& unit : across.units) unit.location.longitude = unit.location.longitude < -19.9 ? 179.98 : -179.97;
  across.groups[1].waypoint = Position{-179.9, 50.2};
  across.groups[2].waypoint = Position{179.99, 50};
  const std::string across_svg = Map(across);
  EXPECT_EQ(XmlProblems(across_svg), "");
  for (const auto& [x, y] : GlyphPlaces(across_svg)) EXPECT_TRUE(x > 0 && x < 900 && y > 0 && y < 900) << x;
  EXPECT_NE(across_svg.find(">179\xC2\xB0"), std::string::npos);  // the graticule on both sides
  EXPECT_NE(across_svg.find("&apos;W</text>"), std::string::npos);

  ScenarioModel lost = Engagement();
  lost.units[4].location.latitude = std::nan("");
  const std::string lost_svg = Map(lost);
  EXPECT_EQ(XmlProblems(lost_svg), "");
  EXPECT_EQ(Occurrences(lost_svg, "<g class=\"unit "), 4u);
  EXPECT_NE(lost_svg.find(">Not charted, no position: 1</text>"), std::string::npos);
}

}  // namespace
