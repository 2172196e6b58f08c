// Reads a written scenario back as the game does: sections in order, each
// with its "key = value" lines in order.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdf {

struct Section {
  std::string name;  // without the brackets
  std::vector<std::pair<std::string, std::string>> entries;

  // The value of the first line with this key, or "" when there is none.
  std::string Get(std::string_view key) const {
    for (const auto& [k, v] : entries) {
      if (k == key) return v;
    }
    return "";
  }
  bool Has(std::string_view key) const {
    for (const auto& entry : entries) {
      if (entry.first == key) return true;
    }
    return false;
  }
};

// Lines split at CR LF; the text after the last CR LF is the last element.
inline std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  for (size_t end; (end = bytes.find("\r\n", pos)) != std::string_view::npos; pos = end + 2) {
    lines.emplace_back(bytes.substr(pos, end - pos));
  }
  lines.emplace_back(bytes.substr(pos));
  return lines;
}

inline std::vector<Section> Sections(std::string_view bytes) {
  std::vector<Section> sections;
  for (const std::string& line : Lines(bytes)) {
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      sections.push_back({line.substr(1, line.size() - 2), {}});
      continue;
    }
    const size_t equals = line.find(" = ");
    const std::string key = equals == std::string::npos ? line : line.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : line.substr(equals + 3);
    if (sections.empty()) sections.push_back({"", {}});
    sections.back().entries.emplace_back(key, value);
  }
  return sections;
}

inline std::vector<Section> Units(std::string_view bytes) {
  std::vector<Section> units;
  for (Section& section : Sections(bytes)) {
    if (section.name.rfind("UNIT", 0) == 0) units.push_back(std::move(section));
  }
  return units;
}

struct Location {
  double longitude = 0, latitude = 0;
};

inline Location LocationOf(const Section& unit) {
  Location location;
  std::sscanf(unit.Get("Location").c_str(), "%lf, %lf", &location.longitude, &location.latitude);
  return location;
}

// The first-ship lines a unit carries, in file order, joined by spaces.
inline std::string FirstShipLines(const Section& unit) {
  std::string lines;
  for (const auto& [key, value] : unit.entries) {
    if (key == "Control" || key == "Flag" || key == "Guide" || key == "MultiSelect") {
      if (!lines.empty()) lines += ' ';
      lines += key;
    }
  }
  return lines;
}

}  // namespace sdf
