// A potion that shatters on a monster: its effect on the monster.
// ThrownPotionEffect itself is declared in magic/consumables.h, where the
// combat code finds it.
#pragma once

#include "magic/consumables.h"

namespace varn {

struct Item;

// The potion shatters on the monster at (x, y) as a monster's reaction to
// an item hands it on; the caller deletes the item.
void ThrownPotionEffectViaReaction(Item* potion, int x, int y);
// The potion kind has a row of its own among the angering potions
// (magic/thrown_potions.cpp). One without a row and without a kindly effect
// angers the monster, which, in sight, "shakes off the liquid.".
bool HasOwnThrownPotionEffect(int kind);

}  // namespace varn
