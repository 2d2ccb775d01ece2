// For now: no item is ever created yet, so nothing asks an item's weight or
// state.
#include "core/failure.h"
#include "items/item_definition.h"
#include "items/item_list.h"

namespace varn {

void InitializeItems() { InitializeItemDefinitions(); }
void FreeItemMap() {}

int64_t ItemWeight(const Item*) { FatalError("'ItemWeight' is not available before items exist."); }
bool IsItemActive(const Item*) {
  FatalError("'IsItemActive' is not available before items exist.");
}

}  // namespace varn
