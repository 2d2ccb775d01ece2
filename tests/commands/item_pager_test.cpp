// Item pagers: how a list is laid out in pages (headers repeated on a new
// page, letters from "a" on every page, names wrapped into a column of at
// least ten and never beyond the page), what the filters leave, the keys of
// the filters, and the split-off copies of a selection.
#include "commands/item_pager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/colors.h"
#include "data/item_kinds.h"
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "items/item_naming.h"
#include "items/item_list.h"
#include "tests/commands/command_fixture.h"

namespace varn {
namespace {

using test::CommandTest;

// The text of a line without its colour codes.
std::string Printed(const std::string& text) {
  std::string printed;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x03') {
      ++i;
      continue;
    }
    printed += text[i];
  }
  return printed;
}

class ItemPagerTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    list_ = NewItemListNode();
  }
  void TearDown() override {
    pager_.reset();
    DeleteItemListEntries(list_);
    DeleteItemListNode(list_);
    CommandTest::TearDown();
  }

  // Stacks kept apart by their `special`, so each is an entry of its own.
  void Add(int kind, int count, int64_t pieces = 1) {
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<Item> item = NewItem();
      item->id = kind;
      item->pieces = pieces;
      item->special = next_special_++;
      InsertItemIntoList(list_, std::move(item));
    }
  }

  ItemPager* Pager(int width, int height) {
    pager_ = CreateItemPager("Items", "Nothing.", list_);
    pager_->left = 0;
    pager_->top = 0;
    pager_->right = width - 1;
    pager_->width = width;
    pager_->bottom = height - 1;
    BuildItemPages(pager_.get());
    return pager_.get();
  }

  ItemListNode* list_ = nullptr;
  std::unique_ptr<ItemPager> pager_;
  int next_special_ = 0;
};

TEST_F(ItemPagerTest, ACategoryRunningOntoTheNextPageIsNamedAgainAndLettersRestart) {
  Add(kDagger, 5);
  Add(kIronRation, 1);
  // Four lines a page (below the title and a blank row): a header and three names.
  ItemPager* pager = Pager(60, 7);
  ASSERT_EQ(pager->pages.size(), 3u);  // the ration and its header need a page of their own
  const ItemPage& second = pager->pages[1];
  ASSERT_GE(second.lines.size(), 3u);
  EXPECT_EQ(second.lines[0].selector, nullptr);
  EXPECT_NE(Printed(second.lines[0].text).find(CategoryName(kCategoryOneHandedWeapons)), std::string::npos);
  EXPECT_EQ(second.lines[1].letter, 0);
  EXPECT_EQ(second.lines[2].letter, 1);
  EXPECT_EQ(pager->pages[0].lettered.size(), 3u);
  EXPECT_EQ(second.lettered.size(), 2u);
  EXPECT_EQ(pager->pages[2].lines[1].letter, 0);
}

TEST_F(ItemPagerTest, FilteringEverythingAwayLeavesNoPagesButAnEmptyListIsNotFiltered) {
  Add(kDagger, 2);
  ItemPager* pager = Pager(60, 20);
  ASSERT_FALSE(pager->pages.empty());
  pager->item_filter = kCategoryFood;
  BuildItemPages(pager);
  EXPECT_TRUE(pager->pages.empty());
  EXPECT_EQ(pager->current_page, -1);
  EXPECT_FALSE(HasSomethingToSelect(pager));
  pager->item_filter = kFilterAll;
  pager->text_filter = "ration";
  BuildItemPages(pager);
  EXPECT_TRUE(pager->pages.empty());
  pager->text_filter = "dag";
  BuildItemPages(pager);
  EXPECT_EQ(pager->pages.size(), 1u);
}

TEST_F(ItemPagerTest, NamesWrapIntoAColumnOfAtLeastTenAndNeverPastThePage) {
  Add(kDagger, 1);
  Item* dagger = GetListItem(list_, 0);
  std::snprintf(dagger->christened_name, sizeof dagger->christened_name, "%s", "Thornwhisper of the Marsh");
  std::snprintf(dagger->note, sizeof dagger->note, "%s", "kept from the fen");
  // Far too narrow a pager: the name column stays ten wide.
  ItemPager* pager = Pager(12, 40);
  ASSERT_EQ(pager->pages.size(), 1u);

  int name_lines = 0;
  for (const ItemPageLine& line : pager->pages[0].lines) {
    if (line.selector == nullptr) continue;
    ++name_lines;
    EXPECT_LE(Printed(line.text).size(), 10u) << Printed(line.text);
  }
  EXPECT_GT(name_lines, 2);
  EXPECT_LE(name_lines, 10);
  // A page of three lines holds the header and two lines of the name.
  pager = Pager(12, 6);
  ASSERT_EQ(pager->pages.size(), 1u);
  EXPECT_EQ(pager->pages[0].lines.size(), 3u);
}

TEST_F(ItemPagerTest, TheFilterKeysGiveCategoriesThenSpecialFilters) {
  struct Case {
    char key;
    int filter;
  };
  for (const Case& c : {Case{'a', kCategoryHelmets}, Case{',', kCategoryBracers}, Case{'%', kCategoryFood},
                        Case{'*', kCategoryGems}, Case{'(', kFilterMeleeWeapons}, Case{'j', kFilterArrows},
                        Case{'u', kFilterUsable}, Case{'x', kFilterUnpaid}}) {
    EXPECT_EQ(FilterOfKey(c.key), c.filter) << c.key;
  }
}

TEST_F(ItemPagerTest, CategoryKeysAndTheUseOfATypeFilterFollowTheList) {
  Add(kDagger, 2);
  ItemPager* pager = Pager(60, 20);
  EXPECT_EQ(CategoryKeysOfPager(pager), "(");
  EXPECT_FALSE(TypeFilterUseful(pager));
  Add(kIronRation, 1);
  pager = Pager(60, 20);
  EXPECT_EQ(CategoryKeysOfPager(pager), "(%");
  EXPECT_TRUE(TypeFilterUseful(pager));
}

TEST_F(ItemPagerTest, SplittingOffCopiesTheSelectedPiecesAndLeavesTheStacks) {
  Add(kIronRation, 1, 7);
  Add(kDagger, 1);
  ItemPager* pager = Pager(60, 20);
  ItemSelector& rations = pager->selectors[1];  // the list keeps category order
  ASSERT_EQ(rations.item->id, kIronRation);
  rations.pieces = 3;
  EXPECT_EQ(SelectedWeight(pager), ItemWeight(rations.item) / 7 * 3);
  SplitOffAllSelected(pager);
  ASSERT_NE(rations.copy, nullptr);
  EXPECT_EQ(rations.copy->pieces, 3);
  EXPECT_EQ(pager->selectors[0].copy, nullptr);
  EXPECT_EQ(GetListItem(list_, 1)->pieces, 7);
  DiscardAllSelectedCopies(pager);
  EXPECT_EQ(rations.copy, nullptr);
  EXPECT_EQ(rations.pieces, 0);
}

}  // namespace
}  // namespace varn
