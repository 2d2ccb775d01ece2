// Item list menus and item screens.
#pragma once

#include <string>

namespace varn {

struct ItemListNode;

// The chooser of the character-information view: letters toggle the choice
// marks of InitializeNiceItemChoosing.
void ShowItemListScreen(ItemListNode* head, const std::string& title);

}  // namespace varn
