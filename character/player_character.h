// The player character's part of the game state: the reads of the character record that other subsystems need.
#pragma once

#include <cstdint>

namespace varn {

int64_t GetPCExperience();
// A free square near the PC (for something that must appear beside it).
bool FindFreeSquareNearPC(int* x, int* y);

}  // namespace varn
