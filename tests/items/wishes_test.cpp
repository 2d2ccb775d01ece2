// Wishes matched and granted, one attempt at a time: greed, substitutes,
// the gold rain, cursed gain attributes, approximate keywords, the book of
// the Wish spell, unique monsters and the Creator's rebuke.
#include "items/wishes.h"

#include <gtest/gtest.h>

#include <string>

#include "character/alignment.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "monsters/monster_kind_predicates.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Grants print several lines: SPACE answers each (more) they bring.
class WishTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Type(std::string(40, ' '));
  }
  void TearDown() override {
    command_keys.clear();
    CommandTest::TearDown();
  }
  static std::string Said() { return GetCapturedMessages(); }
};

// A plural asks for 2d2; the god allows two of an attribute potion, and
// rewards asking for two.
TEST_F(WishTest, SeveralAttributePotionsAreCappedAtTwo) {
  bool saw_modest = false;
  bool saw_capped = false;
  for (int seed = 1; seed <= 40 && !(saw_modest && saw_capped); ++seed) {
    ClearCapturedMessages();
    while (BackpackEntryCount() > 0) DeleteItemFromBackpack(GetBackpackItem(0));
    const int64_t favor = GetPCGodFavor();
    SeedRandom(seed);
    ASSERT_EQ(InterpretWish("potions of strength", 100, 1), 1);
    EXPECT_EQ(PiecesOfKind(GetBackpack(), kPotionOfStrength), 2) << Said();
    if (Contains(Said(), "*MODESTY BEFITS YOU!*")) {
      saw_modest = true;
      EXPECT_EQ(GetPCGodFavor(), favor + 200);
    } else {
      EXPECT_TRUE(Contains(Said(), "*TWO* SHALL BE ENOUGH!")) << Said();
      EXPECT_EQ(GetPCGodFavor(), favor);
      saw_capped = true;
    }
  }
  EXPECT_TRUE(saw_modest);
  EXPECT_TRUE(saw_capped);
}

TEST_F(WishTest, WandsOfWishingBecomeWandsOfWonder) {
  ASSERT_EQ(InterpretWish("wands of wishing", 100, 1), 1);
  EXPECT_GE(PiecesOfKind(GetBackpack(), kWandOfWonder), 1);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kWandOfWishing), 0);
}

TEST_F(WishTest, GoldRainsByTheLevel) {
  Game.Vitals.level = 3;
  ASSERT_EQ(InterpretWish("gold", 100, 1), 1);
  const int64_t gold = PiecesOfKind(GetItemListAt(20, 5), kGoldPiece);
  EXPECT_GE(gold, 10 + 7500);
  EXPECT_LE(gold, 1000 + 7500);
  EXPECT_FALSE(Contains(Said(), "strange flux"));
}

TEST_F(WishTest, GainAttributesArriveCursed) {
  ASSERT_EQ(InterpretWish("potion of gain attributes", 100, 1), 1);
  ASSERT_GT(BackpackEntryCount(), 0);
  EXPECT_EQ(GetBackpackItem(0)->id, kPotionOfGainAttributes);
  EXPECT_EQ(GetBackpackItem(0)->status, 0);
}

TEST_F(WishTest, AMisspelledKeywordIsGrantedAtALowerThreshold) {
  EXPECT_EQ(InterpretWish("godhoud", 100, 1), 0);
  ASSERT_TRUE(InterpretWish("godhoud", 75, 1) == 1 || InterpretWish("godhoud", 50, 1) == 1);
  EXPECT_TRUE(Contains(Said(), "You feel a strange flux of magic altering your needs.")) << Said();
  EXPECT_TRUE(Contains(Said(), "*Thou shalt not mock the Creator*!")) << Said();
}

TEST_F(WishTest, TheBookOfTheWishSpellTeachesCalmMonster) {
  ASSERT_EQ(InterpretWish("spellbook of wish", 100, 1), 1);
  ASSERT_GT(BackpackEntryCount(), 0);
  EXPECT_EQ(GetBackpackItem(0)->id, kSpellbook);
  EXPECT_EQ(GetBackpackItem(0)->special, 11);
}

// A wish too short for "spellbook of <spell>" reads no word it lacks.
TEST_F(WishTest, ShortSpellbookWishesReadNothingMissing) {
  for (const char* text : {"spellbook", "spellbook of", "spellbooks of ", "of"}) {
    for (int threshold : {100, 75, 50}) InterpretWish(text, threshold, 0);
  }
}

TEST_F(WishTest, AUniqueMonsterSpendsTheWish) {
  int unique = -1;
  for (int type = 0; type < kMonsterKindCount && unique < 0; ++type) {
    if (IsUniqueMonsterType(type)) unique = type;
  }
  ASSERT_GE(unique, 0);
  EXPECT_EQ(WishForMonster(unique), 0);
  EXPECT_EQ(Said(), "Nothing happens.");
  EXPECT_TRUE(IsWishSpent());
}

TEST_F(WishTest, GodhoodDrawsTheRebukeAndCountsAsGranted) {
  EXPECT_EQ(InterpretWish("godhood", 100, 0), 1);
  EXPECT_TRUE(Contains(Said(), "*Thou shalt not mock the Creator*!")) << Said();
}

}  // namespace
}  // namespace varn::test
