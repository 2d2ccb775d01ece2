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

}  // namespace varn
