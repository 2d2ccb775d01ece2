// The shopkeeper's watch: whether the shop is attended, whether a theft goes
// unnoticed, the alarm, and the keeper's answer to damaged or destroyed wares.
#pragma once

#include <cstdint>

namespace varn {

struct Item;

// The current level has a shop that is open and whose keeper is present,
// peaceful and inside.
bool IsShopAttended();
// An invisible PC takes or does something: whether the keeper misses it.
bool IsTheftUnnoticed();
// Theft or violence in the shop: the keeper turns on the PC, the shop
// closes and guards come (the gong's text while ShopkeeperJustSpoke is set).
void RaiseShopAlarm();
// An unpaid ware whose value may have changed: the attended shop compares
// `old_price` with its price now and reacts.
void CheckWareValueChange(const Item* item, int64_t old_price);
// The attended shop's bookkeeping when an unpaid ware's price changed from
// `old_price` to `new_price`.
void ReactToWareValueChange(int64_t old_price, int64_t new_price);
// An unpaid ware about to be destroyed in the attended shop goes on the
// PC's debt.
void ChargeDestroyedWare(const Item* item);
// The pay command is possible: gold carried, something owed, shop attended.
bool CanPayShopkeeper();

}  // namespace varn
