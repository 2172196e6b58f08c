// Text from a scenario file made safe to show: names in a user's file may be
// Latin-1 or broken UTF-8, and may hold bytes a terminal would obey.
#pragma once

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
