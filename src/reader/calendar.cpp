#include "reader/calendar.hpp"

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int64_t year, int month) {
  constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

bool IsCalendarDate(int32_t date) {
  const int32_t year = date / 10000;
  const int32_t month = date / 100 % 100;
  const int32_t day = date % 100;
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  return day >= 1 && day <= DaysInMonth(year, month);
}

bool IsClockTime(int32_t time) { return time >= 0 && time <= 2359 && time % 100 <= 59; }
