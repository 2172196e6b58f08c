// What the map tests share: counting glyphs and checking the XML with
// xmllint, as a user's browser would parse it.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "support/process.hpp"

namespace map_test {

inline size_t Occurrences(std::string_view text, std::string_view piece) {
  size_t count = 0;
  for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) ++count;
  return count;
}

// xmllint's complaints about the document, empty when it parses.
inline std::string XmlProblems(const std::string& svg) {
  test_support::TempDir directory;
  const std::string map = (directory.path() / "map.svg").string();
  const std::string problems = (directory.path() / "problems").string();
  test_support::WriteFile(map, svg);
  const std::string command = "xmllint --noout '" + map + "' 2>'" + problems + "'";
  const int status = std::system(command.c_str());
  const std::string text = test_support::ReadFile(problems);
  if (status != 0 && text.empty()) return "xmllint failed to run (libxml2-utils installed?)";
  return text;
}

}  // namespace map_test
