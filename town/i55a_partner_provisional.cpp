// For now: an item's shop price is its value, no keeper deals and no debt is
// paid.
#include "items/item_list.h"
#include "town/shops.h"

namespace varn {

int64_t ItemShopPrice(const Item* item) { return ItemValue(item); }
bool IsMonsterWillingToTalk(Monster*) { return false; }
void PayAllDebts() {}
void PayForItem() {}

}  // namespace varn
