// For now: no item is ever created yet.
#include "items/item_list.h"

namespace varn {

void InitializeItems() {}
void FreeItemMap() {}

}  // namespace varn
