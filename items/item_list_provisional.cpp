// For now: no item map exists, so every square is empty and an item put
// down is discarded; new items carry only their kind, and nothing may ask
// their weight or state.
#include "items/item_list.h"

#include "core/failure.h"
#include "items/item_definition.h"
#include "world/level_map.h"

namespace varn {

void InitializeItems() { InitializeItemDefinitions(); }
void FreeItemMap() {}

ItemListNode* GetItemListAt(int x, int y) {
  if (!IsOnMap(x, y)) FatalError("Coordinates for item list out of range (%d, %d).", x, y);
  return nullptr;
}

bool HasItemsAt(int, int) { return false; }

int CountItemStacksAt(int, int) { return 0; }

Item* GetListItem(ItemListNode* head, int n) {
  int count = 0;
  for (ItemListNode* node = head != nullptr ? head->next : nullptr; node != nullptr; node = node->next) {
    if (count == n) return node->item;
    ++count;
  }
  FatalError("Trying to retrieve an illegal item list entry (#%d/%d)", n, count);
}

int ItemColor(int, int) { return 7; }

std::unique_ptr<Item> CreateItem(int type) {
  auto item = std::make_unique<Item>();
  item->id = type;
  return item;
}

std::unique_ptr<Item> CreateRandomItem() { return CreateItem(0); }

void AddItemAt(int, int, std::unique_ptr<Item>) {}

int64_t ItemWeight(const Item*) { FatalError("'ItemWeight' is not available before items exist."); }
bool IsItemActive(const Item*) {
  FatalError("'IsItemActive' is not available before items exist.");
}

}  // namespace varn
