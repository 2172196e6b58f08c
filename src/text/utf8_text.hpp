// Text from a scenario file made safe to show: names in a user's file may be
// Latin-1 or broken UTF-8, and may hold bytes a terminal would obey.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with every byte that does not begin or continue a well-formed
// UTF-8 sequence replaced by U+FFFD; well-formed text comes back unchanged.
std::string ValidUtf8(std::string_view text);

// ValidUtf8, and every control character (C0, DEL, C1) replaced by U+FFFD
// too, so that printing a name cannot move the cursor or recolour a
// terminal.
std::string PrintableText(std::string_view text);

// The number of characters (code points) of well-formed UTF-8 text, its
// width on a terminal for the scripts the game's names use.
size_t CharacterCount(std::string_view text);

// The longest start of well-formed UTF-8 text that holds at most count
// characters, never cutting one apart.
std::string_view CharacterPrefix(std::string_view text, size_t count);

// PrintableText of the text cut to at most max_characters characters,
// ending in "…" when it was cut. Still to be escaped.
std::string Shortened(std::string_view text, size_t max_characters);
