// Dipping: how many pieces a dip takes, the command's refusals and what it
// returns, and the potions' outcomes that change or replace the item.
#include "items/dipping.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <string>

#include "character/hit_points.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_list.h"
#include "state/ending_description.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "tests/items/headless_command_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {


// Some tests drive the whole DipCommand with typed keys or a preselected item and look at the
// turn, the slots and the backpack; others hand an item and a potion they own straight to
// DipItemIntoPotion. Its result is expected to be 1 when the dipped pieces are used up or
// replaced, and 0 when the item itself remains, changed or not. Items made by an exchange are
// looked for on the PC's square, and gremlins in the monster list.
class DippingTest : public HeadlessCommandTest {
 protected:
  static std::string Said() { return GetCapturedMessages(); }

  // Sets the turn flag to 1 first, because a free refusal shows only as the command clearing it.
  // The result is true when the flag is still set afterwards.
  static bool DipTakesTime() {
    Game.PCActionTookTime = 1;
    DipCommand();
    return Game.PCActionTookTime != 0;
  }

  // The status is set by hand because the outcome of a dip depends on it, as with uncursed water
  // or a blessed potion of exchange.
  static std::unique_ptr<Item> Potion(int kind, int status) {
    std::unique_ptr<Item> potion = Stack(kind, 1);
    potion->status = status;
    return potion;
  }

  // Only these wands are made at random, by these weights.
  static void WeighWands(std::initializer_list<std::pair<int, int>> weights) {
    // Every wand kind is zeroed before the listed weights go in, so a kind left out of the list
    // cannot come up.
    for (int kind = 0; kind < ItemDefinitionCount(); ++kind) {
      if (CategoryOfType(kind) == kCategoryWands) SetFrequencyOfType(kind, 0);
    }
    for (const auto& [kind, weight] : weights) SetFrequencyOfType(kind, weight);
    // The sums are derived from the frequencies, so they must be recomputed after the last change
    // or the random choice would still go by the old weights.
    RecomputeItemFrequencySums();
  }

  static int64_t PiecesOnPCSquare() { return CountItemsAt(Game.Vitals.x, Game.Vitals.y); }
};

// In the first two rows weight sets the limit, not the size of the stack: 40 of 50 quarrels and 4
// of 10 daggers. The swords and the potions give a single piece out of five.
TEST_F(DippingTest, OneDipTakesAsManyPiecesAsTheirWeightAllows) {
  struct Case {
    int kind;
    int64_t pieces;
    int dipped;
  };
  // Light missiles 80 stones, daggers 40, anything else 19; the attribute
  // potions one at a time.
  for (const Case& c : {Case{kQuarrel, 50, 40}, Case{kDagger, 10, 4}, Case{kLongSword, 5, 1},
                        Case{kPotionOfStrength, 5, 1}}) {
    const std::unique_ptr<Item> item = Stack(c.kind, c.pieces);
    EXPECT_EQ(PiecesToDip(item.get()), c.dipped) << ItemTypeName(c.kind);
  }
}

TEST_F(DippingTest, ARingUnderGauntletsIsRefusedAtTheCostOfTheTurn) {
  Wear(kRightRingPart, kRingOfProtection);
  Wear(kGauntletsPart, kGauntlets);
  AddItemToBackpack(Stack(kPotionOfWater, 1));
  // One key is enough, since the ring is refused before a potion is asked for; the water is still
  // there afterwards.
  Type("H");
  EXPECT_TRUE(DipTakesTime());
  EXPECT_TRUE(Contains(Said(), "Not while wearing the")) << Said();
  EXPECT_NE(GetItemAtBodyPart(kRightRingPart), nullptr);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kPotionOfWater), 1);

  // The same ring from the backpack is dipped.
  AddItemToBackpack(Stack(kRingOfProtection, 1));
  // The ring is searched for by kind, so the test does not depend on where the backpack sorts it.
  // Preselecting it skips the item question and leaves only the potion to choose.
  for (int n = 0; n < BackpackEntryCount(); ++n) {
    if (GetBackpackItem(n)->id == kRingOfProtection) SetPreselectedItem(GetBackpackItem(n), kBackpackSource);
  }
  Type("a");
  EXPECT_TRUE(DipTakesTime());
  EXPECT_TRUE(Contains(Said(), "You dip the")) << Said();
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kPotionOfWater), 0);
}

TEST_F(DippingTest, ACancelledPotionChoiceReturnsThePiecesForFree) {
  Wear(kMissilesPart, kQuarrel)->pieces = 50;
  AddItemToBackpack(Stack(kPotionOfWater, 1));
  Type("N");
  // No potion answers to this letter, so the choice ends without one after the quarrels have
  // already been picked.
  Type("z");
  EXPECT_FALSE(DipTakesTime());
  ASSERT_NE(GetItemAtBodyPart(kMissilesPart), nullptr);
  // All 50 must be back in the slot, though a dip would take only 40 of them, and none may stray
  // into the backpack.
  EXPECT_EQ(GetItemAtBodyPart(kMissilesPart)->pieces, 50);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kQuarrel), 0);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kPotionOfWater), 1);
}

TEST_F(DippingTest, WithoutAPotionTheCommandIsFree) {
  AddItemToBackpack(Stack(kDagger, 1));
  EXPECT_FALSE(CanDip());
  EXPECT_FALSE(DipTakesTime());
  EXPECT_TRUE(Contains(Said(), "You need something suitable to be able to dip items into it.")) << Said();
}

TEST_F(DippingTest, UncursedWaterErasesScrollsButNotArtifactsOrBlankOnes) {
  struct Case {
    int kind;
    int becomes;
    const char* said;
  };
  for (const Case& c : {Case{kScrollOfBalance, kBlankScroll, "You erase the"},
                        Case{kScrollOfTheFinder, kScrollOfTheFinder, "The water is repelled by the"},
                        Case{kBlankScroll, kBlankScroll, ""}}) {
    // The first row's "You erase the" would otherwise still be in the log and fail the blank
    // scroll's check.
    ClearCapturedMessages();
    const std::unique_ptr<Item> scroll = Stack(c.kind, 1);
    const std::unique_ptr<Item> water = Potion(kPotionOfWater, kUncursedStatus);
    // The scroll is changed in place: even an erased one keeps its object and only its kind
    // becomes blank, so the result is 0.
    EXPECT_EQ(DipItemIntoPotion(scroll.get(), water.get()), 0);
    EXPECT_EQ(scroll->id, c.becomes) << c.kind;
    EXPECT_TRUE(Contains(Said(), c.said)) << Said();
    if (c.kind == kBlankScroll) {
      EXPECT_FALSE(Contains(Said(), "erase")) << Said();
    }
  }
}

TEST_F(DippingTest, ACorruptingItemTurnsThePotionIntoRawChaos) {
  AddItemToBackpack(Stack(kScytheOfCorruption, 1));
  AddItemToBackpack(Stack(kPotionOfWater, 1));
  for (int n = 0; n < BackpackEntryCount(); ++n) {
    if (GetBackpackItem(n)->id == kScytheOfCorruption) SetPreselectedItem(GetBackpackItem(n), kBackpackSource);
  }
  Type("a");
  EXPECT_TRUE(DipTakesTime());
  EXPECT_TRUE(Contains(Said(), "suddenly looks very different!")) << Said();
  // The potion is swapped one for one, water for raw chaos, and the scythe comes back unchanged.
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kPotionOfWater), 0);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kPotionOfRawChaos), 1);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kScytheOfCorruption), 1);
}

// Three wands become three single items of other kinds on the PC's square;
// a wand of wishing comes from an exchange once a game at most.
TEST_F(DippingTest, BlessedExchangeMakesOtherKindsAndOneWandOfWishingAGame) {
  // Wishing outweighs light ten to one, so without the limit six exchanged pieces would almost
  // surely hold several wands of wishing. Light is the only other kind left to draw once the limit
  // is reached.
  WeighWands({{kWandOfWishing, 1000}, {kWandOfLight, 100}});
  const std::unique_ptr<Item> potion = Potion(kPotionOfExchange, kBlessedStatus);
  for (int round = 0; round < 2; ++round) {
    const std::unique_ptr<Item> wands = Stack(kWandOfMagicMissiles, 3);
    EXPECT_EQ(DipItemIntoPotion(wands.get(), potion.get()), 1);
  }
  ItemListNode* pile = GetItemListAt(Game.Vitals.x, Game.Vitals.y);
  // Two rounds of three wands make six single pieces; the same potion serves both rounds, as this
  // call leaves it to the test.
  EXPECT_EQ(PiecesOnPCSquare(), 6);
  EXPECT_EQ(PiecesOfKind(pile, kWandOfMagicMissiles), 0);
  EXPECT_EQ(PiecesOfKind(pile, kWandOfWishing), 1);
  EXPECT_EQ(Game.ExchangeWishingWandMade, 1);
}

// When no other kind can come of a piece, the piece stays as it was.
TEST_F(DippingTest, AnExchangeWithNothingToBecomeKeepsThePieces) {
  // The only kind that can be drawn is the one being dipped, so the exchange finds nothing
  // different to offer.
  WeighWands({{kWandOfMagicMissiles, 100}});
  const std::unique_ptr<Item> potion = Potion(kPotionOfExchange, kBlessedStatus);
  const std::unique_ptr<Item> wands = Stack(kWandOfMagicMissiles, 2);
  EXPECT_EQ(DipItemIntoPotion(wands.get(), potion.get()), 0);
  EXPECT_EQ(wands->id, kWandOfMagicMissiles);
  EXPECT_EQ(wands->pieces, 2);
  EXPECT_EQ(PiecesOnPCSquare(), 0);
}

TEST_F(DippingTest, GremlinsNeverSpringIntoThePCsRowOrColumn) {
  for (int round = 0; round < 2; ++round) {
    const std::unique_ptr<Item> ball = Stack(kFluffBall, 2);
    const std::unique_ptr<Item> water = Potion(kPotionOfWater, kUncursedStatus);
    EXPECT_EQ(DipItemIntoPotion(ball.get(), water.get()), 1);
  }
  EXPECT_TRUE(Contains(Said(), "has transformed into slime.")) << Said();
  int gremlins = 0;
  // Starts behind the head node, which is the list's anchor and holds no monster to check.
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    const Monster* monster = node->monster;
    if (monster->type != kGremlin) continue;
    ++gremlins;
    EXPECT_NE(monster->x, Game.Vitals.x);
    EXPECT_NE(monster->y, Game.Vitals.y);
  }
  // Without this, the loop above would also pass if no gremlin had appeared at all.
  EXPECT_GT(gremlins, 0);
}

TEST_F(DippingTest, AWalledInFluffBallBurstsInAcid) {
  // Walls fill the 7 by 7 block around (20, 5) except for the PC's own square, so no gremlin finds
  // room and the ball bursts instead.
  for (int x = 17; x <= 23; ++x) {
    for (int y = 2; y <= 8; ++y) {
      if (x != Game.Vitals.x || y != Game.Vitals.y) PlaceTile(x, y, kTileWall);
    }
  }
  // The bonus is raised before the hit points are filled to the new maximum, giving the PC a large
  // reserve against the acid.
  Game.Vitals.hitPointBonus += 1000;
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  const int before = Game.Vitals.hitPoints;
  const std::unique_ptr<Item> ball = Stack(kFluffBall, 1);
  const std::unique_ptr<Item> water = Potion(kPotionOfWater, kUncursedStatus);
  EXPECT_EQ(DipItemIntoPotion(ball.get(), water.get()), 1);
  EXPECT_TRUE(Contains(Said(), "explodes and spreads lots of acidic fluids!")) << Said();
  EXPECT_LT(Game.Vitals.hitPoints, before);
  EXPECT_EQ(GetEndingDescription(), "was extinguished by an exploding fluff ball");
}

}  // namespace
}  // namespace varn::test
