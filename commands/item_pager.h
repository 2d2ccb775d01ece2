// Item pagers: one item list (the backpack, or the pile on the PC's square)
// shown as numbered pages of lettered lines, narrowed by a type filter, a
// special filter and a text filter, with the number of pieces the player has
// selected of every entry. The pick-up and drop menu shows one or two of
// them and acts on what is selected.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace varn {

struct Item;
struct ItemListNode;

// The selection of one entry of the source list. Selectors belong to the
// list, not to pages, so a selection survives filtering and rebuilding.
struct ItemSelector {
  int64_t pieces = 0;  // selected when above 0
  Item* item = nullptr;
  // While the action runs: the split-off pieces, which the action takes.
  std::unique_ptr<Item> copy;
};

struct ItemPageLine {
  int item_number = -1;  // in the filtered list; -1 for headers and continuations
  int letter = -1;       // 0 for "a"; -1 for headers and continuations
  std::string text;      // colour prefix included
  ItemSelector* selector = nullptr;  // null for headers
};

struct ItemPage {
  int capacity = 0;
  std::vector<ItemPageLine> lines;
  // Entry n is the selector lettered with the n-th letter of the page.
  std::vector<ItemSelector*> lettered;
};

struct ItemPager {
  std::string title;
  std::string empty_text;
  std::string text_filter;
  int item_filter = 25;
  ItemListNode* source = nullptr;    // not owned
  std::vector<Item*> filtered;  // the source items that pass both filters, in list order
  int left = 0;
  int top = 0;
  int right = 79;
  int bottom = 20;
  int width = 80;
  int count_width = 1;
  int weight_width = 1;
  std::vector<ItemPage> pages;
  int current_page = -1;
  std::vector<ItemSelector> selectors;  // one per source entry, in order
  // What the pages were last built for, so a layout that changed nothing
  // does not build them again.
  struct Built {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
    bool two_columns = false;
    int item_filter = -1;
    std::string text_filter;
    bool operator==(const Built&) const = default;
  } built;

};

// The 41 filter keys: the 23 categories in order, then the special filters.
inline constexpr int kItemFilterKeyCount = 41;
extern const char kItemFilterKeys[kItemFilterKeyCount + 1];

std::unique_ptr<ItemPager> CreateItemPager(const std::string& title, const std::string& empty_text,
                                           ItemListNode* list);
void BuildItemPages(ItemPager* pager);
// The layout words of the menu: the display in one or two columns and the
// rows the help below the lists takes.
void SetItemPagerLayout(bool two_columns, int help_height);
bool IsTwoColumnPagerLayout();
// Gives both pagers their rectangles (the drop pager left and the pick
// pager right in two columns); when asked, rebuilds those whose rectangle,
// display or filters changed since their pages were built.
void LayOutItemPagers(ItemPager* drop, ItemPager* pick, bool two_columns, bool rebuild);
void DrawItemPager(const ItemPager* active, const ItemPager* pager);

// ---- Selection -------------------------------------------------------------------

void SelectAllPieces(ItemSelector* selector);
void DeselectPieces(ItemSelector* selector);
void InvertSelection(ItemSelector* selector);
void AskMostPieces(ItemSelector* selector);
void ToggleOrAskPieces(const char* title, const char* text, ItemSelector* selector, bool toggle);
// The operation on the selector of every lettered line of every page.
void ForEachVisibleSelector(ItemPager* pager, void (*operation)(ItemSelector*));
bool IsSelected(const ItemSelector& selector);

// ---- Counts ------------------------------------------------------------------------

int64_t VisibleSelectedCount(const ItemPager* pager);
int64_t VisibleQuantity(const ItemPager* pager);
int64_t SelectedPieces(const ItemPager* pager);
int CountSelectedSelectors(const ItemPager* pager);
int64_t SelectedWeight(const ItemPager* pager);
bool HasStackOnPages(const ItemPager* pager);
bool HasStackOnCurrentPage(const ItemPager* pager);
bool HasSomethingToSelect(const ItemPager* pager);
// Whether a type or special filter would narrow the list.
bool TypeFilterUseful(const ItemPager* pager);
// One key per category present, in list order: its glyph, "," for bracers.
std::string CategoryKeysOfPager(const ItemPager* pager);
// The filter of a key of kItemFilterKeys; others are fatal.
int FilterOfKey(char key);
// The special filter dialog; 25 (All) when aborted or nothing matches.
int AskSpecialFilter(const ItemPager* pager);

// ---- The action ------------------------------------------------------------------------

// Every selected selector takes a copy of its selected pieces; the stacks
// stay in their lists.
void SplitOffAllSelected(ItemPager* pager);
// Deletes the copies the action left and clears their selections.
void DiscardAllSelectedCopies(ItemPager* pager);

}  // namespace varn
