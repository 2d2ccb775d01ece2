// The values of the PC's missile fire on the small level of the command
// tests: the launcher table, the range and its refusals, the to-hit roll,
// the damage of rusty missiles and the critical bonus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "character/status.h"
#include "core/message_line.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/missile_values.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/monsters/monster_fixture.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn::test {
namespace {

// The tests write these numbers straight into Item::prefix, where -1 stands for no prefix.
constexpr int kPrefixUnerring = 35;
constexpr int kPrefixWinged = 37;
constexpr int kPrefixWeighted = 38;

class MissileValuesTest : public CommandTest {
 protected:
  // Strength is set after the base SetUp, so nothing the base does to the attributes can replace
  // it. The value 18 feeds the long bow ranges below: 18 / 8 is 2 in whole numbers, and adding 5
  // gives 7.
  void SetUp() override {
    CommandTest::SetUp();
    Game.Attributes.base[kStrength] = 18;
  }

  // Overwrites whatever prefix and suffix Wear gave the item, so that they cannot shift a range or
  // a roll. The returned pointer is the worn item itself: a test may change it in place, but must
  // not use it after DeleteItemAtBodyPart has emptied the slot.
  static Item* Ready(int part, int kind, int64_t pieces = 1) {
    Item* item = Wear(part, kind);
    item->pieces = pieces;
    item->known = 1;
    item->prefix = -1;
    item->suffix = -1;
    return item;
  }

  // The range a check finds, -1 when it refuses.
  static int CheckedRange(int firing = 0) {
    int range = 0;
    // The last argument is 1 here and 0 in FiringRefusal. With 1 the call answers how far the PC
    // could fire even in a state that forbids the shot itself, as the confusion test shows.
    return CanPCFireMissiles(firing, &range, 1) ? range : -1;
  }

  // The refusal a real shot prints.
  static std::string FiringRefusal() {
    // Reading the messages also empties them, so this call drops older text and the string
    // returned at the end belongs to this shot alone.
    Messages();
    int range = 0;
    // Starts at 1 so that the 0 checked below must come from the refusal: a refused shot costs the
    // PC no time.
    Game.PCActionTookTime = 1;
    EXPECT_FALSE(CanPCFireMissiles(1, &range, 0));
    EXPECT_EQ(Game.PCActionTookTime, 0);
    return Messages();
  }
};

TEST_F(MissileValuesTest, EveryLauncherKindHasARangeRow) {
  int launchers = 0;
  for (int kind = 0; kind < ItemDefinitionCount(); ++kind) {
    if (CategoryOfType(kind) != kCategoryMissileWeapons) continue;
    ++launchers;
    EXPECT_GE(LauncherBaseRange(kind, 18), 1) << ItemTypeName(kind);
  }
  // Without the exact count the loop would also pass if no kind were in the category. A new
  // launcher kind needs a range of at least 1 and a change of this number.
  EXPECT_EQ(launchers, 16);
}

TEST_F(MissileValuesTest, RangesOfShotsAndThrows) {
  struct Case {
    const char* what;
    int profession;
    int level;
    int prefix;
    int expected;
  };
  // All cases start from 18 / 8 + 5 = 7 for the long bow. The winged arrows reach 7 * 3 = 21, and
  // the weighted ones 7 / 2 = 3, rounded down.
  const Case cases[] = {
      // (18 / 8 + 5) doubled twice.
      {"an Archer above level 11", kArcher, 12, -1, 28},
      {"a Fighter", kFighter, 12, -1, 7},
      {"winged arrows", kFighter, 1, kPrefixWinged, 21},
      {"weighted arrows", kFighter, 1, kPrefixWeighted, 3},
  };
  for (const Case& c : cases) {
    Game.Identity.classIndex = c.profession;
    Game.Vitals.level = c.level;
    Ready(kMissileWeaponPart, kLongBow);
    // The prefix has to be set after Ready, which resets it to -1.
    Ready(kMissilesPart, kArrow, 10)->prefix = c.prefix;
    EXPECT_EQ(CheckedRange(), c.expected) << c.what;
    DeleteItemAtBodyPart(kMissileWeaponPart);
    DeleteItemAtBodyPart(kMissilesPart);
  }
}

TEST_F(MissileValuesTest, ThrownMissilesReachAtMostTwoBeforeBonuses) {
  for (int strength : {3, 10, 18, 40}) {
    Game.Attributes.base[kStrength] = strength;
    Ready(kMissilesPart, kDagger, 5);
    const int range = CheckedRange();
    // The lower bound also rules out a refusal, which CheckedRange reports as -1.
    EXPECT_GE(range, 1) << strength;
    EXPECT_LE(range, 2) << strength;
    DeleteItemAtBodyPart(kMissilesPart);
  }
  // Potions are thrown even with a bow readied.
  Ready(kMissileWeaponPart, kLongBow);
  // The loop leaves strength at 40, where the bow's rule would give 40 / 8 + 5 = 10. A range of at
  // most 2 therefore shows that the readied bow plays no part in throwing a potion.
  Ready(kMissilesPart, kPotionOfHealing, 2);
  EXPECT_GE(CheckedRange(), 1);
  EXPECT_LE(CheckedRange(), 2);
}

// Walks through the refusals one at a time. Each step changes the slots just enough for a single
// reason to remain, so the order of the Ready and Delete calls matters.
TEST_F(MissileValuesTest, RefusalsOfAShot) {
  EXPECT_NE(FiringRefusal().find("should find some missile weapon first."), std::string::npos);

  Ready(kMissileWeaponPart, kSling);
  Ready(kMissilesPart, kArrow, 10);
  EXPECT_NE(FiringRefusal().find("Try to use a bow for these missiles."), std::string::npos);
  // Only the launcher goes. The arrows stay readied, so the next refusal can come only from the
  // dagger in the launcher slot.
  DeleteItemAtBodyPart(kMissileWeaponPart);

  // A kind of another category in the launcher slot (a damaged save).
  Ready(kMissileWeaponPart, kDagger);
  EXPECT_NE(FiringRefusal().find("Try to fix your equipment."), std::string::npos);
  DeleteItemAtBodyPart(kMissileWeaponPart);
  DeleteItemAtBodyPart(kMissilesPart);

  // A stack of no pieces is no missile at all.
  Ready(kMissilesPart, kDagger, 0);
  EXPECT_NE(FiringRefusal().find("should find some missile weapon first."), std::string::npos);
  // The item still lies in the slot, yet ReadiedMissiles answers null because its stack is empty.
  // Callers thus see the same as with an empty slot, and the message is the same too.
  EXPECT_EQ(ReadiedMissiles(), nullptr);
}

TEST_F(MissileValuesTest, AConfusedPCSeesItsRangeButCannotFire) {
  Ready(kMissileWeaponPart, kLongBow);
  Ready(kMissilesPart, kArrow, 10);
  AddPCConfusion(10);
  // Confusion blocks the shot but not the question about its range, which stays at 18 / 8 + 5 = 7.
  EXPECT_EQ(CheckedRange(), 7);
  EXPECT_NE(FiringRefusal().find("In your state of confusion you would probably shoot yourself."),
            std::string::npos);
}

TEST_F(MissileValuesTest, AnUnerringMissileAlwaysHits) {
  Monster* goblin = PlaceMonster(25, 5, CreateMonster(kGoblin));
  ASSERT_NE(goblin, nullptr);
  // No roll can reach this defence, so a plain arrow hits only through the two exceptions that
  // ExpectedHitShare describes.
  goblin->dv_bonus = 1000;
  Item* bow = Ready(kMissileWeaponPart, kLongBow);
  Item* arrows = Ready(kMissilesPart, kArrow, 10);
  int plain_hits = 0;
  for (int shot = 0; shot < 200; ++shot) {
    if (PCMissileHitsMonsterAt(bow, arrows, 25, 5)) ++plain_hits;
  }
  // In the most generous case, n = 10, one roll in ten hits and a twentieth of the other nine,
  // which is 0.145 or about 29 hits in 200 shots. Larger values of n give fewer, so 40 leaves room
  // for chance.
  EXPECT_LT(plain_hits, 40);  // only the lucky rolls
  arrows->prefix = kPrefixUnerring;
  for (int shot = 0; shot < 200; ++shot) EXPECT_TRUE(PCMissileHitsMonsterAt(bow, arrows, 25, 5));
}

// The share of shots hitting a defence of `dv` with the to-hit value
// `to_hit`: the roll 1..n must reach the defence, where n = max(10, to_hit +
// 20); the roll n - 1 always hits, and one miss in twenty hits anyway.
double ExpectedHitShare(int to_hit, int dv) {
  // For example, to_hit 20 gives n = 40. Against a dv of 30 the rolls 30 to 40 hit, which is 11,
  // and 29 / 20 = 1.45 lucky misses join them: 12.45 / 40 is about 0.31. Against a dv of 45 only
  // the roll 39 is left, and (1 + 39 / 20) / 40 is about 0.07.
  const int n = std::max(10, to_hit + 20);
  int hitting_rolls = 0;
  for (int roll = 1; roll <= n; ++roll) {
    if (roll >= dv || roll == n - 1) ++hitting_rolls;
  }
  return (hitting_rolls + (n - hitting_rolls) / 20.0) / n;
}

TEST_F(MissileValuesTest, SizeSightAndTheSecondHighestRollDecideTheShot) {
  Game.Attributes.base[kMana] = 0;  // no luck in the rolls
  Item* bow = Ready(kMissileWeaponPart, kLongBow);
  Item* arrows = Ready(kMissilesPart, kArrow, 10);
  // Taken without any target, so size and sight are not in it yet. Each case adds them through its
  // modifier.
  const int to_hit = GetPCMissileToHit(bow, arrows);
  const int n = std::max(10, to_hit + 20);
  struct Shot {
    const char* kind;
    int size;
    bool seen;
    int dv;
    int modifier;  // what size and sight take from the to-hit value
  };
  // The modifiers add up: small costs 4, tiny 8 and an unseen target 4 more, so an unseen giant
  // rat costs 12.
  const Shot shots[] = {
      {"orc", kMonsterSizeMedium, true, n / 2, 0},
      {"goblin", kMonsterSizeSmall, true, n / 2, -4},
      {"giant rat", kMonsterSizeTiny, true, n / 2, -8},
      {"orc", kMonsterSizeMedium, false, n / 2, -4},
      {"giant rat", kMonsterSizeTiny, false, n / 2, -12},
      {"orc", kMonsterSizeMedium, true, n + 5, 0},  // only the roll n - 1 and the lucky miss
  };
  constexpr int kShots = 20000;
  for (const Shot& c : shots) {
    Monster* monster = PlaceMonster(25, 5, CreateMonster(KindNamed(c.kind)));
    ASSERT_NE(monster, nullptr);
    ASSERT_EQ(GetMonsterSize(monster), c.size) << c.kind;
    // The game's toughness scales the whole defence, bonus included.
    monster->dv_bonus = -100;
    while (GetMonsterDV(monster) < c.dv) ++monster->dv_bonus;
    // Read back instead of using c.dv, because one point of bonus may move the scaled defence by
    // more than one and the loop may then stop above the wanted value.
    const int dv = GetMonsterDV(monster);
    const int index = MapIndex(25, 5);
    if (!c.seen) {
      // Darkens the square only after the monster has been placed. Both arrays are cleared, and
      // the assertion below confirms that the PC no longer sees the square.
      CurrentMap.visibility[index] = 0;
      CurrentMap.torch_light[index] = 0;
    }
    ASSERT_EQ(PCCanSeeSquare(25, 5), c.seen);
    int hits = 0;
    for (int shot = 0; shot < kShots; ++shot) {
      if (PCMissileHitsMonsterAt(bow, arrows, 25, 5)) ++hits;
    }
    const double expected = ExpectedHitShare(to_hit + c.modifier, dv);
    // Four standard deviations of the measured share. For an expected share of 0.5 this is 4 *
    // sqrt(0.25 / 20000), about 0.014, so a correct build very rarely fails by chance.
    const double spread = 4 * std::sqrt(expected * (1 - expected) / kShots);
    EXPECT_NEAR(static_cast<double>(hits) / kShots, expected, spread)
        << c.kind << (c.seen ? " seen" : " unseen") << " against " << dv;
    DeleteMonsterAt(25, 5);
    // Builds the view again, so that the square darkened for an unseen target does not stay dark
    // for the next case.
    UpdateView();
  }
}

TEST_F(MissileValuesTest, RustyMissilesFromARustyLauncherDealAQuarter) {
  Item* bow = Ready(kMissileWeaponPart, kLongBow);
  Item* arrows = Ready(kMissilesPart, kArrow, 10);
  arrows->mi_damage_mod = 40;
  // Measured before either item turns rusty, so the bounds below start from the full bonus.
  const int bonus = GetPCMissileDamageBonus(bow, arrows);
  bow->rusty = 1;
  arrows->rusty = 1;
  for (int roll = 0; roll < 100; ++roll) {
    const int damage = RollPCMissileDamage(bow, arrows);
    // Rounding down means that a total t gives a damage d with 4d <= t <= 4d + 3. A total of 47
    // gives 11, and 44 <= 47 <= 47. The total itself lies between bonus + 1 and bonus + 40, the
    // bow's roll being 1 to 40.
    EXPECT_GE(damage * 4 + 3, bonus + 1) << damage;  // a quarter, rounded down
    EXPECT_LE(damage * 4, bonus + 40) << damage;
  }
  arrows->mi_damage_mod = -100;
  // However far the total falls below zero, a hit still deals one point.
  EXPECT_EQ(RollPCMissileDamage(bow, arrows), 1);
}

TEST_F(MissileValuesTest, CriticalBonusOfAnArcher) {
  Game.Identity.classIndex = kArcher;
  Game.Vitals.level = 30;
  Game.Attributes.base[kPerception] = 21;
  // The exact result for the class, level and perception set above. A change to the formula has to
  // change this number as well.
  EXPECT_EQ(GetPCMissileCriticalBonus(), 11);
}

// The answer depends on what the launcher slot holds. While it is empty only things to throw
// count, so the potion fits and the arrow does not; a readied bow reverses both answers. The two
// stacks are never worn and belong to the test.
TEST_F(MissileValuesTest, AmmunitionForTheReadiedLauncher) {
  std::unique_ptr<Item> arrow = Stack(kArrow, 1);
  std::unique_ptr<Item> potion = Stack(kPotionOfHealing, 1);
  EXPECT_FALSE(IsAmmunitionForReadiedLauncher(arrow.get()));
  EXPECT_TRUE(IsAmmunitionForReadiedLauncher(potion.get()));
  Ready(kMissileWeaponPart, kLongBow);
  EXPECT_TRUE(IsAmmunitionForReadiedLauncher(arrow.get()));
  EXPECT_FALSE(IsAmmunitionForReadiedLauncher(potion.get()));
  EXPECT_TRUE(IsMissileForLauncher(GetItemAtBodyPart(kMissileWeaponPart), arrow.get()));
  // A null launcher means throwing by hand. The temporary stack lives until the whole expression
  // has been evaluated, so the raw pointer stays valid during the call.
  EXPECT_TRUE(IsMissileForLauncher(nullptr, Stack(kDagger, 1).get()));
}

}  // namespace
}  // namespace varn::test
