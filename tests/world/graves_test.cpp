// Graves dug up and the dying sage's deathbed, now that items and monsters
// exist. (The graves that need a free square beside the PC wait for it.)
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "tests/world/level_fixture.h"
#include "world/map_queries.h"
#include "world/tiles.h"

namespace varn {
namespace {

using test::LevelTest;

// Digs two graves and places the dying sage on hand-made maps, then checks the message, the items
// or monsters left behind and any change of alignment. Items are read back through this helper:
// the pile's first node carries no item, so the walk starts at the node after it, and a square
// with no pile gives an empty list. Sorting by uid puts the items in a fixed order, which lets the
// tests compare them by index.
std::vector<const Item*> ItemsInMakingOrder(int x, int y) {
  std::vector<const Item*> items;
  ItemListNode* pile = GetItemListAt(x, y);
  for (ItemListNode* node = pile != nullptr ? pile->next : nullptr; node != nullptr; node = node->next) {
    items.push_back(node->item);
  }
  std::sort(items.begin(), items.end(), [](const Item* a, const Item* b) { return a->uid < b->uid; });
  return items;
}

TEST_F(LevelTest, AGraniteGraveYieldsTheDwarvenTreasuresAndABrokenAxe) {
  Floor(10, 10, 12, 12);
  PlaceFeature(11, 11, 40);
  DigGrave(11, 11);
  EXPECT_EQ(Messages(),
            "You discover ancient dwarven bones marked by many cut marks as if something had tried to shred them "
            "to dust! Around the bones lie ancient dwarven grave treasures!");
  EXPECT_EQ(GetFeature(11, 11), 40) << "the grave stays";
  std::vector<const Item*> items = ItemsInMakingOrder(11, 11);
  const int kinds[] = {789, 792, 798, 346, 825, 818, 383, 786};
  // The size is asserted, not just expected, because the lines below index up to items[7] and must
  // not run on a shorter list.
  ASSERT_EQ(items.size(), std::size(kinds));
  for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(items[k]->id, kinds[k]) << k;
  EXPECT_EQ(items[6]->pieces, 2) << "two bones";
  EXPECT_NE(items[7]->broken, 0) << "the axe is broken";
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(items[k]->broken, 0) << k;
}

TEST_F(LevelTest, DovadsGraveHoldsTheSwordOfZavidoAndAMapFragment) {
  SetKind(28);
  Floor(10, 10, 12, 12);
  PlaceFeature(11, 11, 15);
  // The alignment is read before digging, so the check further down measures the loss of 250 and
  // not the fixture's starting value.
  int alignment = Game.Misc.alignment;
  DigGrave(11, 11);
  EXPECT_EQ(Messages(),
            "Among the remains of Dovad Ruzavur you discover a strange broadsword wrapped in some ancient "
            "parchment.");
  std::vector<const Item*> items = ItemsInMakingOrder(11, 11);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->id, 448);
  EXPECT_EQ(items[1]->id, 823);
  EXPECT_EQ(Game.Misc.alignment, alignment - 250);
}

TEST_F(LevelTest, TheDyingSageLiesOnTheWayDownAmongHisServants) {
  // The walls take x 20 to 30 and y 5 to 11, which leaves 9 by 5 = 45 inside squares; the sage
  // takes one, and 44 remain for servants.
  CarveRoom(20, 5, 11, 7);
  PlaceFeature(25, 8, 1);
  PlaceDyingSage();
  const Monster* sage = GetMonsterAt(25, 8);
  ASSERT_NE(sage, nullptr);
  EXPECT_EQ(sage->type, 175);
  EXPECT_EQ(sage->attitude, kAttitudePeaceful);
  int servants = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      const Monster* monster = GetMonsterAt(x, y);
      if (monster == nullptr || monster == sage) continue;
      EXPECT_EQ(monster->type, 157);
      EXPECT_EQ(monster->attitude, kAttitudeAmbushing);
      EXPECT_TRUE(x > 20 && x < 30 && y > 5 && y < 11) << "strictly inside the room: " << x << "," << y;
      ++servants;
    }
  }
  // Each of the 44 other inside squares gets one with a chance of 1 in 2.
  EXPECT_GT(servants, 10);
  // With 44 squares at 1 in 2 the mean is 22 and the standard deviation about 3.3, so the accepted
  // 11 to 33 reaches a little over three deviations either way.
  EXPECT_LT(servants, 34);
}

}  // namespace
}  // namespace varn
