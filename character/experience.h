// Experience and levels of the player character, and the two maxima that
// grow with the level.
#pragma once

namespace varn {

int GetPCMaxHitPoints();
int GetPCMaxPowerPoints();
int GetPCPowerPoints();
// Adds to the PC's power points, held within 0..maximum.
void AddPCPowerPoints(int delta);
// Compares the experience with the level thresholds and carries out any
// level gain.
void UpdatePCLevel();

}  // namespace varn
