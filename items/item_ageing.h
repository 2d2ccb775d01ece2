// Ageing and recharging of items.
#pragma once

namespace varn {

struct Item;

// Shortens the remaining recharge time of a self-recharging item.
void AdvanceItemRecharge(Item* item, int turns);
// The worn stone of the ages takes `years` of magical ageing instead of the
// PC.
void StoneOfAgesAbsorbsAgeing(Item* stone, int years);
// Once a turn: the item piles around the PC and the items it carries age.
void AgeItemsNearPC();
void AgeCarriedItems();

}  // namespace varn
