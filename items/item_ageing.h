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
// Once a turn: the item piles around the PC and the items it carries age.
void AgeItemsNearPC();
void AgeCarriedItems();
// Per turn: strange carried items may multiply, corrupting ones corrupt,
// unpaid ones are checked.
void UpdateCarriedItemsEachTurn();
// Outside an attended shop, unpaid carried items stop being unpaid and
// count as stolen; 1 when there were any.
int StealUnpaidItems();

}  // namespace varn
