// Water, magma and teleportation of the player character.
#pragma once

namespace varn {

// Teleports the PC to a random free square of the level (a PC with teleport
// control picks the square); false when it failed.
bool TeleportPC(int mode);

// Set by the first call of PCInWater or PCInMagma in a turn, cleared when
// the PC's turn reads a command: water and magma act at most once a turn.
extern int LiquidTurnGuard;
// After a move: deep water or magma under the PC acts on it.
void CheckPCInLiquid();
// Swimming and drowning in deep water; wading through magma.
void PCInWater();
void PCInMagma();

}  // namespace varn
