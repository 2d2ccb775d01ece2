// Swapping places with a monster.
#pragma once

namespace varn {

struct Monster;

// Whether the PC may swap places with the monster now; `quiet` 1 keeps the
// refusals silent.
bool CanSwapPositionWith(Monster** monster, int quiet);
// The PC and the monster change squares.
void SwapPositionCommand(Monster* monster);

}  // namespace varn
