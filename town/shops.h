// Shops, prices, debts and theft.
#pragma once

#include <string>

namespace varn {

// The attended shop's room has no remembered square yet.
bool IsAttendedShopUnseen(int x, int y);
// The room at (x, y) has a remembered item on another square.
bool ShopRoomHasOtherKnownItem(int x, int y);
// The shopkeeper's name for the current level.
std::string ShopkeeperNameForLevel();

}  // namespace varn
