#include "preview/forces.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "preview/roles.hpp"
#include "text/ascii_case.hpp"

namespace {

// Keywords are matched as the game matches them, whatever their case.
bool SameKeyword(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

uint64_t PairKey(int32_t a, int32_t b) {
  return uint64_t{static_cast<uint32_t>(a)} << 32 | static_cast<uint32_t>(b);
}

int32_t HeadingOf(double orientation) {
  if (!std::isfinite(orientation)) return 0;
  const long rounded = std::lround(std::fmod(orientation, 360.0));
  return static_cast<int32_t>((rounded % 360 + 360) % 360);
}

// Whether a longitude lies east of another, the short way round the globe.
bool EastOf(double longitude, double of) {
  constexpr double SAME = 1e-9;  // degrees; the file gives six decimals
  return std::remainder(longitude - of, 360.0) > SAME;
}

// The units of one squadron on one side.
struct Crew {
  int32_t group = 0;
  int32_t side = 0;
  size_t rank = 0;  // the squadron's place in the file; after them all without one
  std::vector<size_t> units;
};

Force ForceOf(const ScenarioModel& model, const Force& base, ForceKind kind, std::vector<size_t> units) {
  Force force = base;
  force.kind = kind;
  force.units = std::move(units);
  force.heading = HeadingOf(model.units[force.units.front()].orientation);
  return force;
}

// Which of an enemy squadron's divisions (by number; 0 for ships the file
// puts in the squadron itself) are its escort.
std::unordered_set<int32_t> EscortDivisions(const ScenarioModel& model, const Crew& crew, bool convoy) {
  std::unordered_set<int32_t> escort;
  if (convoy) {
    std::unordered_set<int32_t> with_merchants;
    for (const size_t i : crew.units) {
      if (SameKeyword(model.units[i].type_abbreviation, "ME")) with_merchants.insert(model.units[i].division);
    }
    for (const size_t i : crew.units) {
      if (!with_merchants.count(model.units[i].division)) escort.insert(model.units[i].division);
    }
    return escort;
  }
  // A warship group's own columns stand on and west of its first ship, the
  // escort's east of it.
  const double first = model.units[crew.units.front()].location.longitude;
  std::unordered_set<int32_t> seen;
  for (const size_t i : crew.units) {
    const ScenarioUnit& unit = model.units[i];
    if (seen.insert(unit.division).second && EastOf(unit.location.longitude, first)) escort.insert(unit.division);
  }
  return escort;
}

void AppendForces(const ScenarioModel& model, const Crew& crew, std::optional<size_t> squadron, int32_t players_side,
                  std::vector<Force>* forces) {
  const ScenarioGroup* group = squadron ? &model.groups[*squadron] : nullptr;
  Force base;
  base.group = crew.group;
  base.squadron = squadron;
  base.side = crew.side;
  if (group) base.speed = group->speed;
  const auto any_unit = [&](auto&& test) {
    return std::any_of(crew.units.begin(), crew.units.end(), [&](size_t i) { return test(model.units[i]); });
  };

  if (crew.side == players_side) {
    const bool players = (group && SameKeyword(group->commander, "HUMAN")) ||
                         any_unit([](const ScenarioUnit& unit) { return unit.human; });
    forces->push_back(ForceOf(model, base, players ? ForceKind::PlayerSquadron : ForceKind::SupportGroup, crew.units));
    return;
  }

  const bool convoy = (group && SameKeyword(group->unit_type, "MERCHANT")) ||
                      any_unit([](const ScenarioUnit& unit) { return SameKeyword(unit.type_abbreviation, "ME"); });
  const ForceKind kind = convoy ? ForceKind::Convoy : ForceKind::WarshipGroup;
  const std::unordered_set<int32_t> escort_divisions = EscortDivisions(model, crew, convoy);
  std::vector<size_t> own;
  std::vector<size_t> escort;
  for (const size_t i : crew.units) (escort_divisions.count(model.units[i].division) ? escort : own).push_back(i);
  // A squadron that would be all escort is a convoy of warships, not an
  // escort of nothing.
  if (own.empty() || escort.empty()) {
    forces->push_back(ForceOf(model, base, kind, crew.units));
    return;
  }
  forces->push_back(ForceOf(model, base, kind, std::move(own)));
  forces->push_back(ForceOf(model, base, ForceKind::Escort, std::move(escort)));
}

}  // namespace

bool OnPlayersSide(ForceKind kind) { return kind == ForceKind::PlayerSquadron || kind == ForceKind::SupportGroup; }

std::vector<Force> ForcesOf(const ScenarioModel& model, int32_t players_side) {
  std::unordered_map<int32_t, size_t> squadrons;  // the first record of each number
  for (size_t i = 0; i < model.groups.size(); ++i) squadrons.emplace(model.groups[i].number, i);

  const std::vector<int32_t> sides = SidesOfUnits(model);
  std::unordered_map<uint64_t, size_t> crew_of;
  std::vector<Crew> crews;
  for (size_t i = 0; i < model.units.size(); ++i) {
    const ScenarioUnit& unit = model.units[i];
    const auto [at, fresh] = crew_of.emplace(PairKey(unit.group, sides[i]), crews.size());
    if (fresh) {
      const auto squadron = squadrons.find(unit.group);
      crews.push_back({unit.group, sides[i], squadron != squadrons.end() ? squadron->second : model.groups.size(), {}});
    }
    crews[at->second].units.push_back(i);
  }
  std::stable_sort(crews.begin(), crews.end(), [](const Crew& a, const Crew& b) { return a.rank < b.rank; });

  std::vector<Force> forces;
  for (const Crew& crew : crews) {
    const auto squadron = crew.rank < model.groups.size() ? std::optional<size_t>(crew.rank) : std::nullopt;
    AppendForces(model, crew, squadron, players_side, &forces);
  }
  int player_squadrons = 0;
  for (Force& force : forces) {
    if (force.kind == ForceKind::PlayerSquadron) force.number = ++player_squadrons;
  }
  return forces;
}

std::vector<ShipClass> ShipsByClass(const ScenarioModel& model, const Force& force) {
  std::vector<ShipClass> classes;
  std::unordered_map<std::string, size_t> class_of;  // class id, a NUL, the type
  for (const size_t i : force.units) {
    const ScenarioUnit& unit = model.units[i];
    std::string key = unit.class_id;
    key += '\0';
    key += unit.type_abbreviation;
    const auto [at, fresh] = class_of.emplace(std::move(key), classes.size());
    if (fresh) classes.push_back({unit.class_id, unit.type_abbreviation, {}});
    classes[at->second].units.push_back(i);
  }
  return classes;
}
