// Item records, lists and the item map: copies and serials, stacking and
// sorted insertion, removing pieces, the piles of the map with their
// bounds, weights and values, and the misuse that stops the game.
#include "items/item_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_naming.h"
#include "tests/items/item_fixture.h"
#include "tests/support/death_test.h"
#include "world/level_map.h"

namespace varn {
namespace {

using test::ItemTest;
using test::LiteralPattern;
using test::QuietFailure;

// The kinds of a list, in order.
std::vector<int> KindsOf(ItemListNode* head) {
  // The head node carries no item, so the walk starts behind it; an empty list gives an empty
  // vector.
  std::vector<int> kinds;
  for (ItemListNode* node = head->next; node != nullptr; node = node->next) kinds.push_back(node->item->id);
  return kinds;
}

// Gives each test an empty list of its own. An item moved into the list belongs to it and is freed
// with it, while items used only as patterns stay with the test.
class ItemListTest : public ItemTest {
 protected:
  void TearDown() override {
    if (head_ != nullptr) {
      // Deleting the entries leaves the head node, which needs its own delete. Both come before
      // the base class shuts down the item map and equipment.
      DeleteItemListEntries(head_);
      delete head_;
    }
    ItemTest::TearDown();
  }
  // Made together with the test object and therefore before SetUp has started the item module.
  ItemListNode* head_ = NewItemListNode();
};

TEST_F(ItemListTest, ItemsDifferingOnlyInTheirNoteMergeAndKeepTheFirstNote) {
  std::unique_ptr<Item> first = Known(kDagger);
  SetNote(first.get(), "mine");
  std::unique_ptr<Item> second = Known(kDagger, 2);
  SetNote(second.get(), "yours");
  // Time stamp and these flags differ as well, so the merge below shows that they do not count
  // when stacks are compared.
  second->time_stamp = 99;
  second->flags |= kItemReward | kItemFiredFrom;
  // The insertion returns 1 for a new entry and 0 when the item was merged into an existing one.
  // In both cases the item no longer belongs to the caller.
  EXPECT_EQ(InsertItemIntoList(head_, std::move(first)), 1);
  EXPECT_EQ(InsertItemIntoList(head_, std::move(second)), 0);
  ASSERT_EQ(CountListEntries(head_), 1);
  EXPECT_EQ(GetListItem(head_, 0)->pieces, 3);
  EXPECT_STREQ(GetListItem(head_, 0)->note, "mine");
  // Any kept difference keeps stacks apart; gold always merges.
  std::unique_ptr<Item> rusty = Known(kDagger);
  rusty->rusty = 1;
  EXPECT_EQ(InsertItemIntoList(head_, std::move(rusty)), 1);
  std::unique_ptr<Item> paid = Known(kGoldPiece, 10);
  // Differs from the first gold in status and in being unpaid, either of which could be expected
  // to keep two stacks apart.
  std::unique_ptr<Item> unpaid = Known(kGoldPiece, 5, 0);
  unpaid->unpaid = 1;
  InsertItemIntoList(head_, std::move(paid));
  EXPECT_EQ(InsertItemIntoList(head_, std::move(unpaid)), 0);
  // The three daggers, the rusty one and the gold.
  EXPECT_EQ(CountListEntries(head_), 3);
}

TEST_F(ItemListTest, AWandsCopyKeepsItsSerialAndRemovesTheSourcesEntry) {
  std::unique_ptr<Item> wand = Known(kWandOfFire);
  const int32_t uid = wand->uid;
  std::unique_ptr<Item> copy = CopyItem(wand.get());
  EXPECT_EQ(copy->uid, uid);
  // The counter holds the next serial to be given out. It stands just one past the wand's, so the
  // copy did not use up a number.
  EXPECT_EQ(GetItemUidCounter(), uid + 1);
  // Compares the raw bytes, so a field added to Item but forgotten in the copy would show up here.
  EXPECT_EQ(std::memcmp(copy.get(), wand.get(), sizeof(Item)), 0);
  // Wands never stack, even with their own copy.
  std::unique_ptr<Item> other = CopyItem(wand.get());
  InsertItemIntoList(head_, std::move(wand));
  EXPECT_EQ(InsertItemIntoList(head_, std::move(other)), 1);
  // The copy serves as a pattern only: it was not inserted itself and still belongs to the test.
  // One of the two matching wands goes and the other stays.
  RemoveItemsFromList(head_, copy.get());
  EXPECT_EQ(CountListEntries(head_), 1);
  // Removing pieces leaves the rest of a stack.
  std::unique_ptr<Item> daggers = Known(kDagger, 5);
  std::unique_ptr<Item> three = CopyItem(daggers.get());
  three->pieces = 3;
  InsertItemIntoList(head_, std::move(daggers));
  // 5 - 3 leaves 2 daggers. The same pattern is used again below, where it asks for more than the
  // stack holds, and then the whole entry goes.
  RemoveItemsFromList(head_, three.get());
  EXPECT_EQ(GetListItem(head_, 0)->pieces, 2);
  RemoveItemsFromList(head_, three.get());
  EXPECT_EQ(KindsOf(head_), std::vector<int>{kWandOfFire});
}

TEST_F(ItemListTest, ListsStandInCategoryOrderThenOldestFirst) {
  std::unique_ptr<Item> older_dagger = Known(kDagger);
  std::unique_ptr<Item> helmet = Known(kHornedHelmet);
  std::unique_ptr<Item> newer_dagger = Known(kDagger);
  newer_dagger->pv_mod = 1;  // another stack of the same kind
  std::unique_ptr<Item> armor = Known(kLeatherArmor);
  // Inserted out of order on purpose, with the newer dagger before the older one, so that the
  // final order can only come from the sorting.
  InsertItemIntoList(head_, std::move(newer_dagger));
  InsertItemIntoList(head_, std::move(armor));
  InsertItemIntoList(head_, std::move(older_dagger));
  InsertItemIntoList(head_, std::move(helmet));
  EXPECT_EQ(KindsOf(head_), (std::vector<int>{kHornedHelmet, kLeatherArmor, kDagger, kDagger}));
  // The bonus marks the newer dagger, which has to stand behind the older one although it went in
  // first.
  EXPECT_EQ(GetListItem(head_, 3)->pv_mod, 1);
  EXPECT_TRUE(ListHasItemOfCategory(head_, kCategoryArmor));
  EXPECT_EQ(ListQuantity(head_), 4);
  // A new spellbook never goes before a book of the category that is no
  // spellbook.
  std::unique_ptr<Item> book = Known(kManualOfBridgeBuilding);  // a manual of bridge building
  std::unique_ptr<Item> spellbook = Known(kSpellbook);
  InsertItemIntoList(head_, std::move(book));
  InsertItemIntoList(head_, std::move(spellbook));
  // Books follow the four earlier entries: the manual is at index 4 and the spellbook behind it at
  // 5.
  EXPECT_EQ(GetListItem(head_, 5)->id, kSpellbook);
  // The entry leaves the list and the caller becomes the owner of its item, so 5 of the 6 entries
  // remain.
  std::unique_ptr<Item> taken = RemoveListEntry(head_, 0);
  EXPECT_EQ(taken->id, kHornedHelmet);
  EXPECT_EQ(CountListEntries(head_), 5);
}

TEST_F(ItemListTest, VisibleIndexCountsTheEntriesOnTheEntrysPage) {
  for (int kind : {kHornedHelmet, kLeatherArmor, kLeatherArmor, kDagger, kDagger}) {
    std::unique_ptr<Item> item = Known(kind);
    // The current length, 0 to 4, serves as a bonus that no other entry has, so the equal kinds do
    // not merge.
    item->pv_mod = CountListEntries(head_);  // keep the stacks apart
    InsertItemIntoList(head_, std::move(item));
  }
  ItemListNode* last = GetListNode(head_, 4);
  // Above the last entry: 4 entries and 3 headings.
  EXPECT_EQ(VisibleIndexOfEntry(head_, last, 7), 4);
  // With only 4 lines above it, the page holds a heading, one armor, the next heading and one
  // dagger before the last entry, which makes its index 2.
  EXPECT_EQ(VisibleIndexOfEntry(head_, last, 4), 2);
  EXPECT_EQ(VisibleIndexOfEntry(head_, head_->next, 1), 0);
  // Null stands for the place behind the last entry: 3 lines above it are one heading and the two
  // daggers.
  EXPECT_EQ(VisibleIndexOfEntry(head_, nullptr, 3), 2);
}

TEST_F(ItemTest, TheLastItemLeavingASquareFreesItsList) {
  Floor(1, 1, 20, 10);
  std::unique_ptr<Item> dagger = Known(kDagger);
  // Keeps the address before ownership moves to the map; later it shows that a merge retains the
  // record that was there first.
  Item* placed = dagger.get();
  EXPECT_EQ(AddItemAt(5, 5, std::move(dagger)), 1);
  EXPECT_TRUE(HasItemsAt(5, 5));
  EXPECT_TRUE(HasMapFlag(5, 5, kMapFlagUnvisitedItems));
  // Merged into the pile, so no new entry is reported and the 1 and 2 pieces make 3.
  EXPECT_EQ(AddItemAt(5, 5, Known(kDagger, 2)), 0);
  EXPECT_EQ(CountItemsAt(5, 5), 3);
  EXPECT_EQ(FindItemOfTypeAt(kDagger, 5, 5), placed);
  // Removes the whole stack of 3, not a single piece. The list goes with its last entry, and
  // placed must not be used any more.
  DeleteItemAt(5, 5, placed);
  EXPECT_FALSE(HasItemsAt(5, 5));
  EXPECT_EQ(GetItemListAt(5, 5), nullptr);
  // The PC's own square is not marked as holding unvisited items.
  AddItemAt(40, 10, Known(kGoldPiece, 3));
  EXPECT_FALSE(HasMapFlag(40, 10, kMapFlagUnvisitedItems));
  EXPECT_TRUE(HasGoldAt(40, 10));
  EXPECT_TRUE(HasNoFoodAt(40, 10));
  std::unique_ptr<Item> three = Known(kGoldPiece, 3);
  RemoveItemsAt(40, 10, three.get());
  EXPECT_FALSE(HasItemsAt(40, 10));
  // Asking about squares outside the map is allowed and gives false; x = 80 is the first column
  // past the edge. GetItemListAt is stricter and stops the game for such a square.
  EXPECT_FALSE(HasItemsAt(-1, 0));
  EXPECT_FALSE(HasItemsAt(80, 0));
  EXPECT_EQ(AddItemAt(5, 5, nullptr), 0);
}

TEST_F(ItemTest, ShiftingMovesThePilesWithTheirSquares) {
  AddItemAt(0, 3, Known(kDagger));
  AddItemAt(2, 3, Known(kHornedHelmet));
  // The row shifts one square to the left; the first pile comes round.
  SaveItemLineForShift(1, 0, 3, 0, 3, 1, 0);
  // Goes from left to right so that each target has already been emptied. In the other direction
  // piles would be moved onto squares still in use.
  for (int x = 1; x < 80; ++x) MoveItemPileForShift(x, 3, x - 1, 3);
  // The saved pile comes back at column 79, the square that the shift left free at the other end.
  RestoreItemLineForShift(1, 79, 3, 79, 3, 1, 0);
  EXPECT_EQ(GetListItem(GetItemListAt(79, 3), 0)->id, kDagger);
  EXPECT_EQ(GetListItem(GetItemListAt(1, 3), 0)->id, kHornedHelmet);
  EXPECT_FALSE(HasItemsAt(2, 3));
  EXPECT_FALSE(HasItemsAt(0, 3));
}

TEST_F(ItemTest, WeightsFollowQuantityCookingAndPrefixes) {
  std::unique_ptr<Item> daggers = Known(kDagger, 3);
  // A dagger weighs 10, so three make 30. The heavy prefix doubles that to 60 and the hefty one
  // adds a fifth, giving 36.
  EXPECT_EQ(ItemWeight(daggers.get()), 30);
  daggers->prefix = kPrefixHeavy;
  EXPECT_EQ(ItemWeight(daggers.get()), 60);
  daggers->prefix = kPrefixHefty;
  EXPECT_EQ(ItemWeight(daggers.get()), 36);
  // The weight is a whole number: 250 coins weigh 2 and the fraction is dropped.
  EXPECT_EQ(ItemWeight(Known(kGoldPiece, 250).get()), 2);
  EXPECT_EQ(ItemWeight(nullptr), 0);
  std::unique_ptr<Item> statue = Known(kStatue);
  statue->special = kEmperorMoloch;  // the one statue whose weight is fixed
  EXPECT_EQ(ItemWeight(statue.get()), 5000);
}

TEST_F(ItemTest, ValuesFollowTheRulesAndAnArtifactIsWorthFourTimesAsMuch) {
  std::unique_ptr<Item> dagger = Known(kDagger);
  EXPECT_EQ(ItemValue(dagger.get()), 36);  // a fifth more than its price
  dagger->status = 0;
  // The price is 30: an uncursed dagger is worth a fifth more, 36, and a cursed one a fifth less,
  // 24.
  EXPECT_EQ(ItemValue(dagger.get()), 24);
  dagger->status = 2;
  dagger->rusty = 1;
  // Rust outweighs the blessing here, as 27 is below the plain price of 30.
  EXPECT_EQ(ItemValue(dagger.get()), 27);
  EXPECT_EQ(ItemValue(Known(kGoldPiece, 250).get()), 250);
  // The cheapest thing, cursed and broken, is still worth 1.
  std::unique_ptr<Item> rock = Known(kRock, 1, 0);
  rock->broken = 1;
  EXPECT_EQ(ItemValue(rock.get()), 1);
  std::unique_ptr<Item> artifact = Known(kEmeraldDagger);
  // A copy of the definition, so that clearing the artifact bit does not touch the shared table.
  // Both values then differ in nothing but that bit.
  ItemDefinition plain = GetItemDefinition(kEmeraldDagger);
  plain.category &= ~kArtifactBit;
  EXPECT_EQ(ItemValue(artifact.get()), 4 * ItemValueWithDefinition(artifact.get(), plain));
}

// A suite of its own because googletest runs suites whose names end in DeathTest before the
// others.
class ItemListDeathTest : public ItemTest {};

TEST_F(ItemListDeathTest, MisuseOfListsAndTheMapStopsTheGame) {
  ItemListNode* head = NewItemListNode();
  InsertItemIntoList(head, Known(kDagger));
  InsertItemIntoList(head, Known(kHornedHelmet));
  // Each of these statements runs in a child process that exits with code 1, so the list here
  // stays intact for the next check. With two entries the legal indexes are 0 and 1, which makes 2
  // the first bad one.
  EXPECT_EXIT((QuietFailure(), GetListNode(head, 2)), testing::ExitedWithCode(1),
              LiteralPattern("Trying to retrieve an illegal item list entry (#2/2)"));
  EXPECT_EXIT((QuietFailure(), GetItemListAt(-1, 0)), testing::ExitedWithCode(1),
              LiteralPattern("Coordinates for item list out of range (-1, 0)."));
  EXPECT_EXIT((QuietFailure(), DeleteItem(nullptr)), testing::ExitedWithCode(1),
              LiteralPattern("Trying to delete a NULL item in 'DeleteItem'."));
  // The coordinates are valid this time; what is missing is a list on the square.
  EXPECT_EXIT((QuietFailure(), DeleteItemListAt(3, 3)), testing::ExitedWithCode(1),
              LiteralPattern("No deletable item list at (3, 3)."));
  // Player text reaches the messages as it is, never as a format.
  std::unique_ptr<Item> noted = Known(kDagger, 1, 2);
  SetNote(noted.get(), "%s%n");
  // The blessed dagger matches no entry, since the one in the list is uncursed. The message quotes
  // the full name with its note, and the percent signs must come out unchanged.
  EXPECT_EXIT((QuietFailure(), RemoveItemsFromList(head, noted.get())), testing::ExitedWithCode(1),
              LiteralPattern("Trying to remove a non-existent item ('blessed dagger (+0, 1d4) {%s%n}')."));
  // The message gives the map's size as 80 by 20, fewer rows than the 25 of the screen, and then
  // the level's row, column and kind as the fixture set them. The pattern ends inside the item's
  // name because the rest does not matter here.
  EXPECT_EXIT((QuietFailure(), AddItemAt(80, 3, Known(kDagger))), testing::ExitedWithCode(1),
              LiteralPattern("Trying to add an item at (80, 3 <-> 80, 20) [1, 0: -1]: 'uncursed dagger"));
  // This list is local to the test and the base fixture does not know it, so it is freed by hand.
  DeleteItemListEntries(head);
  delete head;
}

}  // namespace
}  // namespace varn
