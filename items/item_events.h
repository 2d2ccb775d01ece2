// Item events that other parts of the game trigger: glowing, poisoning,
// kicking and scattering items, feelings, and choices by an item's status.
#pragma once

namespace varn {

struct Item;

// The value for the item's status: blessed, uncursed or cursed.
int SelectByItemStatus(const Item* item, int blessed, int uncursed, int cursed);
// Food and potions handled by a PC with a poisonous touch become poisoned.
void PoisonItemOnTouch(Item* item);
// "The <item> glows <colour>" and, felt by a blind PC, the sensation.
void ShowItemGlow(const Item* item, const char* color, const char* sensation, int silent);
// Takes the item's pieces from the identical stack of the square.
void TakeItemsFromSquare(int x, int y, const Item* item);

// Per turn: strange carried items may multiply, corrupting ones corrupt,
// unpaid ones are checked.
void UpdateCarriedItemsEachTurn();
// The Appraising skill's periodic feelings about carried items.
void CheckItemFeelings();
// "Suddenly your equipment disappears!": every carried item is scattered
// over the level.
void ScatterCarriedItems();
// The PC kicks the items lying at (x, y) in `direction`.
void KickItems(int x, int y, int direction);

}  // namespace varn
