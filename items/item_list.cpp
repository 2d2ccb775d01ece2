// Item records and item lists: creation and copies with their serials, the
// stacking rules, sorted insertion and the list helpers every holder of
// items uses.
#include "items/item_list.h"

#include <cstring>
#include <new>
#include <vector>

#include "core/failure.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_definition.h"
#include "items/item_naming.h"
#include "magic/spells.h"

namespace varn {

namespace {

// Bits that never keep two otherwise equal items apart.
constexpr uint32_t kStackNeutralFlags = kItemReward | kItemFixture | kItemFiredFrom;
// ItemsAreIdentical uses this narrower set, so kItemFiredFrom still tells two records apart there
// although it lets them share a stack.
constexpr uint32_t kIdentityNeutralFlags = kItemReward | kItemFixture;

// The last uid handed out. NewItem increments it before assigning, so starting from -1 the first
// record gets uid 0.
int32_t uid_counter = -1;
// One mark per list entry, indexed by its position after the head.
std::vector<uint8_t> nice_choices;

// Two wands with equal fields are still two objects: ItemsCanStack refuses these kinds, and
// ItemsAreIdentical matches them only by uid.
bool IsWandOrSpecialKind(const Item* item) {
  return CategoryOfType(item->id) == kCategoryWands || item->id == kSpellbook;
}

bool IsRechargeableKind(const Item* item) { return TypeHasKindFlag(item->id, kKindFlagRechargeable) != 0; }

// The fifteen fields from `prefix` to `special2`, in record order.
bool NumbersAreEqual(const Item* a, const Item* b) {
  // One difference is enough: a dv_mod of 1 against 2 keeps two records apart in both comparisons.
  // `pieces` is left out, since the size of a stack does not change what it consists of.
  return a->prefix == b->prefix && a->suffix == b->suffix && a->pv_mod == b->pv_mod && a->dv_mod == b->dv_mod &&
         a->me_attack_mod == b->me_attack_mod && a->me_damage_mod == b->me_damage_mod &&
         a->memin_damage == b->memin_damage && a->memax_damage == b->memax_damage &&
         a->mi_attack_mod == b->mi_attack_mod && a->mi_damage_mod == b->mi_damage_mod &&
         a->mimin_damage == b->mimin_damage && a->mimax_damage == b->mimax_damage && a->charges == b->charges &&
         a->special == b->special && a->special2 == b->special2;
}

bool StatesAreEqual(const Item* a, const Item* b) {
  return a->rusty == b->rusty && a->broken == b->broken && a->unpaid == b->unpaid && a->lit == b->lit &&
         a->is_poisoned == b->is_poisoned && a->cooked == b->cooked;
}

bool NamesAreEqual(const Item* a, const Item* b) {
  // The bound keeps the comparison inside the field even when a name fills it without a
  // terminator.
  return std::strncmp(a->christened_name, b->christened_name, kChristenedNameSize) == 0;
}

// Whether a new item goes before the entry X of a sorted list.
bool GoesBefore(const Item* x, const Item* item) {
  // Books are ordered by the list position of the spell held in `special`, not by uid. With equal
  // positions the new book lands in front of the old one.
  if (x->id == kSpellbook && item->id == kSpellbook) {
    if (!IsSpellbookIdentified(x->special) && IsSpellbookIdentified(item->special)) return true;
    return SpellListPosition(x->special) >= SpellListPosition(item->special);
  }
  const int x_category = CategoryOfType(x->id);
  const int category = CategoryOfType(item->id);
  // A new item stops before the first entry of a higher category, which puts it at the end of its
  // own group at the latest.
  if (x_category != category) return x_category > category;
  // Lower uids come first: uid 12 goes after 5 and before 20. A spellbook fails this test against
  // other kinds of its category and so passes beyond them.
  return x->uid > item->uid && item->id != kSpellbook;
}

// The entry before `node`, or the head when `node` is the first.
ItemListNode* NodeBefore(ItemListNode* head, const ItemListNode* node) {
  // Nodes have no back link, hence the scan. Null means that `node` is not on the list;
  // RemoveListEntry uses the result unchecked because GetListNode has just found the node there.
  for (ItemListNode* scan = head; scan != nullptr; scan = scan->next) {
    if (scan->next == node) return scan;
  }
  return nullptr;
}

}  // namespace

// ---- Records ------------------------------------------------------------------

std::unique_ptr<Item> NewItem() {
  std::unique_ptr<Item> item(new (std::nothrow) Item());
  if (item == nullptr) AbortForExternalProblem("Out of memory while creating an item.");
  ++uid_counter;
  item->uid = uid_counter;
  return item;
}

// The assignment overwrites the uid NewItem has just given out, so one number is skipped: with the
// counter at 41, a copy of uid 7 keeps 7 and the next new item gets 43.
std::unique_ptr<Item> CopyItem(const Item* item) {
  if (item == nullptr) FatalError("Trying to copy a NULL item.");
  std::unique_ptr<Item> copy = NewItem();
  *copy = *item;
  return copy;
}

// Does no unlinking. An item still held by a list node has to go through the list functions, or
// the node keeps a dangling pointer.
void DeleteItem(Item* item) {
  if (item == nullptr) FatalError("Trying to delete a NULL item in 'DeleteItem'.");
  delete item;
}

int32_t GetItemUidCounter() { return uid_counter; }
// Takes the last uid given out, not the next: after 500 the next new item gets 501. A value below
// a uid in use lets new records repeat it, and wands, spellbooks and rechargeable items are told
// apart by uid.
void SetItemUidCounter(int32_t value) { uid_counter = value; }

// ---- Lists ----------------------------------------------------------------------

ItemListNode* NewItemListNode() {
  ItemListNode* node = new (std::nothrow) ItemListNode();
  if (node == nullptr) AbortForExternalProblem("Out of memory while creating a item list.");
  return node;
}

void DeleteItemListNode(ItemListNode* node) {
  if (node == nullptr) return;
  if (node->item != nullptr) DeleteItem(node->item);
  delete node;
}

void DeleteItemListEntries(ItemListNode* head) {
  if (head == nullptr) return;
  ItemListNode* node = head->next;
  // Detached before anything is freed, so the head is a valid empty list from here on.
  head->next = nullptr;
  while (node != nullptr) {
    ItemListNode* next = node->next;
    DeleteItemListNode(node);
    node = next;
  }
}

// Also accepts a list without a head, such as the filtered lists of the menus, because it treats
// the first node like all others.
void FreeItemListKeepItems(ItemListNode* head) {
  while (head != nullptr) {
    ItemListNode* next = head->next;
    head->item = nullptr;
    delete head;
    head = next;
  }
}

// Gold is tested first because it merges whatever its other fields say. For the remaining kinds a
// christened name on either side blocks merging, even when both names are equal.
bool ItemsCanStack(const Item* a, const Item* b) {
  if (a->id != b->id) return false;
  if (a->id == kGoldPiece) return true;
  if (IsWandOrSpecialKind(a) || IsRechargeableKind(a)) return false;
  return a->known == b->known && a->status_known == b->status_known && a->known_to_rot == b->known_to_rot &&
         a->status == b->status && NumbersAreEqual(a, b) && StatesAreEqual(a, b) &&
         (a->flags & ~kStackNeutralFlags) == (b->flags & ~kStackNeutralFlags) && a->christened_name[0] == '\0' &&
         b->christened_name[0] == '\0';
}

// Unlike stacking, this accepts equal christened names, and it lets wands and rechargeable kinds
// match when their uids agree. That is how a copy made by CopyItem finds its source again.
// `pieces` is not compared.
bool ItemsAreIdentical(const Item* a, const Item* b) {
  if (a->id != b->id) return false;
  const bool gold = a->id == kGoldPiece;
  if (a->known != b->known && !gold) return false;
  if ((IsWandOrSpecialKind(a) || a->id == kRatlingPamphlet) && a->uid != b->uid) return false;
  // Once the recharge times of a copy and its source diverge, the two no longer match, although
  // they share a uid.
  if (IsRechargeableKind(a) &&
      (a->uid != b->uid || a->recharge_end_time != b->recharge_end_time ||
       a->recharge_end_turn != b->recharge_end_turn || a->recharge_start_time != b->recharge_start_time ||
       a->recharge_start_turn != b->recharge_start_turn)) {
    return false;
  }
  if (!gold && (a->status_known != b->status_known || a->status != b->status)) return false;
  if (a->known_to_rot != b->known_to_rot || !NamesAreEqual(a, b)) return false;
  return NumbersAreEqual(a, b) && StatesAreEqual(a, b) &&
         (a->flags & ~kIdentityNeutralFlags) == (b->flags & ~kIdentityNeutralFlags);
}

ItemListNode* FindStackableItem(ItemListNode* head, const Item* item) {
  if (head == nullptr) return nullptr;
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
    if (ItemsCanStack(node->item, item)) return node;
  }
  return nullptr;
}

// Merging is tried before a place is looked for. On a merge only the pieces live on (20 added to a
// stack of 30 gives 50) and the incoming record is freed on return, so pointers to it must not be
// kept.
int InsertItemIntoList(ItemListNode* head, std::unique_ptr<Item> item) {
  if (head == nullptr || item == nullptr) FatalError("Trying to insert into a NULL item list.");
  if (ItemListNode* stack = FindStackableItem(head, item.get())) {
    stack->item->pieces += item->pieces;
    return 0;
  }
  ItemListNode* before = head;
  while (before->next != nullptr && !GoesBefore(before->next->item, item.get())) before = before->next;
  ItemListNode* node = NewItemListNode();
  // Released only now that the node exists; until here the unique_ptr still owns the item.
  node->item = item.release();
  node->next = before->next;
  before->next = node;
  return 1;
}

bool ListHasIdenticalItem(ItemListNode* head, const Item* item) {
  if (head == nullptr) return false;
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
    if (ItemsAreIdentical(node->item, item)) return true;
  }
  return false;
}

// Compares pointers, so an equal item elsewhere on the list stays. `before` trails by one node for
// the unlinking, with the head as predecessor of the first entry. The caller's pointer dangles
// afterwards.
void DeleteItemFromList(ItemListNode* head, Item* item) {
  for (ItemListNode* before = head; before != nullptr && before->next != nullptr; before = before->next) {
    if (before->next->item == item) {
      ItemListNode* node = before->next;
      before->next = node->next;
      DeleteItemListNode(node);
      return;
    }
  }
  const std::string name = ItemName(item);
  FatalError("Trying to delete a non-existent item ('%s').", name.c_str());
}

void RemoveItemsFromList(ItemListNode* head, const Item* item) {
  for (ItemListNode* before = head; before != nullptr && before->next != nullptr; before = before->next) {
    ItemListNode* node = before->next;
    if (!ItemsAreIdentical(node->item, item)) continue;
    // From an entry of 30 pieces, a request for 10 leaves 20, while one for 30 or 40 removes the
    // entry. A surplus is not taken from later entries.
    if (node->item->pieces > item->pieces) {
      node->item->pieces -= item->pieces;
    } else {
      before->next = node->next;
      DeleteItemListNode(node);
    }
    return;
  }
  const std::string name = ItemName(item);
  FatalError("Trying to remove a non-existent item ('%s').", name.c_str());
}

int CountListEntries(ItemListNode* head) {
  int count = 0;
  if (head == nullptr) return 0;
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) ++count;
  return count;
}

ItemListNode* GetListNode(ItemListNode* head, int n) {
  // A null head counts as zero entries, so each n fails the test below before head->next is read.
  const int count = CountListEntries(head);
  if (n < 0 || n >= count) FatalError("Trying to retrieve an illegal item list entry (#%d/%d)", n, count);
  ItemListNode* node = head->next;
  for (int k = 0; k < n; ++k) node = node->next;
  return node;
}

Item* GetListItem(ItemListNode* head, int n) { return GetListNode(head, n)->item; }

// A head may be passed because its null item weighs 0; a list without a head is summed just as
// well.
int64_t ListWeight(ItemListNode* node) {
  int64_t weight = 0;
  for (; node != nullptr; node = node->next) weight += ItemWeight(node->item);
  return weight;
}

int64_t ListValue(ItemListNode* node) {
  int64_t value = 0;
  for (; node != nullptr; node = node->next) value += ItemValue(node->item);
  return value;
}

bool ListHasItemOfCategory(ItemListNode* head, int category) {
  if (head == nullptr) return false;
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
    if (GetItemCategory(node->item) == category) return true;
  }
  return false;
}

// Counts pieces, not entries: a stack of 20 and a single item give 21, where CountListEntries
// gives 2.
int64_t ListQuantity(ItemListNode* head) {
  int64_t pieces = 0;
  if (head == nullptr) return 0;
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) pieces += node->item->pieces;
  return pieces;
}

std::unique_ptr<Item> RemoveListEntry(ItemListNode* head, int n) {
  if (n < 0 || n >= CountListEntries(head)) FatalError("Trying to remove an illegal item list entry (#%d)", n);
  ItemListNode* node = GetListNode(head, n);
  NodeBefore(head, node)->next = node->next;
  std::unique_ptr<Item> item(node->item);
  // A plain delete, since DeleteItemListNode would also free the item that is being returned.
  delete node;
  return item;
}

bool ListHoldsDogFood(ItemListNode* head) {
  if (head == nullptr) return false;
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
    const Item* item = node->item;
    if (item->id == kPieceOfRawMeat || item->id == kApple || item->id == kPieceOfFishMeat) return true;
    if (item->id == kCorpse && item->special != kCuteDog) return true;
  }
  return false;
}

int VisibleIndexOfEntry(ItemListNode* head, ItemListNode* entry, int lines) {
  if (lines < 1) FatalError("Illegal page height (%d) in 'VisibleIndexOfEntry'.", lines);
  std::vector<int> categories;
  int target = -1;
  if (head != nullptr) {
    for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
      if (node == entry) target = static_cast<int>(categories.size());
      categories.push_back(GetItemCategory(node->item));
    }
  }
  if (entry == nullptr) target = static_cast<int>(categories.size());
  if (target < 0) FatalError("The entry is not on the list in 'VisibleIndexOfEntry'.");
  // Looks for the earliest page start from which all entries before the target fit, counting one
  // header for the first entry and one per category change. With 5 lines, categories 0 0 1 1 and
  // the target at the end, start 0 needs 6 lines and start 1 needs 5, so the result is 3.
  for (int start = 0; start < target; ++start) {
    int above = 1 + (target - start);
    for (int k = start + 1; k < target; ++k) {
      if (categories[k] != categories[k - 1]) ++above;
    }
    if (above <= lines) return target - start;
  }
  return 0;
}

// ---- Choice marks -------------------------------------------------------------------

void InitializeNiceItemChoosing(ItemListNode* head) {
  try {
    // Marks belong to positions, not items, so the list must not gain or lose entries between
    // marking and reading.
    nice_choices.assign(static_cast<size_t>(CountListEntries(head)), 0);
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory in 'InitializeNiceItemChoosing'.");
  }
}

void ChooseNiceItem(int n) {
  if (n < 0 || n >= static_cast<int>(nice_choices.size())) FatalError("Illegal item choice (#%d).", n);
  nice_choices[n] = 1;
}

bool IsNiceItemChosen(int n) {
  return n >= 0 && n < static_cast<int>(nice_choices.size()) && nice_choices[n] != 0;
}

void FreeNiceItemChoosing() {
  nice_choices.clear();
  nice_choices.shrink_to_fit();
}

}  // namespace varn
