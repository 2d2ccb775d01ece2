// Weather and the open sky.
#pragma once

namespace varn {

// Whether a square of the current level lies under the open sky.
bool IsOutdoorsAt(int x, int y);
// The weather of a new character's world.
void ResetWeather();
// The weather as the PC finds it on arriving on the wilderness map.
void DescribeWeatherOnArrival();
// The weather moves on by that many seconds of game time.
void UpdateWeather(int seconds);

}  // namespace varn
