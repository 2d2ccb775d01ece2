// Shops: building them and their keepers, names, wares, restocking, and the
// small helpers other rules ask about the current level's shop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace varn {

struct Item;
struct Monster;
struct Room;

// ---- Building -----------------------------------------------------------------------

// Builds the level's shop: at the fixed place of the level kinds that have
// one, else (now and then) in a new room of its own whose corridor reaches
// (door_x, door_y). May build nothing.
void CreateShop(int door_x, int door_y);
// Turns a built room into a shop: keeper, price level, doors, wares, gold.
// False when a random shop's room had no door or waiting square and was
// given up.
bool FillShop(Room* room);
// One new ware for the current level's shop; index 0 is a new shop's first.
std::unique_ptr<Item> CreateShopWare(int index);

// ---- Names ----------------------------------------------------------------------------

// The name of the current level's shop.
std::string ShopName();
// The keeper's name on the current level.
std::string ShopkeeperNameForLevel();
// A keeper's name to talk about.
std::string RandomShopkeeperName();
// A keeper's remark about the wares.
std::string RandomShopkeeperRemark();

// ---- The shop at work -------------------------------------------------------------------

// The item category of the current level's shop.
int GetShopCategory();
// New wares and gold for the shop of the keeper standing at (x, y).
void RestockShop(Monster* keeper, int x, int y);
// The keeper back at his post after an alarm opens the shop again.
void ReopenShop(Monster* keeper);
// Every unpaid ware lying in the attended shop becomes known; whether any did.
int IdentifyShopWares();
// The keeper about to step on (x, y) moves its items aside.
void ShopkeeperClearsSquare(Monster* keeper, int x, int y);
// An artifact that becomes a ware makes its keeper stronger.
void EmpowerShopkeeperForArtifact(const Item* item);
// Another square of the room at (x, y) has a remembered item.
bool RoomHasOtherKnownItem(int x, int y);
// No square of the attended shop's room is remembered yet.
bool IsShopRoomUnknown();
// The open shop's keeper stands on the door (on his waiting square); no
// keeper is an internal error.
bool IsKeeperAtGuardPosition();
bool IsKeeperAtWaitingPosition();
void CloseShop();
// Five digits, '-' and a capital letter made from the monster's serial and
// square: the names of constructs ("MUSC-%s").
std::string MakeMonsterSerialCode(const Monster* monster);


}  // namespace varn
