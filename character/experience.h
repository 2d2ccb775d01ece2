// Experience and levels of the player character, and the two maxima that
// grow with the level.
#pragma once

namespace varn {

int GetPCMaxHitPoints();
int GetPCMaxPowerPoints();
int GetPCPowerPoints();
// Adds n (which may be negative), keeps the result within 0 and the
// maximum (a negative maximum wins), marks the field; the new value.
int AddPCPowerPoints(int n);

}  // namespace varn
