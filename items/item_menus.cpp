/*
 * Runs the paged item menus and produces the text listings of equipment, backpack and identified
 * kinds. In RunItemListMenu each round builds a filtered list of borrowed items, has
 * LayOutItemMenuPage turn it into lines and letters, draws them, and translates one key into
 * paging, a new filter, a note, a selection or an exit. The outcome goes into the caller's
 * InfoTabReaction. ShowItemListScreen is a loop of its own that sets choice marks, which must have
 * been initialised for the same list beforehand. The listings at the end go to the game log.
 */
#include "items/item_menus.h"

#include <algorithm>

#include "character/burden_hunger_speed.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/failure.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/equipment_screen.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "magic/spellbooks.h"
#include "magic/spells.h"
#include "records/game_log.h"
#include "records/hints.h"

namespace varn {

namespace {

constexpr int kTextFilterLength = 30;
constexpr int kItemMenuHint = 68;
// An entry line: three blanks, the letter, " - ", the name.
constexpr int kEntryIndent = 7;

// Returns to brown at the end because the prompts around the keys are written in brown.
std::string Keys(const std::string& text) { return ColorCode(kYellow) + text + ColorCode(kBrown); }

char HeaderGlyph(const Item* item) {
  // Rocks show '*' whatever glyph their category has. A header takes its glyph from the first item
  // below it, so it can differ between pages of one category.
  if (item->id == kRock || item->id == kHugeRock) return '*';
  return CategoryGlyph(CategoryOfType(item->id));
}

std::string CategoryHeader(const Item* item) {
  return Format("%s ('%c')", CategoryName(CategoryOfType(item->id)).c_str(), HeaderGlyph(item));
}

std::string WeightText(const Item* item) {
  return Format("[%llds]", static_cast<long long>(ItemWeight(item)));
}

// The first `width` characters of the name on the entry's own line and the
// rest on the next.
int NameLines(const std::string& name, int width) {
  // At width 80 a name of 72 characters still fits on one line and one of 73 needs two.
  // LayOutItemMenuPage cuts names at the same limit, so both must change together.
  return static_cast<int>(name.size()) + kEntryIndent > width - 1 ? 2 : 1;
}

int EntryColor(const Item* item) {
  // A negative colour means that the item has no special one.
  const int nice = NiceStuffColor(item);
  return nice >= 0 ? nice : kLightGray;
}

bool HasAnyAction(const Item* item) { return !ItemActionMenu(item).actions.empty(); }

// Links an action of the item menu to the command that performs it and to the hints offered on the
// way. A second_hint of -1 means there is none.
struct ActionCommand {
  int action;
  int command;
  int hint;
  const char* hint_text;
  int second_hint;
  const char* second_hint_text;
};

constexpr ActionCommand kActionCommands[] = {
    {kItemActionDip, 39, 39, "dip something into something else", -1, nullptr},
    {kItemActionDrink, 25, 15, "use an item", 25, "drink"},
    {kItemActionEat, 20, 15, "use an item", 20, "eat"},
    {kItemActionRead, 23, 15, "use an item", 23, "read"},
    {kItemActionUse, 15, 15, "use an item", -1, nullptr},
    {kItemActionZap, 21, 15, "use an item", 21, "zap an item"},
    {kItemActionDrop, 11, 11, "drop", -1, nullptr},
    {kItemActionPay, 24, 24, "pay for items", -1, nullptr},
};

// The framed action menu of one item; the command picked, or kNoCommand.
int PickItemAction(Item* item) {
  const ItemActionMenuRecord menu = ItemActionMenu(item);
  const int count = static_cast<int>(menu.actions.size());
  int widest = static_cast<int>(menu.title.size());
  // The 4 stands for the letter and the " - " printed before each entry.
  for (const std::string& entry : menu.entries) widest = std::max(widest, static_cast<int>(entry.size()) + 4);
  const int left = std::max(0, MapWidth - widest - 9);
  const int top = std::max(0, MapHeight - count - 3);
  DrawWindowFrame(left, top - 1, widest + 6, count + 2, menu.title);
  std::string keys = "Z ";
  for (int n = 0; n < count; ++n) {
    // The last entry gets 'Z' wherever it stands: four entries are lettered A, B, C and Z. 'Z' and
    // space both return kNoCommand, so the last entry's action is not looked up.
    const char letter = n == count - 1 ? 'Z' : static_cast<char>('A' + n);
    if (n != count - 1) keys.push_back(letter);
    MoveCursor(left + 2, top + n);
    SetTextColor(kYellow);
    PrintAtCursor("%c", letter);
    SetTextColor(kLightGray);
    PrintAtCursor(" - %s", menu.entries[n].c_str());
  }
  RefreshScreen();
  const char key = WaitForUpperKeyIn(keys);
  if (key == 'Z' || key == ' ') return kNoCommand;
  const int action = menu.actions[key - 'A'];
  // Only actions below kItemActionNothing may stand behind a letter other than 'Z'.
  if (action >= kItemActionNothing) FatalError("Unexpected option selection: %d.", action);
  for (const ActionCommand& entry : kActionCommands) {
    if (entry.action != action) continue;
    // The caller receives just a command number, so the item it applies to is recorded here first.
    SetPreselectedItem(item, kBackpackSource);
    OfferQuickHint(entry.hint, entry.hint_text);
    if (entry.second_hint >= 0) OfferQuickHint(entry.second_hint, entry.second_hint_text);
    return entry.command;
  }
  return kNoCommand;
}

std::string TextFilterLine(const std::string& text_filter) {
  return Format("[Text filter: %s%s]", Keys("ENTER").c_str(),
                text_filter.empty() ? "" : Format(" -- '%s'", Keys(text_filter).c_str()).c_str());
}

void DrawTitle(const std::string& title) {
  MoveCursor(0, 0);
  SetTextColor(kBrown);
  // Inside the info tabs the tab bar takes the place of the title.
  if (IsInfoTabViewOpen()) {
    DrawInfoTabBar();
    return;
  }
  // Dashes on each side of the title: 80 columns and a title of 19 characters give 61 / 2 - 1 =
  // 29. With fewer than two the title stands alone.
  const int dashes = (MapWidth - static_cast<int>(title.size())) / 2 - 1;
  if (dashes < 2) {
    PrintAtCursor("%s", title.c_str());
  } else {
    const std::string run(static_cast<size_t>(dashes), '-');
    PrintAtCursor("%s%s %s", run.c_str(), title.c_str(), run.c_str());
  }
}

void DrawWeightLine(int64_t weight) {
  MoveCursor(0, 2);
  SetTextColor(kBrown);
  PrintScreenText("Total weight: %s %s", Keys(Format("%lld", static_cast<long long>(weight))).c_str(),
                  weight == 1 ? "stone" : "stones");
  MoveCursor(HalfScreenWidth() - 10, 2);
  PrintScreenText("Carrying capacity: %s stones",
                  Keys(Format("%lld", static_cast<long long>(GetPCCarryingCapacity()))).c_str());
  MoveCursor(MapWidth - 9, 2);
  PrintAtCursor("Weight");
}

std::string ReadTextFilter() {
  MoveCursor(0, MapHeight - 3);
  ClearToBottom();
  // The prompt contains a colour code, so coloured text is switched on even if Colored_Menus is
  // off. The menu loop applies the configured setting again in its next round.
  SetColoredText(true);
  SetTextColor(kBrown);
  PrintScreenText("Enter the new filter text (ENTER = none): %s", ColorCode(kYellow).c_str());
  SetCursorVisible(true);
  std::string text = ReadString(kTextFilterLength, 0);
  SetCursorVisible(false);
  return text;
}

// Restores what the menu changed when it ends, however it ends.
struct MenuScreenState {
  MenuScreenState() {
    SetUpArrowAsMinus(true);
    SetItemScreenOpen(true);
    SetMapRedrawSuppressed(true);
  }
  // The menu has several returns, and this destructor undoes the display settings on each of them.
  ~MenuScreenState() {
    SetColoredText(false);
    SetTextColor(kLightGray);
    SetHeapNaming(true);
    SetUpArrowAsMinus(false);
    ResetItemListMenuState();
    SetMapRedrawSuppressed(false);
    SetItemScreenOpen(false);
  }
};

// The filtered copy of the list: its first node, without a head.
struct FilteredView {
  ItemListNode* head = nullptr;
  ~FilteredView() { Free(); }
  // Frees the view's nodes but not the items, which belong to the list that was filtered.
  // Resetting `head` allows repeated calls: one at the start of each round and one from the
  // destructor.
  void Free() {
    if (head != nullptr) FreeItemListKeepItems(head);
    head = nullptr;
  }
};

}  // namespace

std::string ItemMenuGlyphKeys() {
  std::string keys;
  for (int category = 0; category <= kCategoryGems; ++category) {
    char glyph = CategoryGlyph(category);
    // The key ',' stands in for the glyph '~'; ItemMenuFilterForKey turns it back into
    // kCategoryBracers.
    if (glyph == '~') glyph = ',';
    // Categories may share a glyph, and the key is then listed once.
    if (keys.find(glyph) == std::string::npos) keys.push_back(glyph);
  }
  return keys;
}

int ItemMenuFilterForKey(char key) {
  if (key == '#') return kFilterAll;
  if (key == ',') return kCategoryBracers;
  return FilterOfGlyph(key);
}

ItemMenuPage LayOutItemMenuPage(ItemListNode* filtered, int first, int page_lines, int width,
                                bool view_mode) {
  ItemMenuPage page;
  if (filtered == nullptr) {
    page.lines.push_back("(nothing)");
    return page;
  }
  int index = 0;
  // Starts with no category, so each page opens with a header even when it continues the category
  // of the page before.
  int last_category = -1;
  for (ItemListNode* node = filtered; node != nullptr; node = node->next, ++index) {
    if (index < first) continue;
    const Item* item = node->item;
    const int category = CategoryOfType(item->id);
    const std::string name = ItemName(item);
    // Header and name lines are counted together, so neither a header without its entry nor half
    // an entry ends a page. With 19 of 20 lines used, a short name in a new category needs 2 and
    // moves to the next page.
    const int needed = (category != last_category ? 1 : 0) + NameLines(name, width);
    // At most 25 entries, because 'a' to 'y' are the entry letters and 'z' leaves the menu.
    // next_first is set only when entries remain.
    if (static_cast<int>(page.lines.size()) + needed > page_lines || page.entries.size() >= 25) {
      page.next_first = index;
      break;
    }
    if (category != last_category) page.lines.push_back(CategoryHeader(item));
    last_category = category;
    const char letter = static_cast<char>('a' + page.entries.size());
    page.entries.push_back(node);
    page.note_letters.push_back(static_cast<char>(letter - 'a' + 'A'));
    // In view mode an item without actions gets no choice letter, so choice_letters can have gaps.
    // Letters still count from the first entry of the page, which lets the key handler index
    // `entries` directly. Note letters cover all entries.
    if (!view_mode || HasAnyAction(item)) page.choice_letters.push_back(letter);
    const int room = width - 1 - kEntryIndent;
    page.lines.push_back(Format("   %c - %s", letter, name.substr(0, room).c_str()));
    if (static_cast<int>(name.size()) > room) {
      // The second line holds as many characters as the first; a still longer name is cut there,
      // which is why NameLines never exceeds 2.
      page.lines.push_back(std::string(kEntryIndent, ' ') + name.substr(room, room));
    }
  }
  return page;
}

int PreviousItemMenuPageStart(ItemListNode* filtered, int first, int page_lines, int width) {
  // The first page has no predecessor, so '-' stays at the top of the list.
  if (filtered == nullptr || first <= 0) return 0;
  std::vector<const Item*> items;
  for (ItemListNode* node = filtered; node != nullptr; node = node->next) items.push_back(node->item);
  // The earliest start from which the entries up to `first` fit on a page,
  // each with the header its page would give it.
  int start = first;
  while (start > 0) {
    const int candidate = start - 1;
    int lines = 0;
    for (int n = candidate; n < first; ++n) {
      const bool header =
          n == candidate || CategoryOfType(items[n - 1]->id) != CategoryOfType(items[n]->id);
      lines += NameLines(ItemName(items[n]), width) + (header ? 1 : 0);
    }
    // With 20 lines, a single category and one-line names, a page holds 19 entries and a header.
    // From first = 40, start 21 needs exactly 20 lines and start 20 would need 21, so the result
    // is 21. The limit of 25 matches the one in LayOutItemMenuPage.
    if (lines > page_lines || first - candidate > 25) break;
    start = candidate;
  }
  return start;
}

void ItemListMenu(InfoTabReaction* result, ItemListNode* head, const std::string& prompt,
                  int filter, int show_carried_weight) {
  // An empty prompt inside the info tabs means browsing, where a letter opens the item's action
  // menu. In the other cases a letter selects the item for the caller.
  RunItemListMenu(result, head, prompt, filter, show_carried_weight,
                  IsInfoTabViewOpen() && prompt.empty());
}

void RunItemListMenu(InfoTabReaction* result, ItemListNode* head, const std::string& prompt,
                     int filter, int show_carried_weight, bool view_mode) {
  // Set first, so that each way out without a choice leaves -1 for the caller.
  SetInfoTabReactionLetter(result, -1);
  MenuScreenState screen_state;
  // One line fewer inside the info tabs. A MapHeight of 25 gives 16 lines, or 15 with the tabs
  // open.
  const int page_size = std::min(25, MapHeight - 9) - (IsInfoTabViewOpen() ? 1 : 0);
  // A leading '+' marks a prompt that serves as a plain title, and it is stripped below. Such
  // menus show the general exit line instead of a selection prompt.
  const bool titled = prompt.empty() || prompt[0] == '+';
  const std::string title =
      prompt.empty() ? "MISCELLANEOUS STUFF" : (prompt[0] == '+' ? prompt.substr(1) : prompt);
  const std::string glyph_keys = ItemMenuGlyphKeys();
  std::string text_filter;
  int first = 0;
  FilteredView view;
  for (;;) {
    // The view is rebuilt each round because a new filter or an edited note can change what
    // belongs in it. Nodes taken from the old view are invalid from here on.
    view.Free();
    // Filtering starts at the first entry, since the head holds no item. `head` itself must not be
    // null.
    view.head = FilterItemList(head->next, filter, text_filter);
    ClearScreen();
    SetTextColor(kBrown);
    SetColoredText(ConfigIsTrue("Colored_Menus"));
    SetHeapNaming(false);
    DrawTitle(title);
    int64_t weight = 0;
    if (show_carried_weight != 0) {
      weight = CarriedWeight();
    } else if (view.head != nullptr) {
      // Only what the filter lets through is weighed here, while CarriedWeight does not depend on
      // the filter.
      weight = ListWeight(view.head);
    }
    DrawWeightLine(weight);
    const std::string navigation = InfoTabPromptText("--");
    const std::string exit_line =
        Format("%s Page down/up%s%s -- %s Exit", Keys("[+-]").c_str(), navigation.empty() ? "" : " -- ",
               navigation.c_str(), Keys("[Zz_]").c_str());
    // Only the unfiltered list names its filter: the special filters without
    // a name (metal items, ingots) may narrow a menu all the same.
    const std::string filter_name = filter == kFilterAll ? FilterName(filter) : std::string();
    if (view.head == nullptr) {
      MoveCursor(0, 4);
      SetTextColor(kYellow);
      PrintAtCursor("(nothing)");
      // With a special filter and nothing to show, the menu ends after one key and the result
      // keeps its -1. The unfiltered menu stays open so that another filter can be tried.
      if (filter != kFilterAll) {
        RefreshScreen();
        PressSpaceToContinue();
        return;
      }
      SetTextColor(kBrown);
      MoveCursor(0, MapHeight - 5);
      PrintCenteredLine(1, "[Press %s to exit, %s to filter items, %s to see all items]",
                        Keys("SPACE").c_str(), Keys(glyph_keys).c_str(), Keys("#").c_str());
      PrintCenteredLine(1, "[Filter: %s]", Keys(filter_name).c_str());
      PrintCenteredLine(0, "%s", TextFilterLine(text_filter).c_str());
      RefreshScreen();
      const char key = PromptKeyIn(" Zz\n\r#" + glyph_keys + InfoTabKeySet());
      if (key == '#' || glyph_keys.find(key) != std::string::npos) {
        filter = ItemMenuFilterForKey(key);
        first = 0;
        continue;
      }
      if (key == '\n' || key == '\r') {
        text_filter = ReadTextFilter();
        continue;
      }
      const InfoTabReaction reaction = InfoTabReactionForKey(key);
      // Only keys that belong to the info tabs give a kind of 0 or more. A plain exit key leaves
      // the result as it was.
      if (reaction.kind >= 0 && IsInfoTabViewOpen()) *result = reaction;
      return;
    }
    const int list_end = filter == kFilterAll ? MapHeight - 5 : MapHeight - 3;
    // The list starts at row 4, and the rows below list_end are kept for prompts. At MapHeight 25
    // without a filter that leaves 20 - 4 = 16 lines, the same as page_size.
    const int page_lines = std::min(page_size, list_end - 4);
    const ItemMenuPage page = LayOutItemMenuPage(view.head, first, page_lines, MapWidth, view_mode);
    int row = 4;
    size_t entry = 0;
    for (const std::string& line : page.lines) {
      MoveCursor(0, row++);
      // Lines are recognised by their layout: entries and their second lines begin with three
      // blanks, headers do not. A change to the line format in LayOutItemMenuPage has to be
      // followed here.
      if (line.rfind("   ", 0) != 0) {
        SetTextColor(kYellow);
        PrintAtCursor("%s", line.c_str());
        continue;
      }
      // A blank in the letter's column marks the second line of a name. `entry` has already moved
      // on by then, hence the step back to find the item and its colour.
      const bool continuation = line.size() > 3 && line[3] == ' ';
      const Item* item = page.entries[continuation ? entry - 1 : entry]->item;
      SetTextColor(EntryColor(item));
      PrintAtCursor("%s", line.c_str());
      if (continuation) continue;
      ++entry;
      const std::string weight_text = WeightText(item);
      const int column = MapWidth - 3 - static_cast<int>(weight_text.size());
      // The weight is left out when the name has reached its column or continues on the next line.
      // On 80 columns "[12s]" starts at column 72.
      if (GetCursorX() < column && NameLines(ItemName(item), MapWidth) == 1) {
        // `row` was advanced when the line was placed, so row - 1 is still the entry's own row.
        MoveCursor(column, row - 1);
        PrintAtCursor("%s", weight_text.c_str());
      }
    }
    SetTextColor(kBrown);
    int bottom = MapHeight - (filter == kFilterAll ? 5 : 3);
    if (filter == kFilterAll) bottom = MapHeight - 5;
    MoveCursor(0, std::max(row + 1, bottom - (filter == kFilterAll ? 0 : 1)));
    if (view_mode && !page.choice_letters.empty()) {
      PrintCenteredLine(1, "%s Manipulate item -- %s Edit item note",
                        Keys("[" + page.choice_letters + "]").c_str(),
                        Keys("[" + page.note_letters + "]").c_str());
    } else {
      PrintCenteredLine(1, "%s Edit item note", Keys("[" + page.note_letters + "]").c_str());
    }
    if (filter == kFilterAll) {
      PrintCenteredLine(1, "[Filter: %s -- %s, %s to see all items]", Keys(filter_name).c_str(),
                        Keys(glyph_keys).c_str(), Keys("#").c_str());
      PrintCenteredLine(1, "%s", TextFilterLine(text_filter).c_str());
    }
    if (titled) {
      PrintCenteredLine(0, "%s", exit_line.c_str());
    } else if (!page.choice_letters.empty() && !view_mode) {
      PrintCenteredLine(0, "%s Page down/up -- %s Select item%s%s -- %s Exit", Keys("[+-]").c_str(),
                        Keys(Format("[%c-%c]", page.choice_letters.front(), page.choice_letters.back()))
                            .c_str(),
                        navigation.empty() ? "" : " -- ", navigation.c_str(), Keys("[Zz_]").c_str());
    } else {
      PrintCenteredLine(0, "%s Page down/up -- %s -- %s Exit", Keys("[+-]").c_str(),
                        navigation.c_str(), Keys("[Zz_]").c_str());
    }
    RefreshScreen();
    // A hint that was shown has covered the menu, so the round starts again with a full redraw.
    if (ShowScreenHint(kItemMenuHint)) continue;

    // Accepts only letters present on this page, which keeps the lookups in page.entries within
    // range.
    std::string keys = "+-zZ\n\r " + page.choice_letters + page.note_letters + InfoTabKeySet();
    if (filter == kFilterAll) keys += glyph_keys + "#";
    const char key = PromptKeyIn(keys);
    if (key == '+') {
      // On the last page next_first is negative and '+' changes nothing.
      if (page.next_first >= 0) first = page.next_first;
    } else if (key == '-') {
      first = PreviousItemMenuPageStart(view.head, first, page_lines, MapWidth);
    } else if (key == '#' || (filter == kFilterAll && glyph_keys.find(key) != std::string::npos)) {
      filter = ItemMenuFilterForKey(key);
      first = 0;
    } else if (key == '\n' || key == '\r') {
      text_filter = ReadTextFilter();
      // The new text changes which entries exist, so an old page start would no longer mean
      // anything.
      first = 0;
    } else if (key >= 'A' && key <= 'Y' && page.note_letters.find(key) != std::string::npos) {
      Item* item = page.entries[key - 'A']->item;
      // The view holds the very items of the list, so the note lands there.
      EditItemNote(MapHeight - 3, item);
    } else if (key >= 'a' && key <= 'y' && page.choice_letters.find(key) != std::string::npos) {
      Item* item = page.entries[key - 'a']->item;
      if (!view_mode) {
        // The index counts through the caller's whole list, not the filtered view. If the filter
        // hides three entries before the item shown as 'a', the result is 3.
        SetInfoTabReactionLetter(result, IndexOfItemInList(head->next, item));
        return;
      }
      // Leaving the action menu without a command returns to this menu. A command closes it and is
      // passed on through the result for the caller to carry out.
      const int command = PickItemAction(item);
      if (command != kNoCommand) {
        SetInfoTabReactionCommand(result, command);
        return;
      }
    } else {
      const InfoTabReaction reaction = InfoTabReactionForKey(key);
      if (reaction.kind >= 0 && IsInfoTabViewOpen()) *result = reaction;
      return;
    }
  }
}

void ShowItemListScreen(ItemListNode* head, const std::string& title) {
  // At most 23 entries per page, so the letters end at 'W' and 'Z' stays free for leaving.
  const int page_size = MapHeight >= 33 ? 23 : MapHeight - 9;
  std::vector<ItemListNode*> nodes;
  // Gathered once, so that a letter maps straight to a list position. That position is also the
  // index of the choice mark.
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) nodes.push_back(node);
  int first = 0;
  SetItemScreenOpen(true);
  for (;;) {
    ClearScreen();
    MoveCursor(0, 0);
    SetTextColor(kBrown);
    PrintAtCursor("%s", title.c_str());
    const int64_t weight = CarriedWeight();
    MoveCursor(0, 2);
    PrintAtCursor("Total weight: %lld %s", static_cast<long long>(weight), weight == 1 ? "stone" : "stones");
    PrintAtCursor("    Carrying capacity: %lld stones", static_cast<long long>(GetPCCarryingCapacity()));
    int row = 4;
    int shown = 0;
    int last_category = -1;
    const int count = static_cast<int>(nodes.size());
    for (int n = first; n < count && shown < page_size && row < MapHeight - 4; ++n) {
      const Item* item = nodes[n]->item;
      const int category = CategoryOfType(item->id);
      if (category != last_category) {
        // A category header is printed only when its first entry is about to follow on the same
        // page.
        if (row - 4 >= MapHeight - 7) break;
        MoveCursor(0, row++);
        SetTextColor(kYellow);
        PrintAtCursor("%s", CategoryHeader(item).c_str());
        last_category = category;
      }
      MoveCursor(0, row++);
      SetTextColor(kYellow);
      // Shows the marks of earlier rounds. The screen sets marks but has no key to take one back.
      PrintAtCursor("%c", IsNiceItemChosen(n) ? '+' : ' ');
      SetTextColor(EntryColor(item));
      PrintAtCursor(" %c - %s", 'A' + shown, ItemName(item).c_str());
      ++shown;
    }
    SetTextColor(kBrown);
    MoveCursor(0, row + 1);
    PrintCenteredLine(0, "[+-] Page down/up -- [%c-%c] Select item -- [Z] Exit", 'A',
                      static_cast<char>('A' + std::max(0, shown - 1)));
    RefreshScreen();
    std::string keys = "+-Z ";
    for (int n = 0; n < shown; ++n) keys.push_back(static_cast<char>('A' + n));
    const char key = WaitForUpperKeyIn(keys);
    if (key == 'Z' || key == ' ') break;
    if (key == '+') {
      // The next page starts right after the last entry shown. On the last page the key changes
      // nothing.
      if (first + shown < count) first += shown;
    } else if (key == '-') {
      first = std::max(0, first - page_size);
    } else {
      // Letters count from the top of the page: with first = 20, 'C' marks entry 22.
      // ChooseNiceItem is fatal for a position outside the initialised marks.
      ChooseNiceItem(first + key - 'A');
    }
  }
  SetItemScreenOpen(false);
}

std::vector<std::string> IdentifiedItemsLines(int width) {
  std::vector<std::string> lines;
  auto add = [&](const std::string& name_part, const std::string& appearance_part) {
    std::string name = name_part;
    // The dots push the appearance to a common right edge, five columns before the width. At width
    // 80 an appearance of 12 characters pads the name to 61, and 2 + 61 + 12 gives 75. A longer
    // name is not cut and moves the edge.
    const int wanted = width - 7 - static_cast<int>(appearance_part.size());
    while (static_cast<int>(name.size()) < wanted) name.push_back('.');
    lines.push_back("  " + name + appearance_part);
  };
  for (int category = 0; category <= kCategoryGems; ++category) {
    bool header = false;
    auto start_category = [&] {
      // The header is written by the first entry that needs it, so a category with nothing
      // identified leaves no trace.
      if (header) return;
      header = true;
      lines.push_back(Format("%s ('%c')", CategoryName(category).c_str(), CategoryGlyph(category)));
    };
    for (int n = 0; n < kItemKindCount; ++n) {
      const int kind = ItemKindByNameIndex(n);
      if (CategoryOfType(kind) != category) continue;
      if (kind == kSpellbook) {
        // Tries the spells position by position, so the books appear in spell list order rather
        // than by spell number. The single spellbook kind expands into one line per identified
        // book.
        for (int position = 0; position < kSpellCount; ++position) {
          for (int spell = 0; spell < kSpellCount; ++spell) {
            if (SpellListPosition(spell) != position || !IsSpellbookIdentified(spell)) continue;
            start_category();
            add(Format(" spellbook of %s ", SpellName(spell).c_str()),
                Format(" %s", SpellbookAppearance(spell).c_str()));
          }
        }
        continue;
      }
      // A kind without an unidentified name has no appearance to set against its real name and is
      // skipped.
      if (!WasItemTypeIdentified(kind) || UnidentifiedNameOfType(kind).empty()) continue;
      start_category();
      add(Format(" %s ", ItemTypeName(kind).c_str()),
          Format(" %s", UnidentifiedNameOfTypeTwin(kind).c_str()));
    }
  }
  return lines;
}

bool AnyItemTypesIdentified() { return CountIdentifiedItemTypes() > 0; }

void ShowIdentifiedItems() {
  // The game log serves as page buffer here. It is emptied before the lines go in and again after
  // the page was shown, so whatever it held is lost.
  ClearGameLog(1);
  const std::vector<std::string> lines = IdentifiedItemsLines(MapWidth);
  if (lines.empty()) {
    AddGameLogLine("Up to now you did not identify any items.");
  } else {
    for (const std::string& line : lines) AddGameLogLine(line);
  }
  int result = -1;
  ShowGameLogPage(&result, "Identified Items", 0, 0);
  ClearGameLog(1);
  RedrawGameScreen();
}

void WriteInventoryText() {
  const std::string dashes(76, '-');
  AddGameLogLine(dashes);
  AddGameLogLine("                                  Inventory");
  AddGameLogLine(dashes);
  const int64_t weight = CarriedWeight();
  AddGameLogLine("");
  AddGameLogText("Total weight: %lld stone%s################Carrying capacity: %lld stones\n",
                 static_cast<long long>(weight), weight == 1 ? "" : "s",
                 static_cast<long long>(GetPCCarryingCapacity()));
  AddGameLogLine("");
  bool short_names = false;
  bool abbreviate = false;
  // All slots are measured before the first is written, so one long name changes the format of the
  // whole table. The 16 stands for the padded label and ": ". At MapWidth 80 a name of 62
  // characters switches to short labels, one of 75 also to shortened custom names.
  for (int slot = 0; slot < kBodyPartCount; ++slot) {
    const int length = static_cast<int>(ItemName(GetItemAtBodyPart(slot)).size());
    if (length + 16 >= MapWidth - 2) short_names = true;
    if (length + 3 >= MapWidth - 2) abbreviate = true;
  }
  // A global setting of the naming code, so it is switched back on after the loop.
  if (abbreviate) DisableLongCustomNames();
  for (int slot = 0; slot < kBodyPartCount; ++slot) {
    const Item* item = GetItemAtBodyPart(slot);
    std::string line = short_names ? BodyPartShortName(slot) : BodyPartName(slot);
    if (!short_names) line.resize(std::max<size_t>(line.size(), 14), ' ');
    // ItemName is asked about empty slots as well and supplies their text; only the weight needs
    // an item.
    line += ": " + ItemName(item);
    if (item != nullptr) {
      const std::string weight_text = WeightText(item);
      const int weight_length = static_cast<int>(weight_text.size());
      if (static_cast<int>(line.size()) < 77 - weight_length) {
        // Padding to 75 minus the weight's length makes the weights end in one column: "[12s]"
        // follows 70 characters.
        line.resize(75 - weight_length, ' ');
        line += weight_text;
      }
    }
    AddGameLogLine(line);
  }
  if (abbreviate) EnableLongCustomNames();
}

void WriteBackpackText() {
  const std::string dashes(76, '-');
  AddGameLogLine(dashes);
  AddGameLogLine("                                    Stuff");
  AddGameLogLine(dashes);
  AddGameLogLine("");
  // The head can be passed because its null item adds no weight. This is the backpack alone,
  // whereas WriteInventoryText prints CarriedWeight.
  const int64_t weight = ListWeight(GetBackpack());
  AddGameLogLine(Format("Total weight: %lld stone%s        Carrying capacity: %lld stones",
                        static_cast<long long>(weight), weight == 1 ? "" : "s",
                        static_cast<long long>(GetPCCarryingCapacity())));
  AddGameLogLine("");
  if (BackpackIsEmpty()) {
    AddGameLogLine("(nothing)");
    return;
  }
  int last_category = -1;
  for (ItemListNode* node = GetBackpack()->next; node != nullptr; node = node->next) {
    const Item* item = node->item;
    const int category = CategoryOfType(item->id);
    // The list is kept in category order, so comparing with the previous entry gives each category
    // one header.
    if (category != last_category) {
      AddGameLogLine(Format("%s ('%c')", CategoryName(category).c_str(), ItemGlyph(item)));
      last_category = category;
    }
    std::string line = "   " + ItemName(item);
    const std::string weight_text = WeightText(item);
    const int weight_length = static_cast<int>(weight_text.size());
    if (static_cast<int>(line.size()) - 3 < 76 - weight_length) {
      // The maximum keeps a long line whole and lets its weight stick out: "[12s]" ends at column
      // 75 after a line of up to 70 characters and at 78 after one of 73. Still longer lines go
      // without a weight.
      line.resize(std::max<size_t>(line.size(), 75 - weight_length), ' ');
      line += weight_text;
    }
    AddGameLogLine(line);
  }
}

}  // namespace varn
