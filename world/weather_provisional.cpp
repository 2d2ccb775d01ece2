// For now: the open sky by level kind alone; the kinds that are open only in
// part count as roofed. There is no weather to reset, advance or describe yet.
#include <algorithm>
#include <iterator>

#include "world/level_grid.h"
#include "world/weather.h"

namespace varn {

bool IsOutdoorsAt(int, int) {
  static constexpr int kOpenSkyKinds[] = {24, 25, 27, 42, 43,  44,  48,  50,  66,  78,  85,  94,
                                          95, 96, 97, 98, 99, 100, 101, 102, 110, 122, 124, 130};
  return std::find(std::begin(kOpenSkyKinds), std::end(kOpenSkyKinds), CurrentLevelKind()) !=
         std::end(kOpenSkyKinds);
}

void ResetWeather() {}
void DescribeWeatherOnArrival() {}
void UpdateWeather(int) {}

}  // namespace varn
