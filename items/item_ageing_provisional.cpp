// For now: self-recharging items do not advance their recharge; the stone of
// the ages takes the years without a word; no item ages yet.
#include "items/item_ageing.h"

namespace varn {

void AdvanceItemRecharge(Item*, int) {}

void StoneOfAgesAbsorbsAgeing(Item*, int) {}

void AgeItemsNearPC() {}

void AgeCarriedItems() {}

}  // namespace varn
