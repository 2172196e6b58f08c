// Text and numbers as they go into an SVG file: every text from a scenario
// file is escaped for XML and made valid UTF-8, and numbers are written in
// one fixed form whatever the locale.
#pragma once

#include <string>
#include <string_view>

// The text as XML character data or an attribute value: what PrintableText
// makes of it (bad bytes and control characters as U+FFFD), the two
// non-characters XML refuses (U+FFFE, U+FFFF) as U+FFFD too, and & < > " '
// escaped.
std::string XmlEscaped(std::string_view text);

// A coordinate: at most two decimals, no trailing zeros, "-" only before a
// number that is not zero; non-finite values as 0, huge ones capped.
std::string SvgNumber(double value);

// How wide the text is laid out at the font size: a wide guess for
// sans-serif, 0.6 of the size a character, so that what is laid out by it
// never runs into its neighbour.
inline constexpr double CHARACTER_WIDTH = 0.6;
double TextWidth(std::string_view text, double font_size);
