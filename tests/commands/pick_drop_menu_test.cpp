// The pick-up and drop menu with scripted keys: repeated drops and the turn
// they cost, items looked up again before they are dropped or taken, herb
// bushes and the forge.
#include "commands/pick_drop_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/item_pager.h"
#include "core/configuration.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"

namespace varn {
namespace {

using test::CommandTest;
using test::InfoBoxText;
using test::PiecesOfKind;
using test::Stack;

// Drives picking up and dropping between the square (20, 5) and the backpack, then counts the
// pieces on both sides. Some tests type keys and run a whole turn, whose result tells whether it
// took time. The others build a pager by hand, mark pieces, call SplitOffAllSelected and only then
// take items out of the source list. The removal has to fall between the split and the final call,
// so that PickUpSelectedItems or DropSelectedItems works from a selection that is out of date.
constexpr int kHerbBushFeature = 17;
constexpr int kForgeFeature = 14;

class PickDrop : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // Set after the base set-up and ample for the few items here, so that weight plays no part.
    Game.Misc.capacityBase = 1000;
  }
};

TEST_F(PickDrop, RepeatedDropsKeepTheirTurnWhenTheLastMenuIsLeftEmptyHanded) {
  SetConfigValue("Repetitive_Drop", "true", true);
  AddItemToBackpack(Stack(kDagger, 1));
  AddItemToBackpack(Stack(kIronRation, 1));
  // Drop the dagger; the menu comes back for the ration and is left.
  Type("daz");
  // Leaving the second menu with z must not cancel the time that the first drop cost.
  EXPECT_TRUE(PlayTurn());

  EXPECT_NE(Messages().find("You drop the dagger."), std::string::npos);
  EXPECT_EQ(PiecesOfKind(GetItemListAt(20, 5), kDagger), 1);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kIronRation), 1);
}

TEST_F(PickDrop, WithoutRepetitiveDropOneItemIsDroppedAndTheMenuCloses) {
  SetConfigValue("Repetitive_Drop", "false", true);
  AddItemToBackpack(Stack(kDagger, 1));
  AddItemToBackpack(Stack(kIronRation, 1));
  Type("da");
  EXPECT_TRUE(PlayTurn());
  EXPECT_EQ(PiecesOfKind(GetItemListAt(20, 5), kDagger), 1);
}

TEST_F(PickDrop, AStackPartlyGoneBeforeThePickUpGivesOnlyWhatIsLeft) {
  AddItemAt(20, 5, Stack(kArrow, 10));
  std::unique_ptr<ItemPager> pick = CreateItemPager("Items that can be picked up", "", GetItemListAt(20, 5));
  pick->selectors[0].pieces = 10;
  SplitOffAllSelected(pick.get());
  // Something takes six arrows while the PC is busy dropping.
  std::unique_ptr<Item> six = Stack(kArrow, 6);
  // Ten were marked and six are gone, so only 10 - 6 = 4 can be taken, which empties the square.
  RemoveItemsAt(20, 5, six.get());
  PickUpSelectedItems(pick.get());
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kArrow), 4);
  EXPECT_FALSE(HasItemsAt(20, 5));
}

TEST_F(PickDrop, AStackWhollyGoneBeforeThePickUpGivesNothing) {
  AddItemAt(20, 5, Stack(kArrow, 10));
  AddItemAt(20, 5, Stack(kDagger, 1));
  std::unique_ptr<ItemPager> pick = CreateItemPager("Items that can be picked up", "", GetItemListAt(20, 5));
  // The arrows are found by kind, so the order of the list does not matter; the dagger stays
  // unmarked and must be left lying.
  for (ItemSelector& selector : pick->selectors) {
    if (selector.item->id == kArrow) selector.pieces = 10;
  }
  SplitOffAllSelected(pick.get());
  std::unique_ptr<Item> all = Stack(kArrow, 10);
  RemoveItemsAt(20, 5, all.get());
  PickUpSelectedItems(pick.get());
  EXPECT_TRUE(BackpackIsEmpty());
  EXPECT_EQ(PiecesOfKind(GetItemListAt(20, 5), kDagger), 1);
}

TEST_F(PickDrop, AnItemGoneFromTheBackpackIsReportedAndNotDropped) {
  AddItemToBackpack(Stack(kDagger, 1));
  std::unique_ptr<ItemPager> drop = CreateItemPager("Items that can be dropped", "", GetBackpack());
  drop->selectors[0].pieces = 1;
  SplitOffAllSelected(drop.get());
  std::unique_ptr<Item> dagger = Stack(kDagger, 1);
  RemoveItemFromBackpack(dagger.get());
  // Queued before the call, as the box that reports the missing dagger is closed with a key.
  Type("z");
  DropSelectedItems(drop.get());
  EXPECT_NE(InfoBoxText().find("The dagger is no longer in your backpack!"), std::string::npos) << InfoBoxText();
  EXPECT_FALSE(HasItemsAt(20, 5));
}

TEST_F(PickDrop, PickingUpOnAHerbBushCollectsAHerb) {
  PlaceFeature(20, 5, kHerbBushFeature);
  Type("p");
  EXPECT_TRUE(PlayTurn());
  EXPECT_NE(Messages().find("You collect"), std::string::npos);
  // An assertion, because the next line reads entry 0 and needs it to exist.
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetItemCategory(GetBackpackItem(0)), kCategoryFood);
}

TEST_F(PickDrop, AForgeIsTooLargeAndCostsNothing) {
  PlaceFeature(20, 5, kForgeFeature);
  Type("p");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Messages(), "The forge is too large to pick up.");
}

}  // namespace
}  // namespace varn
