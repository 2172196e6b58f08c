// Maps of whole scenarios as marigen writes them, read back by the reader
// and then read back from the drawing itself: the players' squadrons told
// apart by colour, no hull on another, no text on another or on a hull, no
// leader across another's label or ship, nothing outside the picture, every
// ship's tooltip naming its force, and the contact's figures the
// briefing's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "chart/generated_cases.hpp"
#include "chart/map.hpp"
#include "chart/map_palette.hpp"
#include "chart/map_test_support.hpp"
#include "chart/svg_geometry.hpp"
#include "chart/svg_text.hpp"
#include "chart/unit_glyph.hpp"
#include "core/generation.hpp"
#include "preview/briefing.hpp"
#include "language/english_words.hpp"
#include "language/message.hpp"
#include "chart/force_labels.hpp"
#include "preview/briefing_facts.hpp"
#include "preview/briefing_words.hpp"
#include "preview/forces.hpp"
#include "preview/roles.hpp"
#include "preview/ship_words.hpp"
#include "reader/scenario_reader.hpp"

namespace {

using generated_cases::CASES;
using generated_cases::Case;
using map_test::Occurrences;
using map_test::XmlProblems;
using svg_geometry::Box;
using svg_geometry::Covered;
using svg_geometry::Element;
using svg_geometry::Point;

// Where an element is drawn: the chart (0), an inset (1 and up), the legend (-1).
int ViewOf(const std::vector<Element>& elements, const Element& element) {
  if (!element.In("mg-chart")) return -1;
  int view = 0;
  for (size_t g = element.parent; g != SIZE_MAX; g = elements[g].parent) {
    if (elements[g].Attribute("class") == "view") {
      // Numbered by order of appearance.
      int number = 1;
      for (size_t i = 0; i < g; ++i) number += elements[i].name == "g" && elements[i].Attribute("class") == "view";
      return number;
    }
  }
  return view;
}

struct Glyph {
  int view = 0;
  std::string force;  // "p3", "support", "escort", "convoy", "warships"
  std::string fill;
  Box box;
  Point centre;
  std::string tooltip;
};

std::vector<Glyph> Glyphs(const std::vector<Element>& elements) {
  std::vector<Glyph> glyphs;
  for (size_t i = 0; i < elements.size(); ++i) {
    const Element& g = elements[i];
    const std::string classes = g.Attribute("class");
    if (g.name != "g" || (classes.rfind("unit ", 0) != 0 && classes.rfind("inset-unit ", 0) != 0)) continue;
    Glyph glyph;
    glyph.view = ViewOf(elements, g);
    glyph.force = classes.substr(classes.rfind(' ') + 1);
    glyph.centre = g.Place({0, 0});
    // Its title, then its hull.
    glyph.tooltip = elements[i + 1].text;
    glyph.fill = elements[i + 2].Attribute("fill");
    glyph.box = Covered(elements[i + 2]);
    glyphs.push_back(glyph);
  }
  return glyphs;
}

// The force words a tooltip names, by unit.
std::vector<std::string> ForceWords(const ScenarioModel& model, Language language) {
  std::vector<std::string> words(model.units.size());
  for (const Force& force : ForcesOf(model, RolesOf(model).players_side)) {
    for (const size_t unit : force.units) {
      words[unit] = force.number > 0 ? SquadronTag(force.number) : std::string(ForceKindWords(language, force.kind));
    }
  }
  return words;
}

// The names a map shows as the file gives them, in every language: its
// ships', classes', squadrons' and its own.
std::vector<std::string> NamesOf(const ScenarioModel& model, const std::string& file_name) {
  std::vector<std::string> names = {file_name, model.scenario.title};
  for (const ScenarioUnit& unit : model.units) {
    names.insert(names.end(), {unit.name, unit.class_id, std::string(ClassLabel(unit.class_id))});
  }
  for (const ScenarioGroup& group : model.groups) names.push_back(group.name);
  return names;
}

// The words of a text before its first placeholder: what every filling of
// the message starts with.
std::string Before(Language language, Message message) {
  const std::string_view text = Translated(language, message);
  return std::string(text.substr(0, text.find("{0}")));
}

std::string Figures(const std::string& text, const std::string& after) {
  const size_t at = text.find(after);
  if (at == std::string::npos) return "";
  return text.substr(at + after.size(), text.find_first_of(" ,", at + after.size()) - at - after.size());
}

// In English and in the pseudo-language, whose every word is two fifths
// longer: the layout holds for longer words, and no English word is left.
TEST(MapOfGeneratedScenarios, TheDrawingReadsBack) {
  for (const Language language : {Language::English, Language::Pseudo})
  for (const Case& c : CASES) {
    SCOPED_TRACE(std::string(LanguageCode(language)) + ": " + c.name);
    const Scenario scenario = GenerateScenarioFromText(std::string_view(c.settings), c.seed);
    const ReadResult read = ReadScenario(scenario.bytes);
    ASSERT_TRUE(read.ok()) << read.error.reason;
    const ScenarioModel& model = read.model;
    const std::string svg = MapSvg(model, {scenario.file_name, c.players_view, language});
    EXPECT_EQ(XmlProblems(svg), "");
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    const std::vector<Element> elements = svg_geometry::Parse(svg);
    ASSERT_EQ(elements.front().name, "svg");
    // 1200 by 900, or taller where a language's longer words need more of
    // the legend than the panel holds.
    const std::string view_box = elements.front().Attribute("viewBox");
    ASSERT_EQ(view_box.rfind("0 0 1200 ", 0), 0u) << view_box;
    const double height = std::atof(view_box.c_str() + 9);
    if (language == Language::English) {
      EXPECT_EQ(height, 900);
    } else {
      EXPECT_GE(height, 900);
    }
    EXPECT_EQ(elements.front().Attribute("width"), "");  // no fixed size: it scales to its window or frame

    // Every element inside the picture; no text under 12 px at its own size.
    const Box picture{0, 0, 1200, height};
    for (const Element& e : elements) {
      const Box box = Covered(e);
      if (!box.Empty()) {
        EXPECT_TRUE(box.Inside(picture)) << e.name << " " << e.Attribute("d") << e.text;
      }
      if (e.name == "text") {
        EXPECT_GE(e.Number("font-size"), 12) << e.text;
      }
    }

    // The players' squadrons: one colour each, no two alike.
    const std::vector<Glyph> glyphs = Glyphs(elements);
    std::map<std::string, std::set<std::string>> fills;
    for (const Glyph& glyph : glyphs) {
      if (glyph.view == 0 && glyph.force[0] == 'p') fills[glyph.force].insert(glyph.fill);
    }
    std::set<std::string> colours;
    for (const auto& [squadron, fill] : fills) {
      EXPECT_EQ(fill.size(), 1u) << squadron;
      colours.insert(*fill.begin());
    }
    EXPECT_EQ(colours.size(), fills.size());

    // No hull on another, in any view.
    for (size_t i = 0; i < glyphs.size(); ++i) {
      for (size_t j = i + 1; j < glyphs.size(); ++j) {
        if (glyphs[i].view != glyphs[j].view) continue;
        EXPECT_FALSE(glyphs[i].box.Overlaps(glyphs[j].box))
            << glyphs[i].tooltip << " | " << glyphs[j].tooltip << " in view " << glyphs[i].view;
      }
    }

    // No text on another, on the chart and its insets or in the legend;
    // no label on a hull; no leader across another label or another
    // force's hull.
    // An inset covers the chart under it, where nothing of the chart may be.
    std::vector<Box> inset_boxes;
    for (size_t i = 0; i < elements.size(); ++i) {
      if (elements[i].name == "g" && elements[i].Attribute("class") == "view")
        inset_boxes.push_back(Covered(elements[i + 1]));
    }
    std::vector<std::pair<int, const Element*>> texts;
    for (const Element& e : elements) {
      if (e.name != "text") continue;
      texts.push_back({ViewOf(elements, e), &e});
      if (texts.back().first != 0) continue;
      for (const Box& inset : inset_boxes) EXPECT_FALSE(Covered(e).Overlaps(inset, 0.5)) << e.text << " under an inset";
    }
    for (const Glyph& glyph : glyphs) {
      if (glyph.view != 0) continue;
      for (const Box& inset : inset_boxes)
        EXPECT_FALSE(glyph.box.Overlaps(inset)) << glyph.tooltip << " under an inset";
    }
    // Nor any text of a view, the scale bar's and the grid's too, on its hulls.
    for (const auto& [view, text] : texts) {
      for (const Glyph& glyph : glyphs) {
        if (glyph.view != view) continue;
        EXPECT_FALSE(Covered(*text).Overlaps(glyph.box, 0.5)) << text->text << " on " << glyph.tooltip;
      }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      for (size_t j = i + 1; j < texts.size(); ++j) {
        if (texts[i].first != texts[j].first) continue;
        EXPECT_FALSE(Covered(*texts[i].second).Overlaps(Covered(*texts[j].second), 0.5))
            << texts[i].second->text << " | " << texts[j].second->text;
      }
    }
    struct Label {
      int view;
      Box box;
      std::optional<std::pair<Point, Point>> leader;
    };
    std::vector<Label> labels;
    for (size_t i = 0; i < elements.size(); ++i) {
      if (elements[i].name != "g" || elements[i].Attribute("class") != "label") continue;
      Label label{ViewOf(elements, elements[i]), {}, std::nullopt};
      size_t k = i + 1;
      if (elements[k].name == "line") {
        label.leader = {{elements[k].Number("x1"), elements[k].Number("y1")},
                        {elements[k].Number("x2"), elements[k].Number("y2")}};
        ++k;
      }
      label.box = Covered(elements[k]);
      labels.push_back(label);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
      const Label& label = labels[i];
      const Glyph* own = nullptr;
      for (const Glyph& glyph : glyphs) {
        if (glyph.view != label.view) continue;
        EXPECT_FALSE(label.box.Overlaps(glyph.box, 0.5)) << "a label on " << glyph.tooltip;
        if (label.leader &&
            std::hypot(glyph.centre.x - label.leader->first.x, glyph.centre.y - label.leader->first.y) < 0.02) {
          own = &glyph;
        }
      }
      if (!label.leader) continue;
      const auto [from, to] = *label.leader;
      for (size_t j = 0; j < labels.size(); ++j) {
        if (j != i && labels[j].view == label.view) {
          EXPECT_FALSE(svg_geometry::Crosses(from, to, labels[j].box)) << "a leader across a label";
        }
      }
      for (const Glyph& glyph : glyphs) {
        if (glyph.view != label.view || (own && glyph.force == own->force) || glyph.box.Holds(from)) continue;
        EXPECT_FALSE(svg_geometry::Crosses(from, to, glyph.box)) << "a leader across " << glyph.tooltip;
      }
    }

    // Ships the chart's scale draws nearer than about 10 pixels are drawn
    // again, magnified, in an inset; every force's label finds a place.
    for (const Glyph& a : glyphs) {
      if (a.view != 0) continue;
      const bool crowded = std::any_of(glyphs.begin(), glyphs.end(), [&](const Glyph& b) {
        return &a != &b && b.view == 0 && std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y) < 9;
      });
      if (!crowded) continue;
      EXPECT_TRUE(std::any_of(glyphs.begin(), glyphs.end(),
                              [&](const Glyph& b) { return b.view > 0 && b.tooltip == a.tooltip; }))
          << a.tooltip << " crowded and not in an inset";
    }
    EXPECT_EQ(svg.find(Before(language, Message("Labels left out for room: {0}"))), std::string::npos);

    // Each inset's frame on the chart encloses exactly the ships it shows.
    std::vector<Box> frames;
    for (const Element& e : elements) {
      if (e.name == "rect" && e.In("inset-frames")) frames.push_back(Covered(e));
    }
    ASSERT_EQ(frames.size(), inset_boxes.size());
    for (size_t k = 0; k < frames.size(); ++k) {
      size_t framed = 0, shown = 0;
      for (const Glyph& glyph : glyphs) {
        framed += glyph.view == 0 && frames[k].Holds(glyph.centre);
        shown += glyph.view == static_cast<int>(k) + 1;
      }
      EXPECT_EQ(framed, shown) << "inset " << k + 1;
    }

    // The side by the hull's shape as well as its colour: the enemy's
    // hulls end aft in a point on the centre line, ours square.
    for (size_t i = 0; i < elements.size(); ++i) {
      const std::string classes = elements[i].Attribute("class");
      if (elements[i].name != "g" || (classes.rfind("unit ", 0) != 0 && classes.rfind("inset-unit ", 0) != 0)) {
        continue;
      }
      const std::vector<Point> corners = svg_geometry::PathPoints(elements[i + 2].Attribute("d"));
      double aft = -1e9;
      for (const Point& p : corners) aft = std::max(aft, p.y);
      size_t at_stern = 0;
      bool on_centre_line = false;
      for (const Point& p : corners) {
        if (std::fabs(p.y - aft) > 1e-6) continue;
        ++at_stern;
        on_centre_line = std::fabs(p.x) < 1e-6;
      }
      const std::string& force = classes.substr(classes.rfind(' ') + 1);
      const bool enemy = force == "warships" || force == "escort" || force == "convoy";
      EXPECT_EQ(at_stern == 1 && on_centre_line, enemy) << elements[i + 1].text;
    }

    // Every lead ring on a hull of its force; a force's lead ringed on the
    // chart or in the inset that magnifies it; a label that names a
    // squadron's lead ship drawn from that ship.
    std::map<std::string, size_t> rings;
    for (const Element& e : elements) {
      if (e.name != "circle" || e.Attribute("class").rfind("lead-mark ", 0) != 0) continue;
      const std::string force = e.Attribute("class").substr(10);
      ++rings[force];
      const Point at{e.Number("cx"), e.Number("cy")};
      EXPECT_TRUE(std::any_of(glyphs.begin(), glyphs.end(), [&](const Glyph& glyph) {
        return glyph.force == force && glyph.view == ViewOf(elements, e) &&
               std::hypot(glyph.centre.x - at.x, glyph.centre.y - at.y) < 0.02;
      })) << "a ring off the lead of " << force;
    }
    for (const Glyph& glyph : glyphs) EXPECT_GE(rings[glyph.force], 1u) << glyph.force << " has no lead ringed";
    for (size_t i = 0; i + 3 < elements.size(); ++i) {
      if (elements[i].name != "g" || elements[i].Attribute("class") != "label" || elements[i + 1].name != "line") {
        continue;
      }
      for (size_t k = i + 2; k < elements.size() && elements[k].parent == i; ++k) {
        if (elements[k].name != "text" || elements[k].text.rfind("USS ", 0) != 0) continue;
        const std::string lead = elements[k].text.substr(0, elements[k].text.find(" \xC2\xB7"));
        const Point from{elements[i + 1].Number("x1"), elements[i + 1].Number("y1")};
        EXPECT_TRUE(std::any_of(glyphs.begin(), glyphs.end(), [&](const Glyph& glyph) {
          return glyph.tooltip.rfind(lead + ",", 0) == 0 && std::hypot(glyph.centre.x - from.x, glyph.centre.y - from.y) < 0.02;
        })) << "the label naming " << lead << " points elsewhere";
      }
    }

    // Nothing cut short, and each squadron's class and count in the legend.
    for (const Element& e : elements) {
      if (e.name == "text") {
        EXPECT_EQ(e.text.find("\xE2\x80\xA6"), std::string::npos) << e.text;
      }
    }
    // A legend too long for them keys the squadrons by their tags alone, in
    // a row: P1 and P2 on one baseline.
    std::map<std::string, double> tag_baselines;
    for (const Element& e : elements) {
      if (e.name == "text" && e.In("legend") && e.Attribute("font-weight") == "bold") tag_baselines[e.text] = e.Number("y");
    }
    const bool tags_alone = tag_baselines.count("P1") && tag_baselines.count("P2") && tag_baselines["P1"] == tag_baselines["P2"];
    for (const Force& force : ForcesOf(model, RolesOf(model).players_side)) {
      if (force.kind != ForceKind::PlayerSquadron) continue;
      EXPECT_TRUE(tag_baselines.count(SquadronTag(force.number))) << "P" << force.number << " not keyed";
      if (tags_alone) continue;
      const std::string count = std::to_string(force.units.size()) + " ";
      EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [&](const Element& e) {
        return e.name == "text" && ViewOf(elements, e) == -1 && e.In("legend") &&
               (e.text.rfind(count, 0) == 0 || e.text.find("\xC2\xB7 " + count) != std::string::npos);
      })) << "no class and count of P" << force.number << " in the legend";
    }

    // Every ship charted once with a tooltip that names its force, and
    // again where an inset draws it.
    const std::vector<int32_t> sides = SidesOfUnits(model);
    const Roles roles = RolesOf(model);
    const std::vector<std::string> words = ForceWords(model, language);
    std::map<std::string, size_t> tooltips;
    for (size_t i = 0; i < model.units.size(); ++i) {
      if (c.players_view && sides[i] != roles.players_side) continue;
      ++tooltips[UnitTooltip(language, model.units[i], words[i])];
    }
    size_t insets = 0;
    for (const Element& e : elements) insets += e.name == "g" && e.Attribute("class") == "view";
    std::map<std::string, size_t> on_chart, anywhere;
    for (const Glyph& glyph : glyphs) {
      ++anywhere[glyph.tooltip];
      if (glyph.view == 0) ++on_chart[glyph.tooltip];
    }
    for (const auto& [tooltip, ships] : tooltips) {
      EXPECT_EQ(on_chart[tooltip], ships) << tooltip;
      EXPECT_LE(anywhere[tooltip], ships * (1 + insets)) << tooltip;
    }
    EXPECT_EQ(on_chart.size(), tooltips.size());
    if (c.players_view) {
      for (size_t i = 0; i < model.units.size(); ++i) {
        if (sides[i] == roles.players_side) continue;
        EXPECT_EQ(svg.find(XmlEscaped(model.units[i].name)), std::string::npos) << model.units[i].name;
        EXPECT_EQ(svg.find(XmlEscaped(ClassLabel(model.units[i].class_id))), std::string::npos);
      }
    }

    // Every word the file does not give in the language, text and tooltip,
    // read in order, lines wrapped at a space as one.
    if (language != Language::English) {
      std::string words;
      for (const Element& e : elements) {
        if (e.name == "text" || e.name == "title") words += e.text + " ";
      }
      EXPECT_EQ(EnglishWordsIn(WithoutNames(words, NamesOf(model, scenario.file_name))), std::vector<std::string>());
    }

    // The contact in the briefing's figures, on the chart and in the legend.
    const BriefingFacts facts = FactsOf(model, {scenario.file_name, std::nullopt, c.players_view, language});
    ASSERT_TRUE(facts.contact);
    const std::string contact_words = ContactWords(facts, MeasurePlace::Chart);
    const std::string contact_label = std::string(Translated(language, Message("Contact"))) + " " +
                                      RangeAndBearingWords(language, facts.contact->range_nm, facts.contact->bearing);
    size_t labelled = 0, legend_lines = 0;
    for (const Element& e : elements) {
      if (e.name != "text") continue;
      labelled += e.text == contact_label;
      legend_lines += e.In("legend") && e.text.find(RangeWords(language, facts.contact->range_nm, MeasurePlace::Chart)) !=
                                            std::string::npos && contact_words.rfind(e.text, 0) == 0;
    }
    EXPECT_GE(labelled, 1u) << contact_label;
    EXPECT_EQ(legend_lines, 1u) << contact_words;
    if (language != Language::English) continue;
    const std::string briefing = BriefingText(model, {scenario.file_name, std::nullopt, c.players_view});
    const std::string range = Figures(briefing, "Contact     ");
    const std::string bearing = Figures(briefing, " nm, bearing ");
    ASSERT_FALSE(range.empty());
    size_t on_the_chart = 0, in_the_legend = 0;
    for (const Element& e : elements) {
      if (e.name != "text") continue;
      if (e.text == "Contact " + range + " NM \xC2\xB7 " + bearing) ++on_the_chart;
      if (e.text.rfind(range + " NM, bearing " + bearing + ",", 0) == 0) ++in_the_legend;
    }
    EXPECT_GE(on_the_chart, 1u) << range << " " << bearing;
    EXPECT_EQ(in_the_legend, 1u) << range << " " << bearing;
  }
}

// The scenarios kept as test data, one of them with odd line ends.
TEST(MapOfGeneratedScenarios, KeptScenarios) {
  const std::filesystem::path root = std::filesystem::path(MARIGEN_TEST_DATA) / "scenarios";
  size_t files = 0;
  for (const auto& folder : std::filesystem::directory_iterator(root)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().extension() != ".sdf") continue;
      SCOPED_TRACE(entry.path().filename().string());
      ++files;
      const ReadResult read = ReadScenario(test_support::ReadFile(entry.path()));
      ASSERT_TRUE(read.ok()) << read.error.reason;
      const std::string svg = MapSvg(read.model, {entry.path().filename().string(), false});
      EXPECT_EQ(XmlProblems(svg), "");
      EXPECT_EQ(Occurrences(svg, "<g class=\"unit "), read.model.units.size());
    }
  }
  EXPECT_GE(files, 3u);
}

}  // namespace
