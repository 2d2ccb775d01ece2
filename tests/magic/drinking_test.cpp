// Drinking: the command's refusals and what one drunk piece does, and the
// potion effects whose forms differ by status and by the PC's state.
#include "magic/drinking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "character/chaos_powers.h"
#include "character/experience.h"
#include "data/item_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/consumables.h"
#include "magic/potion_effects.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/view.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// Potions reach the code under test in two ways. Drink hands one loose piece straight to the
// effect, while Pack puts a stack into the backpack for tests of the command or of DrinkPotion,
// where the number of pieces left matters. Reading Messages() also empties it, so an exact
// comparison sees only what was printed since the last read.
class DrinkingTest : public test::CommandTest {
 protected:
  static std::unique_ptr<Item> Potion(int kind, int status = kUncursedStatus) {
    std::unique_ptr<Item> item = NewItem();
    item->id = kind;
    item->status = status;
    item->pieces = 1;
    return item;
  }

  // The backpack takes ownership, so the returned pointer is borrowed and may dangle once the
  // stack is used up. It is taken from the last entry, which is the new stack because each test
  // here packs just one.
  static Item* Pack(int kind, int64_t pieces, int status = kUncursedStatus) {
    std::unique_ptr<Item> item = Potion(kind, status);
    item->pieces = pieces;
    AddItemToBackpack(std::move(item));
    return GetBackpackItem(BackpackEntryCount() - 1);
  }

  // One piece of the kind, drunk on its own; the messages it printed.
  static std::string Drink(int kind, int status) {
    // The piece belongs to this function and dies with it, so the backpack is never involved and a
    // test can repeat the drink as often as it likes.
    std::unique_ptr<Item> potion = Potion(kind, status);
    DrinkPotionEffect(potion.get());
    return Messages();
  }

  // Runs the drink command; true when it took time.
  static bool DrinkCommandTakesTime() {
    // The flag is raised first, so a refusal has to clear it actively. A command that left it
    // alone would count as having taken time.
    Game.PCActionTookTime = 1;
    DrinkCommand();
    return Game.PCActionTookTime != 0;
  }
};

TEST_F(DrinkingTest, RefusalsTakeNoTimeAndKeepThePotion) {
  EXPECT_FALSE(DrinkCommandTakesTime());
  EXPECT_EQ(Messages(), "You don't have anything to drink.");

  Pack(kPotionOfWater, 2);
  // Stun is checked before a stack is chosen: no key has been queued at this point, yet the
  // refusal comes through.
  Game.StatusCounters.stun = 5;
  EXPECT_FALSE(DrinkCommandTakesTime());
  EXPECT_EQ(Messages(), "Your hands shake too much to open a potion.");
  EXPECT_FALSE(CanDrink());

  Game.StatusCounters.stun = 0;
  EXPECT_TRUE(CanDrink());
  // With a single stack in the backpack only "a" names an entry, so "z" chooses nothing and the
  // command gives up without using the turn.
  Type("z");
  EXPECT_FALSE(DrinkCommandTakesTime());
  // Both pieces survive the stunned attempt as well as the abandoned choice.
  EXPECT_EQ(GetBackpackItem(0)->pieces, 2);
}

TEST_F(DrinkingTest, OnePieceOfTheChosenStackIsDrunk) {
  Pack(kPotionOfWater, 3);
  Type("a");
  EXPECT_TRUE(DrinkCommandTakesTime());
  EXPECT_TRUE(Contains(Messages(), "tastes like plain water."));
  // A failed count has to end the test here, because the next line reads entry 0.
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->pieces, 2);
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfWater));
}

TEST_F(DrinkingTest, ThePhialIsEmptyAndStays) {
  Item* phial = Pack(kPhialOfDuzodudav, 1);
  // The phial goes through DrinkPotion, since the rule under test is what happens to the piece.
  // Its stack holds a single piece, which any other potion would lose, leaving the backpack empty.
  DrinkPotion(phial);
  EXPECT_TRUE(Contains(Messages(), "phial of Duzodudav is empty."));
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->id, kPhialOfDuzodudav);
}

TEST_F(DrinkingTest, PoisonousHandsTurnWaterIntoPoison) {
  GiveCorruption(kPoisonousHandsCorruption);
  // Without this check a corruption that failed to take hold would show up only as a puzzling lack
  // of poison further down.
  ASSERT_TRUE(PCHasPoisonousHands());
  // Two pieces are needed: one is drunk as poison, and the other shows that the stack itself was
  // not changed.
  Item* water = Pack(kPotionOfWater, 2);
  DrinkPotion(water);
  EXPECT_TRUE(Contains(Messages(), "Urrgh! Poison!"));
  EXPECT_TRUE(IsPCPoisoned());
  // Only the drunk piece was spoiled.
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->id, kPotionOfWater);
  EXPECT_EQ(GetBackpackItem(0)->pieces, 1);
}

TEST_F(DrinkingTest, HealingAtFullHitPointsOnlyTastesGood) {
  // The comparison is exact, so a second message about healing would fail it. As no hit points
  // were gained, the kind also stays unknown.
  EXPECT_EQ(Drink(kPotionOfHealing, kUncursedStatus), "This liquid tastes very good.");
  EXPECT_EQ(Game.Vitals.hitPoints, 20);
  EXPECT_FALSE(IsItemTypeKnown(kPotionOfHealing));
}

TEST_F(DrinkingTest, HealingNeverExceedsTheMissingHitPoints) {
  for (int status : {kCursedStatus, kUncursedStatus, kBlessedStatus}) {
    // The range stops at 19 of the 20 starting hit points, so there is always at least one point
    // to gain and the strict comparison below can hold.
    for (int hit_points = 1; hit_points < 20; ++hit_points) {
      Game.Vitals.hitPoints = hit_points;
      // The maximum is read again before each drink because a potion may raise it, and nothing
      // puts it back between rounds. The new hit points are therefore held against the maximum
      // after the drink, and the old maximum serves only to show that it never falls.
      const int maximum = GetPCMaxHitPoints();
      Drink(kPotionOfHealing, status);
      EXPECT_GT(Game.Vitals.hitPoints, hit_points) << status;
      EXPECT_LE(Game.Vitals.hitPoints, GetPCMaxHitPoints()) << status;
      EXPECT_GE(GetPCMaxHitPoints(), maximum);
    }
  }
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfHealing));
}

// The senses potions: only their first effect tells what they are, and a
// blessed one cures without telling.
TEST_F(DrinkingTest, SensesPotionsIdentifyOnlyOnTheirFirstEffect) {
  struct Case {
    int kind;
    int status;
    bool affected_before;
    const char* message;
    bool identified;
    bool affected_after;
  };
  // Any kind other than blindness or deafness is taken for confusion, so a new kind in the table
  // needs its own branch here and in affect below.
  auto affected = [](int kind) {
    return kind == kPotionOfBlindness ? IsPCBlind() : kind == kPotionOfDeafness ? IsPCDeaf() : IsPCConfused();
  };
  auto affect = [](int kind) {
    if (kind == kPotionOfBlindness) AddPCBlindness(50);
    if (kind == kPotionOfDeafness) AddPCDeafness(50);
    if (kind == kPotionOfConfusion) AddPCConfusion(50);
  };
  // The flags in a row are, in order: affected before, identified, affected after. In the second
  // row a cursed potion meets a PC who is already blind: the darkness deepens, the kind stays
  // unknown and the blindness remains.
  for (const Case& c : {
           Case{kPotionOfBlindness, kUncursedStatus, false, "You suddenly can't see anything!", true, true},
           Case{kPotionOfBlindness, kCursedStatus, true, "The darkness deepens.", false, true},
           Case{kPotionOfBlindness, kBlessedStatus, true, "Your vision clears.", false, false},
           Case{kPotionOfBlindness, kBlessedStatus, false, "Nothing happens.", false, false},
           Case{kPotionOfDeafness, kUncursedStatus, false, "Suddenly all sounds are gone.", true, true},
           Case{kPotionOfDeafness, kUncursedStatus, true, "A sound wall of silence rushes over you.", false, true},
           Case{kPotionOfDeafness, kBlessedStatus, true, "Your ears suddenly work once more.", false, false},
           Case{kPotionOfConfusion, kCursedStatus, false, "Suddenly your mind starts to wander...", true, true},
           Case{kPotionOfConfusion, kUncursedStatus, true, "Your strange trip seems to be getting longer.", false, true},
           Case{kPotionOfConfusion, kBlessedStatus, true, "Your mind clears.", false, false},
       }) {
    // Each row starts from clean senses, otherwise the blindness left by the first row would turn
    // a later first effect into a repeated one.
    Game.StatusCounters = {};
    UpdateView();
    // Knowledge of a kind outlasts the drink. The first row identifies blindness, so without this
    // the second row would find it known and fail.
    ForgetAllItemTypes();
    if (c.affected_before) affect(c.kind);
    // The result is thrown away on purpose: it removes whatever affect printed, so that the exact
    // comparison below sees the drink alone.
    Messages();
    EXPECT_EQ(Drink(c.kind, c.status), c.message) << c.kind << "/" << c.status;
    EXPECT_EQ(IsItemTypeKnown(c.kind), c.identified) << c.kind << "/" << c.status;
    EXPECT_EQ(affected(c.kind), c.affected_after) << c.kind << "/" << c.status;
  }
}

TEST_F(DrinkingTest, CureCorruptionIdentifiesOnlyWhenTheLevelFell) {
  // Just at the second level's threshold: any loss lowers the level.
  Game.Corruption.corruptionPoints = CorruptionThresholdTable[2];
  // The cursed drink comes first, while the kind is still unknown, to show that an unchanged level
  // teaches nothing. The points are not reset afterwards, so the next drink starts from whatever
  // this one left.
  Drink(kPotionOfCureCorruption, kCursedStatus);
  EXPECT_EQ(CorruptionLevel(), 2);
  EXPECT_FALSE(IsItemTypeKnown(kPotionOfCureCorruption));
  // Feeling cleansed waits for keys.
  Type(std::string(8, ' '));
  Drink(kPotionOfCureCorruption, kUncursedStatus);
  // Eight keys are only a generous supply. Those the messages did not use must go, or a later
  // prompt would read them.
  test::command_keys.clear();
  EXPECT_EQ(CorruptionLevel(), 1);
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfCureCorruption));
}

TEST_F(DrinkingTest, PotentialStaysWithinItsBounds) {
  Game.Attributes.potential[kStrength] = 99;
  // At 99 there is no room to rise, so even a blessed potion has no taste and stays unknown.
  EXPECT_EQ(Drink(kPotionOfPotentialStrength, kBlessedStatus), "Completely tasteless.");
  EXPECT_EQ(Game.Attributes.potential[kStrength], 99);
  EXPECT_FALSE(IsItemTypeKnown(kPotionOfPotentialStrength));

  // From 97 just two points are left. The value must land on 99 exactly, and because it changed
  // the kind becomes known.
  Game.Attributes.potential[kStrength] = 97;
  Drink(kPotionOfPotentialStrength, kBlessedStatus);
  EXPECT_EQ(Game.Attributes.potential[kStrength], 99);
  EXPECT_TRUE(IsItemTypeKnown(kPotionOfPotentialStrength));

  // A cursed one at the base value tells nothing, but still takes.
  ForgetAllItemTypes();
  Game.Attributes.potential[kStrength] = Game.Attributes.base[kStrength];
  EXPECT_EQ(Drink(kPotionOfPotentialStrength, kCursedStatus), "Completely tasteless.");
  // The potential may sink below the base: with a base of 10 it goes from 10 to 9, although the
  // message claims nothing happened.
  EXPECT_EQ(Game.Attributes.potential[kStrength], Game.Attributes.base[kStrength] - 1);
  EXPECT_FALSE(IsItemTypeKnown(kPotionOfPotentialStrength));
}

TEST_F(DrinkingTest, ExchangeSwapsAttributesWithoutLosingAny) {
  // Sorting drops the question of which attribute holds which value, so two results are equal
  // exactly when the same values are still there in some order.
  auto sorted_bases = [] {
    std::array<int, kAttributeCount> bases{};
    std::copy(Game.Attributes.base, Game.Attributes.base + kAttributeCount, bases.begin());
    std::sort(bases.begin(), bases.end());
    return bases;
  };
  // The values 5, 6, 7 and so on are all different, so each trade shows as a mismatch with 5 + a.
  for (int a = 0; a < kAttributeCount; ++a) Game.Attributes.base[a] = Game.Attributes.potential[a] = 5 + a;
  const std::array<int, kAttributeCount> bases = sorted_bases();
  // Blessed: exactly one exchange, two attributes trade places.
  Drink(kPotionOfExchange, kBlessedStatus);
  int moved = 0;
  for (int a = 0; a < kAttributeCount; ++a) moved += Game.Attributes.base[a] != 5 + a ? 1 : 0;
  EXPECT_EQ(moved, 2);
  // A cursed potion is not held to a single exchange, so only the set of values is compared, not
  // how many moved.
  Drink(kPotionOfExchange, kCursedStatus);
  EXPECT_EQ(sorted_bases(), bases);
  int total_change = 0;
  // A trade is recorded on both sides: if 5 and 9 change places, one attribute notes +4 and the
  // other -4, and the sum stays 0.
  for (int a = 0; a < kAttributeCount; ++a) total_change += Game.Attributes.totalChange[a];
  EXPECT_EQ(total_change, 0);
  // Nine equal values: every exchange still ends.
  for (int a = 0; a < kAttributeCount; ++a) Game.Attributes.base[a] = Game.Attributes.potential[a] = 12;
  EXPECT_EQ(Drink(kPotionOfExchange, kCursedStatus), "You feel altered.");
  for (int a = 0; a < kAttributeCount; ++a) EXPECT_EQ(Game.Attributes.base[a], 12);
}

TEST_F(DrinkingTest, RegenerationIntervalsStayWithinFiveTo200) {
  // Starting at 190 leaves 10 to the upper bound, so the ten cursed drinks must add at least one
  // each on average to reach it.
  Game.Vitals.hitPointRegenInterval = 190;
  Game.Vitals.powerRegenInterval = 190;
  for (int n = 0; n < 10; ++n) {
    Drink(kPotionOfTrollBlood, kCursedStatus);
    Drink(kPotionOfRawMana, kCursedStatus);
  }
  EXPECT_EQ(Game.Vitals.hitPointRegenInterval, 200);
  EXPECT_EQ(Game.Vitals.powerRegenInterval, 200);
  // The way down from 200 to 5 is 195, so thirty blessed drinks get there only if they take off
  // 6.5 each on average.
  for (int n = 0; n < 30; ++n) {
    Drink(kPotionOfTrollBlood, kBlessedStatus);
    Drink(kPotionOfRawMana, kBlessedStatus);
  }
  EXPECT_EQ(Game.Vitals.hitPointRegenInterval, 5);
  EXPECT_EQ(Game.Vitals.powerRegenInterval, 5);
}

TEST_F(DrinkingTest, SomeKindsNeverTellWhatTheyAre) {
  struct Case {
    int kind;
    int status;
  };
  // Each kind is drunk once, in the status listed with it. No kind appears twice, so nothing has
  // to be forgotten between rows.
  for (const Case& c : {Case{kPotionOfGainAttributes, kCursedStatus}, Case{kPotionOfInvisibility, kCursedStatus},
                        Case{kPotionOfSickness, kUncursedStatus}, Case{kOilOfRustRemoval, kUncursedStatus},
                        Case{kPotionOfVisibility, kBlessedStatus}, Case{kPotionOfLongevity, kUncursedStatus},
                        Case{kPotionOfLiteracy, kUncursedStatus}, Case{kPotionOfSelfMutilation, kBlessedStatus}}) {
    Drink(c.kind, c.status);
    EXPECT_FALSE(IsItemTypeKnown(c.kind)) << c.kind;
  }
}

TEST_F(DrinkingTest, EveryPotionKindHasAnEffectInEveryStatus) {
  for (int kind = 0; kind < ItemDefinitionCount(); ++kind) {
    if (CategoryOfType(kind) != kCategoryPotions || kind == kPhialOfDuzodudav) continue;
    // The self-knowledge screen waits for its keys; it is the screen's own test.
    if (kind == kPotionOfInsight) continue;
    for (int status : {kCursedStatus, kUncursedStatus, kBlessedStatus}) {
      // Hit points and status counters are restored before each drink, so that harm from one
      // potion does not add up with the next and end the PC halfway through the list.
      Game.Vitals.hitPoints = 20;
      Game.StatusCounters = {};
      Drink(kind, status);
    }
  }
}

TEST_F(DrinkingTest, PoisonHurtsUnlessBlessed) {
  // The blessed drink must come first: the cursed one leaves the PC poisoned, and nothing here
  // would cure that before the check.
  EXPECT_EQ(Drink(kPotionOfPoison, kBlessedStatus), "Yeech! This stuff tastes like poison!");
  EXPECT_FALSE(IsPCPoisoned());
  Drink(kPotionOfPoison, kCursedStatus);
  EXPECT_TRUE(IsPCPoisoned());
  EXPECT_LT(Game.Vitals.hitPoints, 20);
}

}  // namespace
}  // namespace varn
