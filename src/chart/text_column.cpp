#include "chart/text_column.hpp"

#include <algorithm>

#include "chart/force_labels.hpp"
#include "text/utf8_text.hpp"

std::vector<std::string> WrappedLines(std::string_view raw, double width, double size, size_t max_lines) {
  const size_t characters = std::max<size_t>(4, static_cast<size_t>(width / (size * CHARACTER_WIDTH)));
  const std::string clean = PrintableText(raw);
  std::string_view text = clean;
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < max_lines) {
    if (CharacterCount(text) <= characters || lines.size() + 1 == max_lines) {
      lines.push_back(Shortened(text, characters));
      break;
    }
    std::string_view line = CharacterPrefix(text, characters);
    const size_t space = line.rfind(' ');
    if (space != std::string_view::npos && space > line.size() / 2) line = line.substr(0, space + 1);
    text.remove_prefix(line.size());
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines.emplace_back(line);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return lines;
}

std::string LeadingParts(std::string_view text, double width, double size) {
  const std::string clean = PrintableText(text);
  if (TextWidth(clean, size) <= width) return clean;
  std::string_view kept = clean;
  for (size_t cut = kept.rfind(LABEL_DOT); cut != std::string_view::npos && cut > 0; cut = kept.rfind(LABEL_DOT)) {
    kept = kept.substr(0, cut);
    if (TextWidth(kept, size) <= width) return std::string(kept);
  }
  return clean;
}

std::string TextColumn::Attributes(const TextStyle& style) {
  std::string text = "class=\"";
  text += style.css;
  text += "\" ";
  text += TextAttributes(style.size, style.fill, style.extra);
  return text;
}

void TextColumn::Lines(std::string_view text, const TextStyle& style, size_t max_lines, double indent,
                       Overflow overflow) {
  const double line = style.size < look_.plain.size ? look_.note_line : look_.line;
  const double width = look_.right - look_.left - indent;
  const std::string kept = overflow == Overflow::WholeParts && max_lines == 1 ? LeadingParts(text, width, style.size)
                                                                                : std::string(text);
  for (const std::string& piece : WrappedLines(kept, width, style.size, max_lines)) {
    SvgText(svg_, look_.left + indent, y_, piece, Attributes(style));
    y_ += line;
  }
}

void TextColumn::Heading(std::string_view text) {
  y_ += 8;
  svg_ << "<line class=\"mg-rule\" x1=\"" << look_.left << "\" y1=\"" << y_ - 18 << "\" x2=\"" << look_.right
       << "\" y2=\"" << y_ - 18 << "\" stroke=\"#d5d2c8\" stroke-width=\"1\"/>\n";
  Lines(text, look_.heading);
  y_ += 2;
}

void TextColumn::Field(std::string_view name, std::string_view value, size_t max_lines) {
  SvgText(svg_, look_.left, y_, name, Attributes(look_.name));
  for (const std::string& piece :
       WrappedLines(value, look_.right - look_.left - look_.name_width, look_.plain.size, max_lines)) {
    SvgText(svg_, look_.left + look_.name_width, y_, piece, Attributes(look_.plain));
    y_ += look_.line;
  }
}

double TextColumn::Patch(double left) {
  const double top = y_ - 13;
  svg_ << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << SAMPLE_WIDTH
       << "\" height=\"18\" rx=\"2\" fill=\"" << sea_ << "\"/>\n";
  return top;
}

double TextColumn::Tag(double left, const LabelWords& words) {
  const double top = y_ - 13;
  const double width = TextWidth(words.tag, look_.plain.size) + 8;
  // Outlined, as a white or yellow patch would not show on paper.
  svg_ << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << width << "\" height=\"18\" rx=\"3\" fill=\""
       << words.tag_fill << "\" stroke=\"#14202b\" stroke-width=\"0.8\"/>\n";
  SvgText(svg_, left + 4, y_, words.tag,
          "font-size=\"" + SvgNumber(look_.plain.size) + "\" font-weight=\"bold\" fill=\"" + std::string(words.tag_ink) +
              "\"");
  return width;
}
