#include "driver/views.hpp"

#include "chart/map.hpp"
#include "preview/briefing.hpp"

std::string BriefingOf(const ScenarioModel& model, std::string_view file_name, std::optional<std::string> code,
                       ViewOptions options) {
  BriefingOptions briefing;
  briefing.file_name = file_name;
  briefing.code = std::move(code);
  briefing.players_view = options.players_view;
  return options.json ? BriefingJson(model, briefing) : BriefingText(model, briefing);
}

std::string MapOf(const ScenarioModel& model, std::string_view file_name, ViewOptions options) {
  MapOptions map;
  map.file_name = file_name;
  map.players_view = options.players_view;
  return MapSvg(model, map);
}

std::string MapFileFor(std::string_view scenario_path) {
  std::string path(scenario_path);
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".sdf") == 0) path.resize(path.size() - 4);
  return path + ".svg";
}

std::string_view BaseName(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
