// For now: no level has a shop.
#include "town/shops.h"

namespace varn {

bool IsAttendedShopUnseen(int, int) { return false; }
bool ShopRoomHasOtherKnownItem(int, int) { return false; }
std::string ShopkeeperNameForLevel() { return "the shopkeeper"; }

}  // namespace varn
