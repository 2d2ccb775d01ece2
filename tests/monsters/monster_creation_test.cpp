// Making monsters and what they are worth: the generation weights, the
// rules of a new monster, the first monsters of a level, the experience
// value, and the bosses a new monster may become.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "character/burden_hunger_speed.h"
#include "data/monster_kinds.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_values.h"
#include "tests/monsters/monster_fixture.h"
#include "town/quests.h"

namespace varn::test {
namespace {

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class MonsterCreationTest : public MonsterTest {};

// The weights are percentages of the goblin's 1500. Dungeon level 20 gives 750, the 50 percent
// that GenerationDecay(19) returns; 1410 is 94 percent and 165 is 11 percent.
TEST_F(MonsterCreationTest, KindsFarBelowTheDepthGrowRarer) {
  struct Case {
    int dungeon_level;
    int pc_level;
    int weight;
  };
  for (Case c : {Case{1, 1, 1500}, Case{20, 20, 750}, Case{4, 1, 1410}, Case{50, 50, 165}}) {
    SetLevel(-1, c.dungeon_level);
    Game.Vitals.level = static_cast<int16_t>(c.pc_level);
    EXPECT_EQ(MonsterTypeWeight(kGoblin), c.weight) << c.dungeon_level << "/" << c.pc_level;
  }
  EXPECT_EQ(GenerationDecay(19), 50);
  EXPECT_EQ(GenerationDecay(50), 10);
}

TEST_F(MonsterCreationTest, RandomKindsComeFromTheLevelsDrawn) {
  SetLevel(-1, 1);
  // The weights depend on the depth, so they are computed after the level has been set.
  ComputeMonsterGenerationWeights();
  // The draws are random, so 300 of them make a wrong kind very likely to show but cannot rule it
  // out. The asserts stop at the first bad draw.
  for (int k = 0; k < 300; ++k) {
    int type = RandomMonsterType(0);
    ASSERT_EQ(GetMonsterTypeLevel(type), 1) << type;
    ASSERT_EQ(GetMonsterDefinition(type).flags & kMonsterFlagWaterBound, 0u) << type;
  }
  // Once the plague is stopped, the three bug kinds must no longer be drawn. The larger argument
  // brings in deeper kinds than the first loop did.
  Game.BugPlagueStopped = 1;
  for (int k = 0; k < 300; ++k) {
    int type = RandomMonsterType(20);
    ASSERT_TRUE(type != kClawBug && type != kGreaterClawBug && type != kKillerBug) << "claw bug " << type;
  }
}

// Checks that nothing outside the allowed set is drawn. It does not ask for each allowed kind to
// appear, so a kind missing from the level's list would pass.
TEST_F(MonsterCreationTest, ALevelWithItsOwnMonstersDrawsFromItsList) {
  struct Case {
    int kind;
    std::set<int> allowed;
  };
  const Case cases[] = {
      {39, {106}},
      {40, {302, 303, 304, 305, 183}},
      {88, {416, 417}},
      {126, {467, 314, 310, 315}},
  };
  for (const Case& c : cases) {
    SetLevel(c.kind, 10);
    for (int k = 0; k < 100; ++k) {
      int type = RandomMonsterTypeForLevelKind(c.kind);
      ASSERT_TRUE(c.allowed.count(type) == 1) << "level kind " << c.kind << " drew " << type;
    }
  }
}

// The guardian gains 12 levels more than the higher of the two numbers. The cases cover equal
// levels (1 + 12 = 13), a higher PC (14 + 12 = 26) and a deeper dungeon (16 + 12 = 28).
TEST_F(MonsterCreationTest, TheRoyalGuardianIsPeacefulAndMatchesTheDeeperOfLevelAndPC) {
  struct Case {
    int dungeon_level;
    int pc_level;
  };
  for (Case c : {Case{1, 1}, Case{5, 14}, Case{16, 9}}) {
    SetLevel(-1, c.dungeon_level);
    Game.Vitals.level = static_cast<int16_t>(c.pc_level);
    Monster* guardian = CreateMonster(kRoyalGuardian);
    EXPECT_EQ(guardian->attitude, kAttitudePeaceful);
    EXPECT_EQ(guardian->gained_levels, std::max(c.dungeon_level, c.pc_level) + 12)
        << c.dungeon_level << "/" << c.pc_level;
    EXPECT_NE(guardian->flags & kMonsterAdjustsToPCAlways, 0u);
    EXPECT_FALSE(MonsterOwnName(guardian).empty()) << "a royal guardian has a first name";
  }
}

// A position or index of -1 means none: the monster has no place, no home and no boss record yet.
// It is nevertheless already scheduled to move and can be found by its serial.
TEST_F(MonsterCreationTest, ANewMonsterStartsIdleUnplacedAndScheduled) {
  Monster* goblin = CreateMonster(kGoblin);
  EXPECT_EQ(goblin->x, -1);
  EXPECT_EQ(goblin->home_x, -1);
  EXPECT_EQ(goblin->major_action, kMonsterActionNone);
  EXPECT_EQ(goblin->minor_target, kTargetNone);
  EXPECT_EQ(goblin->ActionChanged, 1);
  EXPECT_EQ(goblin->boss_index, -1);
  EXPECT_EQ(goblin->InventoryHook, -1);
  EXPECT_EQ(goblin->MonsterTrainingReserve, 3);
  // Both are compared with each other because the hit points themselves are not fixed; the test
  // only asks for at least 1.
  EXPECT_EQ(goblin->wounded_hit_points, goblin->hit_points);
  EXPECT_GE(goblin->hit_points, 1);
  EXPECT_TRUE(IsMonsterMoveScheduled(goblin));
  EXPECT_EQ(FindMonsterBySerial(goblin->serial), goblin);

  // The innkeeper gets a set level and name at creation, with the flag that marks a monster as
  // having its own name.
  Monster* innkeeper = CreateMonster(kDwarvenInnkeeper);
  EXPECT_EQ(innkeeper->level, 15);
  EXPECT_EQ(MonsterOwnName(innkeeper), "Tobbe Frothbeard");
  EXPECT_NE(innkeeper->flags & kMonsterOwnName, 0u);
}

// The copy bears the same serial as its original, so a serial alone does not tell the two records
// apart. Copying null gives null.
TEST_F(MonsterCreationTest, ACopyKeepsTheSerial) {
  Monster* goblin = CreateMonster(kGoblin);
  Monster* copy = CopyMonster(goblin);
  EXPECT_EQ(copy->serial, goblin->serial);
  EXPECT_EQ(copy->hit_points, goblin->hit_points);
  EXPECT_EQ(CopyMonster(nullptr), nullptr);
}

TEST_F(MonsterCreationTest, TheAnimalCavesTryFiftyMonsters) {
  SetLevel(77, 5);
  Floor(2, 2, 70, 17);
  PopulateLevel(5);
  EXPECT_EQ(GetLiveMonsterCount(), 50);
  EXPECT_EQ(Messages(), "");
  // The level kind is changed first and the fifty monsters removed after it, so the count of 0
  // below reflects the second call of PopulateLevel alone.
  SetLevel(16, 5);
  DeleteAllMonsters();
  PopulateLevel(5);
  EXPECT_EQ(GetLiveMonsterCount(), 0) << "level kind 16 has no monsters of its own";
}

TEST_F(MonsterCreationTest, KillsOfAKindRaiseItsNewMonsters) {
  SetMonsterTypeKillCount(kGoblin, 3000);  // a frequency of 1500: two levels
  EXPECT_EQ(GetMonsterTypeKillRatio(kGoblin), 2);
  SetMonsterTypeKillCount(kRoyalGuardian, 45);  // frequency 0 counts as 20
  EXPECT_EQ(GetMonsterTypeKillRatio(kRoyalGuardian), 2);
}

// ---- The experience value ----------------------------------------------------------------

class ExperienceValueTest : public MonsterTest {
 protected:
  // Brings the PC to speed 100 and strips the goblin of what could sway its value, so each test
  // changes one factor at a time.
  void SetUp() override {
    MonsterTest::SetUp();
    // The base speed is moved by the remaining gap and the result read again, up to five times, in
    // case the final speed does not follow the base one for one.
    for (int k = 0; k < 5 && GetPCSpeed() != 100; ++k) Game.PCBaseSpeedWord += 100 - GetPCSpeed();
    // A fatal failure in SetUp keeps the test body from running, so no test compares values at
    // another PC speed.
    ASSERT_EQ(GetPCSpeed(), 100);
    goblin_ = CreateMonster(kGoblin);
    goblin_->level = 1;
    goblin_->gained_levels = 0;
    goblin_->flags = 0;
    goblin_->invisibility_timer = 0;
    goblin_->blessing_timer = 0;
    goblin_->slowness_timer = 0;
    // At four fifths of the PC's speed the speed step leaves the value as
    // it is.
    goblin_->speed = 80;
    goblin_->speed_change = 0;
  }

  // The value at max_hp, with the base held equal through the DV: the base
  // counts max_hp / 2 and the DV above 10.
  int64_t ValueAt(int max_hp) {
    // The DV bonus takes back what the hit points add. At 98 the two parts are 49 and 1000, at
    // 1600 they are 800 and 249, and both sums are 1049. Any change in the value then comes from
    // the steps under test.
    goblin_->max_hit_points = max_hp;
    goblin_->dv_bonus = 1000 - (max_hp / 2 - 49);
    return MonsterExperienceValue(goblin_);
  }

  Monster* goblin_ = nullptr;
};

// The value doubles at 100, 200, 400, 800 and 1600 hit points. 98 is the reference, and 99 shows
// that nothing changes just below the first step.
TEST_F(ExperienceValueTest, HitPointsDoubleTheValueAtEachStep) {
  const int64_t plain = ValueAt(98);
  struct Case {
    int max_hp;
    int factor;
  };
  for (Case c :
       {Case{99, 1}, Case{100, 2}, Case{200, 4}, Case{400, 8}, Case{800, 16}, Case{1600, 32}}) {
    EXPECT_EQ(ValueAt(c.max_hp), c.factor * plain) << c.max_hp;
  }
}

// The factor is 5 x speed / 400 at PC speed 100: 1 at speed 80, 3.75 at 300, and 4 at 320, where
// the cap begins. Speed 400 would give 5 and 1000 would give 12.5, yet both stay at 4.
TEST_F(ExperienceValueTest, SpeedRaisesTheValueUpToFourTimes) {
  const int64_t plain = ValueAt(40);
  goblin_->speed = 300;  // thrice the PC's speed: 5 x 3 / 4 of the value
  EXPECT_EQ(ValueAt(40), plain * 5 * 300 / 400);
  goblin_->speed = 400;  // four times: capped
  EXPECT_EQ(ValueAt(40), 4 * plain);
  goblin_->speed = 1000;
  EXPECT_EQ(ValueAt(40), 4 * plain);
}

// Thirty kills halve the value and sixty leave a third, which fits a divisor of 1 + kills / 30.
TEST_F(ExperienceValueTest, FamiliarKindsAreWorthLess) {
  const int64_t plain = ValueAt(40);
  SetMonsterTypeKillCount(kGoblin, 30);
  EXPECT_EQ(ValueAt(40), plain / 2);
  SetMonsterTypeKillCount(kGoblin, 60);
  EXPECT_EQ(ValueAt(40), plain / 3);
  // The reward for a kill is 130 percent of the value, rounded down but at least 1, and is taken
  // here with the sixty kills still counted.
  EXPECT_EQ(GetKillExperience(goblin_), std::max<int64_t>(1, ValueAt(40) * 13 / 10));
}

TEST_F(ExperienceValueTest, TheLookCommandTellsTheExperience) {
  // A monster that has gained nothing gets an empty text, not a sentence. The other cases give one
  // example of each wording.
  struct Case {
    int gained;
    int level;
    const char* text;
  };
  for (Case c :
       {Case{0, 0, ""}, Case{1, 3, "Somewhat experienced."}, Case{5, 0, "Moderately experienced."},
        Case{10, 0, "Experienced."}, Case{21, 0, "Very experienced."},
        Case{31, 0, "Highly experienced."}, Case{41, 0, "Extremely experienced."}}) {
    goblin_->gained_levels = c.gained;
    goblin_->level = c.level;
    EXPECT_EQ(DescribeMonsterExperience(goblin_), c.text) << c.gained;
  }
  Monster* god = CreateMonster(kElderChaosGod);
  EXPECT_EQ(DescribeMonsterExperience(god), "Ruzaz Zizozo appears to be nearly omnipotent.");
}

// ---- Bosses ----------------------------------------------------------------------------------

class BossTest : public MonsterTest {
 protected:
  // Makes every boss unavailable, so that only those a test releases can turn up. Each state is
  // read, changed and written back to keep its other fields, such as the minimum level.
  void SetUp() override {
    MonsterTest::SetUp();
    for (int record = 0; record < kBossCount; ++record) {
      BossState state = GetBossState(record);
      state.available = 0;
      SetBossState(record, state);
    }
  }

  static void MakeAvailable(int record) {
    BossState state = GetBossState(record);
    state.available = 1;
    // Clearing generated matters as well, since a boss appears only once.
    state.generated = 0;
    SetBossState(record, state);
  }

  // Offers plain goblin records to the boss selection until one becomes a
  // boss; the bosses made, in order.
  static std::vector<int> OfferGoblins(int danger, int offers) {
    // Each offer uses a fresh record, so no goblin is offered twice. Whether it becomes a boss is
    // random, which is why the callers make 3000 offers.
    std::vector<int> made;
    for (int k = 0; k < offers; ++k) {
      Monster goblin;
      goblin.type = kGoblin;
      goblin.max_hit_points = goblin.hit_points = 6;
      if (MaybeMakeBoss(&goblin, danger)) made.push_back(goblin.boss_index);
    }
    return made;
  }
};

// Danger 0 is below both minimum levels and yields nothing. Danger 3 admits boss 0 alone, and
// exactly once in 3000 offers. Danger 20 then yields only boss 95, as boss 0 is used up, and a
// last round finds none left.
TEST_F(BossTest, ABossComesNeverBelowItsLevelAndOnlyOnce) {
  MakeAvailable(0);   // a goblin of minimum level 1
  MakeAvailable(95);  // a goblin of minimum level 4
  ASSERT_EQ(GetBossState(0).minimum_level, 1);
  ASSERT_EQ(GetBossState(95).minimum_level, 4);
  EXPECT_TRUE(OfferGoblins(0, 3000).empty());
  EXPECT_EQ(OfferGoblins(3, 3000), std::vector<int>{0});
  EXPECT_EQ(OfferGoblins(20, 3000), std::vector<int>{95});
  EXPECT_TRUE(OfferGoblins(20, 3000).empty());
}

TEST_F(BossTest, ANewBossGainsHitPointsBeforeItsLevels) {
  MakeAvailable(0);
  SetLevel(-1, 3);
  Monster goblin;
  goblin.type = kGoblin;
  goblin.max_hit_points = goblin.hit_points = 6;
  // Offers the same record until it is taken. The loop ends because boss 0 is available and danger
  // 3 reaches its minimum level, and the totals below hold only if refused offers leave the hit
  // points alone.
  while (!MaybeMakeBoss(&goblin, 3)) {
  }
  EXPECT_EQ(goblin.boss_index, 0);
  EXPECT_EQ(MonsterOwnName(&goblin), "Snagtooth Varrek");
  EXPECT_EQ(goblin.gained_levels, 7);
  // 6 + 3 + 15 + 20 gives 44, so with seven rolls of 1 to 3 the final maximum lies between 51 and
  // 65.
  int before_levels = 6 + 6 / 2 + 5 * 3 + 20;
  // Seven levels of 1d3 each at PC level 1.
  EXPECT_GE(goblin.max_hit_points, before_levels + 7);
  EXPECT_LE(goblin.max_hit_points, before_levels + 21);
  EXPECT_EQ(goblin.hit_points, goblin.max_hit_points);
}

// The cases stand on both sides of the steps: the extra levels go from 7 to 14 at PC level 16 and
// from 14 to 39 at PC level 30.
TEST_F(BossTest, ExtraLevelsGrowWithThePC) {
  Monster boss;
  boss.level = 10;
  struct Case {
    int pc_level;
    int levels;
  };
  for (Case c : {Case{15, 7}, Case{16, 14}, Case{29, 14}, Case{30, 20 + 12 + 7}, Case{45, 73}}) {
    Game.Vitals.level = static_cast<int16_t>(c.pc_level);
    EXPECT_EQ(GetBossExtraLevels(&boss), c.levels) << c.pc_level;
  }
}

TEST_F(BossTest, ABreathingBossTakesItsMultiplierFromItsLevel) {
  Monster boss;
  boss.type = kFrostGiantBerserker;
  boss.boss_index = 137;  // codes 60, 31 and 22
  // The kind itself has no breath multiplier, so one found below must come from the boss.
  ASSERT_EQ(GetMonsterDefinition(boss.type).flags & kMonsterFlagsBreathMultiplier, 0u);
  struct Case {
    int level;
    uint32_t first;
  };
  for (Case c : {Case{3, kMonsterFlagBreathTimes1}, Case{25, kMonsterFlagBreathTimes4},
                 Case{44, kMonsterFlagBreathTimes8}}) {
    // Only the stored minimum level is replaced; it is what selects the multiplier: 3 gives times
    // 1, 25 gives times 4 and 44 gives times 8.
    BossState state = GetBossState(137);
    state.minimum_level = c.level;
    SetBossState(137, state);
    uint32_t first = 0;
    // Walks the multiplier flags from the lowest bit upwards and keeps the first one set, which
    // relies on their bits running upwards from times 1 to times 8.
    for (uint32_t bit = kMonsterFlagBreathTimes1; bit <= kMonsterFlagBreathTimes8 && first == 0;
         bit <<= 1) {
      if (MonsterHasFlag(&boss, bit) != 0) first = bit;
    }
    EXPECT_EQ(first, c.first) << "boss level " << c.level;
  }
  EXPECT_TRUE(MonsterHasAbility(&boss, kMonsterAbilityBreath));
  EXPECT_NE(MonsterHasFlag(&boss, kMonsterFlagRange12), 0u);
  EXPECT_NE(MonsterSpecialDefense(&boss, kMonsterDefenseColdImmune), 0u);
}

TEST_F(BossTest, CombatCodesRaiseTheValuesOfTheBoss) {
  Floor(5, 5, 6, 6);
  Monster* goblin = Make(kGoblin, 5, 5);
  goblin->gained_levels = 0;
  int dv = GetMonsterDV(goblin);
  int pv = GetMonsterPV(goblin);
  // Setting the index on a living monster is enough: the bonuses are worked out when the values
  // are read, not stored when the boss is made.
  goblin->boss_index = 0;  // codes 34 and 35: DV + 3 + 3, PV + 3 + 3
  EXPECT_EQ(GetMonsterDV(goblin), dv + 6);
  EXPECT_EQ(GetMonsterPV(goblin), pv + 6);
  EXPECT_TRUE(MonsterHasTrait(goblin, kMonsterTraitIntelligence75)) << "every boss is clever";
}

TEST_F(BossTest, AndrasStoryEndsOnceSheHasHerScroll) {
  Monster andra;
  andra.type = 351;  // barbarian
  andra.boss_index = kAndraBoss;
  std::string seeking = DescribeBoss(&andra);
  EXPECT_NE(seeking.find("scroll of amnesia"), std::string::npos) << seeking;
  // The quest flag alone switches the story; the monster record is not touched. The new text comes
  // back with a space in front.
  Quests().AndraRewardGiven = 1;
  EXPECT_EQ(DescribeBoss(&andra), " " + std::string(AndraRewardedDescription));
  EXPECT_EQ(GetMonsterDescription(&andra), DescribeBoss(&andra));
}

// The kills are marked as 40 and then 7 but listed as 7 and then 40, so the order is that of the
// table, not of the killing. The results point into BossMonsterTable itself, and an index that is
// negative or equal to the count gives null.
TEST_F(BossTest, KilledBossesAreCountedInTableOrder) {
  Monster first;
  first.boss_index = 40;
  Monster second;
  second.boss_index = 7;
  MarkBossKilled(&first);
  MarkBossKilled(&second);
  EXPECT_EQ(CountKilledBosses(), 2);
  EXPECT_EQ(GetKilledBoss(0), &BossMonsterTable[7]);
  EXPECT_EQ(GetKilledBoss(1), &BossMonsterTable[40]);
  EXPECT_EQ(GetKilledBoss(2), nullptr);
  EXPECT_EQ(GetKilledBoss(-1), nullptr);
}

}  // namespace
}  // namespace varn::test
