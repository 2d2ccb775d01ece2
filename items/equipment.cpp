// The fifteen body-part slots and the backpack: who holds what, the fit
// rules, the per-slot reads and the GIVD chunk.
#include "items/equipment.h"

#include <array>

#include "character/statistics.h"
#include "character/status_lines.h"
#include "core/failure.h"
#include "data/item_kinds.h"
#include "items/identification.h"
#include "items/item_chunks.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "core/chunk_framing.h"
#include "state/item_states.h"

namespace varn {

namespace {

constexpr const char* kEquipmentTag = "GIVD";
// Loading accepts this number alone, so a change to the written layout needs a new one.
constexpr int32_t kEquipmentChunkVersion = 1;

// Indexed by body part, so the order must follow the k...Part constants, 0 for the head to 14 for
// the tool slot.
constexpr const char* kBodyPartNames[kBodyPartCount] = {
    "Head",  "Neck",      "Body",    "Girdle",    "Cloak", "Right Hand",     "Left Hand", "Right Ring",
    "Left Ring", "Bracers", "Gauntlets", "Boots", "Missile Weapon", "Missiles", "Tool"};
// "Bo" stands for both Body and Boots, so a short name cannot be used to look a slot up.
constexpr const char* kBodyPartShortNames[kBodyPartCount] = {"He", "Ne", "Bo", "Gi", "Cl", "RH", "LH", "RR",
                                                             "LR", "Br", "Ga", "Bo", "MW", "Mi", "Tl"};
// The filter category that belongs at each slot; -1 for the hands, which
// take melee weapons and shields.
constexpr int kSlotCategory[kBodyPartCount] = {
    kCategoryHelmets, kCategoryNecklaces, kCategoryArmor,         kCategoryGirdles, kCategoryCloaks, -1, -1,
    kCategoryRings,   kCategoryRings,     kCategoryBracers,       kCategoryGauntlets, kCategoryBoots,
    kCategoryMissileWeapons, kCategoryMissiles, kCategoryTools};
// What to offer when the player fills a slot, where kSlotCategory says what counts as belonging
// there: the hands are offered everything, the tool slot any usable tool. The two -1 entries are
// not read, because BodyPartFilter answers for the missile slots before it comes to this table.
constexpr int kSlotFilter[kBodyPartCount] = {
    kCategoryHelmets, kCategoryNecklaces, kCategoryArmor,   kCategoryGirdles,   kCategoryCloaks,
    kFilterAll,       kFilterAll,         kCategoryRings,   kCategoryRings,     kCategoryBracers,
    kCategoryGauntlets, kCategoryBoots,   -1,               -1,                 kFilterUsableTools};

// Owns all that the PC carries. The getters lend raw pointers into it, which go stale once the
// item is deleted or its stack is merged into another.
struct EquipmentState {
  std::array<std::unique_ptr<Item>, kBodyPartCount> slots;
  // The list head: the first entry is backpack.next, and null there means an empty backpack.
  ItemListNode backpack;
};

EquipmentState equipment;

// The backpack source 16 and the "nowhere" value -1 both fail this test.
bool IsBodyPart(int body_part) { return body_part >= 0 && body_part < kBodyPartCount; }

bool IsMeleeWeaponOrShield(int filter_category) {
  return filter_category == kFilterMeleeWeapons || filter_category == kCategoryShields;
}

// The launcher a missile stack calls for.
int LauncherFilterFor(const Item* missiles) {
  const int category = CategoryOfType(missiles->id);
  // Gems, potions and the golden ball go with a sling by category or kind, even without the
  // ammunition flag.
  if (TypeHasKindFlag(missiles->id, kKindFlagSlingAmmunition) != 0 || category == kCategoryGems ||
      category == kCategoryPotions || missiles->id == kGoldenBall) {
    return kFilterSlings;
  }
  if (TypeHasKindFlag(missiles->id, kKindFlagQuarrel) != 0) return kFilterCrossbows;
  if (TypeHasKindFlag(missiles->id, kKindFlagSmallQuarrel) != 0) return kFilterHandCrossbows;
  if (TypeHasKindFlag(missiles->id, kKindFlagArrow) != 0) return kFilterBows;
  // No launcher belongs to these missiles; BodyPartFilter passes the -1 on as it is.
  return -1;
}

// The missiles a launcher calls for.
int MissileFilterFor(const Item* launcher) {
  if (TypeHasKindFlag(launcher->id, kKindFlagSling) != 0) return kFilterSlingAmmunition;
  if (TypeHasKindFlag(launcher->id, kKindFlagCrossbow) != 0) return kFilterQuarrels;
  if (TypeHasKindFlag(launcher->id, kKindFlagHandCrossbow) != 0) return kFilterTinyQuarrels;
  if (TypeHasKindFlag(launcher->id, kKindFlagBow) != 0) return kFilterArrows;
  // A launcher with none of the four flags is offered the whole missile category.
  return kCategoryMissiles;
}

}  // namespace

// An illegal number gives an empty name here, while the item getters treat it as a fatal error.
std::string BodyPartName(int body_part) {
  return IsBodyPart(body_part) ? kBodyPartNames[body_part] : std::string();
}

std::string BodyPartShortName(int body_part) {
  return IsBodyPart(body_part) ? kBodyPartShortNames[body_part] : std::string();
}

// ---- Module life ------------------------------------------------------------------

void InitializeEquipment() {
  // The old entries must go before the head is overwritten, since the head holds the link to them.
  FreeEquipment();
  equipment.backpack = ItemListNode{};
}

void FreeEquipment() {
  for (std::unique_ptr<Item>& slot : equipment.slots) slot.reset();
  DeleteItemListEntries(&equipment.backpack);
}

// ---- Slots --------------------------------------------------------------------------

Item* GetItemAtBodyPart(int body_part) {
  // The pointer is lent and the slot stays the owner. The backpack source 16 is fatal here, so
  // code that handles a source has to branch before it calls.
  if (!IsBodyPart(body_part)) FatalError("Trying to get an item from an illegal bodypart (%d).", body_part);
  return equipment.slots[body_part].get();
}

// The item must not be null. Whether it suits the slot is not tested; that is left to the callers
// and the fit rules. The call to GetItemAtBodyPart also checks the range.
void PutItemAtBodyPart(int body_part, std::unique_ptr<Item> item) {
  if (GetItemAtBodyPart(body_part) != nullptr) FatalError("Body part #%d is already in use.", body_part);
  if (item->id == kEverburningTorch && (IsHand(body_part) || body_part == kToolPart)) item->lit = 1;
  equipment.slots[body_part] = std::move(item);
}

void DeleteItemAtBodyPart(int body_part) {
  if (!IsBodyPart(body_part)) FatalError("Trying to work on an item at an illegal bodypart (%d).", body_part);
  if (equipment.slots[body_part] == nullptr) FatalError("No item to delete at body part #%d.", body_part);
  equipment.slots[body_part].reset();
  // The status lines may show values the lost item took part in, so all are marked for redrawing.
  StatusRedrawFlags.all = 1;
}

std::unique_ptr<Item> RemoveItemFromBodyPart(int body_part) {
  if (!IsBodyPart(body_part)) FatalError("Illegal bodypart.");
  if (equipment.slots[body_part] == nullptr) FatalError("No item to remove at bodypart %d.", body_part);
  // Moving out of the unique_ptr leaves the slot null, ready for the next PutItemAtBodyPart.
  return std::move(equipment.slots[body_part]);
}

// The piece count is not cut down to one here, in contrast to TakeOneItemFromCarried.
std::unique_ptr<Item> CopySingleItemAtBodyPart(int body_part) {
  if (body_part == kBackpackSource) FatalError("Invalid body part to copy a single item from.");
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr ? CopyItem(item) : nullptr;
}

// ---- Backpack ---------------------------------------------------------------------

ItemListNode* GetBackpack() { return &equipment.backpack; }
int BackpackEntryCount() { return CountListEntries(&equipment.backpack); }
Item* GetBackpackItem(int n) { return GetListItem(&equipment.backpack, n); }
bool BackpackIsEmpty() { return equipment.backpack.next == nullptr; }
bool BackpackIsNotEmpty() { return !BackpackIsEmpty(); }

void AddItemToBackpack(std::unique_ptr<Item> item) {
  item->flags &= ~(kItemReward | kItemFixture);
  if (IsArtifactType(item->id)) {
    const std::string text = "You received the " + ItemName(item.get()) + ".";
    // The statistic takes two wordings: the name as the player knows it now and the full one. The
    // second is built from a marked copy, so the real item gives away nothing.
    std::unique_ptr<Item> known = CopyItem(item.get());
    known->known = 1;
    known->status_known = 1;
    const std::string full_text = "You received the " + ItemName(known.get()) + ".";
    PassThroughStatistic(text, full_text, item->id);
  }
  // This has to come last: the item is moved away and may be merged into a stack, so neither its
  // name nor its id can be read afterwards.
  InsertItemIntoList(&equipment.backpack, std::move(item));
}

void DeleteItemFromBackpack(Item* item) { DeleteItemFromList(&equipment.backpack, item); }

void RemoveItemFromBackpack(const Item* item) { RemoveItemsFromList(&equipment.backpack, item); }

// Each entry takes in at most one later stack in a call and then the walk moves on. With stacks of
// 2, 3 and 4 that all match, the first becomes 5 and the 4 stays an entry of its own.
void MergeBackpackStacks() {
  for (ItemListNode* entry = equipment.backpack.next; entry != nullptr && entry->next != nullptr;
       entry = entry->next) {
    if (entry->item->id == kGoldPiece) entry->item->status = 1;
    const int category = CategoryOfType(entry->item->id);
    for (ItemListNode* before = entry; before->next != nullptr; before = before->next) {
      ItemListNode* candidate = before->next;
      // The search ends at the first entry of another category, so it relies on the list keeping a
      // category together.
      if (CategoryOfType(candidate->item->id) != category) break;
      if (!ItemsCanStack(entry->item, candidate->item)) continue;
      entry->item->pieces += candidate->item->pieces;
      // The node is unlinked before it is freed, so the list does not point at freed memory.
      before->next = candidate->next;
      DeleteItemListNode(candidate);
      break;
    }
  }
}

std::unique_ptr<Item> TakeOneItemFromCarried(const Item* item, int source) {
  // The copy is made first because the removal below may free the very record that `item` points
  // to. After the last piece is taken, the caller's pointer must not be used.
  std::unique_ptr<Item> one = CopyItem(item);
  one->pieces = 1;
  if (source == kBackpackSource || source == -1) {
    // The one-piece copy serves as the pattern: one piece of the matching entry goes.
    RemoveItemsFromList(&equipment.backpack, one.get());
  } else {
    Item* worn = GetItemAtBodyPart(source);
    if (worn == nullptr) FatalError("No item to take at body part #%d.", source);
    // A stack of 5 drops to 4 and keeps its slot; a single piece empties the slot through
    // DeleteItemAtBodyPart, which also asks for the status redraw.
    if (worn->pieces < 2) {
      DeleteItemAtBodyPart(source);
    } else {
      worn->pieces -= 1;
    }
  }
  return one;
}

// ---- Fit rules ----------------------------------------------------------------------

bool ItemFitsBodyPart(const Item* item, int body_part) {
  // Null and illegal slots answer false both here and in ItemDoesNotFitBodyPart, so a false from
  // one does not imply a true from the other.
  if (item == nullptr || !IsBodyPart(body_part)) return false;
  const int category = GetItemFilterCategory(item);
  if (IsHand(body_part)) return IsMeleeWeaponOrShield(category);
  return category == kSlotCategory[body_part];
}

bool ItemDoesNotFitBodyPart(const Item* item, int body_part) {
  if (item == nullptr || !IsBodyPart(body_part)) return false;
  const int category = GetItemFilterCategory(item);
  // An everburning torch may be held without counting as out of place, although it is neither a
  // weapon nor a shield.
  if (IsHand(body_part)) return !IsMeleeWeaponOrShield(category) && item->id != kEverburningTorch;
  // The tool slot is lenient: a melee weapon is out of place there, while an item of some other
  // category that is not a tool neither fits nor stands out of place.
  if (body_part == kToolPart) return category == kFilterMeleeWeapons;
  return category != kSlotCategory[body_part];
}

int BodyPartFilter(int body_part) {
  // The two missile slots steer each other: what lies in one decides what is offered for the
  // other. With both empty, the launcher slot offers missile weapons and the missiles slot offers
  // everything.
  if (body_part == kMissileWeaponPart) {
    const Item* missiles = GetItemAtBodyPart(kMissilesPart);
    return missiles == nullptr ? kCategoryMissileWeapons : LauncherFilterFor(missiles);
  }
  if (body_part == kMissilesPart) {
    const Item* launcher = GetItemAtBodyPart(kMissileWeaponPart);
    return launcher == nullptr ? kFilterAll : MissileFilterFor(launcher);
  }
  if (!IsBodyPart(body_part)) FatalError("Trying to get an item from an illegal bodypart (%d).", body_part);
  return kSlotFilter[body_part];
}

// ---- Per-slot reads -----------------------------------------------------------------

int ItemTypeAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr ? item->id : -1;
}

// For callers that know the slot is filled; CategoryAtBodyPartOrNone is the one to ask when it may
// be empty.
int CategoryAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  if (item == nullptr) FatalError("No item of any type at body part #%d.", body_part);
  return CategoryOfType(item->id);
}

int CategoryAtBodyPartOrNone(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr ? CategoryOfType(item->id) : -1;
}

int GetItemFilterCategoryAtBodyPart(int body_part) { return GetItemFilterCategory(GetItemAtBodyPart(body_part)); }

int GetItemFilterCategoryInHand(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  if (item != nullptr) return GetItemFilterCategory(item);
  // Bare hands count as a melee weapon, so fighting code gets a usable category for them.
  return IsHand(body_part) ? kFilterMeleeWeapons : -1;
}

int StatusAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  if (item == nullptr) FatalError("No item with any status at body part #%d.", body_part);
  return item->status;
}

bool IsCursedAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr && item->status == kCursedStatus;
}

int PrefixAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr ? item->prefix : -1;
}

int SuffixAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr ? item->suffix : -1;
}

bool IsRustyAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr && item->rusty != 0;
}

bool IsBrokenAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr && item->broken != 0;
}

int MaterialAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr ? GetItemMaterial(item) : 16;
}

int64_t WeightAtBodyPart(int body_part) {
  // The backpack has to be caught before GetItemAtBodyPart, which would stop on 16.
  if (body_part == kBackpackSource) return ListWeight(&equipment.backpack);
  return ItemWeight(GetItemAtBodyPart(body_part));
}

// Unlike WeightAtBodyPart, this takes real body parts and no backpack source.
int64_t EquippedWeightAtBodyPart(int body_part) { return ItemWeight(GetItemAtBodyPart(body_part)); }

int MeleeToHitModAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr ? MeleeToHitMod(item) : 0;
}

int DVModAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  // A misplaced item gives no bonus: a melee weapon in the tool slot with a dv_mod of 3 adds 0.
  // The PV and missile to-hit reads follow the same rule.
  return item != nullptr && !ItemDoesNotFitBodyPart(item, body_part) ? item->dv_mod : 0;
}

int PVModAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr && !ItemDoesNotFitBodyPart(item, body_part) ? item->pv_mod : 0;
}

int MissileToHitModAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  return item != nullptr && !ItemDoesNotFitBodyPart(item, body_part) ? MissileToHitMod(item) : 0;
}

int WeaponSkillAtBodyPart(int body_part) {
  const Item* item = GetItemAtBodyPart(body_part);
  if (item == nullptr) return IsHand(body_part) ? 0 : -1;
  return WeaponSkillOfType(item->id);
}

bool IsActivatableAtBodyPart(int body_part) { return IsActivatableItem(GetItemAtBodyPart(body_part)); }

bool IsRechargingAtBodyPart(int body_part) { return IsItemRecharging(GetItemAtBodyPart(body_part)); }

bool ItemAtBodyPartGrantsIntrinsic(int body_part, uint32_t intrinsic) {
  return ItemGrantsIntrinsic(GetItemAtBodyPart(body_part), intrinsic);
}

// ---- The GIVD chunk ----------------------------------------------------------------

bool SaveEquipmentChunk(ByteSink& sink) {
  // The layout is one flag per slot, each 1 followed by its item, then the backpack count and that
  // many items. A PC with just a helmet and two backpack entries gives 1, the helmet, fourteen
  // zeros, 2 and the two items. LoadEquipmentChunk reads in this same order.
  if (!WriteChunkHeader(kEquipmentTag, kEquipmentChunkVersion, sink)) return false;
  for (const std::unique_ptr<Item>& slot : equipment.slots) {
    if (!WriteLittleEndian32(sink, int32_t{slot != nullptr ? 1 : 0})) return false;
    if (slot != nullptr && !SaveItemChunk(sink, *slot)) return false;
  }
  if (!WriteLittleEndian32(sink, static_cast<int32_t>(BackpackEntryCount()))) return false;
  for (ItemListNode* node = equipment.backpack.next; node != nullptr; node = node->next) {
    if (!SaveItemChunk(sink, *node->item)) return false;
  }
  return true;
}

bool LoadEquipmentChunk(ByteSource& source, std::string* error) {
  int32_t version = 0;
  // The slots must be empty before loading, because PutItemAtBodyPart stops on an occupied one;
  // InitializeEquipment or FreeEquipment sees to that.
  if (!ReadChunkHeader(kEquipmentTag, &version, source, error)) return false;
  if (version != kEquipmentChunkVersion) {
    if (error != nullptr) *error = InvalidChunkVersionMessage(kEquipmentTag, version);
    return false;
  }
  constexpr const char* kCut = "The file ends inside the equipment.";
  for (int part = 0; part < kBodyPartCount; ++part) {
    int32_t present = 0;
    if (!ReadLittleEndian32(source, present)) return RefuseChunk(error, kCut);
    // Any value other than 0 means that an item follows.
    if (present == 0) continue;
    std::unique_ptr<Item> item = NewItem();
    if (!LoadItemChunk(source, *item, error)) return false;
    PutItemAtBodyPart(part, std::move(item));
  }
  int32_t count = 0;
  if (!ReadLittleEndian32(source, count)) return RefuseChunk(error, kCut);
  for (int32_t k = 0; k < count; ++k) {
    std::unique_ptr<Item> item = NewItem();
    if (!LoadItemChunk(source, *item, error)) return false;
    // Entries go through the normal way in, so they are sorted and may merge; the backpack can end
    // with fewer entries than the count that was read.
    AddItemToBackpack(std::move(item));
  }
  return true;
}

}  // namespace varn
