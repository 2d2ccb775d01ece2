// Water, magma and teleportation of the player character.
#pragma once

namespace varn {

// Teleports the PC to a random free square of the level (a PC with teleport
// control picks the square); announced with `announce` set. False when the
// PC was not moved.
bool TeleportPC(int announce);
// The player picks the square (a confused or stunned PC may land beside
// it); false when the choice was aborted or the square refused.
bool TeleportPCWithControl(int announce);
// No square of the level is passable, free of monsters, not the PC's own
// and neither water, magma nor the border.
bool HasNoTeleportDestination();

// Set by the first call of PCInWater or PCInMagma in a turn, cleared when
// the PC's turn reads a command: water and magma act at most once a turn.
extern int LiquidTurnGuard;
// After a move: deep water or magma under the PC acts on it.
void CheckPCInLiquid();
// Swimming and drowning in deep water; wading through magma.
void PCInWater();
void PCInMagma();

}  // namespace varn
