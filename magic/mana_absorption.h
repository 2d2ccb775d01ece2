// Items that drain magic from what they touch.
#pragma once

namespace varn {

struct Item;

// Whether the PC's mana-absorbing corruption would drain the item.
bool CanAbsorbItemMana(const Item* item);
// The PC has just handled the item, taken from the body part (16 for the
// backpack): a mana-absorbing item drains the PC's power.
void AbsorbItemMana(Item* item, int source);

}  // namespace varn
