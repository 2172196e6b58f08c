#include "chart/graticule.hpp"

#include <iterator>
#include <string_view>

namespace {

constexpr int STEPS_MINUTES[] = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600};

// hemispheres holds the letter for a positive and for a negative value,
// or nothing for a line that lies in neither.
std::string Label(long minutes, std::string_view hemispheres) {
  const long magnitude = minutes < 0 ? -minutes : minutes;
  const long within = magnitude % 60;
  std::string text = std::to_string(magnitude / 60) + "\xC2\xB0";  // °
  text += static_cast<char>('0' + within / 10);
  text += static_cast<char>('0' + within % 10);
  text += '\'';
  if (!hemispheres.empty() && minutes != 0) text += hemispheres[minutes > 0 ? 0 : 1];
  return text;
}

}  // namespace

int GraticuleStepMinutes(double pixels_per_minute, double minimum_gap) {
  for (int step : STEPS_MINUTES) {
    if (step * pixels_per_minute >= minimum_gap) return step;
  }
  return STEPS_MINUTES[std::size(STEPS_MINUTES) - 1];
}

std::string LatitudeLabel(long minutes) { return Label(minutes, "NS"); }

std::string LongitudeLabel(long minutes) {
  constexpr long TURN = 360 * 60;
  long within = minutes % TURN;
  if (within > TURN / 2) within -= TURN;
  if (within < -TURN / 2) within += TURN;
  // The antimeridian is neither east nor west.
  return within == TURN / 2 || within == -TURN / 2 ? Label(TURN / 2, "") : Label(within, "EW");
}
