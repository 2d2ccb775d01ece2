// Shops, prices, debts and theft.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

struct Item;

// The attended shop's room has no remembered square yet.
bool IsAttendedShopUnseen(int x, int y);
// The room at (x, y) has a remembered item on another square.
bool ShopRoomHasOtherKnownItem(int x, int y);
// The current level has a shop that is open and whose keeper is present,
// peaceful and inside.
bool IsShopAttended();
// What the shop asks for the item (64-bit).
int64_t ItemShopPrice(const Item* item);
// The attended shop's bookkeeping when an unpaid ware's price changed from
// `old_price` to `new_price`.
void ReactToWareValueChange(int64_t old_price, int64_t new_price);
// An unpaid ware whose value may have changed: the attended shop compares
// `old_price` with its price now and reacts.
void CheckWareValueChange(const Item* item, int64_t old_price);
// An unpaid ware destroyed in the attended shop goes on the PC's debt.
void ChargeDestroyedWare(const Item* item);
// The pay command is possible: gold carried, something owed, shop attended.
bool CanPayShopkeeper();
// A shopkeeper's name drawn at random.
std::string RandomShopkeeperName();
// The shopkeeper's name for the current level.
std::string ShopkeeperNameForLevel();
// The name of the current level's shop.
std::string ShopName();
// Builds the level's shop: at the fixed place of the kinds that have one
// (-1, -1), else in a new room of its own joined to (x, y).
void CreateShop(int x, int y);

struct Monster;
// The wealth command's payments: every debt at once, or item by item.
void PayAllDebts();
void PayForItem();
// Fills the attended shop again around its keeper.
void RestockShop(Monster* keeper, int x, int y);

// Theft or an insult in the shop: the shopkeeper turns hostile with his
// alarm texts (the gong's while ShopkeeperJustSpoke is set).
void RaiseShopAlarm();
// An invisible PC takes an item: whether the shopkeeper misses it.
bool IsTheftUnnoticed();
// The shopkeeper stepping on (x, y) puts the shop's items in order.
void ShopkeeperClearsSquare(Monster* keeper, int x, int y);
// The shopkeeper back on his door resumes his duty.
void ReopenShop(Monster* keeper);
// Five digits, '-' and a capital letter made from the monster's serial and
// square: the names of constructs ("MUSC-%s").
std::string MakeMonsterSerialCode(const Monster* monster);

// Every unpaid ware lying in the attended shop becomes known; whether any did.
int IdentifyShopWares();

}  // namespace varn
