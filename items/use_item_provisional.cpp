// For now: no item can be applied yet.
#include "items/use_item.h"

namespace varn {

bool IsUsableItem(const Item*) { return false; }
bool CanUseAnyItem() { return false; }

}  // namespace varn
