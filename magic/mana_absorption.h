// The mana-absorbing corruption: the PC drains the magic of the wands and
// rechargeable items it handles.
#pragma once

namespace varn {

struct Item;

// The PC has the mana-absorbing corruption and the item is no artifact but
// a wand with charges left or a rechargeable item that is ready.
bool CanAbsorbItemMana(const Item* item);
// The PC has just handled the item, taken from the body part `source` (16
// for the backpack): unless CanAbsorbItemMana says no, the item is drained
// (a wand of its charges, anything else restarts a long recharge) and the
// PC's base maximum power points grow by the item's quantity, twice that
// for a blessed item and nothing for a cursed one.
void AbsorbItemMana(Item* item, int source);

}  // namespace varn
