#include "planning/planning.hpp"

namespace {

struct Box {
  int32_t longitude_from, longitude_to, latitude_from, latitude_to;
};

// Four ocean boxes per theatre, picked by one draw in quarters.
constexpr Box BOXES[2][4] = {
    {{-40, -15, 45, 60}, {-55, -20, 20, 35}, {-7, 10, 65, 75}, {20, 35, 72, 76}},  // Atlantic
    {{150, 160, 10, 40}, {135, 157, 0, 7}, {110, 116, 9, 18}, {169, 179, 10, 30}},  // Pacific
};

struct Band {
  double lower, upper;
};

// Bands 1 and 2 overlap between 0.29 and 0.3.
constexpr Band DISTANCE_BANDS[3] = {{0.1, 0.3}, {0.29, 0.77}, {0.82, 1.213}};

// By the quarter of the box that holds the start: which way the enemy lies
// and the compass quadrant the players steer in.
struct Quarter {
  int32_t x_sign, y_sign, heading_from, heading_to;
};

constexpr Quarter QUARTERS[2][2] = {
    // [eastern][northern]
    {{+1, +1, 0, 90}, {+1, -1, 90, 180}},     // western half: south, north
    {{-1, +1, 270, 360}, {-1, -1, 180, 270}},  // eastern half: south, north
};

// The enemy steers in the quadrant opposite the players: tested in order,
// each row holding headings above the previous row's limit up to its own.
struct Flip {
  int32_t above, up_to, heading_from, heading_to;
};

constexpr Flip FLIPS[] = {{0, 90, 180, 270}, {90, 180, 270, 360}, {180, 270, 0, 90}};
constexpr Flip FLIP_OTHERWISE = {0, 0, 90, 180};

}  // namespace

EngagementGeometry DrawEngagementGeometry(int32_t region, int32_t enemy_dist, RandomState* state) {
  const Band band = DISTANCE_BANDS[enemy_dist - 1];
  const double g = gen(state);
  const int box_index = g < 0.25 ? 0 : g < 0.5 ? 1 : g < 0.75 ? 2 : 3;
  const Box& box = BOXES[region - 1][box_index];

  EngagementGeometry geometry;
  geometry.start_longitude = GetRandNumber(box.longitude_from, box.longitude_to, state);
  geometry.start_latitude = GetRandNumber(box.latitude_from, box.latitude_to, state);
  geometry.allied = region == 2 ? American : British;
  geometry.axis = region == 2 ? Japanese : German;

  const double longitude_middle = box.longitude_from + (box.longitude_to - box.longitude_from) * 0.5;
  const double latitude_middle = box.latitude_from + (box.latitude_to - box.latitude_from) * 0.5;
  const bool eastern = !(geometry.start_longitude < longitude_middle);
  const bool northern = !(geometry.start_latitude < latitude_middle);
  const Quarter& quarter = QUARTERS[eastern][northern];
  geometry.allied_heading = GetRandNumb(quarter.heading_from, quarter.heading_to, state);

  geometry.enemy_longitude = quarter.x_sign * GetRandNumber(band.lower, band.upper, state) + geometry.start_longitude;
  geometry.enemy_latitude = quarter.y_sign * GetRandNumber(band.lower, band.upper, state) + geometry.start_latitude;
  return geometry;
}

int32_t FlipHeading(int32_t allied_heading, RandomState* state) {
  Flip chosen = FLIP_OTHERWISE;
  for (const Flip& flip : FLIPS) {
    if (allied_heading > flip.above && allied_heading <= flip.up_to) {
      chosen = flip;
      break;
    }
  }
  return GetRandNumb(chosen.heading_from, chosen.heading_to, state);
}
