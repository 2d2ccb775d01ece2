// The item list menu's parts and the "Identified Items" page: filters by
// key, the empty view, choices mapped back to the whole list, paging with
// repeated category headers, and the dotted lines of identified kinds.
#include "items/item_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "records/game_log.h"
#include "tests/items/item_fixture.h"

namespace varn {
namespace {

using test::ItemTest;

constexpr int kPotionKinds[] = {49, 61, 63, 64, 96, 98, 102, 104};

class ItemMenus : public ItemTest {
 protected:
  // A fresh filtered view of the backpack; freed with the test.
  ItemListNode* View(int filter, const std::string& text = "") {
    ItemListNode* view = FilterItemList(GetBackpack()->next, filter, text);
    if (view != nullptr) views_.push_back(view);
    return view;
  }

  void TearDown() override {
    for (ItemListNode* view : views_) FreeItemListKeepItems(view);
    ItemTest::TearDown();
  }

 private:
  std::vector<ItemListNode*> views_;
};

TEST_F(ItemMenus, ATextFilterMatchingNothingShowsNothing) {
  AddItemToBackpack(Known(kLongSword));
  const ItemMenuPage page = LayOutItemMenuPage(View(kFilterAll, "no such thing"), 0, 16, 80, false);
  EXPECT_EQ(page.lines, std::vector<std::string>{"(nothing)"});
  EXPECT_TRUE(page.choice_letters.empty());
}

TEST_F(ItemMenus, CommaShowsOnlyBracersAndHashShowsAll) {
  AddItemToBackpack(Known(kLongSword));
  AddItemToBackpack(Known(kBracersOfDefense));
  AddItemToBackpack(Known(kPotionOfWater));
  EXPECT_NE(ItemMenuGlyphKeys().find(','), std::string::npos);
  EXPECT_EQ(ItemMenuGlyphKeys().find('~'), std::string::npos);

  const ItemMenuPage bracers = LayOutItemMenuPage(View(ItemMenuFilterForKey(',')), 0, 16, 80, false);
  ASSERT_EQ(bracers.entries.size(), 1u);
  EXPECT_EQ(bracers.entries[0]->item->id, kBracersOfDefense);

  EXPECT_EQ(ItemMenuFilterForKey('#'), kFilterAll);
  const ItemMenuPage all = LayOutItemMenuPage(View(ItemMenuFilterForKey('#')), 0, 16, 80, false);
  EXPECT_EQ(all.entries.size(), 3u);
  EXPECT_EQ(all.choice_letters, "abc");
  EXPECT_EQ(all.note_letters, "ABC");
}

TEST_F(ItemMenus, AFilteredChoiceIsTheItemOfTheWholeList) {
  AddItemToBackpack(Known(kLongSword));
  AddItemToBackpack(Known(kBracersOfDefense));
  AddItemToBackpack(Known(kPotionOfWater));
  const ItemMenuPage potions = LayOutItemMenuPage(View(kCategoryPotions), 0, 16, 80, false);
  ASSERT_EQ(potions.entries.size(), 1u);
  // The view holds the backpack's own records, so the index found is the
  // potion's place among all three entries.
  const Item* chosen = potions.entries[0]->item;
  EXPECT_EQ(IndexOfItemInList(GetBackpack()->next, chosen), 2);
  EXPECT_EQ(GetBackpackItem(2), chosen);
}

TEST_F(ItemMenus, ANewPageRepeatsTheHeaderAndRestartsTheLetters) {
  for (int kind : kPotionKinds) AddItemToBackpack(Known(kind));
  ItemListNode* view = View(kFilterAll);
  const ItemMenuPage first = LayOutItemMenuPage(view, 0, 5, 80, false);
  EXPECT_EQ(first.lines.front(), "Potions ('!')");
  EXPECT_EQ(first.entries.size(), 4u);
  EXPECT_EQ(first.next_first, 4);

  const ItemMenuPage second = LayOutItemMenuPage(view, first.next_first, 5, 80, false);
  EXPECT_EQ(second.lines.front(), "Potions ('!')");
  EXPECT_EQ(second.choice_letters, "abcd");
  EXPECT_EQ(second.lines[1].substr(0, 7), "   a - ");
  EXPECT_EQ(PreviousItemMenuPageStart(view, first.next_first, 5, 80), 0);
}

TEST_F(ItemMenus, ALongNameTakesASecondLine) {
  std::unique_ptr<Item> sword = Known(kLongSword);
  SetNote(sword.get(), "a note of some size");
  AddItemToBackpack(std::move(sword));
  const ItemMenuPage wide = LayOutItemMenuPage(View(kFilterAll), 0, 16, 80, false);
  const ItemMenuPage narrow = LayOutItemMenuPage(View(kFilterAll), 0, 16, 24, false);
  EXPECT_EQ(wide.lines.size(), 2u);
  EXPECT_EQ(narrow.lines.size(), 3u);
  EXPECT_EQ(narrow.lines[2].substr(0, 7), std::string(7, ' '));
}

TEST_F(ItemMenus, IdentifiedItemsDotAPotionToItsAppearance) {
  EXPECT_TRUE(IdentifiedItemsLines(80).empty());
  SetItemTypeIdentified(kPotionOfWater, true);
  const std::vector<std::string> lines = IdentifiedItemsLines(80);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Potions ('!')");
  const std::string appearance = " " + UnidentifiedNameOfTypeTwin(kPotionOfWater);
  EXPECT_EQ(lines[1].rfind("   potion of water ...", 0), 0u) << lines[1];
  EXPECT_EQ(lines[1].size(), 75u);
  EXPECT_EQ(lines[1].substr(lines[1].size() - appearance.size()), appearance);
}

// The count of identified kinds is what the list shows: a spellbook counts
// once for each spell whose book is known, the spellbook kind itself not at
// all.
TEST_F(ItemMenus, IdentifiedItemsCountEverySpellbookOfTheList) {
  EXPECT_EQ(CountIdentifiedItemTypes(), 0);
  SetItemTypeIdentified(kPotionOfWater, true);
  SetItemTypeIdentified(kSpellbook, true);
  IdentifySpellbook(0);
  IdentifySpellbook(kSpellCount - 1);
  const std::vector<std::string> lines = IdentifiedItemsLines(80);
  // Two category headers: potions and books.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(CountIdentifiedItemTypes(), 3);
  ForgetAllItemTypes();
  EXPECT_EQ(CountIdentifiedItemTypes(), 0);
}

// The character log's backpack section: "(nothing)" after the weight line
// for an empty backpack, else a header per category and a line per entry
// with its weight at the right.
TEST_F(ItemMenus, BackpackTextListsTheEntriesOrNothing) {
  InitGameLog();
  WriteBackpackText();
  std::vector<std::string> lines = GameLogLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "(nothing)");
  EXPECT_EQ(lines[lines.size() - 3].rfind("Total weight: 0 stones", 0), 0u);

  ClearGameLog(1);
  AddItemToBackpack(Known(kPotionOfWater, 3));
  WriteBackpackText();
  lines = GameLogLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Potions ('!')");
  EXPECT_EQ(lines.back().rfind("   ", 0), 0u) << lines.back();
  EXPECT_NE(lines.back().find("3 uncursed potions of water"), std::string::npos) << lines.back();
  EXPECT_EQ(lines.back().back(), ']');
  FreeGameLog();
}

}  // namespace
}  // namespace varn
