#include "planning/planning.hpp"

DateAndTime DrawDateAndTime(int32_t time_setting, RandomState* state) {
  const int32_t year = GetRandNumb(1940, 1944, state);
  const int32_t month = GetRandNumb(1, 12, state);
  // Day 25 at most, so the date exists in every month.
  const int32_t day = GetRandNumb(1, 25, state);
  int32_t hour;
  switch (time_setting) {
    case 1:
      hour = GetRandNumb(6, 17, state);
      break;
    case 2:
      // 18 to 29 folds onto the twelve night hours 18..23 and 0..5.
      hour = GetRandNumb(18, 29, state);
      if (hour > 23) hour -= 24;
      break;
    default:
      hour = GetRandNumb(0, 23, state);
      break;
  }
  const int32_t minute = GetRandNumb(0, 59, state);
  return {year * 10000 + month * 100 + day, hour * 100 + minute};
}
