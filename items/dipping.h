// Dipping carried items into potions: poisoning weapons, charging wands,
// holy and unholy water, erasing scrolls, rust and its protection, the
// transformations of the potions of exchange and raw chaos, and bursting
// fluff balls.
#pragma once

namespace varn {

struct Item;

// The dip command is possible now: the quiet guard passes, the backpack
// holds a potion, and the PC is neither stunned, blind nor confused.
bool CanDip();
// How many pieces of the item one dip takes (at least 1).
int PiecesToDip(const Item* item);
// The dip command; it takes the preselected item when there is one.
void DipCommand();
// Applies the one-piece potion to the dipped pieces; 1 when the pieces are
// gone.
int DipItemIntoPotion(Item* item, Item* potion);
// Water on a fluff ball: gremlins spring from it, or with no room for them
// it bursts in acid.
void BurstFluffBall(Item* item, const Item* potion);

}  // namespace varn
