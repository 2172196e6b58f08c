// A scenario file's bytes to the plain model the briefing and the map are
// drawn from: the format as the game's own files use it, not only as
// marigen writes it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "scenario_types.hpp"

// More than any scenario holds; a larger file is refused unread.
inline constexpr size_t MAX_SCENARIO_BYTES = size_t{64} << 20;

// Why bytes are not a scenario: on which line (1 for the first, 0 for a
// fault of the whole file, such as no [SCENARIO] section) and the reason,
// worded for "marigen: FILE:LINE: reason".
struct ReadError {
  int line = 0;
  std::string reason;
};

struct ReadResult {
  ScenarioModel model;
  ReadError error;
  bool ok() const { return error.reason.empty(); }
};

// Bytes past MAX_SCENARIO_BYTES are refused as "larger than 64 MiB": a
// caller reads at most one byte more than the limit and leaves the rule here.
ReadResult ReadScenario(std::string_view bytes);

// Where the error is, for the message: "FILE:LINE", or "FILE" alone for a
// fault of the whole file.
std::string ErrorPlace(std::string_view file, const ReadError& error);
