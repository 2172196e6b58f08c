#include "catalogue/catalogue.hpp"

namespace {

constexpr std::string_view BRITISH_DD[] = {"A", "Battle", "Campbell", "G", "Grom", "O",
                                           "Onslow", "P", "Tribal", "VW", "Wicher"};
constexpr std::string_view AMERICAN_DD[] = {"Bagley", "Benham", "Benson", "Clemson", "Farragut",
                                            "Fletcher", "Gleaves", "Gridley", "Mahan", "Porter",
                                            "Sims", "Somers", "Sumner", "Wickes"};
constexpr std::string_view GERMAN_DD[] = {"1934", "1934A", "1936", "1936A(Mob)"};
constexpr std::string_view JAPANESE_DD[] = {"Akatsuki", "Akizuki", "Asashio", "Fubuki",
                                            "Hatsuharu", "Kagero", "Kamikaze", "Mutsuki",
                                            "Shimakazi", "Shiratsuyu", "Yugumo"};

constexpr std::string_view BRITISH_CL[] = {"Arethusa", "Dido", "Fiji", "Leander", "Perth"};
constexpr std::string_view AMERICAN_CL[] = {"Atlanta", "Brooklyn", "Cleveland", "Oakland", "Omaha"};
constexpr std::string_view JAPANESE_CL[] = {"Agano", "Kuma", "Nagara", "Sendai", "Tenryu", "Yubari"};

constexpr PairedEntry BRITISH_CA[] = {
    {"NCAKent", "HMS Kent"},       {"NCALondon", "HMS London"},     {"NCANorfolk", "HMS Norfolk"},
    {"NCAKent", "HMS Suffolk"},    {"NCAKent", "HMS Cornwall"},     {"NCALondon", "HMS Devonshire"},
    {"NCANorfolk", "HMS Dorsetshire"},
};
constexpr PairedEntry AMERICAN_CA[] = {
    {"NCABaltimore", "USS Baltimore"},     {"NCANewOrleans", "USS New Orleans"},
    {"NCANorthampton", "USS Northampton"}, {"NCAPensacola", "USS Pensacola"},
    {"NCAPortland", "USS Portland"},       {"NCAWichita", "USS Wichita"},
    {"NCAPensacola", "USS Salt Lake City"}, {"NCANorthampton", "USS Houston"},
};
constexpr PairedEntry GERMAN_CA[] = {
    {"NCCAdmScheer", "Admiral Graf Spee"}, {"NCAAdmHipper", "Admiral Hipper"},
    {"NCCAdmScheer", "Admiral Scheer"},    {"NCCDeutschland", "Lutzow"},
    {"NCAPrinzEugen", "Prinz Eugen"},      {"NCAAdmHipper", "Blucher"},
};
constexpr PairedEntry JAPANESE_CA[] = {
    {"NCAAoba", "Aoba"},   {"NCAFurutaka", "Furutaka"}, {"NCAMogami", "Mogami"},
    {"NCAMyoko", "Myoko"}, {"NCATakao", "Takao"},       {"NCATone", "Tone"},
};

constexpr PairedEntry BRITISH_BC[] = {{"NBCRenown", "HMS Renown"}, {"NBCRenown", "HMS Repulse"}};
constexpr PairedEntry GERMAN_BC[] = {{"NBCGneisenau", "Gneisenau"}, {"NBCScharnhorst", "Scharnhorst"}};

constexpr PairedEntry BRITISH_BB[] = {
    {"NBBQElizabeth", "HMS Queen Elizabeth"}, {"NBBRSovereign", "HMS Royal Sovereign"},
    {"NBBQElizabeth", "HMS Warspite"},        {"NBBQElizabeth", "HMS Valiant"},
    {"NBBQElizabeth", "HMS Barham"},          {"NBBRSovereign", "HMS Royal Oak"},
    {"NBBRSovereign", "HMS Revenge"},         {"NBBRSovereign", "HMS Resolution"},
    {"NBBRSovereign", "HMS Ramillies"},
};
constexpr PairedEntry AMERICAN_BB[] = {
    {"NBBIowa", "USS Iowa"},           {"NBBNCarolina", "USS North Carolina"},
    {"NBBNewMexico", "USS New Mexico"}, {"NBBSDakota", "USS South Dakota"},
    {"NBBTennessee", "USS Tennessee"}, {"NBBTexas", "USS Texas"},
    {"NBBIowa", "USS New Jersey"},     {"NBBIowa", "USS Missouri"},
    {"NBBIowa", "USS Wisconsin"},      {"NBBNCarolina", "USS Washington"},
    {"NBBNewMexico", "USS Mississippi"}, {"NBBNewMexico", "USS Idaho"},
    {"NBBSDakota", "USS Indiana"},     {"NBBSDakota", "USS Massachusetts"},
    {"NBBSDakota", "USS Alabama"},     {"NBBTennessee", "USS California"},
    {"NBBTexas", "USS New York"},
};
constexpr PairedEntry GERMAN_BB[] = {{"NBBBismarck", "Bismarck"}, {"NBBTirpitz", "Tirpitz"}};
constexpr PairedEntry JAPANESE_BB[] = {
    {"NBBFuso", "Fuso"},     {"NBBKongo", "Kongo"},   {"NBBYamato", "Musashi"},
    {"NBBNagato", "Nagato"}, {"NBBYamato", "Yamato"},
};

// Merchant "names" are descriptions and repeat.
constexpr PairedEntry GERMAN_ME[] = {
    {"MFCCargoGE", "Cargo Ship"},       {"MOTGenTankerGE", "Oil Tanker"},
    {"MSCCargoGE", "Cargo Ship"},       {"MSCCargo2GE", "Small Cargo Ship"},
    {"MPPTroopTransportGE", "Troop Transport"},
};
constexpr PairedEntry JAPANESE_ME[] = {
    {"MFCCargoJP", "Cargo Ship"},       {"MOTGenTankerJP", "Oil Tanker"},
    {"MSCCargoJP", "Cargo Ship"},       {"MSCCargo2JP", "Small Cargo Ship"},
    {"MPPTroopTransportJP", "Troop Transport"}, {"MOTT2tankerJP", "T2-SE-A1 Class Tanker"},
};

// 60 names in 82 slots; the empty slots end the pool.
constexpr std::string_view PLAYER_NAMES[PLAYER_NAME_SLOTS] = {
    "USS Predator",    "USS Interceptor", "USS Annihilator", "USS Devastator", "USS Desecrator",
    "USS Carnivore",   "USS Crusher",     "USS Smasher",     "USS Avenger",    "USS Venom",
    "USS Altair",      "USS Bohun",       "USS Caleb",       "USS Tchernobog", "USS Quad Damage",
    "USS Terminator",  "USS Reaper",      "USS Harvester",   "USS Antares",    "USS Crusader",
    "USS Black Pearl", "USS Hurricane",   "USS Surprise",    "USS Wolverine",  "USS Falcon",
    "USS Hawk",        "USS Eagle",       "USS Vulture",     "USS Viper",      "USS Cobra",
    "USS Lynx",        "USS Reptile",     "USS Unreal",      "USS Rattlesnake", "USS Vindicator",
    "USS Black Rider", "USS Blizzard",    "USS Radical",     "USS Vengeance",  "USS Undertaker",
    "USS Strongman",   "USS Gorazd",      "USS Arcturus",    "USS Hunter",     "USS Assault",
    "USS Assassin",    "USS Motorhead",   "USS Burner",      "USS Raven",      "USS Renegade",
    "USS Parasite",    "USS Dominator",   "USS Thunder",     "USS Convective", "USS Cepheid",
    "USS Entropy",     "USS Demolition",  "USS Resistance",  "USS Stronghold", "USS Furious",
};

}  // namespace

ShipCatalogue BuildShipCatalogue() {
  ShipCatalogue catalogue;
  catalogue.british = {BRITISH_DD, BRITISH_CL, BRITISH_CA, BRITISH_BC, BRITISH_BB, {}};
  catalogue.american = {AMERICAN_DD, AMERICAN_CL, AMERICAN_CA, {}, AMERICAN_BB, {}};
  catalogue.german = {GERMAN_DD, {}, GERMAN_CA, GERMAN_BC, GERMAN_BB, GERMAN_ME};
  catalogue.japanese = {JAPANESE_DD, JAPANESE_CL, JAPANESE_CA, {}, JAPANESE_BB, JAPANESE_ME};
  catalogue.player_names = PLAYER_NAMES;
  return catalogue;
}

int32_t CountPlayerNamePool(const ShipCatalogue& catalogue) {
  int32_t count = 0;
  for (std::string_view name : catalogue.player_names) {
    if (name.empty() || name[0] < 'A' || name[0] > 'Z') break;
    ++count;
  }
  return count;
}

const NationTables& TablesOf(const ShipCatalogue& catalogue, int32_t nation) {
  switch (nation) {
    case American:
      return catalogue.american;
    case German:
      return catalogue.german;
    case Japanese:
      return catalogue.japanese;
    default:
      return catalogue.british;
  }
}
