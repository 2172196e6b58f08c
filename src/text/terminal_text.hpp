// Text from outside the program (a path, a typed code, a line of a file)
// as a message shows it: nothing in it may steer the terminal it is
// printed on.
#pragma once

#include <string>
#include <string_view>

// The text with every byte outside printable ASCII written as \xNN.
std::string EscapedForTerminal(std::string_view text);
