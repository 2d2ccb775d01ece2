// Item list menus and item screens: the menu through which the player picks
// a backpack item ("Select an item to ...") or, in the backpack tab, looks
// at the backpack and picks an action for an item; the chooser of the
// character-information view; the "Identified Items" page; and the
// equipment and backpack texts of the character log.
#pragma once

#include <string>
#include <vector>

#include "character/info_tabs.h"

namespace varn {

struct Item;
struct ItemListNode;

// Picks an item of the list under the filter. The result's letter is the
// chosen item's position in the given list (not in the filtered view), -1
// for none; in view mode (the tab view is open and the prompt empty) the
// result carries the command of the action picked for an item instead.
void ItemListMenu(InfoTabReaction* result, ItemListNode* head, const std::string& prompt,
                  int filter, int show_carried_weight);
// The same with view mode given by the caller.
void RunItemListMenu(InfoTabReaction* result, ItemListNode* head, const std::string& prompt,
                     int filter, int show_carried_weight, bool view_mode);

// The chooser of the character-information view: letters toggle the choice
// marks of InitializeNiceItemChoosing.
void ShowItemListScreen(ItemListNode* head, const std::string& title);

// The "Identified Items" page.
void ShowIdentifiedItems();
bool AnyItemTypesIdentified();

// The "Inventory" and "Stuff" sections of the character log.
void WriteInventoryText();
void WriteBackpackText();

// ---- The parts of the menu, for tests --------------------------------------------

// The filter keys of an All menu: each category's glyph once, in category
// order, with ',' for the bracers.
std::string ItemMenuGlyphKeys();
// The filter a key of the menu selects: '#' All, ',' Bracers, another
// glyph its filter.
int ItemMenuFilterForKey(char key);

// One page of the menu as laid out: the lines (category headers, entries,
// and the wrapped rest of long names), the entries shown and the letters
// offered.
struct ItemMenuPage {
  std::vector<std::string> lines;
  std::vector<ItemListNode*> entries;  // nodes of the filtered view, by letter
  std::string choice_letters;
  std::string note_letters;
  int next_first = -1;  // the first entry of the next page; -1 at the end
};
// `filtered` is the first node of the filtered view (FilterItemList), null
// when nothing passed; `first` the index of the first entry shown.
ItemMenuPage LayOutItemMenuPage(ItemListNode* filtered, int first, int page_lines, int width,
                                bool view_mode);
// The first entry of the page before the one that starts at `first`.
int PreviousItemMenuPageStart(ItemListNode* filtered, int first, int page_lines, int width);
// The lines of the "Identified Items" page, empty when nothing was
// identified.
std::vector<std::string> IdentifiedItemsLines(int width);

}  // namespace varn
