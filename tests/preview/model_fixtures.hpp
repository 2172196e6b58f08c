// Small scenario models built by hand, the shape of what the reader makes of
// a file: a few ships per force, so that a failing test shows its fault.
#pragma once

#include <string>

#include "scenario_types.hpp"

inline ScenarioGroup Squadron(int32_t number, int32_t side, std::string commander, std::string unit_type,
                              std::string nationality, std::optional<int32_t> speed = std::nullopt) {
  ScenarioGroup group;
  group.number = number;
  group.side = side;
  group.commander = std::move(commander);
  group.unit_type = std::move(unit_type);
  group.name = "Group" + std::to_string(number);
  group.nationality = std::move(nationality);
  group.speed = speed;
  return group;
}

inline ScenarioDivision Division(int32_t group, int32_t division, int32_t side) {
  ScenarioDivision record;
  record.group = group;
  record.division = division;
  record.side = side;
  return record;
}

inline void AddShip(ScenarioModel* model, int32_t group, int32_t division, std::string type, std::string class_id,
                    std::string name, Position where, double orientation, bool human = false) {
  ScenarioUnit unit;
  unit.number = static_cast<int32_t>(model->units.size()) + 1;
  unit.group = group;
  unit.division = division;
  unit.type_abbreviation = std::move(type);
  unit.class_id = std::move(class_id);
  unit.name = std::move(name);
  unit.human = human;
  unit.location = where;
  unit.orientation = orientation;
  model->units.push_back(unit);
}

// The players' three destroyers, a British support group and a German
// convoy with two merchant columns and an escort of a heavy cruiser column
// and a destroyer column, as marigen lays them out.
inline ScenarioModel ConvoyScenario() {
  ScenarioModel model;
  model.scenario.date = 19411123;
  model.scenario.time = 1306;
  model.scenario.weather = "PARTIAL";
  model.scenario.origin = Position{-3.735018, 72.477329};
  model.scenario.title = "(koop) 20646100_19055777";
  model.objectives.push_back({1, "DESTROY", 96, true});
  model.sides.push_back({1, "ALLIES", "Allies", "British"});
  model.sides.push_back({2, "AXIS", "Axis", "German"});

  model.groups.push_back(Squadron(1, 1, "HUMAN", "DESTROYER", "AMERICAN"));
  model.divisions.push_back(Division(1, 1, 1));
  AddShip(&model, 1, 1, "DD", "NDDFletcher", "USS Fletcher", {-3.735018, 72.477329}, 123, true);
  AddShip(&model, 1, 1, "DD", "NDDFletcher", "USS Radford", {-3.735018, 72.467329}, 123);
  AddShip(&model, 1, 1, "DD", "NDDBenson", "USS Benson", {-3.735018, 72.457329}, 123);

  model.groups.push_back(Squadron(2, 1, "", "BATTLESHIP", "BRITISH", 15));
  model.divisions.push_back(Division(2, 1, 1));
  model.divisions.push_back(Division(2, 2, 1));
  AddShip(&model, 2, 1, "BB", "NBBQElizabeth", "HMS Warspite", {-3.818063, 72.537387}, 123);
  AddShip(&model, 2, 2, "DD", "NDDTribal", "Tribal Class", {-3.838063, 72.537387}, 123);
  AddShip(&model, 2, 2, "DD", "NDDTribal", "Tribal Class", {-3.838063, 72.517387}, 123);

  model.groups.push_back(Squadron(3, 2, "", "MERCHANT", "GERMAN", 12));
  for (int32_t division = 1; division <= 4; ++division) model.divisions.push_back(Division(3, division, 2));
  AddShip(&model, 3, 1, "ME", "MSCCargoGE", "Altmark", {-3.521729, 72.334697}, 359.6);
  AddShip(&model, 3, 1, "ME", "MSCCargoGE", "Uckermark", {-3.521729, 72.314697}, 359.6);
  AddShip(&model, 3, 2, "ME", "MPPTroopTransportGE", "Monte Rosa", {-3.541729, 72.334697}, 359.6);
  AddShip(&model, 3, 3, "CA", "NCAAdmHipper", "Admiral Hipper", {-3.501729, 72.334697}, 359.6);
  AddShip(&model, 3, 4, "DD", "NDD1934", "1934 Class", {-3.481729, 72.334697}, 359.6);
  AddShip(&model, 3, 4, "DD", "NDD1934", "1934 Class", {-3.481729, 72.314697}, 359.6);
  return model;
}
