// The players' cards of whole scenarios as marigen writes them, read back
// from the drawing: one per player squadron, each listing exactly its own
// ships, naming nothing of the enemy, with the contact and the station its
// own lead ship gives, every text at a size that prints at 9 pt or more on
// A5 and inside the page.
#include "chart/player_card.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "chart/generated_cases.hpp"
#include "chart/map_palette.hpp"
#include "chart/map_test_support.hpp"
#include "chart/svg_geometry.hpp"
#include "core/generation.hpp"
#include "language/english_words.hpp"
#include "language/message.hpp"
#include "preview/briefing_facts.hpp"
#include "preview/briefing_words.hpp"
#include "preview/forces.hpp"
#include "preview/navigation.hpp"
#include "preview/roles.hpp"
#include "preview/ship_words.hpp"
#include "reader/scenario_reader.hpp"
#include "settings/settings.hpp"
#include "share/share_code.hpp"

namespace {

using generated_cases::CASES;
using generated_cases::Case;
using map_test::XmlProblems;
using svg_geometry::Box;
using svg_geometry::Covered;
using svg_geometry::Element;

// Every text of the card in order, a space between, as a reader reads it;
// lines wrapped at a space read as they were before.
// Only what is printed counts, never a tooltip; a no-break space inside a
// ship's name reads as a space.
std::string TextOf(const std::vector<Element>& elements) {
  std::string text;
  for (const Element& e : elements) {
    if (e.name != "text") continue;
    // Built piece by piece: GCC 12 warns wrongly about replace() once inlined.
    for (size_t at = 0; at < e.text.size();) {
      if (e.text.compare(at, 2, "\xC2\xA0") == 0) {
        text += ' ';
        at += 2;
      } else {
        text += e.text[at++];
      }
    }
    text += ' ';
  }
  return text;
}

// The piece's no-break spaces read as spaces, as TextOf reads the card's.
bool Holds(const std::string& text, const std::string& piece) {
  std::string spaced;
  for (size_t at = 0; at < piece.size();) {
    const bool no_break = piece.compare(at, 2, "\xC2\xA0") == 0;
    spaced += no_break ? " " : piece.substr(at, 1);
    at += no_break ? 2 : 1;
  }
  return text.find(spaced) != std::string::npos;
}

std::string Words(Language language, Message message) { return std::string(Translated(language, message)); }

size_t LeadOf(const ScenarioModel& model, const Force& force) {
  for (const size_t unit : force.units) {
    if (model.units[unit].human) return unit;
  }
  return force.units.front();
}

std::string RangeWords(Language language, Position from, Position to, const std::string& from_name) {
  const RangeAndBearing range = RangeAndBearingBetween(from, to);
  return RangeFromWords(language, range.nautical_miles, range.bearing, from_name, MeasurePlace::Chart);
}

// The card parsed, after the checks every card must pass: valid XML
// without scripts, the proportions of A5, everything inside the page, every
// text at least 12 of its 444 units (9.4 pt printed on A5 within half-inch
// margins), the card's own texts clear of one another and of the small
// chart, and the small chart's texts (its tags, scale bar and north arrow)
// clear of its hulls. Empty when it does not parse.
std::vector<Element> LaidOut(const std::string& svg) {
  EXPECT_EQ(XmlProblems(svg), "");
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  std::vector<Element> elements = svg_geometry::Parse(svg);
  if (elements.empty() || elements.front().name != "svg") {
    ADD_FAILURE() << "no <svg> first";
    return {};
  }
  // A5's proportions, 148 x 210, scaled to whatever paper it is printed on.
  EXPECT_EQ(elements.front().Attribute("viewBox"), "0 0 444 630");
  EXPECT_EQ(444 * 210, 630 * 148);
  EXPECT_EQ(elements.front().Attribute("width"), "");
  const Box page{0, 0, 444, 630};
  Box view;
  std::vector<std::pair<Box, std::string>> texts;
  for (const Element& e : elements) {
    const Box box = Covered(e);
    if (!box.Empty()) {
      EXPECT_TRUE(box.Inside(page)) << e.name << " " << e.text;
    }
    if (e.name == "rect" && e.In("view") && view.Empty()) view = box;
    if (e.name != "text") continue;
    EXPECT_GE(e.Number("font-size"), 12) << e.text;
    if (!e.In("view")) texts.push_back({box, e.text});
  }
  for (size_t i = 0; i + 2 < elements.size(); ++i) {
    const Element& g = elements[i];
    if (g.name != "g" || g.Attribute("class").rfind("inset-unit ", 0) != 0) continue;
    // Its title, then its hull.
    const Box hull = Covered(elements[i + 2]);
    for (const Element& e : elements) {
      if (e.name != "text" || !e.In("view")) continue;
      EXPECT_FALSE(Covered(e).Overlaps(hull, 0.5)) << e.text << " on " << elements[i + 1].text;
    }
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_FALSE(texts[i].first.Overlaps(view)) << texts[i].second;
    for (size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(texts[i].first.Overlaps(texts[j].first)) << texts[i].second << " | " << texts[j].second;
    }
  }
  return elements;
}

// In English and in the pseudo-language, whose every word is two fifths
// longer: the card's own layout holds, and no English word is left but
// the file's names.
TEST(PlayerCards, OfGeneratedScenarios) {
  for (const Language language : {Language::English, Language::Pseudo})
  for (const Case& c : CASES) {
    if (c.players_view) continue;  // a card is the players' view of every case
    SCOPED_TRACE(std::string(LanguageCode(language)) + ": " + c.name);
    const Scenario scenario = GenerateScenarioFromText(std::string_view(c.settings), c.seed);
    const ReadResult read = ReadScenario(scenario.bytes);
    ASSERT_TRUE(read.ok()) << read.error.reason;
    const ScenarioModel& model = read.model;
    const ScenarioSettings settings = SettingsFromText(std::string_view(c.settings));
    const std::string code = EncodeShareCode({settings, c.seed});
    const std::vector<std::string> cards = PlayerCards(model, {scenario.file_name, code, language});
    ASSERT_EQ(cards.size(), static_cast<size_t>(settings.N_PLAYERS));

    const Roles roles = RolesOf(model);
    const std::vector<Force> forces = ForcesOf(model, roles.players_side);
    const std::vector<int32_t> sides = SidesOfUnits(model);
    std::vector<std::vector<std::string>> names(cards.size() + 1);  // by squadron number
    std::vector<const Force*> squadrons(cards.size() + 1);
    for (const Force& force : forces) {
      if (force.kind != ForceKind::PlayerSquadron) continue;
      squadrons[force.number] = &force;
      for (const size_t unit : force.units) names[force.number].push_back(model.units[unit].name);
    }
    // What only the full view tells: the enemy's ships, classes, sides and forces.
    std::vector<std::string> hidden = {"Axis", "Warship", "Escort", "Convoy", "German", "Japanese"};
    for (const Message message : {Message("Axis"), Message("Warship group"), Message("tag", "Warships"), Message("Escort"),
                                  Message("tag", "Escort"), Message("Convoy"), Message("tag", "Convoy"),
                                  Message("nationality", "German"), Message("nationality", "Japanese")}) {
      hidden.push_back(Words(language, message));
    }
    // The names the card shows as the file gives them.
    std::vector<std::string> file_names = {scenario.file_name, "marigen --code=" + code};
    for (const ScenarioUnit& unit : model.units) file_names.insert(file_names.end(), {unit.name, std::string(ClassLabel(unit.class_id))});
    for (const ScenarioGroup& group : model.groups) file_names.push_back(group.name);
    for (size_t i = 0; i < model.units.size(); ++i) {
      if (sides[i] == roles.players_side) continue;
      const ScenarioUnit& unit = model.units[i];
      for (const std::string& word : {unit.name, unit.class_id, std::string(ClassLabel(unit.class_id))}) {
        hidden.push_back(word);
      }
    }
    const BriefingFacts facts = FactsOf(model, {scenario.file_name, std::nullopt, true});
    const MapPalette& palette = PaletteFor(facts.sky->light);
    const Position players_lead = model.units[*roles.lead].location;

    for (size_t k = 1; k <= cards.size(); ++k) {
      SCOPED_TRACE(SquadronTag(static_cast<int>(k)));
      const std::string& svg = cards[k - 1];
      const std::vector<Element> elements = LaidOut(svg);
      ASSERT_FALSE(elements.empty());
      const std::string text = TextOf(elements);
      EXPECT_TRUE(Holds(text, Filled(Words(language, Message("Player {0} of {1}")),
                                     {std::to_string(k), std::to_string(cards.size())})))
          << text;
      EXPECT_TRUE(Holds(text, scenario.file_name));
      EXPECT_TRUE(Holds(text, Filled(Words(language, Message("Share code {0} \xC2\xB7 {1}")), {code, "marigen --code=" + code})));
      if (language == Language::Pseudo) {
        EXPECT_EQ(EnglishWordsIn(WithoutNames(text, file_names)), std::vector<std::string>());
      }
      // English's words leave every card room for all of them. The
      // pseudo-language's, two fifths longer, do but for squadrons of eight
      // among eight, whose cards take the fits that shorten, as the longest
      // texts of a file do: those must still fit the page, the rest holds.
      const bool shortened = Holds(text, "\xE2\x80\xA6");
      if (language == Language::English || settings.N_SPP < 8) {
        EXPECT_FALSE(shortened) << "a text cut short: " << text;
      }
      for (const std::string& name : names[k]) {
        if (!shortened) {
          EXPECT_TRUE(Holds(text, name)) << name << " in " << text;
        }
      }
      const std::string others = WithoutNames(text, names[k]);
      for (size_t j = 1; j < names.size(); ++j) {
        if (j == k) continue;
        for (const std::string& name : names[j]) EXPECT_FALSE(Holds(others, name)) << name << " of P" << j;
      }
      for (const std::string& word : hidden) EXPECT_FALSE(Holds(text, word)) << word << " in " << text;

      // The contact from the squadron's own lead; its station from the players'.
      const size_t lead = LeadOf(model, *squadrons[k]);
      const std::string lead_name = model.units[lead].name;
      const std::optional<size_t> enemy = NearestOnOtherSide(model, sides, roles.players_side, model.units[lead].location);
      ASSERT_TRUE(enemy);
      const std::string contact_field(FieldWords(language, FieldName::Contact));
      const std::string station_field(FieldWords(language, FieldName::Station));
      if (!shortened) {
        EXPECT_TRUE(Holds(text, contact_field + " " + RangeWords(language, model.units[lead].location,
                                                                 model.units[*enemy].location, lead_name)))
            << text;
        if (lead == *roles.lead) {
          EXPECT_TRUE(Holds(text, station_field + " " + Words(language, Message("you lead the players' formation"))))
              << text;
        } else {
          const std::string from = Filled(Words(language, Message("{0}'s lead ship")), {"P1"});
          EXPECT_TRUE(Holds(text, RangeWords(language, players_lead, model.units[lead].location, from))) << text;
        }
        EXPECT_TRUE(Holds(text, Filled(Words(language, Message("{0} (lead)")), {lead_name}))) << text;
      }

      // Its lines to the contact and the support group, each in a look of
      // its own and keyed by its range and bearing below the small chart.
      std::map<std::string, std::pair<std::string, std::string>> looks;  // by kind: stroke and dash
      for (const Element& e : elements) {
        if (e.name == "line" && e.In("sighting")) {
          looks[e.In("contact") ? "contact" : "support"] = {e.Attribute("stroke"), e.Attribute("stroke-dasharray")};
        }
      }
      ASSERT_TRUE(looks.count("contact"));
      const double range =
          RangeAndBearingBetween(model.units[lead].location, model.units[*enemy].location).nautical_miles;
      EXPECT_TRUE(Holds(text, Words(language, Message("Contact")) + " " +
                                  RangeWords(language, range, MeasurePlace::Chart) + " \xC2\xB7 "))
          << text;
      if (looks.count("support")) {
        EXPECT_NE(looks["contact"].first, looks["support"].first);
        EXPECT_NE(looks["contact"].second, looks["support"].second);
        EXPECT_TRUE(Holds(text, std::string(ForceKindName(language, ForceKind::SupportGroup)) + " \xC2\xB7 "));
        EXPECT_EQ(std::count_if(elements.begin(), elements.end(),
                                [](const Element& e) { return e.name == "line" && e.In("sighting-key"); }),
                  2);
      }

      // His squadron labelled on the small chart, and its lead ringed.
      EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [&](const Element& e) {
        return e.name == "text" && e.In("view") && e.In("label") && e.text == SquadronTag(static_cast<int>(k));
      })) << "no label of his squadron";
      std::string own_class = "p";
      own_class += std::to_string(k);
      size_t rings = 0;
      for (const Element& e : elements) {
        if (e.name != "circle" || e.Attribute("class") != "lead-mark " + own_class) continue;
        ++rings;
        for (size_t i = 0; i + 1 < elements.size(); ++i) {
          const Element& g = elements[i];
          if (g.name != "g" || g.Attribute("class") != "inset-unit players " + own_class) continue;
          const svg_geometry::Point at = g.Place({0, 0});
          const bool ringed = std::hypot(at.x - e.Number("cx"), at.y - e.Number("cy")) < 0.02;
          EXPECT_EQ(ringed, elements[i + 1].text.rfind(lead_name + ",", 0) == 0) << elements[i + 1].text;
        }
      }
      EXPECT_EQ(rings, 1u);

      // His squadron in its colour on the band and the small chart, the
      // others muted.
      const std::string colour(SquadronColour(static_cast<int>(k), palette));
      EXPECT_TRUE(Holds(svg, "fill=\"" + colour + "\" stroke=\"#14202b\""));
      size_t own = 0;
      for (size_t i = 0; i + 2 < elements.size(); ++i) {
        const std::string classes = elements[i].Attribute("class");
        if (elements[i].name != "g" || classes.rfind("inset-unit players p", 0) != 0) continue;
        const bool his = classes == "inset-unit players p" + std::to_string(k);
        own += his;
        EXPECT_EQ(elements[i + 2].Attribute("fill"), his ? colour : std::string(palette.muted)) << classes;
        // Long enough for its fill to show: a destroyer's hull is 0.22 of
        // its length across.
        if (his) {
          EXPECT_GE(Covered(elements[i + 2]).Diagonal(), 7) << elements[i + 1].text;
        }
      }
      EXPECT_EQ(own, names[k].size());
    }
  }
}

}  // namespace

// A file may give every text at the reader's longest, 256 bytes: the card
// shortens them and leaves out what does not fit rather than run over the
// page or over itself.
TEST(PlayerCards, TheLongestTextsOfAFileStayOnThePage) {
  for (const Language language : {Language::English, Language::Pseudo}) {
  SCOPED_TRACE(LanguageCode(language));
  const Scenario scenario = GenerateScenarioFromText(std::string_view(generated_cases::FARTHEST), 55);
  ReadResult read = ReadScenario(scenario.bytes);
  ASSERT_TRUE(read.ok());
  ScenarioModel& model = read.model;
  const auto longest = [](std::string_view start) {
    std::string text(start);
    while (text.size() + 2 <= 256) text += "\xC3\x96 ";  // Ö, two bytes
    return text;
  };
  for (ScenarioUnit& unit : model.units) {
    unit.name = longest("USS " + std::to_string(unit.number));
    unit.class_id = longest("NDD" + std::to_string(unit.number));
  }
  model.scenario.weather = longest("STORM");
  model.objectives.clear();
  for (int32_t i = 1; i <= 4; ++i) model.objectives.push_back({i, longest("DESTROY"), 50, i == 1});
  for (ScenarioGroup& group : model.groups) group.nationality = longest("AMERICAN");
  const std::vector<std::string> cards = PlayerCards(model, {longest("long") + ".sdf", "1000-00BP-KVZK", language});
  ASSERT_EQ(cards.size(), 8u);
  for (const std::string& card : cards) LaidOut(card);
  }
}
