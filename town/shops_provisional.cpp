// For now: no level has a shop, so none is attended and nothing can be paid;
// an item's shop price is its value, and every keeper is "the shopkeeper";
// no keeper deals, no debt is paid, no shop is restocked and none is built.
#include "items/item_list.h"
#include "town/shops.h"

namespace varn {

bool IsAttendedShopUnseen(int, int) { return false; }
bool ShopRoomHasOtherKnownItem(int, int) { return false; }
bool IsShopAttended() { return false; }
int64_t ItemShopPrice(const Item* item) { return ItemValue(item); }
bool CanPayShopkeeper() { return false; }
std::string ShopkeeperNameForLevel() { return "the shopkeeper"; }
void CreateShop(int, int) {}
bool IsMonsterWillingToTalk(Monster*) { return false; }
void PayAllDebts() {}
void PayForItem() {}
void RestockShop(Monster*, int, int) {}

}  // namespace varn
