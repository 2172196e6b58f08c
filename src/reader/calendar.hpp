// Dates and times as scenario files give them: yyyymmdd and hhmm. The
// reader keeps only real ones; the briefing and the map ask the same
// question of any model.
#pragma once

#include <cstdint>

bool IsLeapYear(int64_t year);

// Days of month 1 to 12 of the Gregorian calendar.
int DaysInMonth(int64_t year, int month);

// year*10000 + month*100 + day, a day the calendar has, years 1 to 9999.
bool IsCalendarDate(int32_t date);

// hour*100 + minute, 0000 to 2359.
bool IsClockTime(int32_t time);
