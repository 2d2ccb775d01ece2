// What the flesh of each monster kind does to the PC who has eaten it.
#pragma once

namespace varn {

struct Item;

// The taste and effect of a finished meal of the corpse (its special field
// holds the monster kind), then the tail common to all corpses. 1 when the
// PC gains the corpse's nutrition, 0 when it does not. Leaves the item as
// it is.
int EatCorpseEffect(const Item* corpse);

}  // namespace varn
