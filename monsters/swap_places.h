// Swapping places with a monster next to the PC, and giving it an item.
#pragma once

namespace varn {

struct Monster;

// Whether the PC may swap places with the monster next to it now. With no
// monster (*monster null) the player is asked for a direction and the
// monster found there is stored back; only then, and unless `quiet`, are
// the refusals shown, the free ones taking no time.
bool CanSwapPositionWith(Monster** monster, int quiet);
// The command SWA (and the step into a peaceful monster): the PC and the
// monster (null: asked for) change squares, and the monster may mind it.
void SwapPositionCommand(Monster* monster);
// The command GIV: an item from the backpack to the monster next to the PC.
void GiveItemCommand();
// Whether the PC could give an item to a monster at (x, y) now.
bool CanGiveItemAt(int x, int y);

}  // namespace varn
