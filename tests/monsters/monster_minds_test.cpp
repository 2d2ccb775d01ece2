// What monsters think: intelligence and the critical wound by class, when a
// wound makes them panic or rage (never the mindless, never before a much
// faster foe), the plans companions and attitudes give, and the fright of
// villagers and dwarves before a chaotic crowned champion.
#include "monsters/monster_minds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/monster_kinds.h"
#include "monsters/monster_behaviours.h"
#include "monsters/monster_list.h"
#include "tests/monsters/turn_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

using MonsterMinds = MonsterTurnTest;

// Five kinds are checked for both numbers. The two are not proportional: the priest at 90 and the
// shopkeeper at 100 share the wound level 60, and the skeleton has 0 for both.
TEST_F(MonsterMinds, IntelligenceAndWoundLevelFollowTheClass) {
  Floor(1, 1, 20, 8);
  struct Case {
    int type;
    int intelligence;
    int wound_level;
  };
  for (Case c : {Case{kSkeleton, 0, 0}, Case{kOrcMonster, 25, 30}, Case{kGoblin, 55, 50},
                 Case{kPriestMonster, 90, 60}, Case{kShopkeeper, 100, 60}}) {
    SCOPED_TRACE(c.type);
    Monster* monster = Ready(c.type, 5, 5, kAttitudeStandard);
    EXPECT_EQ(MonsterIntelligence(monster), c.intelligence);
    EXPECT_EQ(MonsterCriticalWoundLevel(monster), c.wound_level);
    // Each case uses square (5, 5), so the monster has to go before the next one is made there.
    DeleteMonsterAt(5, 5);
  }
}

class WoundedMonster : public MonsterTurnTest {
 protected:
  // Badly hurt and hunting the PC: it wants to flee whenever the turn's
  // first die lets it think of it.
  Monster* Hurt(int type) {
    SeenFloor(1, 1, 20, 8);
    PutPC(3, 5);
    Monster* monster = Ready(type, 6, 5, kAttitudeAggravated);
    OrderMonsterToAttack(monster, kTargetPC);
    monster->hit_points = 2;
    // The turn's die is a field of the game state, so a test can pin it to 1 instead of waiting
    // for a lucky roll.
    Game.MonsterTurnRoll1 = 1;
    return monster;
  }

  // The messages of many wounded turns, each from the same hunting plan.
  std::string ManyWoundedTurns(Monster* monster) {
    std::string all;
    // Whether a wounded monster panics or rages is left to chance, so one turn proves little. Over
    // 300 turns a thinking monster is expected to do both, and a mindless one must do neither.
    for (int turn = 0; turn < 300; ++turn) {
      // A turn may leave the monster enraged, awake or fleeing. Attitude, flags and orders are put
      // back each time, or the first outcome could decide all the later turns.
      monster->attitude = kAttitudeAggravated;
      monster->flags &= ~(kMonsterEnraged | kMonsterAwake);
      OrderMonsterToAttack(monster, kTargetPC);
      // The die is pinned again before each choice, so that no turn depends on what the previous
      // one left in it.
      Game.MonsterTurnRoll1 = 1;
      ChooseMinorAction(monster);
      all += Messages();
    }
    return all;
  }
};

TEST_F(WoundedMonster, ItPanicsOrRagesButTheMindlessNeither) {
  Monster* troll = Hurt(kTrollMonster);
  std::string said = ManyWoundedTurns(troll);
  EXPECT_TRUE(Contains(said, "The troll suddenly seems to panic!"));
  EXPECT_TRUE(Contains(said, "The troll decides to fight to the death in a blind rage!"));
  // The troll still holds (6, 5), so the skeleton gets a square of its own. Its critical wound
  // level is 0, so even a single hit point does not count as a critical wound.
  Monster* skeleton = Ready(kSkeleton, 8, 5, kAttitudeAggravated);
  skeleton->hit_points = 1;
  EXPECT_FALSE(MonsterWantsToFlee(skeleton));
  said = ManyWoundedTurns(skeleton);
  EXPECT_FALSE(Contains(said, "panic"));
  EXPECT_FALSE(Contains(said, "rage"));
}

TEST_F(WoundedMonster, APanicFlightLastsUntilItWouldHaveHealed) {
  Monster* goblin = Hurt(kGoblin);
  // The length of a considered flight depends on this interval, so it is fixed here to make the
  // range checked below predictable.
  goblin->regeneration_interval = 40;
  // The loop tests for flight before it gives the next attack order, so the flight just chosen is
  // still intact for the checks that follow.
  for (int turn = 0; turn < 200 && goblin->minor_action != kMonsterActionFlee; ++turn) {
    Game.MonsterTurnRoll1 = 1;
    OrderMonsterToAttack(goblin, kTargetPC);
    ChooseMinorAction(goblin);
  }
  // The target and duration say something about a flight only if one began, so the test stops here
  // otherwise.
  ASSERT_EQ(goblin->minor_action, kMonsterActionFlee);
  EXPECT_EQ(goblin->minor_target, kTargetPC);
  EXPECT_EQ(goblin->major_action, kMonsterActionAttack) << "it still means to fight later";
  // Critical level 50 % of 20 is 10: 8 hit points at 40 turns each, or a
  // short scare of 10..19 turns for a monster that did not think of it.
  const int turns = goblin->minor_value;
  // The 320 is the healing time, and 3 to 10 turns come on top of it, giving 323 to 330. A value
  // between the two ranges, such as 100, would fail.
  EXPECT_TRUE((turns >= 3 + 320 && turns <= 10 + 320) || (turns >= 10 && turns <= 19)) << turns;
}

TEST_F(WoundedMonster, ItNeverFleesAMuchFasterHunter) {
  Monster* goblin = Hurt(kGoblin);
  Monster* hunter = Ready(kOrcMonster, 8, 5, kAttitudeAggravated);
  // The speed that counts is that of the goblin's current target. Pointing it at the orc by serial
  // takes the PC's speed out of the question.
  goblin->minor_target = hunter->serial;
  struct Case {
    int hunter_speed;
    bool may_flee;
  };
  // With the goblin at 100, a hunter at 110 may still be fled from and one at 111 may not, so the
  // limit is a tenth above its own speed.
  for (Case c : {Case{400, false}, Case{111, false}, Case{110, true}, Case{60, true}}) {
    SCOPED_TRACE(c.hunter_speed);
    hunter->speed = c.hunter_speed;
    goblin->speed = 100;
    bool fled = false;
    // The answer may vary from call to call. One yes in 50 is enough where flight is allowed,
    // while a forbidden case needs 50 refusals.
    for (int i = 0; i < 50; ++i) fled = fled || MonsterWantsToFlee(goblin);
    EXPECT_EQ(fled, c.may_flee);
  }
}

TEST_F(MonsterMinds, ACompanionNeverPlansToAttackThePC) {
  Floor(1, 1, 20, 8);
  Monster* dog = Ready(kBigDog, 5, 5, kAttitudeCompanion);
  // The plan must be the same with and without a standing order, so both values of the flag are
  // tried.
  for (uint32_t extra : {0u, kMonsterExtraStandingOrder}) {
    for (int i = 0; i < 50; ++i) {
      dog->extra_flags = extra;
      // The plan is cleared before each choice, so a follow order left by the previous round
      // cannot satisfy the checks.
      dog->major_action = kMonsterActionNone;
      ChooseMajorAction(dog);
      EXPECT_EQ(dog->major_action, kMonsterActionFollow);
      EXPECT_EQ(dog->major_target, kTargetPC);
    }
  }
}

TEST_F(MonsterMinds, TheAttitudeGivesThePlan) {
  Floor(1, 1, 20, 8);
  struct Case {
    int attitude;
    int plan;
  };
  for (Case c :
       {Case{kAttitudeAggravated, kMonsterActionAttack},
        Case{kAttitudeFriendly, kMonsterActionIdle}, Case{kAttitudePeaceful, kMonsterActionIdle},
        Case{kAttitudeAmbushing, kMonsterActionIdle},
        Case{kAttitudeStandard, kMonsterActionIdle}}) {
    SCOPED_TRACE(c.attitude);
    Monster* orc = Ready(kOrcMonster, 5, 5, c.attitude);
    ChooseMajorAction(orc);
    EXPECT_EQ(orc->major_action, c.plan);
    // The minor action carries out the major plan, so it is chosen second: an attack plan gives an
    // attack on the target, an idle one gives wandering or waiting.
    ChooseMinorAction(orc);
    if (c.plan == kMonsterActionAttack) {
      EXPECT_EQ(orc->minor_action, kMonsterActionAttackTarget);
    } else if (c.attitude == kAttitudeAmbushing) {
      EXPECT_EQ(orc->minor_action, kMonsterActionWait) << "an ambusher stays where it lurks";
    } else {
      EXPECT_EQ(orc->minor_action, kMonsterActionWander);
    }
    DeleteMonsterAt(5, 5);
  }
}

TEST_F(MonsterMinds, VillagersAndDwarvesFearAChaoticCrownedChampion) {
  Game.PCIsCrowned = 1;
  Game.Misc.alignment = -3000;
  struct Case {
    const char* name;
    int level_kind;
    int type;
    bool crowned;
    bool afraid;
  };
  // Each of the last three cases breaks one condition of a frightened one: the child or the
  // guardian is on the other's level, or the crown is missing. Fear therefore needs the right kind
  // on its own level and a crowned PC.
  const std::vector<Case> cases = {
      {"a village child", kLevelKindVezavoz, kChild, true, true},
      {"a dwarven guardian at home", kLevelKindDwarvenCity, kDwarvenGuardian, true, true},
      {"a child in the dwarven city", kLevelKindDwarvenCity, kChild, true, false},
      {"a dwarf in the village", kLevelKindVezavoz, kDwarvenGuardian, true, false},
      {"an uncrowned PC", kLevelKindVezavoz, kChild, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The level kind is set before the floor is laid and the monster made, so both belong to the
    // level being tested.
    SetLevel(c.level_kind, 1);
    Game.PCIsCrowned = c.crowned ? 1 : 0;
    SeenFloor(1, 1, 20, 8);
    PutPC(3, 5);
    Monster* villager = Ready(c.type, 6, 5, kAttitudePeaceful);
    // The villager starts out waiting, because one that already flees is no longer reported as
    // frightened.
    Wait(villager);
    bool afraid = false;
    // Fear may depend on a roll, so up to 20 questions are asked and the first yes ends the loop.
    // The fearless cases have to answer no all 20 times.
    for (int i = 0; i < 20 && !afraid; ++i) afraid = IsFrightenedVillager(villager);
    EXPECT_EQ(afraid, c.afraid);
    if (c.afraid) {
      // The guardian takes fright three times in four.
      for (int i = 0; i < 20 && villager->minor_action != kMonsterActionFlee; ++i) {
        ReactToSurroundings(villager);
      }
      EXPECT_EQ(villager->minor_action, kMonsterActionFlee);
      EXPECT_EQ(villager->minor_target, kTargetPC);
      EXPECT_GE(villager->minor_value, 150);
      EXPECT_LE(villager->minor_value, 179);
      EXPECT_FALSE(IsFrightenedVillager(villager)) << "already fleeing";
    }
    DeleteMonsterAt(6, 5);
  }
}

TEST_F(MonsterMinds, AmbushersOfAKindWakeTogether) {
  Floor(1, 1, 30, 10);
  Monster* near = Ready(kOrcMonster, 14, 6, kAttitudeAmbushing);
  Monster* far = Ready(kOrcMonster, 15, 9, kAttitudeAmbushing);
  Monster* other_kind = Ready(kGoblin, 11, 5, kAttitudeAmbushing);
  // The call takes a kind and a centre, here (10, 5). The near orc is four columns and one row
  // away and wakes. The goblin is only one column away but of another kind, so closeness alone
  // wakes nobody.
  WakeMonstersOfKindAround(kOrcMonster, 10, 5);
  EXPECT_EQ(near->attitude, kAttitudeAggravated);
  EXPECT_NE(near->flags & kMonsterAwake, 0u);
  EXPECT_EQ(near->ActionChanged, 1);
  EXPECT_EQ(far->attitude, kAttitudeAmbushing) << "four rows away";
  EXPECT_EQ(other_kind->attitude, kAttitudeAmbushing);
}

}  // namespace
}  // namespace varn::test
