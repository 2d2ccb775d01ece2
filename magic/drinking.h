// The drink command: drinking from a pool under the PC, or one potion from
// the backpack or the item chosen in an item list. Whether drinking is
// possible at all (CanDrink) is asked through magic/consumables.h.
#pragma once

#include "items/equipment.h"

namespace varn {

struct Item;

// Nothing in the PC's state forbids drinking (webs do); quiet.
bool CanDrinkInState();
// Command 25.
void DrinkCommand();
// The preselected item, or a potion chosen from the backpack, is drunk;
// refusals take no time.
void SelectPotionToDrink();
// Drinks one piece of the item carried at `source` (a body part, or the
// backpack): the shop may forbid it, and the phial of Duzodudav is empty.
void DrinkPotion(Item* item, int source = kBackpackSource);
// An unpaid potion in an attended shop, unless an invisible PC gets away
// with it: the shopkeeper forbids using it (said on the message line).
bool ShopForbidsDrinking(const Item* item);

}  // namespace varn
