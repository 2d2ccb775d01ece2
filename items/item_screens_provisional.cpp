// For now: the item screens are not built yet, so the chooser shows nothing
// and leaves every mark as it was.
#include "items/item_screens.h"

namespace varn {

void ShowItemListScreen(ItemListNode*, const std::string&) {}

}  // namespace varn
