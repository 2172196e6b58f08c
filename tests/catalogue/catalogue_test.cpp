#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/catalogue.hpp"

namespace {

// Every table's length and its first and last entries (the class for a
// paired table), which catch a table cut short, grown or reordered.
TEST(ShipCatalogue, TableSizesAndEnds) {
  const ShipCatalogue catalogue = BuildShipCatalogue();
  struct StemCase {
    const char* what;
    std::span<const std::string_view> table;
    size_t size;
    std::string_view first, last;
  };
  const StemCase stems[] = {
      {"American DD", catalogue.american.destroyers, 14, "Bagley", "Wickes"},
      {"British DD", catalogue.british.destroyers, 11, "A", "Wicher"},
      {"German DD", catalogue.german.destroyers, 4, "1934", "1936A(Mob)"},
      {"Japanese DD", catalogue.japanese.destroyers, 11, "Akatsuki", "Yugumo"},
      {"British CL", catalogue.british.light_cruisers, 5, "Arethusa", "Perth"},
      {"American CL", catalogue.american.light_cruisers, 5, "Atlanta", "Omaha"},
      {"Japanese CL", catalogue.japanese.light_cruisers, 6, "Agano", "Yubari"},
  };
  for (const StemCase& c : stems) {
    ASSERT_EQ(c.table.size(), c.size) << c.what;
    EXPECT_EQ(c.table.front(), c.first) << c.what;
    EXPECT_EQ(c.table.back(), c.last) << c.what;
  }
  struct PairedCase {
    const char* what;
    std::span<const PairedEntry> table;
    size_t size;
    PairedEntry first, last;
  };
  const PairedCase paired[] = {
      {"British CA", catalogue.british.heavy_cruisers, 7, {"NCAKent", "HMS Kent"}, {"NCANorfolk", "HMS Dorsetshire"}},
      {"American CA", catalogue.american.heavy_cruisers, 8, {"NCABaltimore", "USS Baltimore"},
       {"NCANorthampton", "USS Houston"}},
      {"German CA", catalogue.german.heavy_cruisers, 6, {"NCCAdmScheer", "Admiral Graf Spee"},
       {"NCAAdmHipper", "Blucher"}},
      {"Japanese CA", catalogue.japanese.heavy_cruisers, 6, {"NCAAoba", "Aoba"}, {"NCATone", "Tone"}},
      {"British BC", catalogue.british.battlecruisers, 2, {"NBCRenown", "HMS Renown"}, {"NBCRenown", "HMS Repulse"}},
      {"German BC", catalogue.german.battlecruisers, 2, {"NBCGneisenau", "Gneisenau"},
       {"NBCScharnhorst", "Scharnhorst"}},
      {"British BB", catalogue.british.battleships, 9, {"NBBQElizabeth", "HMS Queen Elizabeth"},
       {"NBBRSovereign", "HMS Ramillies"}},
      {"American BB", catalogue.american.battleships, 17, {"NBBIowa", "USS Iowa"}, {"NBBTexas", "USS New York"}},
      {"German BB", catalogue.german.battleships, 2, {"NBBBismarck", "Bismarck"}, {"NBBTirpitz", "Tirpitz"}},
      {"Japanese BB", catalogue.japanese.battleships, 5, {"NBBFuso", "Fuso"}, {"NBBYamato", "Yamato"}},
      {"German ME", catalogue.german.merchants, 5, {"MFCCargoGE", "Cargo Ship"},
       {"MPPTroopTransportGE", "Troop Transport"}},
      {"Japanese ME", catalogue.japanese.merchants, 6, {"MFCCargoJP", "Cargo Ship"},
       {"MOTT2tankerJP", "T2-SE-A1 Class Tanker"}},
  };
  for (const PairedCase& c : paired) {
    ASSERT_EQ(c.table.size(), c.size) << c.what;
    EXPECT_EQ(c.table.front().class_id, c.first.class_id) << c.what;
    EXPECT_EQ(c.table.front().name, c.first.name) << c.what;
    EXPECT_EQ(c.table.back().class_id, c.last.class_id) << c.what;
    EXPECT_EQ(c.table.back().name, c.last.name) << c.what;
    // Named ships are given out by the unique draw, so their names differ.
    if (c.table.data() != catalogue.german.merchants.data() && c.table.data() != catalogue.japanese.merchants.data()) {
      std::set<std::string_view> names;
      for (const PairedEntry& e : c.table) names.insert(e.name);
      EXPECT_EQ(names.size(), c.size) << c.what;
    }
  }
  // The combinations the force counts never leave have no table.
  EXPECT_TRUE(catalogue.american.battlecruisers.empty());
  EXPECT_TRUE(catalogue.japanese.battlecruisers.empty());
  EXPECT_TRUE(catalogue.german.light_cruisers.empty());
}

TEST(ShipCatalogue, EntriesInTheMiddle) {
  const ShipCatalogue catalogue = BuildShipCatalogue();
  EXPECT_EQ(catalogue.british.destroyers[0], "A");
  EXPECT_EQ(catalogue.german.destroyers[3], "1936A(Mob)");
  EXPECT_EQ(catalogue.german.destroyers[1], "1934A");
  EXPECT_EQ(catalogue.british.light_cruisers[1], "Dido");
  EXPECT_EQ(catalogue.japanese.destroyers[5], "Kagero");
  EXPECT_EQ(catalogue.british.heavy_cruisers[3].class_id, "NCAKent");
  EXPECT_EQ(catalogue.british.heavy_cruisers[3].name, "HMS Suffolk");
  // Two Japanese battleships share a class under different names.
  EXPECT_EQ(catalogue.japanese.battleships[2].class_id, "NBBYamato");
  EXPECT_EQ(catalogue.japanese.battleships[2].name, "Musashi");
  EXPECT_EQ(catalogue.japanese.battleships[4].class_id, "NBBYamato");
  EXPECT_EQ(catalogue.japanese.battleships[4].name, "Yamato");
  EXPECT_EQ(catalogue.american.battleships[9].name, "USS Washington");
  EXPECT_EQ(catalogue.german.merchants[1].class_id, "MOTGenTankerGE");
  EXPECT_EQ(catalogue.german.merchants[1].name, "Oil Tanker");
  EXPECT_EQ(catalogue.german.merchants[0].name, "Cargo Ship");
  EXPECT_EQ(catalogue.german.merchants[2].name, "Cargo Ship");
  EXPECT_NE(catalogue.german.merchants[0].class_id, catalogue.german.merchants[2].class_id);
  EXPECT_EQ(catalogue.german.merchants[3].class_id, "MSCCargo2GE");
  EXPECT_EQ(catalogue.german.merchants[3].name, "Small Cargo Ship");
}

TEST(ShipCatalogue, PlayerNamePoolIsSixtyOfEightyTwoSlots) {
  const ShipCatalogue catalogue = BuildShipCatalogue();
  ASSERT_EQ(catalogue.player_names.size(), 82u);
  EXPECT_EQ(CountPlayerNamePool(catalogue), 60);
  EXPECT_EQ(catalogue.player_names[0], "USS Predator");
  EXPECT_EQ(catalogue.player_names[59], "USS Furious");
  std::set<std::string_view> names(catalogue.player_names.begin(), catalogue.player_names.begin() + 60);
  EXPECT_EQ(names.size(), 60u);
  for (size_t i = 60; i < 82; ++i) EXPECT_TRUE(catalogue.player_names[i].empty()) << i;
}

TEST(CountPlayerNamePool, EndsAtTheFirstNameNotStartingWithACapital) {
  ShipCatalogue catalogue = BuildShipCatalogue();
  const std::string_view names[] = {"USS A", "Zed", "uss lower", "USS Never"};
  catalogue.player_names = names;
  EXPECT_EQ(CountPlayerNamePool(catalogue), 2);
  const std::string_view with_gap[] = {"USS A", "", "USS B"};
  catalogue.player_names = with_gap;
  EXPECT_EQ(CountPlayerNamePool(catalogue), 1);
}

}  // namespace
