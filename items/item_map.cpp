// The item map: one pile per square of the current level, a list head or
// null, indexed like every layer of the level map. A square's list is never
// left empty.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "character/alignment.h"
#include "core/failure.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_kind_predicates.h"
#include "state/game_accessors.h"
#include "state/game_state.h"
#include "state/save_marks.h"
#include "town/religion.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

constexpr uint16_t kUnvisitedItemsFlag = 512;

// `heads` owns the piles. Width and rows are kept from the allocation, so indexing stays
// consistent even if MapWidth or MapHeight changes before the map is allocated again.
struct ItemMapState {
  std::vector<ItemListNode*> heads;
  int width = 0;
  int rows = 0;
  std::vector<ItemListNode*> shift_buffer;  // borrows heads of the map
  // A program that ends without shutting the modules down (a hang-up, a
  // failure) still frees the piles of its level.
  ~ItemMapState();
};

ItemMapState item_map;

bool IsOnItemMap(int x, int y) { return x >= 0 && y >= 0 && x < item_map.width && y < item_map.rows; }

// Does no range check, so callers test IsOnItemMap first. With a width of 80, square (3, 2) is
// entry 163. The result is a reference so that callers can replace the pile.
ItemListNode*& HeadAt(int x, int y) { return item_map.heads[static_cast<size_t>(x + y * item_map.width)]; }

void DeleteList(ItemListNode* head) {
  DeleteItemListEntries(head);
  delete head;
}

// Clearing each slot matters: the map stays in use after ClearLevelItems, and the destructor would
// otherwise free the same lists again.
void DeleteAllLists() {
  for (ItemListNode*& head : item_map.heads) {
    if (head != nullptr) DeleteList(head);
    head = nullptr;
  }
}

ItemMapState::~ItemMapState() {
  // The shift buffer is left alone because its pointers are not its own.
  for (ItemListNode* head : heads) {
    if (head != nullptr) DeleteList(head);
  }
}

// Walks the squares of a shifted line, at most `count` of them.
template <typename Visit>
int ForShiftLine(int count, int x, int y, int end_x, int end_y, int dx, int dy, Visit visit) {
  // The end square is included, and the walk stops at the first square off the map. From (5, 3)
  // with dx 1, dy 0 and end (8, 3), `visit` gets k = 0 to 3 if `count` is at least 4. Since k
  // stays below `count`, it can index a buffer of that size.
  int seen = 0;
  for (int k = 0; k < count; ++k) {
    const int sx = x + k * dx;
    const int sy = y + k * dy;
    if (!IsOnItemMap(sx, sy)) break;
    visit(k, sx, sy);
    if (PCCanSeeSquare(sx, sy)) seen = 1;
    if (sx == end_x && sy == end_y) break;
  }
  return seen;
}

}  // namespace

void AllocateItemMap() {
  // Has to come before the assignment below, which overwrites the head pointers and would leak
  // their piles.
  DeleteAllLists();
  const size_t squares = static_cast<size_t>(std::max(0, MapWidth)) * static_cast<size_t>(std::max(0, MapHeight - 5));
  try {
    item_map.heads.assign(squares, nullptr);
  } catch (const std::bad_alloc&) {
    AbortForExternalProblem("Out of memory while creating the item map (%d bytes required).",
                            static_cast<int>(squares * sizeof(ItemListNode*)));
  }
  item_map.width = MapWidth;
  item_map.rows = MapHeight - 5;
}

void ReallocateItemMap() { AllocateItemMap(); }

void FreeItemMap() {
  DeleteAllLists();
  item_map.heads.clear();
  item_map.heads.shrink_to_fit();
  // With no width or rows each coordinate is off the map: HasItemsAt answers false and
  // GetItemListAt is fatal until the next allocation.
  item_map.width = 0;
  item_map.rows = 0;
}

void ClearLevelItems() { DeleteAllLists(); }

ItemListNode* GetItemListAt(int x, int y) {
  if (!IsOnItemMap(x, y)) FatalError("Coordinates for item list out of range (%d, %d).", x, y);
  return HeadAt(x, y);
}

bool HasItemsAt(int x, int y) { return IsOnItemMap(x, y) && HeadAt(x, y) != nullptr; }

int AddItemToSquareList(int x, int y, std::unique_ptr<Item> item) {
  if (!IsOnItemMap(x, y)) FatalError("Coordinates for item list out of range (%d, %d).", x, y);
  ItemListNode*& head = HeadAt(x, y);
  // `head` refers to the map slot itself, so the new list belongs to the square at once. The
  // insertion that follows gives it its first entry, so no empty list stays behind.
  if (head == nullptr) head = NewItemListNode();
  const int result = InsertItemIntoList(head, std::move(item));
  if (!IsPCSquare(x, y) && !SaveOperationInProgress()) SetMapFlag(x, y, kUnvisitedItemsFlag);
  return result;
}

int AddItemAt(int x, int y, std::unique_ptr<Item> item) {
  if (item == nullptr) return 0;
  if (!IsOnItemMap(x, y)) {
    // Known in full, so that the message names what went astray.
    SetItemTypeKnown(item->id, true);
    SetItemTypeIdentified(item->id, true);
    item->known = 1;
    item->status_known = 1;
    const std::string name = ItemName(item.get());
    FatalError("Trying to add an item at (%d, %d <-> %d, %d) [%d, %d: %d]: '%s'.", x, y, MapWidth, MapHeight - 5,
               Game.CurrentLevelRow, Game.CurrentLevelColumn, CurrentLevelKind(), name.c_str());
  }
  // `item` is empty after this call, whether it became an entry or merged into one.
  const int result = AddItemToSquareList(x, y, std::move(item));
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
  return result;
}

// Fatal on a square without items too, as a null head offers no entry to match. The emptied list
// is dropped because HasItemsAt tests only whether there is a head.
void DeleteItemAt(int x, int y, Item* item) {
  ItemListNode* head = GetItemListAt(x, y);
  DeleteItemFromList(head, item);
  if (head->next == nullptr) DeleteItemListAt(x, y);
}

void RemoveItemsAt(int x, int y, const Item* item) {
  ItemListNode* head = GetItemListAt(x, y);
  RemoveItemsFromList(head, item);
  if (head->next == nullptr) DeleteItemListAt(x, y);
}

void DeleteItemListAt(int x, int y) {
  if (!HasItemsAt(x, y)) FatalError("No deletable item list at (%d, %d).", x, y);
  ItemListNode*& head = HeadAt(x, y);
  DeleteList(head);
  head = nullptr;
}

void RestackItemsAt(int x, int y) {
  if (!HasItemsAt(x, y)) return;
  ItemListNode* head = HeadAt(x, y);
  // Taken off the map first, so that AddItemAt builds a fresh list instead of inserting into the
  // one being walked.
  HeadAt(x, y) = nullptr;
  const bool aligned_altar =
      GetFeature(x, y) == kFeatureAltar && AltarAlignmentKind() == GetPCAlignmentGroup();
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
    std::unique_ptr<Item> item(node->item);
    node->item = nullptr;
    // Must precede the insertion: ItemsCanStack compares status_known, so two stacks that differ
    // only in this field merge here.
    if (aligned_altar) item->status_known = 1;
    AddItemAt(x, y, std::move(item));
  }
  FreeItemListKeepItems(head);
}

// Searches the 5 x 5 block around the pile, x by x from the lowest, and takes the first shop floor
// square that fits. Without one the pile stays where it is. Items may merge with a pile already
// lying on the chosen square.
void MoveItemsIntoShop(int x, int y) {
  if (!HasItemsAt(x, y)) return;
  const LevelInfo& info = CurrentLevelInfo();
  for (int tx = x - 2; tx <= x + 2; ++tx) {
    for (int ty = y - 2; ty <= y + 2; ++ty) {
      if (tx == x && ty == y) continue;
      if (GetTile(tx, ty) != kTileRoomFloor || !IsOnItemMap(tx, ty)) continue;
      // Keeps the shop post and its eight neighbours clear: for a post at (10, 5) that is x 9 to
      // 11 and y 4 to 6.
      if (std::abs(tx - info.shop_post_x) <= 1 && std::abs(ty - info.shop_post_y) <= 1) continue;
      if (!IsShopRoomAt(tx, ty) || IsPCSquare(tx, ty)) continue;
      ItemListNode* head = HeadAt(x, y);
      HeadAt(x, y) = nullptr;
      for (ItemListNode* node = head->next; node != nullptr; node = node->next) {
        std::unique_ptr<Item> item(node->item);
        node->item = nullptr;
        AddItemAt(tx, ty, std::move(item));
      }
      FreeItemListKeepItems(head);
      return;
    }
  }
}

int CountItemStacksAt(int x, int y) { return HasItemsAt(x, y) ? CountListEntries(HeadAt(x, y)) : 0; }

int64_t CountItemsAt(int x, int y) { return HasItemsAt(x, y) ? ListQuantity(HeadAt(x, y)) : 0; }

Item* FindItemOfTypeAt(int kind, int x, int y) {
  if (!HasItemsAt(x, y)) return nullptr;
  for (ItemListNode* node = HeadAt(x, y)->next; node != nullptr; node = node->next) {
    if (node->item->id == kind) return node->item;
  }
  return nullptr;
}

bool HasCorpseAt(int x, int y) { return FindItemOfTypeAt(kCorpse, x, y) != nullptr; }

// Also true for a square without items and off the map, so it does not tell whether anything lies
// there.
bool HasNoFoodAt(int x, int y) { return !HasItemsAt(x, y) || !ListHasItemOfCategory(HeadAt(x, y), kCategoryFood); }

bool HasGoldAt(int x, int y) { return FindItemOfTypeAt(kGoldPiece, x, y) != nullptr; }

Item* FindCorpseForAnimation(int x, int y) {
  if (!HasItemsAt(x, y)) FatalError("No item stack for undead animation available at (%d, %d).", x, y);
  for (ItemListNode* node = HeadAt(x, y)->next; node != nullptr; node = node->next) {
    Item* item = node->item;
    // A corpse keeps its monster kind in `special`. The kind is validated before the monster
    // predicates below are asked about it.
    if (item->id != kCorpse || !IsValidMonsterType(item->special)) continue;
    if (IsNonHumanoidType(item->special) || !IsAnimatableType(item->special) || IsUniqueMonsterType(item->special)) {
      continue;
    }
    if (item->unpaid != 0 || !IsShopAttended()) return item;
  }
  return nullptr;
}

// ---- Map shifting -------------------------------------------------------------------

int SaveItemLineForShift(int count, int x, int y, int end_x, int end_y, int dx, int dy) {
  try {
    // Filled with null, so that restoring more squares than were saved leaves the extra ones
    // empty.
    item_map.shift_buffer.assign(static_cast<size_t>(std::max(0, count)), nullptr);
  } catch (const std::bad_alloc&) {
    FatalError("Out of memory while shifting item data in dungeons.");
  }
  return ForShiftLine(count, x, y, end_x, end_y, dx, dy,
                      [](int k, int sx, int sy) { item_map.shift_buffer[k] = HeadAt(sx, sy); });
}

int MoveItemPileForShift(int x, int y, int x2, int y2) {
  if (!IsOnItemMap(x, y) || !IsOnItemMap(x2, y2)) return 0;
  // Copies the pointer only. The pile that was at the target is not freed, so it must have been
  // saved or moved before, and the source still points to the moved pile until another move or the
  // restore overwrites it. Two squares left with one pile would free it twice.
  HeadAt(x2, y2) = HeadAt(x, y);
  return PCCanSeeSquare(x, y) || PCCanSeeSquare(x2, y2) ? 1 : 0;
}

int RestoreItemLineForShift(int count, int x, int y, int end_x, int end_y, int dx, int dy) {
  const int saved = static_cast<int>(item_map.shift_buffer.size());
  // Limited to the saved length, so a larger `count` cannot read past the buffer.
  const int seen = ForShiftLine(std::min(count, saved), x, y, end_x, end_y, dx, dy,
                                [](int k, int sx, int sy) { HeadAt(sx, sy) = item_map.shift_buffer[k]; });
  item_map.shift_buffer.clear();
  return seen;
}

}  // namespace varn
