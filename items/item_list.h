// Item records, item lists and the item map.
#pragma once

namespace varn {

void InitializeItems();
void FreeItemMap();

}  // namespace varn
