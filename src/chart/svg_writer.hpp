// The SVG document as text, element by element: numbers in the fixed form
// of SvgNumber, and every text escaped on its way in.
#pragma once

#include <string>
#include <string_view>

#include "chart/chart_projection.hpp"
#include "chart/svg_text.hpp"

struct Svg {
  std::string text;

  Svg& operator<<(std::string_view piece) {
    text += piece;
    return *this;
  }
  Svg& operator<<(double number) {
    text += SvgNumber(number);
    return *this;
  }
};

// A line, dashed when the dash pattern is not empty.
void SvgLine(Svg& svg, ChartPoint from, ChartPoint to, std::string_view stroke, double width,
             std::string_view dash = "");

// The attributes of a text: font-size="12" fill="#123456" and any more
// given, which are the program's own.
std::string TextAttributes(double size, std::string_view fill, std::string_view extra = "");

// A text element; the text is escaped here, whatever its source, while the
// attributes are the program's own.
void SvgText(Svg& svg, double x, double y, std::string_view text, std::string_view attributes);

// A filled triangle with its point at tip, pointing along the bearing.
void SvgArrowhead(Svg& svg, ChartPoint tip, double bearing, double size, std::string_view fill);
