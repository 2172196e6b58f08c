// A scenario's date, time and weather in words, as a host reads them out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// "23 August 1941" from year*10000 + month*100 + day; nothing for a date
// that is no real one.
std::optional<std::string> DateWords(int32_t date);

// "02:31" from hour*100 + minute; nothing for a time that is no real one.
std::optional<std::string> ClockWords(int32_t time);

// "partly cloudy", "fog", ... from a Weather value; another value in lower
// case with its underscores as spaces.
std::string WeatherWords(std::string_view weather);
