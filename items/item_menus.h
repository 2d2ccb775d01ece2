// The item list menu through which the player picks an item.
#pragma once

#include <string>

namespace varn {

struct ItemListNode;

// Lists the items of the list that pass `filter` and lets the player pick
// one; the result is the chosen item's position in the whole list, -1 when
// nothing was chosen. With `show_carried_weight` the weight line is shown.
int ItemListMenu(ItemListNode* head, const std::string& prompt, int filter,
                 int show_carried_weight);

}  // namespace varn
