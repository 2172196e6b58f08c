#include "writer/records.hpp"

namespace {

std::string_view UnitTypeLine(UnitType type) {
  switch (type) {
    case UnitType::Battleship:
      return "UnitType = BATTLESHIP";
    case UnitType::Cruiser:
      return "UnitType = CRUISER";
    case UnitType::Merchant:
      return "UnitType = MERCHANT";
    case UnitType::Destroyer:
      break;
  }
  return "UnitType = DESTROYER";
}

// A warship squadron's rules of engagement follow its heaviest ships.
std::string_view EngagementLine(UnitType type) {
  switch (type) {
    case UnitType::Battleship:
      return "Order1.3 = ROE,Capital,Unlimited,Destroy,Cruising,FULL,-1,-1";
    case UnitType::Cruiser:
      return "Order1.3 = ROE,Cruiser,Unlimited,Destroy,Cruising,FULL,-1,-1";
    default:
      return "Order1.3 = ROE,Destroyer,Unlimited,Destroy,Cruising,FULL,-1,-1";
  }
}

std::string_view NationalityLine(int32_t nation) {
  switch (nation) {
    case British:
      return "Nationality = BRITISH";
    case German:
      return "Nationality = GERMAN";
    case Japanese:
      return "Nationality = JAPAN";  // the game's keyword, not "JAPANESE"
    default:
      return "Nationality = AMERICAN";
  }
}

}  // namespace

int32_t DrawUniqueIndex(int32_t n, UsedIndexList* used, RandomState* state) {
  int32_t index;
  do {
    index = GetRandNumb(1, n, state) - 1;
  } while (used->count > 0 && CheckNumber(index, used->entries, used->count) == 0);
  if (used->count < static_cast<int32_t>(std::size(used->entries))) used->entries[used->count++] = index;
  return index;
}

void WriteSquadronHeader(OutText* out, const SquadronHeader& header) {
  const bool human = header.variant == Variant::Human;
  Line(out);
  Line(out, "[GROUP", header.group, "]");
  if (human) Line(out, "Commander = HUMAN");
  Line(out, "Type = SHIPSQUADRON");
  Line(out, UnitTypeLine(header.unit_type));
  Line(out, "Side = ", header.side);
  if (header.variant == Variant::Convoy) {
    Line(out, "Name = Enemy Convoy");
  } else {
    Line(out, "Name = Group", header.group);
  }
  Line(out, NationalityLine(header.nation));
  const Real longitude{header.waypoint_longitude};
  const Real latitude{header.waypoint_latitude};
  switch (header.variant) {
    case Variant::Human:
      Line(out, "Order1.1 = Formation,FORM_AS_ARE,500,", header.group, ",-1,-1");
      Line(out, "WayptDisplay = DO_NOT_SHOW");
      break;
    case Variant::Warship:
      Line(out, "Order1.1 = Speed,Exact,", header.speed, ",-1,-1");
      Line(out, "Order1.2 = Formation,FORM_AS_ARE,500,", header.group, ",-1,-1");
      Line(out, EngagementLine(header.unit_type));
      Line(out, "Order1.4 = Speed,Exact,", header.speed, ",-1,-1");
      Line(out, "Order1.5 = Attack,12,MAIN_BATTERY,UNIT,-1,-1");
      Line(out, "Order1.6 = WayPt2,", longitude, ",", latitude, ",-1,-1");
      break;
    case Variant::Convoy:
      Line(out, "Order1.1 = Speed,Exact,", header.speed, ",-1,-1");
      Line(out, "Order1.2 = Formation,FORM_AS_ARE,500,", header.group, ",-1,-1");
      Line(out, "Order1.3 = Speed,Exact,", header.speed, ",-1,-1");
      Line(out, "Order1.4 = WayPt2,", longitude, ",", latitude, ",-1,-1");
      break;
  }
  Line(out);
}

void WriteDivisionHeader(OutText* out, Variant variant, int32_t group, int32_t division, UnitType unit_type,
                         int32_t side) {
  const bool human = variant == Variant::Human;
  Line(out, "[GROUP", group, ".", human ? 1 : division, "]");
  if (human) Line(out, "Commander = HUMAN");
  Line(out, "Type = SHIPDIVISION");
  Line(out, UnitTypeLine(unit_type));
  Line(out, "Side = ", side);
  if (variant == Variant::Convoy) {
    Line(out, "Name = Column ", division);
  } else {
    Line(out, "Name = Group", group);
  }
  if (human) Line(out, "WayptDisplay = DO_NOT_SHOW");
  Line(out);
}

void WriteUnitRecord(OutText* out, const UnitRecord& record) {
  const ShipIdentity& ship = record.identity;
  Line(out);
  Line(out, "[UNIT", record.unit, "]");
  Line(out, "Group = ", record.group, ".", record.division);
  Line(out, "TypeAbrev = ", record.type_abbreviation);
  Line(out, "Class = ", ship.class_prefix, ship.class_id);
  Line(out, "Name = ", ship.name, ship.name_suffix);
  if (record.first_ship_lines & CONTROL_HUMAN) Line(out, "Control = HUMAN");
  if (record.first_ship_lines & FLAG) Line(out, "Flag = TRUE");
  if (record.first_ship_lines & GUIDE) Line(out, "Guide = TRUE");
  if (record.first_ship_lines & MULTI_SELECT) Line(out, "MultiSelect = TRUE");
  Line(out, "BoilersHot = TRUE");
  Line(out, "IconName = NSHIP");
  Line(out, "Display = SHOW_AS_UNIT");
  Line(out, "Captain = 80");
  Line(out, "Crew = 80");
  Line(out, "Location = ", Real{record.longitude}, ", ", Real{record.latitude});
  Line(out, "Orientation = ", record.heading);
  Line(out);
}

ShipIdentity StemShip(std::string_view prefix, std::string_view stem) { return {prefix, stem, stem, " Class"}; }
