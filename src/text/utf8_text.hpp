// Text from a scenario file made safe to show: names in a user's file may be
// Latin-1 or broken UTF-8, and may hold bytes a terminal would obey.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the well-formed UTF-8 sequence that starts at text[at], or 0
// when the byte there begins none. Overlong forms, surrogates and values
// above U+10FFFF are not well formed.
size_t SequenceLength(std::string_view text, size_t at);

// The code point of one well-formed sequence.
char32_t CodePointOf(std::string_view sequence);

// A character that steers what shows instead of showing: the controls (C0,
// DEL, C1), which a terminal obeys, and the bidirectional embeddings,
// overrides and isolates (U+202A to U+202E, U+2066 to U+2069), which
// reorder the rest of the line they stand in.
bool IsSteeringCharacter(char32_t c);

// The text with every byte that does not begin or continue a well-formed
// UTF-8 sequence replaced by U+FFFD; well-formed text comes back unchanged.
std::string ValidUtf8(std::string_view text);

// ValidUtf8, and every steering character replaced by U+FFFD too, so that
// printing a name can neither move the cursor or recolour a terminal nor
// turn the line it stands in around.
std::string PrintableText(std::string_view text);

// ValidUtf8 of the text, cut to at most max_bytes bytes between two
// characters and ending in "…" when it was cut: how a value of a file is
// kept, however long the line it came on. max_bytes is at least 3.
std::string ValidUtf8Within(std::string_view text, size_t max_bytes);

// The number of characters (code points) of well-formed UTF-8 text, its
// width on a terminal for the scripts the game's names use.
size_t CharacterCount(std::string_view text);

// The longest start of well-formed UTF-8 text that holds at most count
// characters, never cutting one apart.
std::string_view CharacterPrefix(std::string_view text, size_t count);

// PrintableText of the text cut to at most max_characters characters,
// ending in "…" when it was cut. Still to be escaped.
std::string Shortened(std::string_view text, size_t max_characters);

// The text without the byte-order mark some editors put at the start of a
// UTF-8 file.
std::string_view WithoutByteOrderMark(std::string_view text);
