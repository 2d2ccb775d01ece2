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

namespace varn {
namespace {

constexpr int kCursedStatus = 0;
constexpr int kUncursedStatus = 1;
constexpr int kBlessedStatus = 2;

constexpr int kHealing = 61;
constexpr int kPoison = 63;
constexpr int kWater = 96;
constexpr int kInvisibility = 102;
constexpr int kExchange = 105;
constexpr int kGainAttributes = 106;
constexpr int kLiteracy = 237;
constexpr int kLongevity = 260;
constexpr int kBlindness = 307;
constexpr int kDeafness = 308;
constexpr int kConfusion = 309;
constexpr int kRustRemoval = 362;
constexpr int kInsight = 384;
constexpr int kSickness = 454;
constexpr int kTrollBlood = 507;
constexpr int kRawMana = 508;
constexpr int kPhial = 516;
constexpr int kCureCorruption = 538;
constexpr int kPotentialStrength = 565;
constexpr int kVisibility = 641;
constexpr int kSelfMutilation = 834;
constexpr int kPoisonousHands = 2;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class DrinkingTest : public test::CommandTest {
 protected:
  static std::unique_ptr<Item> Potion(int kind, int status = kUncursedStatus) {
    std::unique_ptr<Item> item = NewItem();
    item->id = kind;
    item->status = status;
    item->pieces = 1;
    return item;
  }

  static Item* Pack(int kind, int64_t pieces, int status = kUncursedStatus) {
    std::unique_ptr<Item> item = Potion(kind, status);
    item->pieces = pieces;
    AddItemToBackpack(std::move(item));
    return GetBackpackItem(BackpackEntryCount() - 1);
  }

  // One piece of the kind, drunk on its own; the messages it printed.
  static std::string Drink(int kind, int status) {
    std::unique_ptr<Item> potion = Potion(kind, status);
    DrinkPotionEffect(potion.get());
    return Messages();
  }

  // Runs the drink command; true when it took time.
  static bool DrinkCommandTakesTime() {
    Game.PCActionTookTime = 1;
    DrinkCommand();
    return Game.PCActionTookTime != 0;
  }
};

TEST_F(DrinkingTest, RefusalsTakeNoTimeAndKeepThePotion) {
  EXPECT_FALSE(DrinkCommandTakesTime());
  EXPECT_EQ(Messages(), "You don't have anything to drink.");

  Pack(kWater, 2);
  Game.StatusCounters.stun = 5;
  EXPECT_FALSE(DrinkCommandTakesTime());
  EXPECT_EQ(Messages(), "Your hands shake too much to open a potion.");
  EXPECT_FALSE(CanDrink());

  Game.StatusCounters.stun = 0;
  EXPECT_TRUE(CanDrink());
  Type("z");
  EXPECT_FALSE(DrinkCommandTakesTime());
  EXPECT_EQ(GetBackpackItem(0)->pieces, 2);
}

TEST_F(DrinkingTest, OnePieceOfTheChosenStackIsDrunk) {
  Pack(kWater, 3);
  Type("a");
  EXPECT_TRUE(DrinkCommandTakesTime());
  EXPECT_TRUE(Has(Messages(), "tastes like plain water."));
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->pieces, 2);
  EXPECT_TRUE(IsItemTypeKnown(kWater));
}

TEST_F(DrinkingTest, ThePhialIsEmptyAndStays) {
  Item* phial = Pack(kPhial, 1);
  DrinkPotion(phial);
  EXPECT_TRUE(Has(Messages(), "phial of Duzodudav is empty."));
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->id, kPhial);
}

TEST_F(DrinkingTest, PoisonousHandsTurnWaterIntoPoison) {
  GiveCorruption(kPoisonousHands);
  ASSERT_TRUE(PCHasPoisonousHands());
  Item* water = Pack(kWater, 2);
  DrinkPotion(water);
  EXPECT_TRUE(Has(Messages(), "Urrgh! Poison!"));
  EXPECT_TRUE(IsPCPoisoned());
  // Only the drunk piece was spoiled.
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->id, kWater);
  EXPECT_EQ(GetBackpackItem(0)->pieces, 1);
}

TEST_F(DrinkingTest, HealingAtFullHitPointsOnlyTastesGood) {
  EXPECT_EQ(Drink(kHealing, kUncursedStatus), "This liquid tastes very good.");
  EXPECT_EQ(Game.Vitals.hitPoints, 20);
  EXPECT_FALSE(IsItemTypeKnown(kHealing));
}

TEST_F(DrinkingTest, HealingNeverExceedsTheMissingHitPoints) {
  for (int status : {kCursedStatus, kUncursedStatus, kBlessedStatus}) {
    for (int hit_points = 1; hit_points < 20; ++hit_points) {
      Game.Vitals.hitPoints = hit_points;
      const int maximum = GetPCMaxHitPoints();
      Drink(kHealing, status);
      EXPECT_GT(Game.Vitals.hitPoints, hit_points) << status;
      EXPECT_LE(Game.Vitals.hitPoints, GetPCMaxHitPoints()) << status;
      EXPECT_GE(GetPCMaxHitPoints(), maximum);
    }
  }
  EXPECT_TRUE(IsItemTypeKnown(kHealing));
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
  auto affected = [](int kind) {
    return kind == kBlindness ? IsPCBlind() : kind == kDeafness ? IsPCDeaf() : IsPCConfused();
  };
  auto affect = [](int kind) {
    if (kind == kBlindness) AddPCBlindness(50);
    if (kind == kDeafness) AddPCDeafness(50);
    if (kind == kConfusion) AddPCConfusion(50);
  };
  for (const Case& c : {
           Case{kBlindness, kUncursedStatus, false, "You suddenly can't see anything!", true, true},
           Case{kBlindness, kCursedStatus, true, "The darkness deepens.", false, true},
           Case{kBlindness, kBlessedStatus, true, "Your vision clears.", false, false},
           Case{kBlindness, kBlessedStatus, false, "Nothing happens.", false, false},
           Case{kDeafness, kUncursedStatus, false, "Suddenly all sounds are gone.", true, true},
           Case{kDeafness, kUncursedStatus, true, "A sound wall of silence rushes over you.", false, true},
           Case{kDeafness, kBlessedStatus, true, "Your ears suddenly work once more.", false, false},
           Case{kConfusion, kCursedStatus, false, "Suddenly your mind starts to wander...", true, true},
           Case{kConfusion, kUncursedStatus, true, "Your strange trip seems to be getting longer.", false, true},
           Case{kConfusion, kBlessedStatus, true, "Your mind clears.", false, false},
       }) {
    Game.StatusCounters = {};
    UpdateView();
    ForgetAllItemTypes();
    if (c.affected_before) affect(c.kind);
    Messages();
    EXPECT_EQ(Drink(c.kind, c.status), c.message) << c.kind << "/" << c.status;
    EXPECT_EQ(IsItemTypeKnown(c.kind), c.identified) << c.kind << "/" << c.status;
    EXPECT_EQ(affected(c.kind), c.affected_after) << c.kind << "/" << c.status;
  }
}

TEST_F(DrinkingTest, CureCorruptionIdentifiesOnlyWhenTheLevelFell) {
  // Just at the second level's threshold: any loss lowers the level.
  Game.Corruption.corruptionPoints = CorruptionThresholdTable[2];
  Drink(kCureCorruption, kCursedStatus);
  EXPECT_EQ(CorruptionLevel(), 2);
  EXPECT_FALSE(IsItemTypeKnown(kCureCorruption));
  // Feeling cleansed waits for keys.
  Type(std::string(8, ' '));
  Drink(kCureCorruption, kUncursedStatus);
  test::command_keys.clear();
  EXPECT_EQ(CorruptionLevel(), 1);
  EXPECT_TRUE(IsItemTypeKnown(kCureCorruption));
}

TEST_F(DrinkingTest, PotentialStaysWithinItsBounds) {
  Game.Attributes.potential[kStrength] = 99;
  EXPECT_EQ(Drink(kPotentialStrength, kBlessedStatus), "Completely tasteless.");
  EXPECT_EQ(Game.Attributes.potential[kStrength], 99);
  EXPECT_FALSE(IsItemTypeKnown(kPotentialStrength));

  Game.Attributes.potential[kStrength] = 97;
  Drink(kPotentialStrength, kBlessedStatus);
  EXPECT_EQ(Game.Attributes.potential[kStrength], 99);
  EXPECT_TRUE(IsItemTypeKnown(kPotentialStrength));

  // A cursed one at the base value tells nothing, but still takes.
  ForgetAllItemTypes();
  Game.Attributes.potential[kStrength] = Game.Attributes.base[kStrength];
  EXPECT_EQ(Drink(kPotentialStrength, kCursedStatus), "Completely tasteless.");
  EXPECT_EQ(Game.Attributes.potential[kStrength], Game.Attributes.base[kStrength] - 1);
  EXPECT_FALSE(IsItemTypeKnown(kPotentialStrength));
}

TEST_F(DrinkingTest, ExchangeSwapsAttributesWithoutLosingAny) {
  auto sorted_bases = [] {
    std::array<int, kAttributeCount> bases{};
    std::copy(Game.Attributes.base, Game.Attributes.base + kAttributeCount, bases.begin());
    std::sort(bases.begin(), bases.end());
    return bases;
  };
  for (int a = 0; a < kAttributeCount; ++a) Game.Attributes.base[a] = Game.Attributes.potential[a] = 5 + a;
  const std::array<int, kAttributeCount> bases = sorted_bases();
  // Blessed: exactly one exchange, two attributes trade places.
  Drink(kExchange, kBlessedStatus);
  int moved = 0;
  for (int a = 0; a < kAttributeCount; ++a) moved += Game.Attributes.base[a] != 5 + a ? 1 : 0;
  EXPECT_EQ(moved, 2);
  Drink(kExchange, kCursedStatus);
  EXPECT_EQ(sorted_bases(), bases);
  int total_change = 0;
  for (int a = 0; a < kAttributeCount; ++a) total_change += Game.Attributes.totalChange[a];
  EXPECT_EQ(total_change, 0);
  // Nine equal values: every exchange still ends.
  for (int a = 0; a < kAttributeCount; ++a) Game.Attributes.base[a] = Game.Attributes.potential[a] = 12;
  EXPECT_EQ(Drink(kExchange, kCursedStatus), "You feel altered.");
  for (int a = 0; a < kAttributeCount; ++a) EXPECT_EQ(Game.Attributes.base[a], 12);
}

TEST_F(DrinkingTest, RegenerationIntervalsStayWithinFiveTo200) {
  Game.Vitals.hitPointRegenInterval = 190;
  Game.Vitals.powerRegenInterval = 190;
  for (int n = 0; n < 10; ++n) {
    Drink(kTrollBlood, kCursedStatus);
    Drink(kRawMana, kCursedStatus);
  }
  EXPECT_EQ(Game.Vitals.hitPointRegenInterval, 200);
  EXPECT_EQ(Game.Vitals.powerRegenInterval, 200);
  for (int n = 0; n < 30; ++n) {
    Drink(kTrollBlood, kBlessedStatus);
    Drink(kRawMana, kBlessedStatus);
  }
  EXPECT_EQ(Game.Vitals.hitPointRegenInterval, 5);
  EXPECT_EQ(Game.Vitals.powerRegenInterval, 5);
}

TEST_F(DrinkingTest, SomeKindsNeverTellWhatTheyAre) {
  struct Case {
    int kind;
    int status;
  };
  for (const Case& c : {Case{kGainAttributes, kCursedStatus}, Case{kInvisibility, kCursedStatus},
                        Case{kSickness, kUncursedStatus}, Case{kRustRemoval, kUncursedStatus},
                        Case{kVisibility, kBlessedStatus}, Case{kLongevity, kUncursedStatus},
                        Case{kLiteracy, kUncursedStatus}, Case{kSelfMutilation, kBlessedStatus}}) {
    Drink(c.kind, c.status);
    EXPECT_FALSE(IsItemTypeKnown(c.kind)) << c.kind;
  }
}

TEST_F(DrinkingTest, EveryPotionKindHasAnEffectInEveryStatus) {
  for (int kind = 0; kind < ItemDefinitionCount(); ++kind) {
    if (CategoryOfType(kind) != kCategoryPotions || kind == kPhial) continue;
    // The self-knowledge screen waits for its keys; it is the screen's own test.
    if (kind == kInsight) continue;
    for (int status : {kCursedStatus, kUncursedStatus, kBlessedStatus}) {
      Game.Vitals.hitPoints = 20;
      Game.StatusCounters = {};
      Drink(kind, status);
    }
  }
}

TEST_F(DrinkingTest, PoisonHurtsUnlessBlessed) {
  EXPECT_EQ(Drink(kPoison, kBlessedStatus), "Yeech! This stuff tastes like poison!");
  EXPECT_FALSE(IsPCPoisoned());
  Drink(kPoison, kCursedStatus);
  EXPECT_TRUE(IsPCPoisoned());
  EXPECT_LT(Game.Vitals.hitPoints, 20);
}

}  // namespace
}  // namespace varn
