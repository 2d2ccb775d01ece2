// Experience and levels of the player character, and the two maxima that
// grow with the level.
#pragma once

namespace varn {

int GetPCMaxHitPoints();
int GetPCMaxPowerPoints();
int GetPCPowerPoints();

}  // namespace varn
