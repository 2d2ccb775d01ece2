// Ageing and recharging of items.
#pragma once

namespace varn {

struct Item;

// The rechargeable item starts recharging for its kind's time times
// `factor`, twice that unless `body_part` is a hand.
void StartItemRecharge(Item* item, int body_part, int factor);
// The rechargeable item is active for the turns of its status.
void ActivateItem(Item* item, int blessed_turns, int uncursed_turns, int cursed_turns);
// The item can be activated and is not recharging.
bool IsReadyToActivate(const Item* item);
// Shortens the remaining recharge time of a self-recharging item.
void AdvanceItemRecharge(Item* item, int turns);
// The worn stone of the ages takes `years` of magical ageing instead of the
// PC.
void StoneOfAgesAbsorbsAgeing(Item* stone, int years);
// Once a turn: the item piles around the PC and the items it carries age.
void AgeItemsNearPC();
void AgeCarriedItems();

}  // namespace varn
