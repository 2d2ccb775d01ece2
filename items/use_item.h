// The use-item command: applying tools and other usable items.
#pragma once

namespace varn {

struct Item;

// Whether the item can be applied with the use command.
bool IsUsableItem(const Item* item);
// Whether the PC carries anything to use and may use it now.
bool CanUseAnyItem();
// The square that the next use of a tool aims at without asking; (-1, -1)
// for none.
void SetPreselectedToolTarget(int x, int y);
// Command 15 (mode 0): choose an item and use it; `slot` preselects a body
// part (-1 none), `filter` limits the choice.
void UseItemCommand(int mode, int slot, int filter);

}  // namespace varn
