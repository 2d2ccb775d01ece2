// Item records, item lists and the item map.
//
// Every item or stack is one Item on the heap, held by exactly one owner: a
// node of an item list (a square's pile, the backpack, a monster's
// inventory), an equipment slot, or the caller that has just created or
// copied it (a std::unique_ptr). An item list is a head node without an item
// whose `next` is the first entry; a node owns the item it holds. Lists are
// kept in category order and merge stackable items on insertion.
//
// The item map holds one list head per square of the current level, null
// for a square without items; a square's list is never left empty.
#pragma once

#include <cstdint>
#include <memory>

#include "state/item_record.h"

namespace varn {

// A list is a head node without an item; its entries follow through `next`.
// A node owns its item.
struct ItemListNode {
  Item* item = nullptr;
  ItemListNode* next = nullptr;
};

// ---- Records ------------------------------------------------------------------

// A zero-filled record with the next uid of the game.
std::unique_ptr<Item> NewItem();
// A new record equal to the source in every field, the uid included (the
// uid counter still advances), so the copy finds the source again.
std::unique_ptr<Item> CopyItem(const Item* item);
// Frees a record the caller holds; null is fatal.
void DeleteItem(Item* item);

// The uid counter: -1 at the start of a game; the last uid given out.
int32_t GetItemUidCounter();
void SetItemUidCounter(int32_t value);

// ---- Lists ----------------------------------------------------------------------

ItemListNode* NewItemListNode();
// Frees the node and the item it holds.
void DeleteItemListNode(ItemListNode* node);
// Frees every entry after the head (nodes and items); the head stays, empty.
void DeleteItemListEntries(ItemListNode* head);
// Frees every node, the head included, but none of the items (a list of
// borrowed items).
void FreeItemListKeepItems(ItemListNode* head);
// 1 when a new entry was made, 0 when the item merged into a stack (the
// record is then gone).
int InsertItemIntoList(ItemListNode* head, std::unique_ptr<Item> item);
ItemListNode* FindStackableItem(ItemListNode* head, const Item* item);
bool ItemsCanStack(const Item* a, const Item* b);
bool ItemsAreIdentical(const Item* a, const Item* b);
bool ListHasIdenticalItem(ItemListNode* head, const Item* item);
// Unlinks and frees the entry that holds this very record; fatal when none.
void DeleteItemFromList(ItemListNode* head, Item* item);
// Takes the given item's pieces from the first identical entry (the whole
// entry when it has no more); the given item is untouched. Fatal when no
// entry is identical.
void RemoveItemsFromList(ItemListNode* head, const Item* item);
int CountListEntries(ItemListNode* head);
// The n-th entry (0 = first); fatal outside the list.
ItemListNode* GetListNode(ItemListNode* head, int n);
Item* GetListItem(ItemListNode* head, int n);
// Sums over the node and every node after it (pass the head).
int64_t ListWeight(ItemListNode* node);
int64_t ListValue(ItemListNode* node);
bool ListHasItemOfCategory(ItemListNode* head, int category);
int64_t ListQuantity(ItemListNode* head);
// Unlinks entry n and frees only its node; the caller takes the item.
std::unique_ptr<Item> RemoveListEntry(ItemListNode* head, int n);
// A piece of raw meat, an apple, fish meat or a corpse of any monster but
// the cute dog.
bool ListHoldsDogFood(ItemListNode* head);
// How many entries of a paged item list stand before `entry` on its page
// (see the item list menus); `entry` null stands for the end of the list.
int VisibleIndexOfEntry(ItemListNode* head, ItemListNode* entry, int lines);

// One set of choice marks over the entries of a list, for picking several.
void InitializeNiceItemChoosing(ItemListNode* head);
void ChooseNiceItem(int n);
bool IsNiceItemChosen(int n);
void FreeNiceItemChoosing();

// ---- The item map -------------------------------------------------------------

// Allocates the map for MapWidth x (MapHeight - 5) squares, freeing what a
// map of another size held.
void AllocateItemMap();
// The map again for the current screen size (a game saved on another
// screen is being loaded); every pile is gone.
void ReallocateItemMap();
// Deletes every square's list and frees the map.
void FreeItemMap();
// Deletes every square's list; the map stays.
void ClearLevelItems();

// The square's list head, or null; off the map is fatal.
ItemListNode* GetItemListAt(int x, int y);
// 0 off the map.
bool HasItemsAt(int x, int y);
// Inserts into the square's list (creating it) and marks the square as
// holding unvisited items unless the PC stands there or a level file is
// being read or written. 1 new entry, 0 merged.
int AddItemToSquareList(int x, int y, std::unique_ptr<Item> item);
// As AddItemToSquareList, then the square is remembered and drawn when the
// PC sees it. A null item adds nothing (0).
int AddItemAt(int x, int y, std::unique_ptr<Item> item);
void DeleteItemAt(int x, int y, Item* item);
void RemoveItemsAt(int x, int y, const Item* item);
void DeleteItemListAt(int x, int y);
// Puts every item of the square back in order, so stacks that became equal
// merge; on an altar of the PC's alignment each status becomes known.
void RestackItemsAt(int x, int y);
// A shopkeeper moves the pile at (x, y) onto a free shop square nearby.
void MoveItemsIntoShop(int x, int y);
int CountItemStacksAt(int x, int y);
int64_t CountItemsAt(int x, int y);
Item* FindItemOfTypeAt(int kind, int x, int y);
bool HasCorpseAt(int x, int y);
bool HasNoFoodAt(int x, int y);
bool HasGoldAt(int x, int y);
// The first corpse at the square that undead animation may raise; a square
// without items is fatal.
Item* FindCorpseForAnimation(int x, int y);

// Map shifting: the piles move with the terrain. Each returns 1 when a
// square it touched is seen by the PC.
int SaveItemLineForShift(int count, int x, int y, int end_x, int end_y, int dx, int dy);
int MoveItemPileForShift(int x, int y, int x2, int y2);
int RestoreItemLineForShift(int count, int x, int y, int end_x, int end_y, int dx, int dy);

// ---- Derived values ---------------------------------------------------------------

// Weight and value of an item or stack (64-bit); null gives 0.
int64_t ItemWeight(const Item* item);
int64_t ItemValue(const Item* item);
struct ItemDefinition;
// The value of the item as if its kind had the given definition.
int64_t ItemValueWithDefinition(const Item* item, const ItemDefinition& definition);
// The modifiers; null is fatal. The platinum girdle's to-hit is -1000 once
// the champion has fallen.
int MeleeToHitMod(const Item* item);
int MissileToHitMod(const Item* item);
int MeleeDamageMod(const Item* item);
int MissileDamageMod(const Item* item);
int RollMeleeDamageDice(const Item* item);
// With the dice of the item's kind, not the item's own.
int RollMissileDamageDiceOfType(const Item* item);

}  // namespace varn
