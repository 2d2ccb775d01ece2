// Item pagers: building the pages of one list, drawing them, the filters
// and the filter dialog, and the selection of pieces.
#include "commands/item_pager.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "state/item_states.h"

namespace varn {

// A key's position carries its meaning: the first 23 positions are the category numbers
// themselves, and the rest index kSpecialFilterOfKey. Reordering either part changes what the keys
// select.
const char kItemFilterKeys[kItemFilterKeyCount + 1] =
    "abcdefg',hi}/]{=\\!?\"%$*"  // the 23 categories in order
    "(jklmnopqrstu&[vwx";        // the special filters

namespace {

// Runs parallel to the special part of kItemFilterKeys: 'j' stands at position 24, so it takes
// entry 24 - 23 = 1, which is filter 43.
constexpr int kSpecialFilterOfKey[kItemFilterKeyCount - 23] = {
    27, 43, 42, 39, 41, 46, 47, 45, 48, 24, 30, 31, 49, 28, 32, 29, 38, 26};

// A name never takes more lines than this; a longer one is cut.
constexpr int kMostNameLines = 10;
// A name column is never narrower than this, however small the screen.
constexpr int kLeastNameWidth = 10;
// The letters a..y.
constexpr int kLettersPerPage = 25;

// The layout words, set by the menu before every drawing.
bool two_column_layout = false;
// Rows at the bottom of the screen that PlacePager keeps clear of the pagers.
int help_rows = 4;

// An unknown status is never coloured, so the list does not give it away; gold is left out too.
bool StatusShownByColor(const Item* item) {
  return ConfigIsTrue("Nice_Stuff") && item->status_known != 0 && item->id != kGoldPiece;
}

// Cursed and blessed have fixed colours. Any other known status takes the configured colour, or
// light grey if its name is not recognised.
int LineColor(const Item* item) {
  if (!StatusShownByColor(item)) return kLightGray;
  if (item->status == kCursedStatus) return kRed;
  if (item->status == kBlessedStatus) return kGreen;
  const int color = FindColorByName(ConfigValue("Item_Status_Color"));
  return color < 0 ? kLightGray : color;
}

// The item's name wrapped to the column, in at most kMostNameLines lines.
std::vector<std::string> WrapItemName(const Item* item, int width) {
  // The naming switches are shared by all callers of ItemName, so they are set just for this one
  // call and put back right after it. The status is dropped from the name only where the line's
  // colour shows it instead.
  if (two_column_layout) {
    SetHeapNaming(false);
    SetItemNameShortCharges(true);
    SetItemNameOmitsStatus(StatusShownByColor(item));
  }
  const std::string name = ItemName(item);
  if (two_column_layout) {
    SetHeapNaming(true);
    SetItemNameShortCharges(false);
    SetItemNameOmitsStatus(false);
  }
  std::vector<std::string> lines;
  // A name this long can only come from a christened name or a note; it is
  // cut rather than stopping the game.
  WrapText(name, width, [&lines](const std::string& line) {
    if (static_cast<int>(lines.size()) < kMostNameLines) lines.push_back(line);
  });
  // At least one line is returned, because an item's letter and number are attached to its first
  // line.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// A snapshot of what the wrapping and paging depend on. LayOutItemPagers compares it with the
// stored one to tell whether the pages are out of date.
ItemPager::Built BuiltFor(const ItemPager* pager) {
  return {pager->left, pager->top, pager->right, pager->bottom, two_column_layout, pager->item_filter,
          pager->text_filter};
}

// Writes the text from (x, y) up to column `last`, following its colour
// codes when `colors` is set, else in light grey.
void DrawLineText(int x, int y, int last, const std::string& text, bool colors) {
  SetTextColor(kLightGray);
  MoveCursor(x, y);
  for (size_t i = 0; i < text.size() && x <= last; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A colour code is two characters, the prefix and 0xC0 plus the colour, so 0xCE selects colour
    // 14. It is skipped even when colours are off, and x does not advance, so codes take up no
    // columns.
    if (c == static_cast<unsigned char>(kColorCodePrefix) && i + 1 < text.size()) {
      if (colors) SetTextColor(static_cast<unsigned char>(text[i + 1]) - 0xC0);
      ++i;
      continue;
    }
    // Control characters are dropped without using a column.
    if (c < ' ') continue;
    PutChar(c);
    ++x;
  }
  SetTextColor(kLightGray);
}

// Passes kFilterAll so that only the text filter decides, whatever type filter the pager has in
// force.
bool ItemPassesText(const ItemPager* pager, const Item* item) {
  return ItemMatchesFilter(item, kFilterAll, pager->text_filter);
}

// The categories of the source list's items that pass the text filter.
std::vector<bool> CategoriesPresent(const ItemPager* pager) {
  std::vector<bool> present(kItemCategoryCount, false);
  for (const ItemSelector& selector : pager->selectors) {
    // The pager's type filter is ignored on purpose of the count: categories it hides at present
    // are still reported.
    if (!ItemPassesText(pager, selector.item)) continue;
    const int category = GetItemCategory(selector.item);
    if (category >= 0 && category < kItemCategoryCount) present[static_cast<size_t>(category)] = true;
  }
  return present;
}

// Looks through the whole source list, hidden items included, but each item must pass the text
// filter as well.
bool SpecialFilterMatchesSome(const ItemPager* pager, int filter) {
  for (const ItemSelector& selector : pager->selectors) {
    if (ItemMatchesFilter(selector.item, filter, pager->text_filter)) return true;
  }
  return false;
}

}  // namespace

namespace {

// The rectangles of the layout words, in the screen size in use.
void PlacePager(ItemPager* pager, int column, bool two_columns) {
  // LayOutItemPagers may be given just one pager, so a null one is skipped.
  if (pager == nullptr) return;
  const int width = MapWidth;
  // One column between the halves stays blank: a width of 80 gives 39, so the left pager covers
  // 0..38 and the right one 40..79.
  const int half = (width - 1) / 2;
  pager->top = 0;
  // With a map height of 25 and 4 help rows, the last row of the pager is 20.
  pager->bottom = MapHeight - help_rows - 1;
  if (!two_columns) {
    pager->left = 0;
    pager->right = width - 1;
    pager->width = width;
  } else if (column == 0) {
    pager->left = 0;
    pager->right = half - 1;
    pager->width = half;
  } else {
    pager->left = half + 1;
    pager->right = width - 1;
    pager->width = width - half - 1;
  }
}

}  // namespace

// Makes one selector for each entry of the list and builds the pages at once. The selectors point
// at the list's own items, so the list must outlive their use. A null list gives a pager without
// items.
std::unique_ptr<ItemPager> CreateItemPager(const std::string& title, const std::string& empty_text,
                                           ItemListNode* list) {
  auto pager = std::make_unique<ItemPager>();
  pager->title = title.substr(0, 99);
  pager->empty_text = empty_text.substr(0, 99);
  pager->source = list;
  int64_t most_pieces = 0;
  int64_t most_weight = 0;
  if (list != nullptr) {
    // Starts at list->next because the list's first node is a head, not an entry.
    for (ItemListNode* node = list->next; node != nullptr; node = node->next) {
      ItemSelector selector;
      selector.item = node->item;
      pager->selectors.push_back(std::move(selector));
      // The widths come from all items rather than the filtered ones, so the columns stay put when
      // a filter changes.
      most_pieces = std::max(most_pieces, node->item->pieces);
      most_weight = std::max(most_weight, ItemWeight(node->item));
    }
  }
  pager->count_width = CountDecimalDigits(most_pieces);
  pager->weight_width = CountDecimalDigits(most_weight);
  // The single column of the current layout until the menu places it; in
  // that display the pages need no second building.
  PlacePager(pager.get(), 0, false);
  // Comes after all selectors have been added, since the pages keep pointers to them.
  BuildItemPages(pager.get());
  return pager;
}

// Rebuilds the pages from the selectors that pass both filters. The chosen amounts live in the
// selectors, so they survive a rebuild even for items that are now hidden.
void BuildItemPages(ItemPager* pager) {
  pager->built = BuiltFor(pager);
  pager->pages.clear();
  pager->filtered.clear();
  // The source lists keep their entries in order, so the passing entries
  // are taken as they come.
  std::vector<ItemSelector*> shown;
  for (ItemSelector& selector : pager->selectors) {
    if (ItemMatchesFilter(selector.item, pager->item_filter, pager->text_filter)) {
      pager->filtered.push_back(selector.item);
      shown.push_back(&selector);
    }
  }
  if (!shown.empty()) {
    // What remains for the name beside the count, letter, marker, weight and gaps. With left 0,
    // right 79, a count width of 2 and a weight width of 3, that is 79 - 2 - 3 - 8 = 66.
    const int name_width = std::max(kLeastNameWidth, pager->right - pager->left - pager->count_width -
                                                         pager->weight_width - 8);
    // Lines are drawn from the third row of the pager on, so a pager from row 0 to row 20 holds
    // 18. The minimum of 2 leaves room for a header and one line of a name.
    const int capacity = std::max(2, pager->bottom - pager->top - 2);
    pager->pages.emplace_back();
    pager->pages.back().capacity = capacity;
    int previous_category = -1;
    int item_number = 0;
    for (ItemSelector* selector : shown) {
      const Item* item = selector->item;
      const int category = GetItemCategory(item);
      // Only neighbouring items are compared, so a category would be named twice if its items were
      // not adjacent in the list.
      bool header = item_number == 0 || category != previous_category;
      previous_category = category;
      std::vector<std::string> name = WrapItemName(item, name_width);
      // A name longer than a whole page shows what fits beside its header.
      if (static_cast<int>(name.size()) > capacity - 1) name.resize(static_cast<size_t>(capacity - 1));
      ItemPage* page = &pager->pages.back();
      // A three-line name that opens a category needs 4 lines.
      const int needed = static_cast<int>(name.size()) + (header ? 1 : 0);
      const int room = page->capacity - static_cast<int>(page->lines.size());
      // An item is never split: if it does not fit whole, or the page's 25 letters are used up, it
      // moves to a new page. The test for an empty page keeps a blank page from being left behind.
      if (!page->lines.empty() &&
          (needed > room || static_cast<int>(page->lettered.size()) >= kLettersPerPage)) {
        pager->pages.emplace_back();
        page = &pager->pages.back();
        page->capacity = capacity;
        header = true;  // a category running onto a new page is named again
      }
      if (header) {
        ItemPageLine line;
        line.text = ColorCode(kYellow) + Format("%s ('%c')", CategoryName(category).c_str(),
                                                GlyphOfType(item->id));
        page->lines.push_back(std::move(line));
      }
      // The colour is repeated on every wrapped line, because each line is drawn on its own and
      // starts in light grey.
      const std::string prefix = ColorCode(LineColor(item));
      for (size_t i = 0; i < name.size(); ++i) {
        ItemPageLine line;
        line.text = prefix + name[i];
        line.selector = selector;
        // Only the first line of an item carries the letter and number. The later lines keep just
        // the selector, which is how drawing tells them from category headers.
        if (i == 0) {
          line.item_number = item_number;
          line.letter = static_cast<int>(page->lettered.size());
          page->lettered.push_back(selector);
        }
        page->lines.push_back(std::move(line));
      }
      // The number runs on across pages, while the letters start again at 'a' on each page.
      ++item_number;
    }
  }
  const int count = static_cast<int>(pager->pages.size());
  // -1 stands for no pages and must not be used as an index. If a filter has shortened the list,
  // the view moves to the last page; coming from -1 it starts at the first.
  if (count == 0) {
    pager->current_page = -1;
  } else if (pager->current_page >= count) {
    pager->current_page = count - 1;
  } else if (pager->current_page < 0) {
    pager->current_page = 0;
  }
}

// Only stores the layout; the rectangles and pages do not follow until LayOutItemPagers runs.
void SetItemPagerLayout(bool two_columns, int help_height) {
  two_column_layout = two_columns;
  help_rows = help_height;
}

bool IsTwoColumnPagerLayout() { return two_column_layout; }

// In two columns the drop pager goes left and the pick pager right; in one column both get the
// full width. Without `rebuild` the rectangles change but the pages keep their old wrapping.
void LayOutItemPagers(ItemPager* drop, ItemPager* pick, bool two_columns, bool rebuild) {
  two_column_layout = two_columns;
  PlacePager(drop, 0, two_columns);
  PlacePager(pick, 1, two_columns);
  if (rebuild) {
    for (ItemPager* pager : {drop, pick}) {
      // Pages are built again only if the rectangle, layout or filters differ from those of the
      // last build.
      if (pager != nullptr && !(pager->built == BuiltFor(pager))) BuildItemPages(pager);
    }
  }
}

void DrawItemPager(const ItemPager* active, const ItemPager* pager) {
  const bool is_active = active == pager;
  ClearRectangle(pager->left, pager->top, pager->right, pager->bottom);
  const int page_count = static_cast<int>(pager->pages.size());
  const std::string title =
      page_count > 1 ? Format("%s (page %d/%d)", pager->title.c_str(), pager->current_page + 1, page_count)
                     : pager->title;
  const int span = pager->right - pager->left + 1;
  // Centres the title: 20 characters in a width of 80 start at offset 30. A title wider than the
  // pager starts at 0.
  const int start = std::max(0, (pager->width - static_cast<int>(title.size())) / 2);
  std::string bar(static_cast<size_t>(span), ' ');
  // Overwrites the blanks from the start position to the end with the part of the title that fits;
  // the resize below then pads the bar back to the full span.
  bar.replace(static_cast<size_t>(std::min(start, span)), std::string::npos,
              title.substr(0, static_cast<size_t>(std::max(0, span - start))));
  bar.resize(static_cast<size_t>(span), ' ');
  if (is_active) SetInverseVideo(true);
  SetTextColor(is_active ? kBlack : kLightGray);
  MoveCursor(pager->left, pager->top);
  for (char c : bar) PutChar(static_cast<unsigned char>(c));
  SetInverseVideo(false);
  SetTextColor(kLightGray);

  if (page_count == 0) {
    // Tells a list with nothing in it from one whose items are all hidden by the filters.
    const bool empty = pager->source == nullptr || pager->source->next == nullptr;
    SetTextColor(kBrown);
    MoveCursor(pager->left + 1, pager->top + 2);
    PrintAtCursor("%s", empty ? pager->empty_text.c_str() : "All items have been filtered.");
    SetTextColor(kLightGray);
    return;
  }
  const ItemPage& page = pager->pages[static_cast<size_t>(pager->current_page)];
  const int text_x = pager->left + pager->count_width + 5;
  for (size_t n = 0; n < page.lines.size(); ++n) {
    const ItemPageLine& line = page.lines[n];
    const int y = pager->top + 2 + static_cast<int>(n);
    // Headers have no selector and start at the left edge; further lines of a name are indented.
    // Neither has a letter, count or weight to draw.
    if (line.letter < 0) {
      const int x = line.selector == nullptr ? pager->left : pager->left + pager->count_width + 4;
      DrawLineText(x, y, pager->right, line.text, is_active);
      continue;
    }
    const ItemSelector* selector = line.selector;
    const Item* item = selector->item;
    std::string count;
    int count_color = kRed;
    // A fully selected stack shows a green star, a partial one its number in red: 3 of 10 shows
    // "3". With nothing selected the field stays blank.
    if (selector->pieces >= item->pieces && selector->pieces > 0) {
      count = "*";
      count_color = kGreen;
    } else if (selector->pieces > 0) {
      count = std::to_string(selector->pieces);
    }
    if (!count.empty()) {
      SetTextColor(count_color);
      // Right-aligns the count within its column.
      MoveCursor(pager->left + std::max(0, pager->count_width - static_cast<int>(count.size())), y);
      PrintAtCursor("%s", count.c_str());
    }
    SetTextColor(kLightGray);
    MoveCursor(pager->left + pager->count_width + 1, y);
    PutChar('a' + line.letter);
    char marker = '-';
    if (two_column_layout) {
      // In two columns the marker carries the status: '>' for unknown status or gold, '-' for
      // cursed, '=' for uncursed and '+' for the rest.
      marker = (item->status_known == 0 || item->id == kGoldPiece) ? '>'
               : item->status == kCursedStatus                                     ? '-'
               : item->status == kUncursedStatus                                     ? '='
                                                                       : '+';
    }
    MoveCursor(pager->left + pager->count_width + 3, y);
    PutChar(marker);
    const std::string weight = Format("%llds", static_cast<long long>(ItemWeight(item)));
    // Right-aligns the weight with the pager's last column left blank. The name may run up to two
    // columns before it, which keeps a gap between them.
    const int weight_x = pager->right - static_cast<int>(weight.size());
    DrawLineText(text_x, y, weight_x - 2, line.text, is_active);
    MoveCursor(weight_x, y);
    PrintAtCursor("%s", weight.c_str());
  }
  SetTextColor(kLightGray);
}

// ---- Selection -----------------------------------------------------------------------

bool IsSelected(const ItemSelector& selector) { return selector.pieces > 0; }

void SelectAllPieces(ItemSelector* selector) { selector->pieces = selector->item->pieces; }
void DeselectPieces(ItemSelector* selector) { selector->pieces = 0; }
// Selects what was not selected: 3 of 10 becomes 7, and a full stack becomes 0. A negative amount
// counts as nothing selected.
void InvertSelection(ItemSelector* selector) {
  selector->pieces = selector->item->pieces - std::max<int64_t>(0, selector->pieces);
}

// Asks for a number with the whole stack as the default; a single piece is selected without a
// question.
void AskMostPieces(ItemSelector* selector) {
  const Item* item = selector->item;
  if (item->pieces <= 1) {
    selector->pieces = item->pieces;
    return;
  }
  const std::string name = ItemName(item);
  const int64_t answer =
      AskNumber(item->pieces, item->pieces, "Select most pieces.",
                "How many pieces of the %s do you want to select?\n(ENTER = %lld)", name.c_str(),
                static_cast<long long>(item->pieces));
  // The clamp keeps the selection within the stack, which the splitting and the weight sums rely
  // on.
  selector->pieces = std::clamp<int64_t>(answer, 0, item->pieces);
}

void ToggleOrAskPieces(const char* title, const char* text, ItemSelector* selector, bool toggle) {
  const Item* item = selector->item;
  if (toggle || item->pieces == 1) {
    // A partial selection counts as not selected: 3 of 10 becomes 10, and only a full 10 goes back
    // to 0.
    selector->pieces = selector->pieces < item->pieces ? item->pieces : 0;
    return;
  }
  const int64_t answer = AskNumber(item->pieces, item->pieces, title, "%s", text);
  selector->pieces = std::clamp<int64_t>(answer, 0, item->pieces);
}

// Applies the operation to the items on all pages, not just the current one. Items hidden by a
// filter are on no page and stay as they are.
void ForEachVisibleSelector(ItemPager* pager, void (*operation)(ItemSelector*)) {
  for (ItemPage& page : pager->pages) {
    for (ItemSelector* selector : page.lettered) operation(selector);
  }
}

// ---- Counts -------------------------------------------------------------------------------

int64_t VisibleSelectedCount(const ItemPager* pager) {
  // Adds up pieces, not stacks, and leaves out selections that a filter hides.
  int64_t sum = 0;
  for (const ItemPage& page : pager->pages) {
    for (const ItemSelector* selector : page.lettered) sum += selector->pieces;
  }
  return sum;
}

int64_t VisibleQuantity(const ItemPager* pager) {
  int64_t sum = 0;
  for (const ItemPage& page : pager->pages) {
    for (const ItemSelector* selector : page.lettered) sum += selector->item->pieces;
  }
  return sum;
}

// Unlike VisibleSelectedCount, this includes items the filters hide, so the two can differ while a
// filter is on.
int64_t SelectedPieces(const ItemPager* pager) {
  int64_t sum = 0;
  for (const ItemSelector& selector : pager->selectors) {
    if (IsSelected(selector)) sum += selector.pieces;
  }
  return sum;
}

int CountSelectedSelectors(const ItemPager* pager) {
  int count = 0;
  for (const ItemSelector& selector : pager->selectors) count += IsSelected(selector) ? 1 : 0;
  return count;
}

int64_t SelectedWeight(const ItemPager* pager) {
  int64_t weight = 0;
  for (const ItemSelector& selector : pager->selectors) {
    if (!IsSelected(selector)) continue;
    // ItemWeight covers the whole stack, so it is broken down to one piece first: 10 pieces
    // weighing 50 with 3 selected add 15. The minimum of 1 prevents a division by zero.
    const int64_t pieces = std::max<int64_t>(1, selector.item->pieces);
    weight += ItemWeight(selector.item) / pieces * selector.pieces;
  }
  return weight;
}

bool HasStackOnPages(const ItemPager* pager) {
  for (const ItemPage& page : pager->pages) {
    for (const ItemSelector* selector : page.lettered) {
      if (selector->item->pieces > 1) return true;
    }
  }
  return false;
}

bool HasStackOnCurrentPage(const ItemPager* pager) {
  // current_page is -1 when there are no pages.
  if (pager->current_page < 0) return false;
  for (const ItemSelector* selector : pager->pages[static_cast<size_t>(pager->current_page)].lettered) {
    if (selector->item->pieces > 1) return true;
  }
  return false;
}

bool HasSomethingToSelect(const ItemPager* pager) {
  if (!pager->pages.empty()) return true;
  for (const ItemSelector& selector : pager->selectors) {
    if (ItemMatchesFilter(selector.item, pager->item_filter, pager->text_filter)) return true;
  }
  return false;
}

// Two categories that pass the text filter are enough. Otherwise the special filters are compared
// through the categories of the shown items they match, and a second category among these makes
// the type filter worthwhile.
bool TypeFilterUseful(const ItemPager* pager) {
  const std::vector<bool> present = CategoriesPresent(pager);
  if (std::count(present.begin(), present.end(), true) >= 2) return true;
  int first_category = -1;
  for (int filter : kSpecialFilterOfKey) {
    if (!SpecialFilterMatchesSome(pager, filter)) continue;
    if (first_category < 0) {
      for (const Item* item : pager->filtered) {
        if (ItemMatchesFilter(item, filter, pager->text_filter)) {
          first_category = GetItemCategory(item);
          break;
        }
      }
      // A value that no real category has. It records that a filter matched only hidden items, so
      // a shown item matched by a later filter counts as different.
      if (first_category < 0) first_category = kItemCategoryCount;  // none of the shown ones
      continue;
    }
    for (const Item* item : pager->filtered) {
      if (ItemMatchesFilter(item, filter, pager->text_filter) && GetItemCategory(item) != first_category) {
        return true;
      }
    }
  }
  return false;
}

std::string CategoryKeysOfPager(const ItemPager* pager) {
  std::string keys;
  for (const ItemSelector& selector : pager->selectors) {
    const int category = GetItemCategory(selector.item);
    if (category < 0) continue;
    // Bracers are given ',' in place of their category glyph, which agrees with the keys in
    // kItemFilterKeys. Each key is added once, in the order its category first turns up in the
    // list.
    const char key = category == kCategoryBracers ? ',' : CategoryGlyph(category);
    if (keys.find(key) == std::string::npos) keys += key;
  }
  return keys;
}

int FilterOfKey(char key) {
  // std::strchr would find the terminating zero of the table for a '\0' key, so that key is sorted
  // out beforehand.
  const char* found = key == '\0' ? nullptr : std::strchr(kItemFilterKeys, key);
  if (found == nullptr) FatalError("Unknown special filter key: '%c'", key);
  const int position = static_cast<int>(found - kItemFilterKeys);
  // 'b' at position 1 is category 1 itself, while '(' at position 23 takes entry 0 of the special
  // table, filter 27.
  if (position < kItemCategoryCount) return position;
  return kSpecialFilterOfKey[position - kItemCategoryCount];
}

// Offers only categories and special filters that match some item under the current text filter,
// so no choice leads to an empty list.
int AskSpecialFilter(const ItemPager* pager) {
  struct Entry {
    char key;
    std::string name;
  };
  std::vector<Entry> entries;
  const std::vector<bool> present = CategoriesPresent(pager);
  for (int category = 0; category < kItemCategoryCount; ++category) {
    if (present[static_cast<size_t>(category)]) {
      entries.push_back({kItemFilterKeys[category], CategoryName(category)});
    }
  }
  for (int position = kItemCategoryCount; position < kItemFilterKeyCount; ++position) {
    const int filter = kSpecialFilterOfKey[position - kItemCategoryCount];
    if (SpecialFilterMatchesSome(pager, filter)) {
      entries.push_back({kItemFilterKeys[position], ItemFilterName(filter)});
    }
  }
  if (entries.empty()) {
    ShowInfoBox("No match.", "%s", "None of the specialized filters seem to match your current items.");
    return kFilterAll;
  }
  size_t longest = 0;
  for (const Entry& entry : entries) longest = std::max(longest, entry.name.size());
  const int pad = static_cast<int>(longest);
  std::string text = "Select an item type filter:\n";
  // The blank line under the heading is dropped for a long menu, which saves a row.
  if (entries.size() <= 29) text += "\n";
  std::string keys;
  for (size_t i = 0; i < entries.size(); ++i) {
    keys += entries[i].key;
    // Entries go two to a row: even ones open the row with extra padding, odd ones close it. No
    // line break follows the last entry here.
    if (i % 2 == 0) {
      text += Format("   [%c] %-*s", entries[i].key, pad + 3, entries[i].name.c_str());
    } else {
      text += Format("[%c] %-*s", entries[i].key, pad, entries[i].name.c_str());
      if (i + 1 < entries.size()) text += "\n";
    }
  }
  text += "\nYour choice (Zz to abort):";
  SetQuestionCaseSensitive();
  const char answer = AskQuestion(keys + " Zz", 'Z', "Special filter selection", "%s", text.c_str());
  // Aborting returns kFilterAll, just as when there is nothing to offer, so the caller cannot tell
  // the two apart.
  if (answer == 'Z' || answer == 'z' || answer == ' ') return kFilterAll;
  return FilterOfKey(answer);
}

// ---- The action ---------------------------------------------------------------------------

void SplitOffAllSelected(ItemPager* pager) {
  for (ItemSelector& selector : pager->selectors) {
    if (!IsSelected(selector)) continue;
    // The copy takes the selected amount while the original stack keeps its full count; reducing
    // the original is not done here.
    selector.copy = CopyItem(selector.item);
    selector.copy->pieces = selector.pieces;
  }
}

void DiscardAllSelectedCopies(ItemPager* pager) {
  for (ItemSelector& selector : pager->selectors) {
    // A selector is also cleared if it still holds a copy but its amount is already back at 0.
    if (!IsSelected(selector) && selector.copy == nullptr) continue;
    selector.copy.reset();
    selector.pieces = 0;
    // The selector no longer refers to an item after this, yet the pages may still point to it, so
    // the pager must not be drawn or counted with its old pages.
    selector.item = nullptr;
  }
}

}  // namespace varn
