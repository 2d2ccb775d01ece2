// For now: no item is ever created yet.
#include "items/item_list.h"

#include "items/item_definition.h"

namespace varn {

void InitializeItems() { InitializeItemDefinitions(); }
void FreeItemMap() {}

}  // namespace varn
