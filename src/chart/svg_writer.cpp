#include "chart/svg_writer.hpp"

void SvgLine(Svg& svg, ChartPoint from, ChartPoint to, std::string_view stroke, double width, std::string_view dash) {
  svg << "<line x1=\"" << from.x << "\" y1=\"" << from.y << "\" x2=\"" << to.x << "\" y2=\"" << to.y << "\" stroke=\""
      << stroke << "\" stroke-width=\"" << width << "\"";
  if (!dash.empty()) svg << " stroke-dasharray=\"" << dash << "\"";
  svg << "/>\n";
}

void SvgText(Svg& svg, double x, double y, std::string_view text, std::string_view attributes) {
  svg << "<text x=\"" << x << "\" y=\"" << y << "\" " << attributes << ">" << XmlEscaped(text) << "</text>\n";
}

void SvgArrowhead(Svg& svg, ChartPoint tip, double bearing, double size, std::string_view fill) {
  const ChartPoint back = PointAlong(tip, bearing, -size);
  const ChartPoint left = PointAlong(back, bearing - 90, size * 0.45);
  const ChartPoint right = PointAlong(back, bearing + 90, size * 0.45);
  svg << "<path d=\"M" << tip.x << " " << tip.y << "L" << left.x << " " << left.y << "L" << right.x << " " << right.y
      << "Z\" fill=\"" << fill << "\"/>\n";
}

std::string TextAttributes(double size, std::string_view fill, std::string_view extra) {
  std::string text = "font-size=\"";
  text += SvgNumber(size);
  text += "\" fill=\"";
  text += fill;
  text += '"';
  if (!extra.empty()) {
    text += ' ';
    text += extra;
  }
  return text;
}
