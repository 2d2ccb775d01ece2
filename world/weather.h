// Weather and the open sky. One value drifts as game time passes; its band
// (rain, wind, mild, sunny, hot) is announced under the open sky, rain
// soaks a PC without a proper cloak, and the describe-weather command
// reports it.
#pragma once

namespace varn {

// Whether a square of a level of the kind lies under the open sky.
bool IsOutdoorSquare(int kind, int x, int y);
// The same for a square of the current level.
bool IsOutdoorsAt(int x, int y);
// The weather of a new character's world.
void ResetWeather();
// The weather moves on by that many seconds of game time.
void UpdateWeather(int seconds);
// Moves the weather value by delta (kept within -45..45) and announces the
// bands it passed to a PC under the open sky.
void ChangeWeather(int delta);
// The weather report; quiet prints it on the message line, otherwise it is
// shown in an info box.
void DescribeWeather(int quiet);
// The weather as the PC finds it when nothing has happened yet on the
// level.
void DescribeWeatherOnArrival();
// 0 thunderstorm, 1 rain, 2 wind, 3 mild, 4 sunny, 5 hot, 6 very hot.
int WeatherBand();

}  // namespace varn
