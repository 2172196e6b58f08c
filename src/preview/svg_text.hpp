// Text and numbers as they go into an SVG file: every text from a scenario
// file is escaped for XML and made valid UTF-8, and numbers are written in
// one fixed form whatever the locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text as XML character data or an attribute value: & < > " ' escaped,
// each byte that does not begin a valid UTF-8 sequence, each control
// character and each character XML does not allow replaced by U+FFFD.
std::string XmlEscaped(std::string_view text);

// The number of characters XmlEscaped shows for the text (each byte it
// replaces counting as one), for judging how wide a label is.
size_t CharacterCount(std::string_view text);

// The longest start of the text that holds at most count characters so
// counted, never cutting one apart.
std::string_view CharacterPrefix(std::string_view text, size_t count);

// At most max_characters characters of the text (counted as XmlEscaped
// would show them), ending in "…" when it was cut. Still to be escaped.
std::string Shortened(std::string_view text, size_t max_characters);

// A coordinate: at most two decimals, no trailing zeros, "-" only before a
// number that is not zero; non-finite values as 0, huge ones capped.
std::string SvgNumber(double value);
