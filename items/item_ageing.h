// Ageing and recharging of items. Every item remembers the turn up to which
// it has aged and is caught up one turn at a time when it is next looked at:
// carried items every turn, piles on the floor when the PC comes near them.
// Food rots, burning torches use up their fuel, weapon experience fades;
// rechargeable items recharge.
#pragma once

namespace varn {

struct Item;
struct ItemListNode;

// Ages every entry of the list up to the current turn; `silent` keeps the
// fading of weapon experience quiet. 2 when an entry rotted away, else 1
// when anything changed unnoticed, else 0.
int AgeItemList(ItemListNode* head, int silent);
// Once a turn: the item piles around the PC and the items it carries age.
void AgeItemsNearPC();
void AgeEquippedItems();
void AgeCarriedItems();
// Per turn: strange carried items may multiply, corrupting ones corrupt,
// unpaid ones are checked.
void UpdateCarriedItemsEachTurn();
// Outside an attended shop, unpaid carried items stop being unpaid and
// count as stolen; 1 when there were any.
int StealUnpaidItems();

// The rechargeable item starts recharging for its kind's time times
// `factor`, twice that unless `body_part` is a hand.
void StartItemRecharge(Item* item, int body_part, int factor);
// Shortens the remaining recharge time of a recharging item by `turns`.
void AdvanceItemRecharge(Item* item, int turns);
// The rechargeable item is active for the turns of its status.
void ActivateItem(Item* item, int blessed_turns, int uncursed_turns, int cursed_turns);
// The item can be activated and is not recharging.
bool IsReadyToActivate(const Item* item);

}  // namespace varn
