// For now: a plain question box that lists the matching items with a letter
// each, without pages, filters or item actions.
#include <string>

#include "core/text.h"
#include "core/windows.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_menus.h"
#include "items/item_naming.h"

namespace varn {

int ItemListMenu(ItemListNode* head, const std::string& prompt, int filter, int) {
  constexpr int kMostLetters = 25;  // a..y; z aborts
  std::string body;
  std::string keys = "Z";
  int positions[kMostLetters] = {};
  int shown = 0;
  int position = 0;
  for (ItemListNode* node = head->next; node != nullptr && shown < kMostLetters;
       node = node->next, ++position) {
    if (!ItemMatchesFilter(node->item, filter, "")) continue;
    const char letter = static_cast<char>('a' + shown);
    body += Format("%c - %s\n", letter, ItemName(node->item).c_str());
    keys += letter;
    positions[shown++] = position;
  }
  if (shown == 0) return -1;
  body += "\n[Z to abort]";
  const char answer = AskQuestion(keys, 'Z', prompt.c_str(), "%s", body.c_str());
  // The answer comes back in upper case.
  if (answer < 'A' || answer >= 'A' + shown) return -1;
  return positions[answer - 'A'];
}

}  // namespace varn
