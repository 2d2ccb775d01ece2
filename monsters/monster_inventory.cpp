/*
 * Keeps what monsters wear and carry in records owned by one shared table; a monster refers to its
 * record by the index in InventoryHook, where -1 means it has none. InitMonsterInventories must
 * size the table before a record can be stored. Adding an item creates the record on demand, while
 * removing one from a monster without a record is fatal. Hook and table entry have to change
 * together, and artifacts go back to the pool only on certain paths and not for monsters flagged
 * as copies. The combat helpers read the worn items to adjust PV, DV and to-hit, and the chunk
 * functions save and restore single records or the whole table.
 */
#include "monsters/monster_inventory.h"

#include <algorithm>
#include <map>
#include <new>
#include <set>
#include <utility>
#include <vector>

#include "core/failure.h"
#include "core/terminal.h"
#include "core/text.h"
#include "items/item_chunks.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_naming.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "core/chunk_framing.h"

namespace varn {

namespace {

// Per body part, the share (per cent) of a monster's natural PV and DV that
// an item worn there replaces, and per size class the most that the weight
// of two wielded weapons may cost in to-hit.
struct ArmorCoverage {
  // Indexed by body part; a share of 0 means an item there adds its modifier and costs nothing of
  // the natural value.
  int pv_share[kBodyPartCount];
  int dv_share[kBodyPartCount];
  // Indexed by the monster's size class, 0 to 8.
  int two_weapon_cap[9];
};

// A cap of 1'000'000 in practice leaves the weight penalty unlimited for that size class, while
// the last class never loses more than 3.
constexpr ArmorCoverage MonsterArmorCoverageTable = {
    {10, 0, 30, 0, 0, 0, 0, 0, 0, 0, 5, 5, 0, 0, 0},
    {10, 0, 30, 0, 0, 0, 0, 0, 0, 0, 5, 5, 0, 0, 0},
    {100, 50, 12, 1'000'000, 6, 1'000'000, 1'000'000, 1'000'000, 3},
};

// Worn items count up to the boots; launchers, missiles and tools do not.
constexpr int kLastArmorPart = kBootsPart;
constexpr int kMeleeWeaponFilter = 27;

// Empty while there is no table.
std::vector<std::unique_ptr<MonsterInventory>> table;

// A monster's name for a fatal report, plain whatever the display state.
std::string PlainName(const Monster* monster) {
  // The earlier state is remembered so that a caller already in plain mode is not switched out of
  // it by asking for a name.
  const bool plain = IsPlainMonsterNames();
  BeginPlainMonsterNames();
  std::string name = GetMonsterDefiniteName(monster);
  if (!plain) EndPlainMonsterNames();
  return name;
}

// A null monster counts as no copy, so freeing an inventory without naming its owner does hand
// artifacts back.
bool IsCopy(const Monster* monster) {
  return monster != nullptr && (monster->MonsterInventoryFlags & kMonsterInventoryCopy) != 0;
}

// An artifact that leaves the game for good may be made again. The
// created kind has no weight left, so the kind alone decides.
void ReturnArtifactOf(const Item* item) {
  if (item != nullptr && IsArtifactType(item->id)) ReturnArtifactToPool(item->id);
}

// Walks the complete stuff array rather than stopping at stuff_count; empty slots are null and
// ReturnArtifactOf skips them.
void ReturnArtifactsOf(const MonsterInventory& inventory) {
  for (const std::unique_ptr<Item>& item : inventory.body) ReturnArtifactOf(item.get());
  for (const std::unique_ptr<Item>& item : inventory.stuff) ReturnArtifactOf(item.get());
}

// With an empty table no hook passes, and -1 fails as well, so a monster without an inventory must
// be sorted out beforehand.
bool IsHook(int hook) { return hook >= 0 && hook < static_cast<int>(table.size()); }

bool IsBodyPart(int part) { return part >= 0 && part < kBodyPartCount; }

// The record behind a monster's hook; a hook that names a free entry is as
// illegal as one outside the table.
MonsterInventory* InventoryAtHook(int hook) {
  // The call itself is fatal for a hook outside the table; the null check below adds the case of a
  // free entry.
  MonsterInventory* inventory = GetMonsterInventoryAtHook(hook);
  if (inventory == nullptr) FatalError("Illegal monster inventory hook to retrieve (%d).", hook);
  return inventory;
}

// The inventory of a monster that must have one, for the operations that
// fail without.
MonsterInventory* ExistingInventory(const Monster* monster, const char* message) {
  if (!MonsterHasInventory(monster)) FatalError("%s", message);
  return InventoryAtHook(monster->InventoryHook);
}

// Gives the place of the first identical entry, or -1 when there is none.
int FindIdenticalStuff(const MonsterInventory& inventory, const Item* item) {
  for (int k = 0; k < inventory.stuff_count; ++k) {
    if (ItemsAreIdentical(inventory.stuff[k].get(), item)) return k;
  }
  return -1;
}

// Takes entry k out of the list; the later entries move down one place.
std::unique_ptr<Item> TakeStuffEntry(MonsterInventory& inventory, int k) {
  // Moving out leaves this slot null, and each shift in the loop leaves the slot behind it null,
  // so slots from stuff_count on stay empty. Code that scans the full array relies on this. Taking
  // entry 1 of 4 moves entries 2 and 3 down and leaves slot 3 null.
  std::unique_ptr<Item> entry = std::move(inventory.stuff[k]);
  for (int j = k; j + 1 < inventory.stuff_count; ++j) {
    inventory.stuff[j] = std::move(inventory.stuff[j + 1]);
  }
  --inventory.stuff_count;
  return entry;
}

// The monster's hook must be -1 on entry, since it is overwritten without a look and an older
// record would lose its owner. A full table is fatal before anything is moved.
void StoreAtHook(Monster* monster, std::unique_ptr<MonsterInventory> inventory) {
  int hook = FindFreeInventoryHook();
  table[static_cast<size_t>(hook)] = std::move(inventory);
  monster->InventoryHook = hook;
}

// One body part's step: the part's share of the base goes, the item's
// modifier comes.
void AddBodyPartValue(const int* shares, int modifier, int part, int base, int* value) {
  // The part indexes the share table, so it is checked first. The division drops fractions: with a
  // base of 20 and a share of 30 per cent, 6 is lost before the modifier is added, but a base of 7
  // with a share of 10 per cent loses nothing.
  if (!IsBodyPart(part))
    FatalError("Retrieving an item from an illegal monster bodypart (%d).", part);
  *value -= base * shares[part] / 100;
  *value += modifier;
}

constexpr char kInventoryTag[] = "MSIV";
constexpr char kAllInventoriesTag[] = "MAIV";

// Returns false in every case, so a loader can report and leave in one statement; a null error
// pointer just drops the text.
bool Refuse(std::string* error, const std::string& reason) {
  if (error != nullptr) *error = reason;
  return false;
}

std::string TooShort(const char* tag) { return Format("The chunk '%s' ends too early.", tag); }

// The inventories read so far by hook; what is not taken is freed with no
// artifact handed back, since none of it was part of the game yet.
using ReadInventories = std::map<int32_t, std::unique_ptr<MonsterInventory>>;

// The first listed monster whose hook names no inventory, or shares it with
// another monster, as the reason of the refusal; empty when all are sound.
std::string FindHookProblem(const ReadInventories& read) {
  // Hooks already met in this walk; a hook that cannot be inserted again belongs to two monsters,
  // and deleting the record for one would leave the other pointing at a free entry.
  std::set<int32_t> named;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    const int32_t hook = node->monster->InventoryHook;
    if (hook == -1) continue;
    // Only inventories just read count here, so a monster that names an older entry of the table
    // is refused too.
    if (read.count(hook) == 0) {
      return Format("A monster of the level names the missing inventory %d.", hook);
    }
    if (!named.insert(hook).second) {
      return Format("Two monsters of the level share the inventory %d.", hook);
    }
  }
  return std::string();
}

}  // namespace

// ---- The table and the life of inventories -----------------------------------------------

void InitMonsterInventories() {
  // Clearing first means that the resize below fills the table with null entries only, with no old
  // record surviving.
  FreeMonsterInventories();
  // Two places for each map cell, leaving out the five rows that DropMonsterInventory also treats
  // as off the map. A height of 5 or less gives an empty table, in which no inventory can be
  // stored.
  const int size = 2 * MapWidth * std::max(0, MapHeight - 5);
  try {
    table.resize(static_cast<size_t>(std::max(0, size)));
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while allocating the monster inventory list.");
  }
}

void FreeMonsterInventories() {
  // The records simply go: no artifact is handed back.
  table.clear();
  // clear() alone would keep the vector's memory reserved.
  table.shrink_to_fit();
}

// The monsters' hooks are left alone here; ReleaseLevelMonsterInventories is the function that
// sets them to -1.
void ResetMonsterInventories() {
  FreeMonsterInventories();
  InitMonsterInventories();
}

int MonsterInventoryTableSize() { return static_cast<int>(table.size()); }

// Empties the table but keeps its size, and hands no artifact back. If artifacts are to return to
// the pool, ReturnLevelInventoryArtifacts has to run before this, because afterwards no hook leads
// to a record.
void ReleaseLevelMonsterInventories() {
  for (std::unique_ptr<MonsterInventory>& entry : table) entry.reset();
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    node->monster->InventoryHook = -1;
  }
}

// Only reports the artifacts; the items stay where they are. Following it with
// DeleteMonsterInventory for the same monster would hand its artifacts back a second time, whereas
// ReleaseLevelMonsterInventories frees the records without doing so.
void ReturnLevelInventoryArtifacts() {
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    const Monster* monster = node->monster;
    if (!MonsterHasInventory(monster) || IsCopy(monster)) continue;
    const MonsterInventory* inventory = GetMonsterInventoryAtHook(monster->InventoryHook);
    if (inventory != nullptr) ReturnArtifactsOf(*inventory);
  }
}

std::unique_ptr<MonsterInventory> AllocateMonsterInventory() {
  try {
    return std::make_unique<MonsterInventory>();
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while trying to allocate a monster inventory.");
  }
}

// Takes the lowest free place, so the hook of a deleted inventory is soon given to another monster
// and must not be kept as a lasting identity. A full table is fatal; no failure value is returned.
int FindFreeInventoryHook() {
  for (size_t hook = 0; hook < table.size(); ++hook) {
    if (table[hook] == nullptr) return static_cast<int>(hook);
  }
  FatalError("Inventory list overflow.");
}

// A second inventory is refused because storing it would overwrite the hook and cut the monster
// off from the first record.
MonsterInventory* CreateMonsterInventory(Monster* monster) {
  if (monster->InventoryHook != -1) {
    std::string name = PlainName(monster);
    FatalError("This monster (%s) already has an inventory.", name.c_str());
  }
  StoreAtHook(monster, AllocateMonsterInventory());
  return table[static_cast<size_t>(monster->InventoryHook)].get();
}

// Asking is enough to give the monster an empty inventory and use up a place in the table;
// GetMonsterBodyPartItem looks without that effect. The table keeps ownership of the returned
// record.
MonsterInventory* GetMonsterInventory(Monster* monster) {
  if (!MonsterHasInventory(monster)) return CreateMonsterInventory(monster);
  return InventoryAtHook(monster->InventoryHook);
}

// A free entry gives null rather than an error, which the save and load code uses to find out
// which places are taken.
MonsterInventory* GetMonsterInventoryAtHook(int hook) {
  if (!IsHook(hook)) FatalError("Illegal monster inventory hook to retrieve (%d).", hook);
  return table[static_cast<size_t>(hook)].get();
}

// Looks at the hook alone and does not check that the table entry behind it is filled.
bool MonsterHasInventory(const Monster* monster) { return monster->InventoryHook != -1; }

void DeleteMonsterInventory(Monster* monster) {
  if (!MonsterHasInventory(monster)) {
    std::string name = PlainName(monster);
    FatalError("Unable to delete the monster inventory for %s.", name.c_str());
  }
  DeleteMonsterInventoryAtHook(monster, monster->InventoryHook);
  // The call above frees the table entry but cannot touch the hook, since it takes the monster as
  // const; without this line the monster would go on naming a free place.
  monster->InventoryHook = -1;
}

// The monster is needed only for its copy flag. Releasing the pointer leaves the entry null, which
// makes the hook free for reuse.
void DeleteMonsterInventoryAtHook(const Monster* monster, int hook) {
  if (!IsHook(hook) || table[static_cast<size_t>(hook)] == nullptr) {
    FatalError("Illegal monster inventory hook to delete (%d).", hook);
  }
  FreeMonsterInventory(monster, table[static_cast<size_t>(hook)].release());
}

// Takes ownership, so the record must already be out of the table or it would be freed twice. The
// artifacts are handed back before the record is destroyed at the end of the function.
void FreeMonsterInventory(const Monster* monster, MonsterInventory* inventory) {
  if (inventory == nullptr) FatalError("MonsterInventory == NULL.");
  std::unique_ptr<MonsterInventory> owned(inventory);
  if (!IsCopy(monster)) ReturnArtifactsOf(*owned);
}

// Frees a detached record without handing artifacts back; null is accepted and does nothing.
void DiscardMonsterInventory(MonsterInventory* inventory) {
  std::unique_ptr<MonsterInventory> owned(inventory);
}

// Passes ownership to the caller, who must attach, free or discard the record. No artifact is
// handed back, and the inventory flags stay on the monster, so the copy mark does not travel with
// the record.
MonsterInventory* DetachMonsterInventory(Monster* monster) {
  if (!MonsterHasInventory(monster)) return nullptr;
  GetMonsterInventoryAtHook(monster->InventoryHook);  // a hook outside the table is fatal
  MonsterInventory* inventory = table[static_cast<size_t>(monster->InventoryHook)].release();
  monster->InventoryHook = -1;
  return inventory;
}

// Takes ownership and stores the record at the first free hook, which need not be the one it had
// before it was detached. Null leaves the monster without an inventory.
void AttachMonsterInventory(Monster* monster, MonsterInventory* inventory) {
  if (monster->InventoryHook != -1) {
    std::string name = PlainName(monster);
    FatalError("Trying to attach a second inventory to %s.", name.c_str());
  }
  if (inventory == nullptr) return;
  StoreAtHook(monster, std::unique_ptr<MonsterInventory>(inventory));
}

// The flags live in the monster, not in the inventory record, so they outlast deleting or
// detaching it.
void SetMonsterInventoryFlags(Monster* monster, uint32_t bits) {
  monster->MonsterInventoryFlags |= bits;
}

void ClearMonsterInventoryFlags(Monster* monster, uint32_t bits) {
  monster->MonsterInventoryFlags &= ~bits;
}

// With several bits given, one of them being set is enough.
bool HasMonsterInventoryFlag(const Monster* monster, uint32_t bits) {
  return (monster->MonsterInventoryFlags & bits) != 0;
}

void ResetMonsterInventoryFlags(Monster* monster) { monster->MonsterInventoryFlags = 0; }

// ---- Body parts ------------------------------------------------------------------------------

Item* GetMonsterBodyPartItem(const Monster* monster, int part) {
  if (!IsBodyPart(part))
    FatalError("Retrieving an item from an illegal monster bodypart (%d).", part);
  // Having no inventory reads the same as having an empty body part, so callers can ask about any
  // monster.
  if (!MonsterHasInventory(monster)) return nullptr;
  const MonsterInventory* inventory = GetMonsterInventoryAtHook(monster->InventoryHook);
  return inventory != nullptr ? inventory->body[part].get() : nullptr;
}

void PutMonsterBodyPartItem(Monster* monster, int part, std::unique_ptr<Item> item) {
  if (!IsBodyPart(part)) FatalError("Putting an item on an illegal monster bodypart (%d).", part);
  MonsterInventory* inventory = GetMonsterInventory(monster);
  // A worn item is never replaced silently; whoever swaps equipment has to remove or delete the
  // old item first.
  if (inventory->body[part] != nullptr) {
    std::string name = PlainName(monster);
    std::string item_name = ItemName(item.get());
    FatalError("Duplicate items at body location %d (%s/%s).", part, name.c_str(),
               item_name.c_str());
  }
  inventory->body[part] = std::move(item);
}

std::unique_ptr<Item> RemoveMonsterBodyPartItem(Monster* monster, int part) {
  if (!IsBodyPart(part))
    FatalError("Removing an item from an illegal monster bodypart (%d).", part);
  MonsterInventory* inventory =
      ExistingInventory(monster, "Removing an item from a non-existent monster inventory.");
  if (inventory->body[part] == nullptr) {
    FatalError("Trying to remove a non-existent monster item (%d).", part);
  }
  // Moving the pointer out leaves the body part null, ready for another item.
  return std::move(inventory->body[part]);
}

void DeleteMonsterBodyPartItem(Monster* monster, int part) {
  if (!IsBodyPart(part))
    FatalError("Deleting an item from an illegal monster bodypart (%d).", part);
  MonsterInventory* inventory =
      ExistingInventory(monster, "Deleting an item from a non-existent monster inventory.");
  if (inventory->body[part] == nullptr) {
    FatalError("Trying to delete a non-existent monster item (%d).", part);
  }
  inventory->body[part].reset();
}

// ---- The stuff list -------------------------------------------------------------------------

void AddItemToMonsterStuff(Monster* monster, std::unique_ptr<Item> item) {
  MonsterInventory* inventory = GetMonsterInventory(monster);
  // Stacking is tried before the size check, so a full list still accepts an item that joins an
  // existing entry. In that case only the pieces are added and the passed item is destroyed on
  // return, so pointers to it must not be used afterwards.
  for (int k = 0; k < inventory->stuff_count; ++k) {
    if (ItemsCanStack(inventory->stuff[k].get(), item.get())) {
      inventory->stuff[k]->pieces += item->pieces;
      return;
    }
  }
  if (inventory->stuff_count >= kMonsterStuffSize) {
    std::string name = PlainName(monster);
    std::string item_name = ItemName(item.get());
    FatalError("Stuff overflow: %s/%s", name.c_str(), item_name.c_str());
  }
  inventory->stuff[inventory->stuff_count++] = std::move(item);
}

// The argument says both which item and how many pieces. From an entry of 10, asking for 3 leaves
// 7 and returns null, so null means a partial removal and not a failure; asking for 10 returns the
// entry itself; asking for 11 is fatal.
std::unique_ptr<Item> RemoveItemFromMonsterStuff(Monster* monster, const Item* item) {
  MonsterInventory* inventory =
      ExistingInventory(monster, "Removing an item from a non-existent monster stuff list.");
  const int k = FindIdenticalStuff(*inventory, item);
  if (k < 0) {
    std::string item_name = ItemName(item);
    FatalError("Could not remove the %s in the monster stuff list.", item_name.c_str());
  }
  Item* entry = inventory->stuff[k].get();
  if (entry->pieces > item->pieces) {
    entry->pieces -= item->pieces;
    return nullptr;
  }
  if (entry->pieces < item->pieces) {
    std::string name = PlainName(monster);
    std::string entry_name = ItemName(entry);
    std::string item_name = ItemName(item);
    FatalError("Not enough available items in monster inventory (%s/%s/%s).", name.c_str(),
               entry_name.c_str(), item_name.c_str());
  }
  return TakeStuffEntry(*inventory, k);
}

void DeleteItemFromMonsterStuff(Monster* monster, const Item* item) {
  MonsterInventory* inventory =
      ExistingInventory(monster, "Deleting an item from a non-existent monster stuff list.");
  const int k = FindIdenticalStuff(*inventory, item);
  if (k < 0) {
    std::string item_name = ItemName(item);
    FatalError("Could not delete the %s in the monster stuff list.", item_name.c_str());
  }
  // The entry goes whole, without comparing its pieces with those of the argument, and is freed
  // here because the returned pointer is not kept.
  TakeStuffEntry(*inventory, k);
}

// The list keeps ownership. Taking an entry out moves the later ones down, so an index is good
// only until the next removal.
Item* GetMonsterStuffItem(const Monster* monster, int index) {
  const MonsterInventory* inventory = ExistingInventory(
      monster, "Getting an item from a non-existent monster inventory stuff list.");
  if (index < 0 || index >= inventory->stuff_count) {
    FatalError("Retrieving an illegal stuff item index (%d/%d).", index, inventory->stuff_count);
  }
  return inventory->stuff[index].get();
}

// ---- The whole inventory -------------------------------------------------------------------

void DropMonsterInventory(Monster* monster) {
  if (!MonsterHasInventory(monster)) return;
  // Only a position on the map can receive items; the last five rows of MapHeight do not count.
  const bool on_map =
      monster->x >= 0 && monster->x < MapWidth && monster->y >= 0 && monster->y < MapHeight - 5;
  const bool copy = IsCopy(monster);
  // On the map the item lives on and no artifact is handed back. Off the map it is destroyed when
  // the lambda ends, so its artifact returns to the pool first, unless the owner is a copy.
  auto drop = [&](std::unique_ptr<Item> item) {
    if (on_map) {
      AddItemAt(monster->x, monster->y, std::move(item));
    } else if (!copy) {
      ReturnArtifactOf(item.get());
    }
  };
  MonsterInventory* inventory = InventoryAtHook(monster->InventoryHook);
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (inventory->body[part] != nullptr) drop(RemoveMonsterBodyPartItem(monster, part));
  }
  // Each entry goes whole, the last first, so no entry moves.
  while (inventory->stuff_count > 0) drop(TakeStuffEntry(*inventory, inventory->stuff_count - 1));
  // The record is empty by now, so this hands back no artifact; it frees the table entry and
  // resets the hook.
  DeleteMonsterInventory(monster);
}

void CopyMonsterInventory(const Monster* source, Monster* copy) {
  // If the copy was made by duplicating the source, it still holds the source's hook, and
  // GetMonsterInventory below would then give the source's own record. The old hook is dropped
  // without freeing anything, so the copy must not own an inventory of its own.
  copy->InventoryHook = -1;
  if (!MonsterHasInventory(source)) return;
  const MonsterInventory* original = InventoryAtHook(source->InventoryHook);
  MonsterInventory* inventory = GetMonsterInventory(copy);
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (original->body[part] != nullptr)
      inventory->body[part] = CopyItem(original->body[part].get());
  }
  for (int k = 0; k < original->stuff_count; ++k) {
    inventory->stuff[k] = CopyItem(original->stuff[k].get());
  }
  inventory->stuff_count = original->stuff_count;
  // Marks the items as duplicates, so that losing them does not hand back artifacts that the
  // source still holds. A source without an inventory returns earlier and leaves the flags as they
  // were.
  SetMonsterInventoryFlags(copy, kMonsterInventoryCopy);
}

bool InventoryHoldsArtifact(const MonsterInventory* inventory) {
  if (inventory == nullptr) return false;
  auto artifact = [](const std::unique_ptr<Item>& item) { return IsArtifact(item.get()); };
  return std::any_of(std::begin(inventory->body), std::end(inventory->body), artifact) ||
         std::any_of(std::begin(inventory->stuff), std::end(inventory->stuff), artifact);
}

bool MonsterCarriesArtifact(const Monster* monster) {
  if (!MonsterHasInventory(monster)) return false;
  return InventoryHoldsArtifact(GetMonsterInventoryAtHook(monster->InventoryHook));
}

// ---- Values of worn items --------------------------------------------------------------------

void AddBodyPartPV(const Item* item, int part, int base, int* pv) {
  AddBodyPartValue(MonsterArmorCoverageTable.pv_share, item->pv_mod, part, base, pv);
}

void AddBodyPartDV(const Item* item, int part, int base, int* dv) {
  AddBodyPartValue(MonsterArmorCoverageTable.dv_share, item->dv_mod, part, base, dv);
}

void AddMonsterEquipmentPV(const Monster* monster, int* pv) {
  // Each share is taken from the natural value, not from the running one. With a base of 20, an
  // item of +10 on part 0 gives 20 - 2 + 10 = 28; one of +5 on part 2 then costs 30 per cent of
  // 20, not of 28, and gives 28 - 6 + 5 = 27.
  const int base = *pv;
  for (int part = 0; part <= kLastArmorPart; ++part) {
    if (const Item* item = GetMonsterBodyPartItem(monster, part))
      AddBodyPartPV(item, part, base, pv);
  }
}

void AddMonsterEquipmentDV(const Monster* monster, int* dv) {
  // Fixed before the loop for the same reason as in AddMonsterEquipmentPV: the result must not
  // depend on the order of the body parts.
  const int base = *dv;
  for (int part = 0; part <= kLastArmorPart; ++part) {
    if (const Item* item = GetMonsterBodyPartItem(monster, part))
      AddBodyPartDV(item, part, base, dv);
  }
}

void AddMonsterWeaponToHit(const Monster* monster, int* to_hit) {
  if (!MonsterHasInventory(monster)) return;
  const Item* right = GetMonsterBodyPartItem(monster, kRightHandPart);
  const Item* left = GetMonsterBodyPartItem(monster, kLeftHandPart);
  int hands = 0;
  int sum = 0;
  for (const Item* item : {right, left}) {
    // Anything in a hand outside the melee filter category neither adds to the sum nor counts as a
    // hand in the average.
    if (item == nullptr || GetItemFilterCategory(item) != kMeleeWeaponFilter) continue;
    ++hands;
    sum += MeleeToHitMod(item);
  }
  if (hands == 2) {
    // Keeps the index inside the nine entries of the cap table.
    const int size = std::clamp(GetMonsterSize(monster), 0, 8);
    const int64_t cap = MonsterArmorCoverageTable.two_weapon_cap[size];
    const int64_t weight = ItemWeight(right) + ItemWeight(left);
    // The penalty is a tenth of the joint weight less 6, held between 0 and the cap. A weight of
    // 200 gives 14, which size class 2 limits to 12 and size class 4 to 6; up to a weight of 60 it
    // costs nothing.
    sum -= static_cast<int>(std::min(cap, std::max<int64_t>(0, weight / 10 - 6)));
  }
  // Two weapons count with their average. Modifiers of 5 and 4 less a penalty of 3 give 6 / 2 = 3.
  // With no melee weapon the value stays as it was, and the test also prevents a division by zero.
  if (hands >= 1) *to_hit += sum / hands;
}

// Returns how many items grant the intrinsic, not just whether one does. An item held at a part it
// does not fit is left out, as are the parts from kToolPart on.
int CountMonsterIntrinsicItems(const Monster* monster, uint32_t intrinsic) {
  int count = 0;
  for (int part = 0; part < kToolPart; ++part) {
    const Item* item = GetMonsterBodyPartItem(monster, part);
    if (item != nullptr && ItemFitsBodyPart(item, part) && ItemGrantsIntrinsic(item, intrinsic)) {
      ++count;
    }
  }
  return count;
}

// ---- MSIV -------------------------------------------------------------------------------------

bool SaveMonsterInventoryChunk(ByteSink& file, const MonsterInventory* inventory) {
  // A null inventory is written as an empty one, so the loader gives back an empty record for it,
  // not null.
  static const MonsterInventory kEmpty;
  const MonsterInventory& saved = inventory != nullptr ? *inventory : kEmpty;
  if (!WriteChunkHeader(kInventoryTag, kMonsterInventoryChunkVersion, file)) return false;
  // The number of worn items comes first because only filled parts are written, each as its index
  // followed by its item; the loader needs the count to know where the pairs end.
  int32_t worn = 0;
  for (const std::unique_ptr<Item>& item : saved.body) worn += item != nullptr ? 1 : 0;
  if (!WriteLittleEndian32(file, worn)) return false;
  for (int32_t part = 0; part < kBodyPartCount; ++part) {
    if (saved.body[part] == nullptr) continue;
    if (!WriteLittleEndian32(file, part) || !SaveItemChunk(file, *saved.body[part])) return false;
  }
  // The width written here has to agree with the 16-bit count that LoadMonsterInventoryChunk
  // reads.
  if (!WriteLittleEndian(file, saved.stuff_count)) return false;
  for (int k = 0; k < saved.stuff_count; ++k) {
    if (!SaveItemChunk(file, *saved.stuff[k])) return false;
  }
  return true;
}

// The caller owns the record it receives. It is handed over only after the last item has been
// read, so on failure the output stays null.
bool LoadMonsterInventoryChunk(ByteSource& file, MonsterInventory** inventory, std::string* error) {
  *inventory = nullptr;
  // A refused record is simply freed: nothing read from a file was part of
  // the game yet, so no artifact goes back.
  std::unique_ptr<MonsterInventory> read = AllocateMonsterInventory();
  int32_t version = 0;
  if (!ReadChunkHeader(kInventoryTag, &version, file, error)) return false;
  if (version != kMonsterInventoryChunkVersion) {
    return Refuse(error, InvalidChunkVersionMessage(kInventoryTag, version));
  }
  int32_t worn = 0;
  if (!ReadLittleEndian32(file, worn)) return Refuse(error, TooShort(kInventoryTag));
  if (worn < 0 || worn > kBodyPartCount) {
    return Refuse(error, Format("The chunk 'MSIV' holds %d worn items.", worn));
  }
  for (int32_t k = 0; k < worn; ++k) {
    int32_t part = 0;
    if (!ReadLittleEndian32(file, part)) return Refuse(error, TooShort(kInventoryTag));
    if (part < 0 || part >= kBodyPartCount) {
      return Refuse(error, Format("The chunk 'MSIV' holds the body part %d.", part));
    }
    // Without this check a second item would replace and free the first one.
    if (read->body[part] != nullptr) {
      return Refuse(error, Format("The chunk 'MSIV' holds two items on body part %d.", part));
    }
    std::unique_ptr<Item> item = NewItem();
    if (!LoadItemChunk(file, *item, error)) return false;
    read->body[part] = std::move(item);
  }
  int16_t count = 0;
  if (!ReadLittleEndian(file, count)) return Refuse(error, TooShort(kInventoryTag));
  // The count comes from the file and bounds the writes into the fixed stuff array, so it is
  // checked before the loop.
  if (count < 0 || count > kMonsterStuffSize) {
    return Refuse(error, Format("The chunk 'MSIV' holds %d carried items.", count));
  }
  for (int k = 0; k < count; ++k) {
    std::unique_ptr<Item> item = NewItem();
    if (!LoadItemChunk(file, *item, error)) return false;
    read->stuff[k] = std::move(item);
    read->stuff_count = static_cast<int16_t>(k + 1);
  }
  *inventory = read.release();
  return true;
}

// ---- MAIV -------------------------------------------------------------------------------------

bool SaveAllMonsterInventoriesChunk(ByteSink& file) {
  if (!WriteChunkHeader(kAllInventoriesTag, kMonsterInventoryChunkVersion, file)) return false;
  const int size = MonsterInventoryTableSize();
  int32_t used = 0;
  for (int hook = 0; hook < size; ++hook)
    used += GetMonsterInventoryAtHook(hook) != nullptr ? 1 : 0;
  if (!WriteLittleEndian32(file, used)) return false;
  // Each hook is saved with its record, since the monsters keep naming their inventories by these
  // numbers after loading.
  for (int32_t hook = 0; hook < size; ++hook) {
    const MonsterInventory* inventory = GetMonsterInventoryAtHook(hook);
    if (inventory == nullptr) continue;
    if (!WriteLittleEndian32(file, hook) || !SaveMonsterInventoryChunk(file, inventory))
      return false;
  }
  return true;
}

// The table must be set up and the level's monsters already be in the list, because the hooks read
// are checked against both. The table is touched only after the last check, so a refused chunk
// leaves it unchanged.
bool LoadAllMonsterInventoriesChunk(ByteSource& file, std::string* error) {
  int32_t version = 0;
  if (!ReadChunkHeader(kAllInventoriesTag, &version, file, error)) return false;
  if (version != kMonsterInventoryChunkVersion) {
    return Refuse(error, InvalidChunkVersionMessage(kAllInventoriesTag, version));
  }
  const int size = MonsterInventoryTableSize();
  int32_t count = 0;
  if (!ReadLittleEndian32(file, count)) return Refuse(error, TooShort(kAllInventoriesTag));
  if (count < 0 || count > size) {
    return Refuse(error,
                  Format("The chunk 'MAIV' holds %d inventories for %d places.", count, size));
  }
  // Holds the records until the complete chunk is accepted; on an early return the map frees them.
  ReadInventories read;
  for (int32_t k = 0; k < count; ++k) {
    int32_t hook = 0;
    if (!ReadLittleEndian32(file, hook)) return Refuse(error, TooShort(kAllInventoriesTag));
    if (hook < 0 || hook >= size) {
      return Refuse(error, Format("The chunk 'MAIV' holds the inventory hook %d.", hook));
    }
    if (read.count(hook) != 0) {
      return Refuse(error, Format("The chunk 'MAIV' holds the inventory hook %d twice.", hook));
    }
    // A taken place is refused, since moving a record into it would free the one that is there.
    if (GetMonsterInventoryAtHook(hook) != nullptr) {
      return Refuse(error, Format("The inventory hook %d of the chunk 'MAIV' is in use.", hook));
    }
    MonsterInventory* inventory = nullptr;
    if (!LoadMonsterInventoryChunk(file, &inventory, error)) return false;
    // The map takes ownership at once, so a failure in a later record still frees this one.
    read[hook].reset(inventory);
  }
  std::string problem = FindHookProblem(read);
  if (!problem.empty()) return Refuse(error, problem);
  // The table takes each back at its own hook, which its monster holds.
  for (auto& [hook, inventory] : read) table[static_cast<size_t>(hook)] = std::move(inventory);
  return true;
}

}  // namespace varn
