// What the player knows about items, and the small state around single
// items: identification of kinds and its spread to the items on the level,
// the item's own flag bits, recharge and activation, the item preselected
// for the next command, the action menu of one listed item, and the altar
// that reveals blessings and curses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varn {

struct Item;

// ---- Identification ---------------------------------------------------------------

// IdentifyItemExceptAt(-1, -1, item).
void IdentifyItem(Item* item);
// Raises the kind's knowledge (a wand also gets its charges known), then
// refreshes every square of the level but (x, y). A kind outside the table
// is fatal.
void IdentifyItemExceptAt(int x, int y, Item* item);
// The kind form: the kind becomes known and identified everywhere.
void IdentifyItemType(int kind);
// Items of the square that are not known become known when their kind (or a
// spellbook's spell) is; with `also_identify` known items teach their kind.
// A square whose items changed is restacked.
void UpdateKnownItemsAt(int x, int y, int also_identify);
void MakeItemTypeKnownEverywhere(int kind);
// Every spellbook on the level becomes known when its spell is identified.
void RefreshSpellbookKnowledge();
// Run every turn: on an altar of the PC's alignment the items' statuses
// show; on the order's level the champions of order may turn hostile.
void RevealItemStatusOnAlignedAltar();

// ---- Item flags -------------------------------------------------------------------

bool ItemHasFlag(const Item* item, uint32_t bits);
void SetItemFlag(Item* item, uint32_t bits);
void ClearItemFlag(Item* item, uint32_t bits);
void MarkItemAsReward(Item* item);
void MarkItemAsFixture(Item* item);

// ---- Recharge and activation ----------------------------------------------------------

// Wands, and known items of rechargeable kinds.
bool IsActivatableItem(const Item* item);
bool IsItemActive(const Item* item);
bool IsItemRecharging(const Item* item);
// The turns a recharge takes by status; -1 for kinds that do not recharge.
int64_t ItemRechargeTime(const Item* item);

// ---- Preselection -------------------------------------------------------------------

// The item chosen in an item list for the next command, and where it came
// from (a body part, or 16 for the backpack).
void SetPreselectedItem(Item* item, int source);
Item* GetPreselectedItem();
int GetPreselectedItemSource();
void ClearPreselectedItem();

// ---- Other state ------------------------------------------------------------------

// 1 normally; 0 while the body armour or the hands are busy in a long action
// (touch attacks then spare the body armour).
void SetBodyArmorWorn(int value);
int IsBodyArmorWorn();
// Whether the PC's poison-dripping hands would poison the item.
bool WouldPoisonOnTouch(const Item* item);
// The square's tile; items lying in water are soaked.
int SoakItemsIfWaterAt(int x, int y);

// ---- The action menu of one item ----------------------------------------------------

// ItemAction.
inline constexpr int kItemActionDip = 0;
inline constexpr int kItemActionDrink = 1;
inline constexpr int kItemActionEat = 2;
inline constexpr int kItemActionRead = 3;
inline constexpr int kItemActionUse = 4;
inline constexpr int kItemActionZap = 5;
inline constexpr int kItemActionDrop = 6;
inline constexpr int kItemActionPay = 7;
inline constexpr int kItemActionNothing = 8;

struct ItemActionMenuRecord {
  std::string title;
  int width = 0;  // the title length plus 8, widened to each entry plus 4
  std::vector<int> actions;
  std::vector<std::string> entries;
};

ItemActionMenuRecord ItemActionMenu(const Item* item);

}  // namespace varn
