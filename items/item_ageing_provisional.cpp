// For now: self-recharging items do not advance their recharge; no item
// ages yet; carried items do not change each turn, and no shop is attended,
// so no unpaid item is ever carried out of one.
#include "items/item_ageing.h"

namespace varn {

void AdvanceItemRecharge(Item*, int) {}

void AgeItemsNearPC() {}

void AgeCarriedItems() {}

void UpdateCarriedItemsEachTurn() {}
int StealUnpaidItems() { return 0; }

}  // namespace varn
