// Shifting sections of the map.
#pragma once

namespace varn {

// A coordinate that has just left the map comes back on the other side.
void WrapMapPosition(int* x, int* y);
// A newly built level may get a shifting band; true when one was set up.
bool SetUpDungeonShift(int chance);

}  // namespace varn
