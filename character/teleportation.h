// Water, magma and teleportation of the player character.
#pragma once

namespace varn {

// Teleports the PC to a random free square of the level (a PC with teleport
// control picks the square); false when it failed.
bool TeleportPC(int mode);

}  // namespace varn
