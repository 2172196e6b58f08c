#include "chart/unit_glyph.hpp"

#include <cmath>
#include <iterator>

#include "chart/svg_text.hpp"
#include "preview/ship_words.hpp"

namespace {

struct Corner {
  double across;  // starboard positive, in lengths
  double along;   // aft positive, in lengths
};

// Bow, starboard side, stern; the port side mirrors it.
constexpr Corner HULL[] = {{0, -0.5}, {0.19, -0.16}, {0.19, 0.36}, {0.13, 0.5}};

}  // namespace

std::string HeadingDigits(double orientation) {
  if (!std::isfinite(orientation)) orientation = 0;
  long degrees = std::lround(std::fmod(orientation, 360.0));
  degrees = (degrees % 360 + 360) % 360;
  std::string digits = std::to_string(degrees);
  return std::string(3 - digits.size(), '0') + digits;
}

std::string UnitTooltip(const ScenarioUnit& unit) {
  std::string text = unit.name.empty() ? "Unnamed ship" : unit.name;
  const std::string_view class_label = ClassLabel(unit.class_id);
  const std::string kind = KindWord(unit.type_abbreviation);
  std::string what;
  if (!class_label.empty()) what = std::string(class_label) + " class";
  if (!kind.empty()) what += (what.empty() ? "" : " ") + kind;
  if (!what.empty()) text += ", " + what;
  return text + ", heading " + HeadingDigits(unit.orientation) + "\xC2\xB0";
}

std::string ShipOutline(double length) {
  std::string path;
  const auto point = [&](char command, double across, double along) {
    path += command;
    path += SvgNumber(across * length);
    path += ' ';
    path += SvgNumber(along * length);
  };
  const size_t corners = std::size(HULL);
  for (size_t i = 0; i < corners; ++i) point(i == 0 ? 'M' : 'L', HULL[i].across, HULL[i].along);
  for (size_t i = corners - 1; i > 0; --i) point('L', -HULL[i].across, HULL[i].along);
  return path + "Z";
}
