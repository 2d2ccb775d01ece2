// The pick-up and drop menu, herb collecting, and carrying out what the
// player selected.
#include "commands/pick_drop_menu.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/burden_hunger_speed.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "character/status.h"
#include "character/status_lines.h"
#include "commands/item_pager.h"
#include "commands/pick_up.h"
#include "commands/player_turn.h"
#include "core/colors.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "items/item_naming.h"
#include "magic/mana_absorption.h"
#include "monsters/companions.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "records/hints.h"
#include "state/game_events.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "state/skill_ids.h"
#include "state/turn_flags.h"
#include "session/turn_loop.h"
#include "town/altars.h"
#include "town/religion.h"
#include "town/shop_prices.h"
#include "town/shop_watch.h"
#include "town/shops.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/view.h"

namespace varn {

namespace {

// CollectHerbs compares the feature code of the bush with this plus 2, so a bush with a code up to
// 19 yields a herb that is identified at once.
constexpr int kFirstHerbBush = 17;
// The level must exceed this value, so a farmer's herbs start to improve at level 18, not 17.
constexpr int kFarmerBlessLevel = 17;
// Burden levels up to and including this one still allow picking up. PickDropCommand and
// WhatIsPossible both test against it and have to agree, or the menu could open in a column that
// the keys refuse to enter.
constexpr int kHeaviestPickingBurden = 3;
constexpr int kPayQuickHint = 24;
// Stands in the place of an item category: a shop whose category has this value makes an offer for
// items of every category.
constexpr int kShopBuysEverything = 25;

// Bits 1 and 2 of the mode hold the kind of command, and the value 1 there means picking up. Mode
// 3 gives 3 / 2 = 1 and mode 10 gives 5 % 4 = 1, so both pick up; mode 1 gives 0 and drops. Bits 0
// and 3 are independent switches that PickDropCommand reads itself.
bool IsPickUpMode(int mode) { return (mode / 2) % 4 == 1; }

// These are the levels where a chaos orb may be put down. Everywhere else DropSelectedItems leaves
// the orb in the backpack.
bool IsChaosOrbLevel() {
  const int kind = CurrentLevelKind();
  return kind == kLevelKindPyramidFirst || kind == kLevelKindPyramidSecond ||
         kind == kLevelKindPyramidLast || kind == kLevelKindMaze || kind == kLevelKindMazeCentre;
}

// What the shopkeeper's answer leaves for an item put down in his shop.
enum class ShopAnswer { kDrop, kKeep, kEndDropping };

// The keeper of the attended shop speaks about an item the PC is about to
// put down: he names his offer, or refuses it.
ShopAnswer OfferToShopkeeper(const Item* item) {
  // The position is needed only to satisfy the call. The keeper pointer may be null, which the
  // refusal text below allows for.
  int keeper_x = -1;
  int keeper_y = -1;
  const Monster* keeper = FindShopkeeper(&keeper_x, &keeper_y);
  const bool casino = CurrentLevelKind() == kLevelKindFlashyLights;
  const std::string name = ItemName(item);
  const int category = GetItemCategory(item);
  // Keeping the item is the default, so each refusal simply falls through to the end. Dropping
  // needs an accepted offer, which returns early.
  ShopAnswer answer = ShopAnswer::kKeep;
  // The text is passed as an argument of "%s" and not as the format itself, because it can contain
  // an item name or note with a percent sign.
  auto mumble = [keeper](const char* text) {
    MonsterOrVoiceSays(keeper, "mumbles", "A voice in your head mumbles", "%s", text);
  };
  // The order of the cases matters: the orb and gold are refused before the category is looked at,
  // so even a shop that buys everything makes no offer for them.
  if (IsChaosOrb(item)) {
    mumble("Take this accursed thing with ye... I don't want it here!!!");
  } else if (item->id == kGoldPiece) {
    mumble(casino ? "Play with yer money but don't throw it away." : "Pay with yer money but don't throw it away.");
    if (GetPCShopDebt() > 0) OfferQuickHint(kPayQuickHint, "pay some item");
  } else if (casino) {
    const std::string text = Format(
        "Sorry, but we only sell wonderful gifts. We don't buy anything. If ye art a rich %sman, please try da "
        "gambling machines in da next hall.",
        Game.Identity.gender == kFemale ? "wo" : "");
    mumble(text.c_str());
    // Unlike a plain refusal this ends the whole dropping loop, so the casino's speech is heard
    // once and not for every selected item.
    answer = ShopAnswer::kEndDropping;
  } else if (category == GetShopCategory() || GetShopCategory() == kShopBuysEverything) {
    const int64_t offer = ShopOfferPrice(item);
    const int64_t money = CurrentLevelInfo().shop_account;
    // The keeper cannot pay more than the shop account holds. With an offer of 50 and 30 in the
    // account he proposes 30; with 0 or less he refuses without asking.
    if (money < offer) {
      if (money <= 0) {
        mumble("Sorry, but I ain't got the money to pay you.");
      } else {
        const std::string text = Format("I only can offer %lld gold piece%s for yer %s.", static_cast<long long>(money),
                                        money < 2 ? "" : "s", name.c_str());
        mumble(text.c_str());
        // The offer has to be finished on the message line before the question is put. The early
        // returns after it therefore skip the EndMessageLine at the bottom.
        EndMessageLine();
        if (AskDoYouWant("accept the offer", 0)) return ShopAnswer::kDrop;
        mumble("Then I'm sorry to say that I can't help ye.");
      }
    } else {
      const std::string text = Format("I'd offer %lld gold piece%s for yer %s.", static_cast<long long>(offer),
                                      offer == 1 ? "" : "s", name.c_str());
      mumble(text.c_str());
      EndMessageLine();
      if (AskDoYouWant("accept the offer", 1)) return ShopAnswer::kDrop;
      // A deaf PC, or a shop whose keeper was not found, gets the voice. Testing for null first
      // keeps GetMonsterSubjectName from being called without a monster.
      const std::string speaker = IsPCDeaf() || keeper == nullptr ? "A voice in your head" : GetMonsterSubjectName(keeper);
      PrintQuotingMessage("%s mumbles: \"Then take yer stuff with ye!\".", speaker.c_str());
    }
  } else {
    mumble("Sorry, but I don't want yer rubbish lyin' around in me shop!");
  }
  EndMessageLine();
  return answer;
}

// The state of one call of the menu.
struct Menu {
  // The caller's mode, kept unchanged: bit 0 starts in multiple selection, bits 1 and 2 tell
  // picking up from dropping, bit 3 opens the filter dialog first.
  int mode = 0;
  int active = 0;  // 0 the drop column, 1 the pick column
  bool multiple = false;
  bool two_columns = false;
  // While set, RunMenuLoop feeds the key "5" to ActOnKey and does not wait for the keyboard. It is
  // cleared the first time it is used.
  bool open_filter_dialog = false;
  // Set when the filter dialog requested by the mode is cancelled. It makes RunPass end the
  // command and not begin another pass.
  bool leave = false;
  // Asks DrawMenu to build the pages anew. Whoever changes a filter or the number of columns has
  // to set it; DrawMenu clears it.
  bool rebuild = true;
  // Both pagers belong to RunPass. The pointers are valid during one pass only and are null
  // between passes.
  ItemPager* drop = nullptr;
  ItemPager* pick = nullptr;

  ItemPager* Active() const { return active == 0 ? drop : pick; }
  bool PickColumn() const { return active == 1; }
};

// ---- What the keys may do now ------------------------------------------------------------

struct Possible {
  // All these answers are worked out anew before each key, since a single key can change the
  // selection, the filter and the active column.
  bool switch_columns = false;
  bool toggle_multiple = false;
  bool something_selected = false;
  bool selectable = false;
  bool stack_on_page = false;
  bool stack_anywhere = false;
  bool notes = false;
  bool text_filter = false;
  bool type_keys = false;
  bool clear = false;
  bool special = false;
  bool special_here = false;
  // 1 means that some shown pieces are still unselected; 2 means that all shown pieces are
  // selected but the filters hide others that are not.
  int all = 0;   // 1 "All", 2 "All!"
  int none = 0;  // 1 "None", 2 "None!"
};

// Counts the pieces of every entry, also those the filters hide. Comparing it with the selected
// pieces tells whether anything hidden is left to select.
int64_t ListPieces(const ItemPager* pager) {
  int64_t sum = 0;
  for (const ItemSelector& selector : pager->selectors) sum += selector.item->pieces;
  return sum;
}

// The menu is not const here: besides answering, this falls back to one column when the two
// columns no longer make sense.
Possible WhatIsPossible(Menu& menu) {
  Possible can;
  const ItemPager* pager = menu.Active();
  const int drop_entries = static_cast<int>(menu.drop->selectors.size());
  const int pick_entries = static_cast<int>(menu.pick->selectors.size());
  // Going from the drop column to the pick column needs a burden of at most 3, while the way back
  // is open at any burden. A PC carrying too much can therefore drop but not pick up.
  can.switch_columns = drop_entries > 0 && pick_entries > 0 &&
                       (menu.PickColumn() || GetPCBurdenLevel() <= kHeaviestPickingBurden);
  // Two columns are shown only while both can be entered. The setting stays off in later passes
  // too, until TAB turns it on again.
  if (!can.switch_columns && menu.two_columns) {
    menu.two_columns = false;
    menu.rebuild = true;
  }
  can.something_selected = SelectedPieces(menu.drop) != 0 || SelectedPieces(menu.pick) != 0;
  // Single selection acts as soon as anything is selected, so leaving multiple selection is
  // refused while a selection exists. Otherwise the switch itself would carry out the selection.
  can.toggle_multiple = drop_entries + pick_entries >= 2 && (!menu.multiple || !can.something_selected);
  can.selectable = HasSomethingToSelect(pager);
  can.stack_on_page = HasStackOnCurrentPage(pager);
  can.stack_anywhere = HasStackOnPages(pager);
  can.notes = !pager->selectors.empty() && !pager->pages.empty();
  can.text_filter = pager->selectors.size() > 1;
  can.type_keys = CategoryKeysOfPager(pager).size() > 1;
  can.clear = CategoryKeysOfPager(menu.drop).size() > 1 || CategoryKeysOfPager(pager).size() > 1;
  can.special_here = TypeFilterUseful(pager);
  can.special = TypeFilterUseful(menu.drop) || TypeFilterUseful(menu.pick);
  // If a filter shows 2 of 5 entries, the first "1" selects those 2. Then this test fails, the
  // next one finds unselected pieces in the other 3, and the key becomes "All!" for the whole
  // list.
  if (VisibleSelectedCount(pager) < VisibleQuantity(pager)) {
    can.all = 1;
  } else if (SelectedPieces(pager) < ListPieces(pager)) {
    can.all = 2;
  }
  // The same two steps backwards: shown entries are deselected first, and hidden ones only when no
  // shown entry is selected any more.
  if (VisibleSelectedCount(pager) > 0) {
    can.none = 1;
  } else if (SelectedPieces(pager) > 0) {
    can.none = 2;
  }
  return can;
}

// ---- The help below the lists -------------------------------------------------------------

std::string Key(const std::string& text) { return ColorCode(kYellow) + text; }
// Key, Word and Number put a colour code in front of their text. Widths of such strings have to be
// measured with PrintedLength, as size() counts the codes as well.
std::string Word(const std::string& text) { return ColorCode(kBrown) + text; }
std::string Number(const std::string& text) { return ColorCode(kLightGray) + text; }

// Light red marks level 3, the last at which picking up is allowed. Plain red covers everything
// above it.
int BurdenColor(int level) {
  switch (level) {
    case 0: return kGreen;
    case 1:
    case 2: return kYellow;
    case 3: return kLightRed;
    default: return kRed;
  }
}

std::string LetterRange(const ItemPager* pager, bool capitals) {
  // A negative page number means that the pager has no page to show, so indexing the pages has to
  // be avoided here.
  if (pager->current_page < 0) return "";
  const int count = static_cast<int>(pager->pages[static_cast<size_t>(pager->current_page)].lettered.size());
  if (count == 0) return "";
  const char first = capitals ? 'A' : 'a';
  // With 5 lettered entries on the page the last letter is 'a' + 4, which gives "a-e", or "A-E"
  // for the capitals. A single entry gives just "a".
  const char last = static_cast<char>(first + count - 1);
  return count == 1 ? std::string(1, first) : std::string(1, first) + "-" + std::string(1, last);
}

// The long form with 1200 carried and 2 items of 30 in all marked for dropping reads
// "Weight:_1200s_(...)_-_30s_(2_items)_=_1170s_(...)", with a burden name in the first and last
// brackets. The short form uses abbreviations, and without blanks the underscores vanish too.
std::string WeightLine(const Menu& menu, bool short_form, bool blanks) {
  const std::string gap = blanks ? "_" : "";
  const int64_t carried = CarriedWeight();
  const int64_t dropped = SelectedWeight(menu.drop);
  const int64_t picked = SelectedWeight(menu.pick);
  const int64_t dropped_pieces = SelectedPieces(menu.drop);
  const int64_t picked_pieces = SelectedPieces(menu.pick);
  // The burden is worked out from a weight and not read from the PC, so the same code serves the
  // present load and the load after the selection is carried out.
  auto burden = [short_form](int64_t weight) {
    const int level = GetBurdenLevelForWeight(weight);
    return ColorCode(BurdenColor(level)) +
           (short_form ? BurdenAbbreviationForWeight(weight) : BurdenNameForWeight(weight));
  };
  std::string line = Word(short_form ? "W:" : "Weight:") + gap + Number(Format("%llds", static_cast<long long>(carried))) +
                     gap + Word("(") + burden(carried) + Word(")");
  // The pieces are tested and not the weight, so a selection that weighs nothing still appears.
  if (dropped_pieces > 0) {
    line += short_form ? Word("-") + Number(Format("%lld(%lld)", static_cast<long long>(dropped),
                                                   static_cast<long long>(dropped_pieces)))
                       : Word(gap + "-" + gap) + Number(Format("%llds", static_cast<long long>(dropped))) +
                             Word(gap + "(") + Number(Format("%lld", static_cast<long long>(dropped_pieces))) +
                             Word(gap + "item" + (dropped_pieces == 1 ? "" : "s") + ")");
  }
  if (picked_pieces > 0) {
    line += short_form ? Word("+") + Number(Format("%lld(%lld)", static_cast<long long>(picked),
                                                   static_cast<long long>(picked_pieces)))
                       : Word(gap + "+" + gap) + Number(Format("%llds", static_cast<long long>(picked))) +
                             Word(gap + "(") + Number(Format("%lld", static_cast<long long>(picked_pieces))) +
                             Word(gap + "item" + (picked_pieces == 1 ? "" : "s") + ")");
  }
  if (dropped_pieces > 0 || picked_pieces > 0) {
    // Both columns count, because one selection can drop and pick up together: 1200 carried, 30
    // dropped and 100 picked up give 1270.
    const int64_t after = carried - dropped + picked;
    line += Word(short_form ? "=" : gap + "=" + gap) + Number(Format("%llds", static_cast<long long>(after))) +
            Word(gap + "(") + burden(after) + Word(")");
  }
  return line;
}

// The printable length of a help text (colour codes are not printed).
int PrintedLength(const std::string& text) {
  int length = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A colour code takes two characters, the prefix and the colour, and neither has a width on
    // the screen.
    if (text[i] == kColorCodePrefix) {
      ++i;
      continue;
    }
    ++length;
  }
  return length;
}

// Yields the weight line, if any, followed by either one line of bare key names or the explained
// keys. The number of lines has to fit the rows that HelpHeight reserves, as DrawHelp leaves out
// what is beyond them.
std::vector<std::string> HelpLines(const Menu& menu, const Possible& can, bool full_help) {
  std::vector<std::string> lines;
  const ItemPager* pager = menu.Active();
  const int fits = GetScreenWidth() - 3;
  if (can.selectable || menu.multiple) {
    // Three forms are tried from the widest to the narrowest, and the last one is used even if it
    // is still too wide.
    std::string weight = WeightLine(menu, false, true);
    if (PrintedLength(weight) > fits) weight = WeightLine(menu, true, true);
    if (PrintedLength(weight) > fits) weight = WeightLine(menu, true, false);
    lines.push_back(weight);
  }
  const std::string letters = LetterRange(pager, false);
  const std::string capitals = can.stack_on_page ? LetterRange(pager, true) : "";
  // The short help packs the keys into one pair of brackets. Together with the weight line it
  // fills the one or two rows that HelpHeight gives it.
  if (!full_help) {
    std::string keys = letters + capitals;
    if (can.all != 0) keys += "1";
    if (can.stack_anywhere) keys += "2";
    if (menu.multiple && can.none != 0) keys += "3";
    if (menu.multiple && !pager->pages.empty()) keys += "4";
    if (can.switch_columns) keys += "<>_TAB";
    if (pager->pages.size() > 1) keys += "+-";
    keys += "Zz";
    if (can.something_selected) keys += "_SPACE";
    keys += "_ENTER";
    if (can.notes) keys += "_Ctrl+" + letters;
    keys += "_Alt-h";
    lines.push_back(Key("[" + keys + "]") + Word("_Act_on_list"));
    return lines;
  }

  std::string selection;
  if (!letters.empty()) {
    selection = Key("[" + letters + (capitals.empty() ? "" : "," + capitals) + "]") + Word("_");
    selection += Word(menu.multiple ? "(De)select" : (menu.PickColumn() ? "Pick up" : "Drop"));
    if (can.stack_on_page) selection += Word("/some");
  }
  // The separator goes in front of each key except the first, as the letters are absent when the
  // page has no entries.
  auto add = [&selection](const std::string& key, const std::string& word) {
    if (!selection.empty()) selection += Word("_-_");
    selection += Key("[" + key + "]") + Word("_" + word);
  };
  if (can.all != 0) add("1", can.all == 1 ? "All" : "All!");
  if (can.stack_anywhere) add("2", "Most");
  if (menu.multiple && can.none != 0) add("3", can.none == 1 ? "None" : "None!");
  if (menu.multiple && !pager->pages.empty()) add("4", "Invert");
  if (can.toggle_multiple) selection += Word("_-_") + Key("[9]") + Word(std::string("_") + (menu.multiple ? "Single" : "Multi") + "-select");
  lines.push_back(selection);

  if (can.type_keys || can.special_here) {
    std::string filter = Word("Filter:_") + Number(FilterName(pager->item_filter));
    if (can.type_keys) filter += Word("_-_") + Key("[" + CategoryKeysOfPager(pager) + "]") + Word("_Type");
    if (can.special_here) filter += Word("_-_") + Key("[5]") + Word("_Special");
    if (pager->item_filter != kFilterAll) filter += Word("_-_") + Key("[#]") + Word("_Clear");
    lines.push_back(filter);
  }

  std::string text = pager->text_filter.empty()
                         ? Key("[ENTER]") + Word("_Filter_by_text")
                         : Word("Text_filter:_") + Number(pager->text_filter) + Word("_-_") + Key("[ENTER]") +
                               Word("_to_change]");
  if (can.notes) text += Word("_-_") + Key("[Ctrl+" + letters + "]") + Word("_Edit_item_note");
  lines.push_back(text);

  auto command_line = [&](bool short_labels) {
    std::string line;
    if (can.switch_columns) {
      // The label names what TAB would lead to, not the present state: from two columns to the
      // active one alone, or from one column to both.
      const std::string tab = menu.two_columns ? (menu.PickColumn() ? (short_labels ? "P1C" : "Pick_only")
                                                                    : (short_labels ? "D1C" : "Drop_only"))
                                               : (short_labels ? "P/D" : "Pick/Drop");
      line += Key("[TAB]") + Word("_" + tab + "_-_");
      line += menu.PickColumn() ? Key("[<]") + Word(short_labels ? "_D_-_" : "_Drop_-_")
                                : Key("[>]") + Word(short_labels ? "_P_-_" : "_Pick_-_");
    }
    if (pager->pages.size() > 1) {
      std::string paging;
      // Only directions that lead somewhere are shown: "+" on the first of three pages, "+-" on
      // the second and "-" on the last.
      if (pager->current_page + 1 < static_cast<int>(pager->pages.size())) paging += "+";
      if (pager->current_page > 0) paging += "-";
      line += Key("[" + paging + "]") + Word("_Paging_-_");
    }
    if (can.something_selected) line += Key("[SPACE]") + Word(short_labels ? "_Go_-_" : "_Execute_-_");
    line += Key("[Alt-h]") + Word("_Help_off_-_") + Key(std::string("[Zz") + (can.something_selected ? "" : "_") + "]") +
            Word("_Exit");
    return line;
  };
  // The wide labels are preferred. Since the lambda reads the same state both times, the two
  // versions offer the same keys and differ only in wording.
  std::string command = command_line(false);
  if (PrintedLength(command) > fits) command = command_line(true);
  lines.push_back(command);
  return lines;
}

// Five rows are the weight, selection, filter, text and command lines; four leave out the filter
// line. The fields clear and special also look at the drop column while the pick column is active,
// so a row can be reserved for a filter line that is not shown.
int HelpHeight(const Possible& can, bool full_help, const Menu& menu) {
  if (full_help) return (can.clear || can.special) ? 5 : 4;
  return 1 + ((can.selectable || menu.multiple) ? 1 : 0);
}

void DrawHelp(const std::vector<std::string>& lines, int height) {
  // The help takes the bottom rows: 5 rows on a screen of 25 start at row 20. The loop stops at
  // the height, so surplus lines are not drawn below the screen.
  const int first_row = GetScreenHeight() - height;
  ClearRectangle(0, first_row, GetScreenWidth() - 1, GetScreenHeight() - 1);
  // The colour codes in the lines need coloured text switched on. The previous setting is put back
  // afterwards, because it belongs to the rest of the game.
  const bool colored = IsColoredText();
  SetColoredText(true);
  for (size_t i = 0; i < lines.size() && static_cast<int>(i) < height; ++i) {
    MoveCursor(0, first_row + static_cast<int>(i));
    PrintCenteredLine(0, "%s", lines[i].c_str());
  }
  SetColoredText(colored);
  SetTextColor(kLightGray);
}

void DrawMenu(Menu& menu, const Possible& can, bool full_help) {
  // The height of the help is settled first, since the lists get what is left of the screen. The
  // pagers are laid out after that and drawn last.
  const int height = HelpHeight(can, full_help, menu);
  SetItemPagerLayout(menu.two_columns, height);
  LayOutItemPagers(menu.drop, menu.pick, menu.two_columns, menu.rebuild);
  menu.rebuild = false;
  ClearRectangle(0, 0, GetScreenWidth() - 1, GetScreenHeight() - 1);
  if (menu.two_columns) {
    // The active pager is passed along with the one to draw, so the same call serves both columns.
    DrawItemPager(menu.Active(), menu.drop);
    DrawItemPager(menu.Active(), menu.pick);
  } else {
    DrawItemPager(menu.Active(), menu.Active());
  }
  SetTextColor(kBrown);
  ClearRectangle(0, 1, GetScreenWidth() - 1, 1);
  DrawHelp(HelpLines(menu, can, full_help), height);
}

// Letters count from 0 for 'a'. The result is null without a page or for a letter beyond the last
// entry, and ActOnKey then ignores the key. The selector remains the pager's own.
ItemSelector* SelectorOfLetter(ItemPager* pager, int letter) {
  if (pager->current_page < 0) return nullptr;
  ItemPage& page = pager->pages[static_cast<size_t>(pager->current_page)];
  if (letter < 0 || letter >= static_cast<int>(page.lettered.size())) return nullptr;
  return page.lettered[static_cast<size_t>(letter)];
}

// Works on hidden entries as well, unlike ForEachVisibleSelector, which ActOnKey uses for the
// first step of "All" and "None".
void SelectWholeList(ItemPager* pager) {
  for (ItemSelector& selector : pager->selectors) SelectAllPieces(&selector);
}

void DeselectWholeList(ItemPager* pager) {
  for (ItemSelector& selector : pager->selectors) DeselectPieces(&selector);
}

// The note is written into the listed item itself and not into the selection, so it stays even if
// the menu is then left with "z".
void EditNote(Menu& menu, ItemSelector* selector) {
  Item* item = selector->item;
  const std::string name = ItemName(item);
  const std::string previous = item->note[0] != '\0' ? Format(", previous note = '%s'", item->note) : "";
  // The limit is one less than the size of the note field, which leaves room for the closing zero.
  // An empty answer clears the note.
  const std::string note = AskText(kItemNoteSize - 1, "Edit item note", "Enter a note for the %s.\n(ENTER = clear note%s)",
                                   name.c_str(), previous.c_str());
  std::snprintf(item->note, sizeof item->note, "%s", note.c_str());
  // The filters stay as they were, so the pages are built here.
  BuildItemPages(menu.Active());
}

// One key of the menu; false when the loop ends.
bool ActOnKey(Menu& menu, const Possible& can, std::string key) {
  ItemPager* pager = menu.Active();
  // A typed backslash arrives doubled, since a single one introduces the names of special keys
  // such as "\t". Cut down to one character it can match a category key further down.
  if (key == "\\\\") key = "\\";
  // The branches are tried in order and their conditions are part of the choice. A key whose
  // command does not apply now falls through, so "-" on the first page can still reach the
  // category keys at the end.
  if ((key == "<" || key == ">" || key == "\\L" || key == "\\R") && can.switch_columns) {
    menu.active = 1 - menu.active;
  } else if (key == "\\t" && can.switch_columns) {
    menu.two_columns = !menu.two_columns;
    menu.rebuild = true;
  } else if ((key == "+" || key == "\\D") && pager->current_page + 1 < static_cast<int>(pager->pages.size())) {
    ++pager->current_page;
  } else if ((key == "-" || key == "\\U") && pager->current_page > 0) {
    --pager->current_page;
  } else if (key == "\\Mh") {
    // RunMenuLoop reads this option anew before each drawing, so the other form of the help
    // appears at once.
    ToggleBooleanOption("Show_Pick_Help", true);
  } else if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'y' && can.selectable) {
    // Only 'a' to 'y' name entries, as 'z' leaves the menu. A letter without an entry on this page
    // does nothing.
    if (ItemSelector* selector = SelectorOfLetter(pager, key[0] - 'a')) ToggleOrAskPieces("", "", selector, true);
  } else if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Y' && can.stack_on_page) {
    if (ItemSelector* selector = SelectorOfLetter(pager, key[0] - 'A')) {
      const char* verb = menu.PickColumn() ? "pick up" : "drop";
      const std::string text = Format("How many items do you want to %s?\n(ENTER = %lld)", verb,
                                      static_cast<long long>(selector->item->pieces));
      // The capital letter asks for the number of pieces where the small one passes true and gives
      // no question text.
      ToggleOrAskPieces(menu.PickColumn() ? "Pick up some items" : "Drop some items", text.c_str(), selector, false);
    }
  } else if (key.size() == 3 && key[0] == '\\' && key[1] == 'C' && key[2] >= 'a' && key[2] <= 'y' && can.notes) {
    if (ItemSelector* selector = SelectorOfLetter(pager, key[2] - 'a')) EditNote(menu, selector);
  } else if (key == "1" && can.all != 0) {
    if (can.all == 1) {
      ForEachVisibleSelector(pager, SelectAllPieces);
    } else {
      SelectWholeList(pager);
    }
  } else if (key == "2" && can.stack_anywhere) {
    // Applies to the shown entries only, so stacks hidden by a filter keep their selection.
    ForEachVisibleSelector(pager, AskMostPieces);
  } else if (key == "3" && menu.multiple && can.none != 0) {
    if (can.none == 1) {
      ForEachVisibleSelector(pager, DeselectPieces);
    } else {
      DeselectWholeList(pager);
    }
  } else if (key == "4" && menu.multiple && !pager->pages.empty()) {
    // Inverts the whole list, including entries that the filters hide, and not just the shown
    // page.
    for (ItemSelector& selector : pager->selectors) InvertSelection(&selector);
  } else if (key == "9" && can.toggle_multiple) {
    BuildItemPages(menu.drop);
    menu.multiple = !menu.multiple;
    BuildItemPages(menu.pick);
  } else if (key == "\\n" && can.text_filter) {
    pager->text_filter = AskText(10, "Change text filter", "%s", "Enter the new text filter:\n(ENTER = none)");
    menu.rebuild = true;
  } else if (key == "5" && can.type_keys) {
    // The flag is remembered and cleared before the dialog opens. If it stayed set, the loop would
    // go on feeding "5" and never read a key.
    const bool at_start = menu.open_filter_dialog;
    menu.open_filter_dialog = false;
    const int filter = AskSpecialFilter(pager);
    if (filter != kFilterAll) {
      pager->item_filter = filter;
      // Choosing no special filter keeps the present one. It leaves the command if the dialog was
      // the starting point, and otherwise returns to the menu.
      menu.rebuild = true;
    } else if (at_start) {
      menu.leave = true;
      return false;
    }
  } else if (key == "#" && can.clear && pager->item_filter != kFilterAll) {
    pager->item_filter = kFilterAll;
    menu.rebuild = true;
  } else if (key.size() == 1 && can.type_keys && CategoryKeysOfPager(pager).find(key[0]) != std::string::npos) {
    // The comma is mapped to the bracers here and does not go through FilterOfGlyph. This branch
    // comes after the commands, so a glyph that is also an applicable command key acts as the
    // command.
    pager->item_filter = key[0] == ',' ? kCategoryBracers : FilterOfGlyph(key[0]);
    menu.rebuild = true;
  } else if (key == "\\S") {
    if (!can.something_selected) {
      DeselectWholeList(menu.drop);
      DeselectWholeList(menu.pick);
    }
    return false;
  } else if (key == "Z" || key == "z") {
    // Clearing both lists is what makes this an exit: RunPass acts on whatever is still selected
    // when the loop ends.
    DeselectWholeList(menu.drop);
    DeselectWholeList(menu.pick);
    return false;
  }
  // In single selection the first choice acts at once.
  if (!menu.multiple && (SelectedPieces(menu.drop) != 0 || SelectedPieces(menu.pick) != 0)) return false;
  return true;
}

void RunMenuLoop(Menu& menu) {
  SetCursorVisible(false);
  // The map is not to be drawn over the menu. The loop has no way out except the break, so the
  // setting is always undone; a new exit has to pass there as well.
  SetMapRedrawSuppressed(true);
  for (;;) {
    const bool full_help = ConfigIsTrue("Show_Pick_Help");
    Possible can = WhatIsPossible(menu);
    // With fewer than two item types there is nothing to filter, so the requested dialog is
    // dropped and the ordinary menu appears.
    if (menu.open_filter_dialog && !can.type_keys) menu.open_filter_dialog = false;
    DrawMenu(menu, can, full_help);
    const std::string key = menu.open_filter_dialog ? std::string("5") : ReadKeyString();
    // An empty key goes back to the top, where the state is worked out and drawn again.
    if (key.empty()) continue;
    if (!ActOnKey(menu, can, key)) break;
  }
  // Drawing has to be allowed again before the screen is restored, as RedrawGameScreen would
  // otherwise run with the map still suppressed.
  SetMapRedrawSuppressed(false);
  RedrawGameScreen();
}

// The entry of the list that holds the pieces of the copy, or null.
Item* FindIdenticalEntry(ItemListNode* list, const Item* copy) {
  if (list == nullptr) return nullptr;
  // The first node is only the head of the list, so the search starts at the next one. The
  // comparison goes by the items' properties and not by address, because the copy is a separate
  // object. The entry found still belongs to the list.
  for (ItemListNode* node = list->next; node != nullptr; node = node->next) {
    if (ItemsAreIdentical(node->item, copy)) return node->item;
  }
  return nullptr;
}

void DropOnAlignedAltar(Item* item, int x, int y) {
  // Only water that is not yet blessed reacts. Everything else passes without a message.
  if (item->id != kPotionOfWater || item->status == kBlessedStatus) return;
  item->status = kBlessedStatus;
  const int group = GetPCAlignmentGroup();
  // Lawful and neutral PCs get the glow message whether or not they see the square. A chaotic PC
  // who cannot see it hears the hissing, unless deaf.
  if (PCCanSeeSquare(x, y) || group != kChaoticGroup) {
    const std::string name = ItemName(item);
    const char* light = group == kLawfulGroup ? "silvery" : group == kNeutralGroup ? "gray" : "black";
    PrintMessage("The %s glows in a %s light.", name.c_str(), light);
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear some hissing sound.");
  }
}

// Pass of the menu: build the pagers, let the player choose, act. Returns
// whether the command goes on with another pass.
bool RunPass(Menu& menu, bool* acted) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  Game.PCActionTookTime = 0;
  // Both pagers live as long as this pass, so each pass lists the backpack and the ground as the
  // previous one left them.
  std::unique_ptr<ItemPager> drop = CreateItemPager("Items that can be dropped", "Your backpack is empty.", GetBackpack());
  std::unique_ptr<ItemPager> pick =
      CreateItemPager("Items that can be picked up", "The ground before you is empty.", GetItemListAt(x, y));
  menu.drop = drop.get();
  menu.pick = pick.get();
  menu.rebuild = true;

  // A preselected item counts for the drop column only. If it is found in the backpack, the menu
  // is not shown at all.
  const Item* preselected = menu.active == 0 ? GetPreselectedItem() : nullptr;
  bool preselection_used = false;
  if (preselected != nullptr) {
    for (ItemSelector& selector : drop->selectors) {
      if (selector.item->uid == preselected->uid) {
        // The request is limited to what is there: 5 wanted from an entry of 3 selects 3.
        selector.pieces = std::min(preselected->pieces, selector.item->pieces);
        preselection_used = true;
        break;
      }
    }
  }
  if (!preselection_used) RunMenuLoop(menu);
  // Counted before anything is carried out, because dropping and picking up set the pieces of each
  // selector back to 0.
  const int chosen = CountSelectedSelectors(drop.get()) + CountSelectedSelectors(pick.get());
  // Another pass follows only after exactly one choice made in single selection. Multiple
  // selections and preselected items are finished after one pass.
  const bool repeat = chosen == 1 && !menu.multiple && !preselection_used;

  bool stop = false;
  const bool picking = SelectedPieces(pick.get()) > 0;
  // The floor's pieces are split off before anything is dropped: dropping
  // restacks the pile, and the pager's entries may be merged away.
  if (picking) SplitOffAllSelected(pick.get());
  if (SelectedPieces(drop.get()) > 0) {
    *acted = true;
    Game.PCActionTookTime = 1;
    SplitOffAllSelected(drop.get());
    DropSelectedItems(drop.get());
    DiscardAllSelectedCopies(drop.get());
    if (picking) {
      // Dropping and picking up are separate actions, so a turn passes between them. Monsters may
      // act in it, which is why the PC can be stopped here and why PickUpSelectedItems looks at
      // the pile again.
      PerformMultiTurnAction(1, "continue to pick up the selected items");
      if (MultiTurnState().MultiTurnActionAborted != 0 ||
          MultiTurnState().MultiTurnActionStopped != 0) {
        stop = true;
      } else if (Turn.PCDisturbed != 0 && !AskDoYouWant("continue to pick up the selected items", 0)) {
        stop = true;
      }
    }
  }
  if (!stop && picking) {
    *acted = true;
    Game.PCActionTookTime = 1;
    PickUpSelectedItems(pick.get());
  }
  // Releases copies that were not taken, as when the picking was called off after the drop.
  DiscardAllSelectedCopies(pick.get());
  SetItemScreenOpen(false);
  menu.drop = nullptr;
  menu.pick = nullptr;
  if (stop || menu.leave) return false;
  // The column the player was last in decides, and not the one the command began with. Picking
  // repeats only if the command was a pick-up and something still lies here; dropping needs a
  // filled backpack and the Repetitive_Drop option.
  if (menu.active == 1) {
    if (!IsPickUpMode(menu.mode) || !HasItemsAt(x, y)) return false;
    if (!repeat) return false;
  } else {
    if (BackpackIsEmpty() || !ConfigIsTrue("Repetitive_Drop") || !repeat) return false;
    EndMessageLine();
  }
  SetItemScreenOpen(true);
  return true;
}

}  // namespace

// Returns 1 when the command is finished, with a herb collected or the forge refused, and 0 when
// the ordinary pick-up should go on.
int CollectHerbs() {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  SetDialogAnchor(x, y);
  // The question is put only if items lie here as well, because otherwise the herbs are the only
  // thing to take. Declining leads to the return of 0 below and so to the items.
  if (IsHerbAt(x, y) && (!HasItemsAt(x, y) || AskDoYouWant("pick up some herbs", 0))) {
    std::unique_ptr<Item> herb = CreateItem(HerbKindForSquare(x, y));
    // The status comes from two checks in a row: failing the first gives 0, passing only the first
    // gives 1, passing both gives 2.
    if (PCSkillCheck(kSkillHerbalism, 110) != 0) {
      herb->status = PCSkillCheck(kSkillHerbalism, 140) != 0 ? 2 : 1;
    } else {
      herb->status = 0;
    }
    if (Game.Identity.classIndex == kFarmer && Game.Vitals.level > kFarmerBlessLevel) {
      // The two lines run one after the other, so a herb of status 0 can rise to 1 and then at
      // once to 2. Swapping them would limit the gain to one step.
      if (herb->status == 0 && Random(2) == 0) herb->status = 1;
      if (herb->status == 1 && Random(2) == 0) herb->status = 2;
    }
    if (IsItemTypeKnown(herb->id) && herb->known == 0) {
      ShowInfoBox("Oops...", "%s",
                  "This herb's kind was known to you, yet the herb itself came out unknown. "
                  "Please tell the makers of the game about this \"herbal oops\".");
      // The kind and the single herb have to agree, so a herb of a known kind is marked as known
      // before it is named and stored.
      herb->known = 1;
    }
    const int bush = GetFeature(x, y);
    if (bush <= kFirstHerbBush + 2) IdentifyItem(herb.get());
    // Article and name are taken after the identification, so that they show its result, and
    // before the herb is moved into the backpack, which leaves the pointer empty.
    const std::string article = ItemArticle(herb.get());
    const std::string name = ItemName(herb.get());
    PrintYouMessage("collect %s %s.", article.c_str(), name.c_str());
    AddItemToBackpack(std::move(herb));
    // Gathering a herb is taking an item: it costs the turn, as picking up does.
    Game.PCActionTookTime = 1;
    // A failed check wears the bush down by one stage: 17 becomes 18, then 19, and then it is
    // gone; 20 passes through 21 and 22 in the same way. A passed check leaves it as it is.
    if (PCSkillCheck(kSkillHerbalism, 160) == 0) {
      if (bush == 19 || bush == 22) {
        PlaceFeature(x, y, 0);
        PrintMessage("The herb bush suddenly withers and disappears.");
      } else {
        PlaceFeature(x, y, bush + 1);
      }
    }
    return 1;
  }
  if (HasItemsAt(x, y)) return 0;
  if (GetFeature(x, y) == kFeatureForge) {
    PrintMessage("%s", PCCanSeeSquare(x, y) ? "The forge is too large to pick up." : "It is too large to pick it up.");
    // Trying to lift the forge costs no time, yet the result is 1, so that the caller does not add
    // its own message that nothing is here.
    Game.PCActionTookTime = 0;
    return 1;
  }
  return 0;
}

void DropSelectedItems(ItemPager* drop) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  RedrawGameScreen();
  for (ItemSelector& selector : drop->selectors) {
    // Selectors without a copy were not chosen. Moving the copy out makes this loop its owner, so
    // every continue below destroys it.
    if (selector.copy == nullptr) continue;
    std::unique_ptr<Item> copy = std::move(selector.copy);
    selector.pieces = 0;
    // The backpack may have changed since the choice (a multi-turn action,
    // an item that vanished): only what is still there is dropped.
    const Item* entry = FindIdenticalEntry(GetBackpack(), copy.get());
    if (entry == nullptr) {
      const std::string name = ItemName(copy.get());
      ShowInfoBox("Item gone!", "The %s is no longer in your backpack!", name.c_str());
      continue;
    }
    copy->pieces = std::min(copy->pieces, entry->pieces);
    // Goods that are still unpaid get no offer, as they are not the PC's to sell.
    if (IsShopRoomAt(x, y) && IsShopAttended() && copy->unpaid == 0) {
      const ShopAnswer answer = OfferToShopkeeper(copy.get());
      // Up to this point the backpack has not been touched, so both refusals merely give up the
      // copy and the item stays where it was.
      if (answer == ShopAnswer::kEndDropping) break;
      if (answer == ShopAnswer::kKeep) continue;
    }
    if (IsChaosOrb(copy.get()) && !IsChaosOrbLevel()) {
      const std::string name = ItemName(copy.get());
      PrintMessage("The %s returns to your backpack!", name.c_str());
      continue;
    }
    NotifyGameEvent(kDropEvent);
    const std::string name = ItemName(copy.get());
    PrintMessage("You drop %s%s.", GetItemCategory(copy.get()) == kCategoryValuables ? "" : "the ", name.c_str());
    // From here on the copy is the only thing that stands for the item. Each path below has to lay
    // it on the square or destroy it on purpose, or the item is lost.
    RemoveItemFromBackpack(copy.get());
    Game.PCActionTookTime = 1;
    PoisonItemOnTouch(copy.get());
    AbsorbItemMana(copy.get(), kBackpackSource);
    // An altar of the PC's own alignment acts on the item only if the god's favour is above 1. The
    // drop then continues as usual.
    const bool altar = GetFeature(x, y) == kFeatureAltar;
    if (altar && AltarAlignmentKind() == GetPCAlignmentGroup() && GodFavorLevel() > 1) {
      DropOnAlignedAltar(copy.get(), x, y);
    }
    if (altar && AltarAlignmentKind() != GetPCAlignmentGroup()) {
      // The other god answers the offering: it may burn it, or leave it lying.
      const int reaction = AltarJunkReaction(copy.get());
      if (reaction != 0) {
        if (reaction == 1) {
          copy.reset();
        } else {
          AddItemAt(x, y, std::move(copy));
          RestackItemsAt(x, y);
        }
        EndMessageLine();
        if (!AskDoYouWant("continue dropping stuff", 0)) break;
        continue;
      }
    }
    // The sale comes before the item joins the pile: AddItemAt takes over the copy, and restacking
    // may merge it with others.
    SellDroppedItem(copy.get());
    AddItemAt(x, y, std::move(copy));
    RestackItemsAt(x, y);
  }
  // After a break some selectors still hold copies. Their items were never removed from the
  // backpack, so discarding the copies loses nothing.
  DiscardAllSelectedCopies(drop);
  RestackItemsAt(x, y);
  RevealItemStatusOnAlignedAltar();
  SoakItemsIfWaterAt(x, y);
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
  // The backpack's weight has changed, so the status lines are marked for a full redraw before
  // they are drawn.
  StatusRedrawFlags.all = 1;
  DrawStatusLines();
}

void PickUpSelectedItems(ItemPager* pick) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  // When something was dropped first, a turn has passed since the choice, and the pile may be gone
  // altogether.
  if (!HasItemsAt(x, y)) {
    ShowInfoBox("Oops...", "%s", "There is nothing left to be picked up!");
    return;
  }
  for (ItemSelector& selector : pick->selectors) {
    if (selector.copy == nullptr) continue;
    std::unique_ptr<Item> copy = std::move(selector.copy);
    selector.pieces = 0;
    // The pile is looked at again: after the turn spent dropping, only what
    // still lies here can be taken, and never more of it than lies here.
    ItemListNode* list = GetItemListAt(x, y);
    const Item* entry = FindIdenticalEntry(list, copy.get());
    // An entry that has vanished is passed over without a message, unlike in DropSelectedItems.
    if (entry == nullptr) continue;
    copy->pieces = std::min(copy->pieces, entry->pieces);
    const int result = PickUpItemFromPCSquare(list, copy.get(), 1);
    if (result == kPickedUpAll) Game.PCActionTookTime = 1;
    // If one item would crush the PC, the remaining ones are not tried. Their copies stay with the
    // selectors until RunPass discards them.
    if (result == kPickUpWouldCrush) break;
  }
  // When the last item is taken, the head node is left behind. Deleting the list makes the square
  // count as empty again.
  if (HasItemsAt(x, y) && GetItemListAt(x, y)->next == nullptr) DeleteItemListAt(x, y);
  if (PCCanSeeSquare(x, y)) {
    MakeSquareKnown(x, y, 1);
    DrawSquare(x, y);
  }
  StatusRedrawFlags.all = 1;
  DrawStatusLines();
}

// Settles everything that needs no menu first: a forbidden action, herbs, empty lists, too great a
// burden, a single stack. Only then does it choose the starting column and run passes until
// RunPass returns false.
void PickDropCommand(int mode) {
  const int x = Game.Vitals.x;
  const int y = Game.Vitals.y;
  Game.PCActionTookTime = 0;
  // Ground and backpack are merged before any pager exists, because merging removes entries that a
  // selector could otherwise point to.
  if (HasItemsAt(x, y)) RestackItemsAt(x, y);
  MergeBackpackStacks();
  Menu menu;
  menu.mode = mode;
  menu.multiple = (mode & 1) != 0;
  menu.open_filter_dialog = (mode & 8) != 0;
  // Two columns are the default, as any value other than "false" turns them on. WhatIsPossible
  // takes this back if one list is empty.
  menu.two_columns = !ConfigValueIs("Two_Column_Pick_Drop_Menu", "false");
  if (CheckActionPossible(0, 0, 1, 1, 1, 1, 1, 0) == 0) {
    Game.PCActionTookTime = 0;
    return;
  }
  const bool picking = IsPickUpMode(mode);
  if (picking) {
    // The guardian is asked before the herbs, so a forbidden square yields neither herbs nor
    // items.
    if (GuardianForbidsAction("TAKE", "take", x, y) != 0) return;
    if (CollectHerbs() != 0) return;
  }
  if (BackpackIsEmpty() && !HasItemsAt(x, y)) {
    PrintMessage("There aren't any items around or in your backpack!");
    Game.PCActionTookTime = 0;
    return;
  }
  if (picking) {
    if (!HasItemsAt(x, y)) {
      PrintMessage("There is nothing here to pick up.");
      return;
    }
    if (GetPCBurdenLevel() > kHeaviestPickingBurden) {
      // With an empty backpack the weight is all in what the PC wears, and the drop column could
      // not help. Otherwise the menu opens on the drop column to let the player shed weight.
      if (BackpackIsEmpty()) {
        ShowInfoBox("Pick up items", "%s",
                    "You are already wearing too much. You will have to unequip and drop items before you can pick up more.");
        return;
      }
      ShowInfoBox("Pick up items", "%s",
                  "You are already carrying too much. You will have to drop stuff first before you can pick up more.");
      menu.active = 0;
    } else {
      SetItemScreenOpen(true);
      // A single stack is taken without showing the menu. If it is not taken completely and
      // something still lies here, the menu opens on the pick column.
      if (CountItemStacksAt(x, y) == 1) {
        ItemListNode* list = GetItemListAt(x, y);
        if (PickUpItemFromPCSquare(list, list->next->item, 1) == kPickedUpAll) {
          Game.PCActionTookTime = 1;
          SetItemScreenOpen(false);
          return;
        }
        if (!HasItemsAt(x, y)) {
          SetItemScreenOpen(false);
          return;
        }
      }
      menu.active = 1;
    }
  } else {
    if (BackpackIsEmpty()) {
      PrintMessage("Your backpack is already empty.");
      return;
    }
    SetItemScreenOpen(true);
    menu.active = 0;
  }
  // Each pass clears the time taken; what an earlier pass dropped or took
  // still costs the turn when a later pass is left empty-handed.
  bool acted = false;
  while (RunPass(menu, &acted)) {
  }
  SetItemScreenOpen(false);
  if (acted) Game.PCActionTookTime = 1;
}

}  // namespace varn
