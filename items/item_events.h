// Item events that other parts of the game trigger: glowing, poisoning,
// kicking and scattering items, feelings, and choices by an item's status.
#pragma once

namespace varn {

struct Item;

// The value for the item's status: blessed, uncursed or cursed.
int SelectByItemStatus(const Item* item, int blessed, int uncursed, int cursed);
// Takes the item's pieces from the identical stack of the square.
void TakeItemsFromSquare(int x, int y, const Item* item);

}  // namespace varn
