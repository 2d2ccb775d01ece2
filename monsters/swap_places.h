// Swapping places with a monster.
#pragma once

namespace varn {

struct Monster;

// Whether the PC may swap places with the monster now; `quiet` 1 keeps the
// refusals silent.
bool CanSwapPositionWith(Monster** monster, int quiet);
// The PC and the monster change squares.
void SwapPositionCommand(Monster* monster);
// Whether the PC could give an item to a monster at (x, y) now.
bool CanGiveItemAt(int x, int y);

}  // namespace varn
