// The player character's part of the game state: the game-mode predicates
// and the reads of the character record that other subsystems need.
#pragma once

#include <cstdint>

namespace varn {

bool IsTutorialGame();
bool IsChallengeGame();
int64_t GetPCExperience();
// A free square near the PC (for something that must appear beside it).
bool FindFreeSquareNearPC(int* x, int* y);

}  // namespace varn
