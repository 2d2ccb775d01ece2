// Wishes: the player names what they want and may get it.
#pragma once

namespace varn {

// Asks "What do you wish for?" and grants the best match; `arcane` is 1 for
// the spell-casting professions' wishes. 1 when something was granted.
int MakeWish(int arcane);

}  // namespace varn
