// For now: recharging items neither start nor advance their recharge yet,
// none is ready or becomes active; the stone of
// the ages takes the years without a word; no item ages yet.
#include "items/item_ageing.h"

namespace varn {

void AdvanceItemRecharge(Item*, int) {}
void StartItemRecharge(Item*, int, int) {}
void ActivateItem(Item*, int, int, int) {}
bool IsReadyToActivate(const Item*) { return false; }

void StoneOfAgesAbsorbsAgeing(Item*, int) {}

void AgeItemsNearPC() {}

void AgeCarriedItems() {}

}  // namespace varn
