// Damage to monsters, their orders and alarms, the deadly wail, and the
// monsters that arrive during play: elements, a shopkeeper's anger,
// duplication, group orders and charges, teleports and wanderers.
#include "monsters/monster_damage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/status.h"
#include "core/keymap.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_values.h"
#include "state/ending_description.h"
#include "state/genders.h"
#include "tests/monsters/kill_fixture.h"
#include "tests/support/death_test.h"
#include "town/quests.h"
#include "world/missile_paths.h"
#include "world/rooms.h"

namespace varn::test {
namespace {

// Drives damage, orders, the deadly wail and arrivals through their public calls, then reads back
// hit points, messages and the map lookup. Where a rule hangs on a trait, KindWith finds a kind by
// its definition bits, so the tests don't depend on which kind carries the trait. Tough places a
// monster with enough hit points to outlive repeated hits, so a loss can be measured instead of
// ending in a death. The wail has its own fixture further down, which adds a banshee and a PC near
// her.
class MonsterDamage : public KillTest {
 public:
  // A monster of the kind on (x, y), seen by the PC, with many hit points.
  static Monster* Tough(int kind, int x, int y) {
    See(x, y);
    Monster* m = Make(kind, x, y);
    m->max_hit_points = m->hit_points = 100000;
    return m;
  }
};

TEST_F(MonsterDamage, AnImmuneMonsterResistsAndLosesNothing) {
  const int kind = KindWith([](const MonsterDefinition& d) {
    return (d.special_defenses & kMonsterDefenseFireImmune) != 0;
  });
  Monster* m = Tough(kind, 3, 2);
  // Element 0 is fire here, matching the immunity bit above and the flames in the message. A hit
  // of 500 would show clearly in the hit points if the immunity failed.
  EXPECT_EQ(ElementalDamageMonsterAt(3, 2, 0, 500), 0);
  EXPECT_EQ(m->hit_points, 100000);
  const std::string text = Messages();
  EXPECT_NE(text.find("resists the"), std::string::npos) << text;
  EXPECT_NE(text.find("searing flames."), std::string::npos) << text;
}

TEST_F(MonsterDamage, AVulnerableMonsterTakesTwoToFourTimesTheDamage) {
  const int kind = KindWith([](const MonsterDefinition& d) {
    return (d.special_defenses & kMonsterDefenseFireVulnerable) != 0;
  });
  Monster* m = Tough(kind, 3, 2);
  std::set<int> factors;
  // Sixty hits make it all but certain that every factor turns up. At no more than 80 points a hit
  // they take at most 4800 of the 100000 hit points.
  for (int i = 0; i < 60; ++i) {
    const int before = m->hit_points;
    ElementalDamageMonsterAt(3, 2, 0, 20);
    // The PV comes off after the multiplication, so it is added back to recover the factor. With a
    // PV of 5, a tripled hit of 20 takes 55; 55 + 5 = 60, and 60 / 20 = 3.
    const int loss = before - m->hit_points + GetMonsterPV(m);
    EXPECT_EQ(loss % 20, 0) << loss;
    factors.insert(loss / 20);
  }
  // Comparing whole sets proves two things: no other factor occurs, and none of the three is
  // missing.
  EXPECT_EQ(factors, (std::set<int>{2, 3, 4}));
}

TEST_F(MonsterDamage, AnElementalHitAtThePVPrintsThatTheDefensesHold) {
  // Kinds immune or vulnerable to acid are left out because either trait would change the damage
  // before it meets the PV. A PV of 5 or more keeps the hit above zero.
  const int kind = KindWith([](const MonsterDefinition& d) {
    return d.pv >= 5 && (d.special_defenses & (kMonsterDefenseAcidImmune |
                                               kMonsterDefenseAcidVulnerable)) == 0;
  });
  Monster* m = Tough(kind, 3, 2);
  // Damage equal to the PV is the boundary: it is absorbed entirely, and the message must still
  // appear.
  ElementalDamageMonsterAt(3, 2, 5, GetMonsterPV(m));
  EXPECT_EQ(m->hit_points, 100000);
  EXPECT_NE(Messages().find("The defenses of"), std::string::npos);
}

TEST_F(MonsterDamage, AHurtPeacefulShopkeeperIsNotAmused) {
  PutPC(4, 2);
  Floor(1, 1, 30, 12);
  See(4, 2);
  Monster* keeper = Tough(kShopkeeper, 3, 2);
  keeper->attitude = kAttitudePeaceful;
  EXPECT_EQ(DamageMonsterAtIgnoringPV(3, 2, 5), 0);
  EXPECT_NE(Messages().find("does not seem to be amused."), std::string::npos);
  EXPECT_EQ(keeper->attitude, kAttitudeAggravated);
}

TEST_F(MonsterDamage, ADuplicatorAtOneHitPointDuplicatesAndBothKeepOne) {
  const int kind = KindWith([](const MonsterDefinition& d) {
    return (d.abilities & kMonsterAbilitySplits) != 0 && d.frequency > 0;
  });
  Monster* m = Make(kind, 5, 5);
  // One hit point cannot be shared out, so this is the case where halving would leave a monster at
  // 0.
  m->hit_points = 1;
  const int before = GetLiveMonsterCount();
  ASSERT_EQ(MonsterMultiplies(m), 1);
  EXPECT_EQ(GetLiveMonsterCount(), before + 1);
  EXPECT_EQ(m->hit_points, 1);
  int copies = 0;
  // The copy must stand next to the original, so the nine squares around (5, 5) are searched and
  // the original itself is skipped.
  for (int x = 4; x <= 6; ++x) {
    for (int y = 4; y <= 6; ++y) {
      const Monster* other = GetMonsterAt(x, y);
      if (other == nullptr || other == m) continue;
      ++copies;
      EXPECT_EQ(other->hit_points, 1);
    }
  }
  EXPECT_EQ(copies, 1);
}

TEST_F(MonsterDamage, AMoveOntoATakenSquareLeavesTheMonsterWhereItIs) {
  Monster* a = Make(kGoblin, 5, 5);
  Monster* b = Make(kGoblin, 6, 5);
  // A refused move returns 0 and must leave both squares as they were, or one goblin would vanish
  // from the map lookup.
  EXPECT_EQ(MoveMonsterTo(5, 5, 6, 5, a), 0);
  EXPECT_EQ(GetMonsterAt(5, 5), a);
  EXPECT_EQ(GetMonsterAt(6, 5), b);
  // A move to a free square has to update two records together: the map lookup and the monster's
  // own coordinates.
  MoveMonsterTo(5, 5, 7, 5, a);
  EXPECT_EQ(GetMonsterAt(7, 5), a);
  EXPECT_EQ(a->x, 7);
}

// ---- Orders ------------------------------------------------------------------------------

TEST_F(MonsterDamage, AnUnknownMajorActionIsFatal) {
  Monster* m = Make(kGoblin, 5, 5);
  // EXPECT_EXIT runs the statement in a child process, so the exit with code 1 does not end the
  // test run. The comma puts QuietFailure before the failing call in that same child.
  EXPECT_EXIT((QuietFailure(), SetMajorMonsterAction(m, 3, -1, -1)), testing::ExitedWithCode(1),
              LiteralPattern("Invalid major monster action: 3"));
}

TEST_F(MonsterDamage, AChargerAnnouncesItsChargeOnce) {
  const int kind = KindWith([](const MonsterDefinition& d) {
    return (d.behaviour & kMonsterBehaviourCharges) != 0;
  });
  Floor(1, 1, 30, 12);
  See(5, 5);
  Monster* m = Make(kind, 5, 5);
  m->speed_change = 0;
  // The same order is given twice on purpose; the second must not print the announcement again.
  OrderMonsterToAttack(m, kTargetPC);
  OrderMonsterToAttack(m, kTargetPC);
  const std::string text = Messages();
  const std::string charge = "charges at you with thundering might!";
  ASSERT_NE(text.find(charge), std::string::npos) << text;
  // The second search starts one character past the first match, so it finds nothing only if the
  // phrase was printed once.
  EXPECT_EQ(text.find(charge, text.find(charge) + 1), std::string::npos) << text;
}

TEST_F(MonsterDamage, AGroupThatActsAsOneTakesTheOrderWhole) {
  Monster* leader = Make(kGoblin, 5, 5);
  Monster* second = Make(kGoblin, 6, 5);
  Monster* outsider = Make(kGoblin, 7, 5);
  leader->group = second->group = 1234;
  outsider->group = 1235;
  // Only the leader gets this bit and only the leader is given the order, yet the second goblin
  // must end up with the same actions and target. The outsider's group number differs by one and
  // keeps it out.
  leader->extra_flags |= 0x200000;
  OrderMonsterToAttack(leader, kTargetPC);
  for (const Monster* m : {leader, second}) {
    EXPECT_EQ(m->major_action, 0);
    EXPECT_EQ(m->minor_action, 6);
    EXPECT_EQ(m->minor_target, kTargetPC);
  }
  EXPECT_NE(outsider->minor_action, 6);
}

// ---- The wail ----------------------------------------------------------------------------

class Wail : public MonsterDamage {
 public:
  void SetUp() override {
    // The base set-up has to run first; the hit points and positions below are then laid over the
    // state it prepares.
    MonsterDamage::SetUp();
    banshee_type_ = KindWith([](const MonsterDefinition& d) {
      return (d.abilities & kMonsterAbilityDeadlyWail) != 0;
    });
    Game.Vitals.hitPoints = 40;
    PutPC(12, 5);
    banshee_ = Make(banshee_type_, 10, 5);
  }

 protected:
  int banshee_type_ = 0;
  Monster* banshee_ = nullptr;
};

TEST_F(Wail, ADeafPCSurvives) {
  Game.StatusCounters.deafness = 50;
  MonsterDeathWail(banshee_, 10, 5);
  EXPECT_EQ(Game.Vitals.hitPoints, 40);
}

TEST_F(Wail, TheSongStopsTheHeart) {
  MonsterDeathWail(banshee_, 10, 5);
  EXPECT_NE(Messages().find("The bone-charring sounds rip your heart apart!"), std::string::npos);
  EXPECT_EQ(Game.Vitals.hitPoints, 0);
  // A reverse search limited to position 0 is a starts-with test, so the name of the banshee's
  // kind may follow freely.
  EXPECT_EQ(GetEndingDescription().rfind("was killed by the ", 0), 0u) << GetEndingDescription();
}

TEST_F(Wail, TheAmuletDeflectsTheSongToTwentyDiceOfDamage) {
  // The PC needs far more than the usual 40 hit points here, so that the damage can be measured
  // without killing him.
  Game.Vitals.hitPoints = 400;
  Game.Vitals.hitPointBonus = 1000;
  PutItemAtBodyPart(kNeckPart, CreateItem(kAmuletOfProtectionFromUndead));
  MonsterDeathWail(banshee_, 10, 5);
  EXPECT_NE(Messages().find("Your amulet vibrates"), std::string::npos);
  // Twenty dice that all show 1 give 20, and the ceiling of 300 leaves room for 15 a die. At least
  // 100 of the 400 hit points remain.
  EXPECT_GE(400 - Game.Vitals.hitPoints, 20);
  EXPECT_LE(400 - Game.Vitals.hitPoints, 300);
}

TEST_F(Wail, UndeadConstructsAndPlantsSurviveTheOthersDrop) {
  const int undead = KindWith([](const MonsterDefinition& d) {
    return (d.flags & kMonsterFlagUndead) != 0;
  });
  const int construct = KindWith([](const MonsterDefinition& d) {
    return (d.flags & kMonsterFlagConstruct) != 0 && (d.special_defenses & 1) == 0;
  });
  const int plant = KindWith([](const MonsterDefinition& d) {
    return (d.flags & kMonsterFlagPlant) != 0 && (d.special_defenses & 1) == 0;
  });
  // Deafness keeps the PC out of it, so only the effect on the neighbours is under test.
  Game.StatusCounters.deafness = 50;
  Make(undead, 9, 4);
  Make(construct, 10, 4);
  Make(plant, 11, 4);
  // The goblin has none of the three traits and is the control: its death shows that the wail did
  // strike the squares around the banshee.
  Make(kGoblin, 9, 6);
  MonsterDeathWail(banshee_, 10, 5);
  EXPECT_NE(GetMonsterAt(9, 4), nullptr);
  EXPECT_NE(GetMonsterAt(10, 4), nullptr);
  EXPECT_NE(GetMonsterAt(11, 4), nullptr);
  EXPECT_EQ(GetMonsterAt(9, 6), nullptr);
  // The wail does not remove the banshee herself.
  EXPECT_EQ(GetMonsterAt(10, 5), banshee_);
}

// ---- Arrivals ----------------------------------------------------------------------------

TEST_F(MonsterDamage, TheArenaMasterAndTheBigCasinoGuardResistTeleports) {
  Floor(1, 1, 30, 12);
  See(5, 5);
  See(7, 5);
  Monster* master = Make(kArenaMaster, 5, 5);
  Monster* guard = Make(kBigCasinoGuard, 7, 5);
  // The guard starts from the standard attitude so that the change to aggravated after the failed
  // teleport can be seen.
  guard->attitude = kAttitudeStandard;
  EXPECT_EQ(TeleportMonsterAt(5, 5, -1, 0), 0);
  EXPECT_EQ(TeleportMonsterAt(7, 5, -1, 0), 0);
  EXPECT_NE(Messages().find("resists!"), std::string::npos);
  EXPECT_EQ(GetMonsterAt(5, 5), master);
  EXPECT_EQ(GetMonsterAt(7, 5), guard);
  EXPECT_EQ(guard->attitude, kAttitudeAggravated);
}

TEST_F(MonsterDamage, ATeleportWithNowhereToGoDoesNothing) {
  ClearLevel();
  // The only floor square is the one the goblin stands on, which leaves no destination.
  Floor(5, 5, 5, 5);
  Monster* m = Make(kGoblin, 5, 5);
  PutPC(1, 1);
  EXPECT_EQ(TeleportMonsterAt(5, 5, -1, 0), 0);
  EXPECT_NE(Messages().find("Nothing happens."), std::string::npos);
  EXPECT_EQ(GetMonsterAt(5, 5), m);
}

TEST_F(MonsterDamage, WanderersComeOnlyOutOfSightFarAndOutsideThePCsRoom) {
  Floor(1, 1, 78, 18);
  SetLevel(-1, 40);
  CurrentLevelInfo().wandering_monsters_allowed = 1;
  PutPC(10, 8);
  AddRoom(2, 2, 25, 15);
  for (int x = 8; x <= 12; ++x) See(x, 8);
  std::set<Monster*> seen_before;
  int arrivals = 0;
  // A call brings a wanderer only now and then, so up to 400 turns are tried and 20 arrivals are
  // enough.
  for (int turn = 0; turn < 400 && arrivals < 20; ++turn) {
    const int before = GetLiveMonsterCount();
    GenerateWanderingMonster();
    if (GetLiveMonsterCount() == before) continue;
    ++arrivals;
    // The list head carries no monster, so the walk starts at the node after it.
    for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
      Monster* m = node->monster;
      if (!seen_before.insert(m).second) continue;
      EXPECT_GT(DistanceToPC(m->x, m->y), 18);
      EXPECT_FALSE(IsSquareInView(m->x, m->y));
      EXPECT_FALSE(m->x >= 2 && m->x <= 25 && m->y >= 2 && m->y <= 15);
    }
    DeleteAllMonsters();
    // The set goes with the monsters: a later one may be given a deleted one's address and would
    // then be skipped unchecked.
    seen_before.clear();
  }
  // Without an arrival the checks in the loop would never run and the test would pass emptily.
  EXPECT_GT(arrivals, 0);
}

// The third villager to tell where Chaos comes from completes quest 29 and
// sets the quest state that entering the caves of Chaos reads.
TEST_F(MonsterDamage, TheThirdChaosHintSetsTheWordTheCavesOfChaosRead) {
  // The boxes of the quest done and of the new one each wait for a key.
  int boxes = 0;
  SetKeySource({[&boxes] {
                  ++boxes;
                  return static_cast<int>(' ');
                },
                [] { return true; }, [] {}});
  Floor(2, 2, 8, 2);
  int x = 2;
  for (int kind : {kDruidMonster, kFool, kSheriff}) {
    // Checked before each hint, this shows that neither the first nor the second sets the state.
    EXPECT_EQ(Quests().ChaosSourceQuestState, 0);
    GiveChaosSourceHint(Tough(kind, x, 2));
    x += 2;
  }
  EXPECT_EQ(Quests().QuestCompletedTable[29], 1);
  EXPECT_EQ(Quests().ChaosSourceQuestState, 1);
  EXPECT_GE(boxes, 2);  // the sheriff's hint may wait at (more) as well
  // The key source holds a reference to the local counter, so it must be replaced before the test
  // returns.
  SetKeySource({});
}

TEST_F(MonsterDamage, NoWandererComesWhenEverySquareIsInView) {
  SetLevel(-1, 40);
  CurrentLevelInfo().wandering_monsters_allowed = 1;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapHeight - 5; ++y) See(x, y);
  }
  const int before = GetLiveMonsterCount();
  // One call without an arrival proves nothing, since arrivals are a matter of chance; 200 calls
  // do.
  for (int turn = 0; turn < 200; ++turn) GenerateWanderingMonster();
  EXPECT_EQ(GetLiveMonsterCount(), before);
  EXPECT_EQ(MonsterListHead()->next, nullptr);
}

TEST_F(MonsterDamage, TheFiftySixthWandererIsTheFirstWithANumeral) {
  Monster* m = Make(kGoblin, 5, 5);
  m->gender = kMale;
  std::string first;
  // Name 57 is name 1 with a numeral, so the cycle is 56 names long, and the 56th call already
  // belongs to the second round.
  for (int n = 1; n <= 57; ++n) {
    const std::string name = NextWanderingName(m);
    if (n == 1) first = name;
    if (n < 56) {
      EXPECT_EQ(name.find(" II"), std::string::npos) << n << " " << name;
    } else if (n == 56) {
      EXPECT_NE(name.find(" II"), std::string::npos) << name;
    } else {
      EXPECT_EQ(name, first + " II");
    }
  }
  Game.WanderingNameCounter = 3;
  const std::string male = NextWanderingName(m);
  m->gender = kFemale;
  // The counter is set back to 3 so that both calls choose the same name and only the gender
  // differs. The female form must then be the male one with something added at the end.
  Game.WanderingNameCounter = 3;
  const std::string female = NextWanderingName(m);
  EXPECT_EQ(female.rfind(male, 0), 0u) << female;
  EXPECT_GT(female.size(), male.size());
}

}  // namespace
}  // namespace varn::test
