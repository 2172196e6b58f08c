#include "driver/views.hpp"

#include "chart/map.hpp"
#include "chart/player_card.hpp"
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

std::vector<std::string> CardsOf(const ScenarioModel& model, std::string_view file_name,
                                 std::optional<std::string> code) {
  return PlayerCards(model, {std::string(file_name), std::move(code)});
}

namespace {

// The path without its ".sdf".
std::string Stem(std::string_view scenario_path) {
  std::string path(scenario_path);
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".sdf") == 0) path.resize(path.size() - 4);
  return path;
}

}  // namespace

std::string MapFileFor(std::string_view scenario_path) { return Stem(scenario_path) + ".svg"; }

std::string CardFileFor(std::string_view scenario_path, int number) {
  return Stem(scenario_path) + ".P" + std::to_string(number) + ".svg";
}

std::string_view BaseName(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
