// Items carried and worn by monsters. A monster that carries anything has
// an inventory: one item on each of the fifteen body parts (numbered as the
// PC's), and up to ten further items, possibly stacks, in its stuff list.
// It reaches the inventory through its hook, an index into the current
// level's table of inventories (two places per map square), which owns
// them. A detached inventory (a follower or traveller away from the level)
// is owned by whoever holds it.
//
// Artifacts go back to the pool only when their item leaves the game for
// good: its monster is deleted, its items are lost off the map, or its
// level is abandoned. Letting go of a level that lives on in its file, and
// of everything between games or at shut-down, hands nothing back; nor does
// freeing the inventory of a copied monster, whose items are copies.
//
// Misuse by the game is fatal; the chunk readers refuse a file the game
// could not have written with the reason in `error` and never stop the
// program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/byte_stream.h"
#include "items/equipment.h"
#include "items/item_list.h"

namespace varn {

struct Monster;

inline constexpr int kMonsterStuffSize = 10;

// Bits of Monster::MonsterInventoryFlags.
// The monster has dealt with the items at hand (it may re-equip next).
inline constexpr uint32_t kMonsterInventoryItemsHandled = 2;
// The inventory is a copy: its artifacts are not the game's own.
inline constexpr uint32_t kMonsterInventoryCopy = 4;

struct MonsterInventory {
  std::unique_ptr<Item> body[kBodyPartCount];  // by body part; null = nothing worn there
  int16_t stuff_count = 0;
  // Entries 0 .. stuff_count - 1 are set, without gaps; the rest are null.
  std::unique_ptr<Item> stuff[kMonsterStuffSize];
};

// ---- The table and the life of inventories ------------------------------------------

// A table for the screen size in use, every hook free (at start-up and
// between games). Whatever an older table held is let go.
void InitMonsterInventories();
// Frees every inventory of the table, then the table; hands nothing back.
void FreeMonsterInventories();
// FreeMonsterInventories, then InitMonsterInventories (before a level is read).
void ResetMonsterInventories();
// 2 x MapWidth x (MapHeight - 5) while the table exists, else 0.
int MonsterInventoryTableSize();

// Lets go of the current level's inventories without handing back an
// artifact: the level lives on in its file, was abandoned after
// ReturnLevelInventoryArtifacts, or the game ends. Every inventory of the
// table is freed and every listed monster's hook becomes -1, so the level's
// monsters can then be deleted in any order.
void ReleaseLevelMonsterInventories();
// For a level that is left and not kept: the artifacts that its listed
// monsters (copies aside) still carry go back to the pool, while the items
// stay to be lost with the level.
void ReturnLevelInventoryArtifacts();

std::unique_ptr<MonsterInventory> AllocateMonsterInventory();
// The lowest free hook; fatal when the table is full.
int FindFreeInventoryHook();
// Fatal when the monster has one.
MonsterInventory* CreateMonsterInventory(Monster* monster);
// The monster's inventory, made first when it has none.
MonsterInventory* GetMonsterInventory(Monster* monster);
// The table entry, null when free; a hook outside the table is fatal.
MonsterInventory* GetMonsterInventoryAtHook(int hook);
bool MonsterHasInventory(const Monster* monster);
// Deletes the monster's inventory with its items (fatal without one); the
// monster's artifacts go back to the pool unless it is a copy.
void DeleteMonsterInventory(Monster* monster);
// Frees the inventory at the hook as FreeMonsterInventory does; a free or
// illegal hook is fatal. `monster` may be null.
void DeleteMonsterInventoryAtHook(const Monster* monster, int hook);
// Frees an inventory that is in no table, with its items; their artifacts
// go back to the pool unless the monster is a copy. `monster` may be null.
void FreeMonsterInventory(const Monster* monster, MonsterInventory* inventory);
// Frees an inventory that is in no table, with its items, handing nothing
// back: its items live on in a file or the game ends. Null does nothing.
void DiscardMonsterInventory(MonsterInventory* inventory);
// Takes the inventory off the monster (its hook becomes -1); the caller owns
// it. Null when the monster has none.
MonsterInventory* DetachMonsterInventory(Monster* monster);
// Gives the monster the inventory (null leaves it without); a monster that
// has one already is fatal.
void AttachMonsterInventory(Monster* monster, MonsterInventory* inventory);

void SetMonsterInventoryFlags(Monster* monster, uint32_t bits);
void ClearMonsterInventoryFlags(Monster* monster, uint32_t bits);
// Whether any of the bits is set.
bool HasMonsterInventoryFlag(const Monster* monster, uint32_t bits);
void ResetMonsterInventoryFlags(Monster* monster);

// ---- Body parts ------------------------------------------------------------------------

// The item there, or null (also without inventory; none is made).
Item* GetMonsterBodyPartItem(const Monster* monster, int part);
// The part must be empty; the inventory takes the item.
void PutMonsterBodyPartItem(Monster* monster, int part, std::unique_ptr<Item> item);
// Empties the part; the caller takes its item.
std::unique_ptr<Item> RemoveMonsterBodyPartItem(Monster* monster, int part);
void DeleteMonsterBodyPartItem(Monster* monster, int part);

// ---- The stuff list -------------------------------------------------------------------

// The item joins the first entry it stacks with, or becomes the last entry;
// fatal when it stacks with nothing on a full list.
void AddItemToMonsterStuff(Monster* monster, std::unique_ptr<Item> item);
// Takes the item's pieces out of the first identical entry. An entry left
// without pieces leaves the list (the later ones move down) and is handed
// to the caller; otherwise the result is null. Too few pieces is fatal.
std::unique_ptr<Item> RemoveItemFromMonsterStuff(Monster* monster, const Item* item);
// Frees the first identical entry whole, whatever its pieces.
void DeleteItemFromMonsterStuff(Monster* monster, const Item* item);
Item* GetMonsterStuffItem(const Monster* monster, int index);

// ---- The whole inventory ------------------------------------------------------------------

// Body parts 0..14, then the stuff from the last entry to the first, onto
// the monster's square; off the map they are lost (artifacts go back to the
// pool unless the monster is a copy). Then the inventory is deleted.
void DropMonsterInventory(Monster* monster);
// The copy gets its own copy of every item of the source (or no inventory)
// and the copy flag.
void CopyMonsterInventory(const Monster* source, Monster* copy);
bool InventoryHoldsArtifact(const MonsterInventory* inventory);
bool MonsterCarriesArtifact(const Monster* monster);

// ---- Values of worn items -----------------------------------------------------------------

// Each item worn on body parts 0..11 replaces its part's share of the base
// (the value handed in) by its own modifier.
void AddMonsterEquipmentPV(const Monster* monster, int* pv);
void AddMonsterEquipmentDV(const Monster* monster, int* dv);
// The step of one body part.
void AddBodyPartPV(const Item* item, int part, int base, int* pv);
void AddBodyPartDV(const Item* item, int part, int base, int* dv);
// The mean to-hit of the melee weapons in the hands, less the two-weapon
// weight penalty of the monster's size.
void AddMonsterWeaponToHit(const Monster* monster, int* to_hit);
// How many of the body parts 0..13 hold a fitting item that grants it.
int CountMonsterIntrinsicItems(const Monster* monster, uint32_t intrinsic);

// ---- Saved chunks -------------------------------------------------------------------------

inline constexpr int kMonsterInventoryChunkVersion = 1;

// MSIV: one inventory (a null one is written empty).
bool SaveMonsterInventoryChunk(ByteSink& file, const MonsterInventory* inventory);
// A new record on success; null and nothing kept on failure.
bool LoadMonsterInventoryChunk(ByteSource& file, MonsterInventory** inventory,
                               std::string* error = nullptr);
// MAIV: every inventory of the table with its hook. The reader runs after
// the level's monsters were read (LMST) into an emptied table; it keeps
// nothing unless every inventory is sound and every listed monster's hook
// names one of them.
bool SaveAllMonsterInventoriesChunk(ByteSink& file);
bool LoadAllMonsterInventoriesChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
