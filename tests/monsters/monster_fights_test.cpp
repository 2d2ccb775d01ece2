// Monsters fighting monsters and the PC's kick, on the small level of the
// command tests: the PC stands at (20, 5) in a lit room.
#include <gtest/gtest.h>

#include <string>

#include "character/alignment.h"
#include "character/status.h"
#include "core/random.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "monsters/boss_monsters.h"
#include "monsters/melee_values.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_fights.h"
#include "monsters/monster_list.h"
#include "monsters/monster_melee.h"
#include "monsters/monster_values.h"
#include "monsters/pc_melee.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/monsters/monster_fixture.h"
#include "tests/support/text_checks.h"
#include "world/view.h"

namespace varn::test {
namespace {

// Stages single bouts between two monsters and kicks by the PC, then checks the texts, hit points,
// attitudes and alignment they leave. The two finders scan the table of kinds, so a test picks its
// victim by property; both give -1 when no kind fits. Put() rebuilds a fighter on its square, the
// test calls MonsterAttacksMonster() or PCKickMonsterAt(), and Messages() yields the text. Hits
// depend on chance, so several tests repeat the bout with fresh monsters until the wanted outcome
// turns up and fail if the loop runs out first.
int FirstKindWithDefense(uint32_t defense) {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    if ((kind.special_defenses & defense) != 0 &&
        (kind.special_defenses & kMonsterDefenseUnique) == 0) {
      return type;
    }
  }
  return -1;
}

// The best armoured kind that is neither unique nor skinned with a touch.
int ArmouredKind() {
  // -1 doubles as "none found yet": the test armoured < 0 comes first in the condition, so the
  // definition of kind -1 is never asked for. The comparison is strict, so the first of several
  // kinds with equal PV wins. The Dorn Beast is left out because its stare can end a kick before
  // it lands.
  int armoured = -1;
  for (int type = 0; type < kMonsterKindCount; ++type) {
    const MonsterDefinition& kind = GetMonsterDefinition(type);
    if ((kind.special_defenses & (kMonsterDefenseUnique | kMonsterDefenseAcidSkin |
                                  kMonsterDefenseParalyticSkin | kMonsterDefenseKarmic)) == 0 &&
        type != kDornBeast && (armoured < 0 || kind.pv > GetMonsterDefinition(armoured).pv)) {
      armoured = type;
    }
  }
  return armoured;
}

class MonsterFightTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    DisableBossSelection();
  }

  // An awake monster of the kind on (x, y).
  static Monster* Put(int x, int y, int kind, int attitude, int hit_points = 50) {
    // Clearing the square first lets a loop call Put() on the same square round after round,
    // whether or not the last monster survived. Pointers from an earlier round must not be used
    // afterwards.
    if (IsMonsterAt(x, y)) DeleteMonsterAt(x, y);
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    EXPECT_NE(monster, nullptr);
    monster->attitude = attitude;
    monster->sleep_timer = 0;
    monster->status_bits = 0;
    monster->flags &= ~kMonsterFreshArrival;
    // Maximum and current value are set together, so a test can tell an unhurt monster by
    // comparing with the number it passed in.
    monster->hit_points = monster->max_hit_points = hit_points;
    UpdateView();
    return monster;
  }

  // The alignment a change of `amount` leaves from 0.
  static int AlignmentAfter(int64_t amount) {
    // The expected value comes from ChangePCAlignment() itself, starting at 0, so the kick tests
    // compare with what the game makes of an amount rather than with the bare amount. The
    // alignment is back at 0 on return.
    Game.Misc.alignment = 0;
    ChangePCAlignment(amount);
    const int after = Game.Misc.alignment;
    Game.Misc.alignment = 0;
    return after;
  }
};

// ---- Monster against monster --------------------------------------------------------------

TEST_F(MonsterFightTest, ACompanionAnnouncesItsBoutAndGainsTheKillsExperience) {
  const int dog_kind = KindNamed("large dog");
  bool killed = false;
  // One hit point and a to-hit bonus of 100 make a kill likely but not certain, hence up to 200
  // bouts. The announcement is checked in each bout, the kill text and the experience in the one
  // that kills.
  for (int k = 0; k < 200 && !killed; ++k) {
    Monster* dog = Put(22, 5, dog_kind, kAttitudeCompanion);
    dog->to_hit_bonus = 100;
    Put(23, 5, kGoblin, kAttitudeAggravated, 1);
    // Read anew in each round, because Put() has just replaced the dog and its experience with it.
    const int64_t experience = dog->experience;
    MonsterAttacksMonster(22, 5, 23, 5);
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, "The large dog attacks the goblin.")) << text;
    if (!IsMonsterAt(23, 5)) {
      killed = true;
      EXPECT_TRUE(Contains(text, "The goblin is killed!")) << text;
      EXPECT_GT(GetMonsterAt(22, 5)->experience, experience);
    }
  }
  EXPECT_TRUE(killed);
}

TEST_F(MonsterFightTest, ABlowThatDoesNotPassThePVIsSilent) {
  int silent_bouts = 0;
  for (int k = 0; k < 100; ++k) {
    Monster* goblin = Put(22, 5, kGoblin, kAttitudeAggravated);
    goblin->to_hit_bonus = 200;
    // The bonuses pull apart hitting and wounding: 200 to hit against a DV lowered by 1000 lets
    // the blow land, while -100 damage keeps it from passing the PV of the best armoured kind.
    goblin->damage_bonus = -100;
    Monster* victim = Put(23, 5, ArmouredKind(), kAttitudeAggravated);
    victim->dv_bonus = -1000;
    MonsterAttacksMonster(22, 5, 23, 5);
    const std::string text = Messages();
    // Only a blow that adds the PV by chance may wound.
    if (GetMonsterAt(23, 5) == victim && victim->hit_points == 50) {
      EXPECT_FALSE(Contains(text, "misses")) << text;
      EXPECT_FALSE(Contains(text, " is ")) << text;
      ++silent_bouts;
    }
  }
  // Guards against a test that passes without having checked anything: more than half of the 100
  // bouts must have reached the checks above.
  EXPECT_GT(silent_bouts, 50);
}

TEST_F(MonsterFightTest, CompanionsGlareAndTheDyingSageIsSpared) {
  const int dog_kind = KindNamed("large dog");
  Monster* dog = Put(22, 5, dog_kind, kAttitudeCompanion);
  Monster* other = Put(23, 5, dog_kind, kAttitudeCompanion);
  MonsterAttacksMonster(22, 5, 23, 5);
  EXPECT_TRUE(Contains(Messages(), "The large dog glares at the large dog in a very strange manner."));
  // The glare replaces the blow: the attacker's ActionChanged is set and the other companion keeps
  // its 50 hit points.
  EXPECT_EQ(dog->ActionChanged, 1);
  EXPECT_EQ(other->hit_points, 50);

  Monster* sage = Put(23, 5, kDyingSage, kAttitudePeaceful);
  Put(22, 5, kGoblin, kAttitudeAggravated)->to_hit_bonus = 200;
  // Twenty bouts with a bonus of 200 would wound an ordinary victim, so unchanged hit points show
  // that the sage is spared by rule and not by luck. The empty text afterwards covers all twenty.
  for (int k = 0; k < 20; ++k) MonsterAttacksMonster(22, 5, 23, 5);
  EXPECT_EQ(GetMonsterAt(23, 5), sage);
  EXPECT_EQ(sage->hit_points, 50);
  EXPECT_EQ(Messages(), "");
}

TEST_F(MonsterFightTest, TheOldCroneMakesAChildVanish) {
  // Put() replaces the crone and fills the emptied square again, so the second kind of child meets
  // the same start as the first.
  for (int child : {kDwarvenChild, kChild}) {
    SCOPED_TRACE(child);
    Put(22, 5, kOldCrone, kAttitudeAggravated);
    Put(23, 5, child, kAttitudePeaceful);
    MonsterAttacksMonster(22, 5, 23, 5);
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, "gestures at")) << text;
    EXPECT_TRUE(Contains(text, "suddenly is gone!")) << text;
    EXPECT_TRUE(Contains(text, "cackles gleefully!")) << text;
    EXPECT_FALSE(IsMonsterAt(23, 5));
  }
}

TEST_F(MonsterFightTest, AVortexExplodesInsteadOfStriking) {
  Monster* vortex = Put(22, 5, kFireVortex, kAttitudeAggravated);
  // The explosion removes the vortex, so its pointer is useless afterwards. The serial number is
  // kept to ask the monster list whether it is gone.
  const int serial = vortex->serial;
  // With 1000 hit points the goblin outlives the explosion and its loss can be read from the map.
  Put(23, 5, kGoblin, kAttitudeAggravated, 1000);
  MonsterAttacksMonster(22, 5, 23, 5);
  EXPECT_EQ(FindMonsterBySerial(serial), nullptr);
  EXPECT_LT(GetMonsterAt(23, 5)->hit_points, 1000);
  EXPECT_FALSE(Contains(Messages(), "attacks"));
  EXPECT_EQ(Game.CurrentAttackerSerial, 0);
}

// ---- Kicks ------------------------------------------------------------------------------------

TEST_F(MonsterFightTest, DecliningToKickAPeacefulMonsterIsFreeAndCostsNothing) {
  Monster* goblin = Put(21, 5, kGoblin, kAttitudePeaceful);
  Game.Misc.alignment = 0;
  // Starts at 1 so that the 0 checked below must come from the refused kick and not from the
  // setup.
  Game.PCActionTookTime = 1;
  // The answer has to be typed ahead, since the kick asks its question before it returns.
  Type("n");
  PCKickMonsterAt(21, 5);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(Game.Misc.alignment, 0);
  EXPECT_EQ(goblin->attitude, kAttitudePeaceful);
  EXPECT_FALSE(Contains(Messages(), "kick the goblin"));
}

TEST_F(MonsterFightTest, KickingAPeacefulMonsterCostsAlignmentBeforeTheKick) {
  struct Case {
    int kind;
    bool own_name;
    int64_t cost;
  };
  const int dog_kind = KindNamed("large dog");  // neutral
  // The own name adds 200 to the price of the same dog, 400 against 600; the goblin and the
  // shopkeeper show that the cost depends on the kind.
  for (const Case& c : {Case{dog_kind, false, -400}, Case{dog_kind, true, -600},
                        Case{kGoblin, false, -250}, Case{kShopkeeper, false, -900}}) {
    SCOPED_TRACE(c.cost);
    // Worked out before the monster is placed, because AlignmentAfter() overwrites the PC's
    // alignment.
    const int expected = AlignmentAfter(c.cost);
    Monster* monster = Put(21, 5, c.kind, kAttitudePeaceful, 10000);
    if (c.own_name) monster->flags |= kMonsterOwnName;
    GetMonsterAt(21, 5)->dv_bonus = 1000;  // every kick misses: no kill, no other change
    Game.Misc.alignment = 0;
    Type("y");
    PCKickMonsterAt(21, 5);
    EXPECT_EQ(Game.Misc.alignment, expected);
    EXPECT_EQ(monster->attitude, kAttitudeAggravated);
    // Throws away the texts of this case so that they don't pile up into the next.
    Messages();
  }
}

TEST_F(MonsterFightTest, KickTextsForMissesKillsAndArmour) {
  bool missed = false;
  bool slain = false;
  for (int k = 0; k < 400 && !(missed && slain); ++k) {
    // A single hit point makes a wounding kick deadly, so misses and kills both turn up within a
    // few hundred rounds. Either pronoun is accepted, as the goblin's gender is not fixed here.
    Put(21, 5, kGoblin, kAttitudeAggravated, 1);
    PCKickMonsterAt(21, 5);
    const std::string text = Messages();
    missed = missed || Contains(text, "You miss the goblin.");
    if (Contains(text, "You kick the goblin")) {
      if (!IsMonsterAt(21, 5)) {
        slain = true;
        EXPECT_TRUE(Contains(text, "and slay him!") || Contains(text, "and slay her!")) << text;
      }
    }
  }
  EXPECT_TRUE(missed);
  EXPECT_TRUE(slain);
  const int armoured = ArmouredKind();
  // The armour check below rests on a PV that a kick with strength 1 hardly passes. If the monster
  // table changes, this stops the test with a clear cause.
  ASSERT_GE(GetMonsterDefinition(armoured).pv, 30);
  Game.Attributes.base[kStrength] = 1;
  bool unharmed = false;
  for (int k = 0; k < 400 && !unharmed; ++k) {
    Put(21, 5, armoured, kAttitudeAggravated)->dv_bonus = -1000;
    PCKickMonsterAt(21, 5);
    const std::string text = Messages();
    // A miss proves nothing here, and neither does a kick that wounds; the text is judged when a
    // kick landed and left all 50 hit points.
    if (Contains(text, "You kick") && GetMonsterAt(21, 5)->hit_points == 50) {
      unharmed = Contains(text, "but do not manage to harm") && Contains(text, "seriously.");
      EXPECT_TRUE(unharmed) << text;
    }
  }
  EXPECT_TRUE(unharmed);
}

TEST_F(MonsterFightTest, TheDornBeastsStareEndsTheKick) {
  Game.Attributes.base[kMana] = 1;
  // Without the amulet comes first, because Wear() leaves it on for the rest of the test.
  for (bool amulet : {false, true}) {
    SCOPED_TRACE(amulet);
    if (amulet) Wear(kNeckPart, kAmuletOfFreeAction);
    bool stared = false;
    for (int k = 0; k < 50 && !stared; ++k) {
      // Cleared in each round, so the value checked after a stare was set by that stare alone.
      Game.StatusCounters.paralysis = 0;
      Monster* beast = Put(21, 5, kDornBeast, kAttitudeStandard, 1000);
      PCKickMonsterAt(21, 5);
      const std::string text = Messages();
      // The stare does not come with every kick; rounds without it are skipped, and the check
      // after the loop demands that it came at least once in 50.
      if (!Contains(text, "stare into one of the Dorn Beast's 69 eyes and")) continue;
      stared = true;
      EXPECT_FALSE(Contains(text, "kick")) << text;
      EXPECT_EQ(beast->hit_points, 1000);
      EXPECT_EQ(beast->attitude, kAttitudeAggravated);
      if (amulet) {
        EXPECT_TRUE(Contains(text, "resist.")) << text;
        EXPECT_EQ(Game.StatusCounters.paralysis, 0);
      } else {
        EXPECT_TRUE(Contains(text, "are immediately paralyzed.")) << text;
        EXPECT_GE(Game.StatusCounters.paralysis, 4);
        EXPECT_LE(Game.StatusCounters.paralysis, 16);
      }
    }
    EXPECT_TRUE(stared);
  }
  Game.StatusCounters.paralysis = 0;
}

// Hit points are refilled to 20 before each kick so that burns cannot add up and kill the PC. The
// low DV lets kicks land, and the large hit points keep the skin there to be touched.
TEST_F(MonsterFightTest, AcidSkinBurnsBareFeet) {
  const int acid_kind = FirstKindWithDefense(kMonsterDefenseAcidSkin);
  ASSERT_GE(acid_kind, 0);
  bool burned = false;
  for (int k = 0; k < 400 && !burned; ++k) {
    Game.Vitals.hitPoints = 20;
    Put(21, 5, acid_kind, kAttitudeAggravated, 10000)->dv_bonus = -1000;
    PCKickMonsterAt(21, 5);
    burned = Contains(Messages(), "are burned by the acidic skin of");
  }
  EXPECT_TRUE(burned);
}

TEST_F(MonsterFightTest, AThiefStunsOnlyLivingHumanoidsFromLevel25) {
  Monster* goblin = Put(21, 5, kGoblin, kAttitudeAggravated);
  Game.Identity.classIndex = kThief;
  Game.Vitals.level = 24;
  // Class and level are both needed: a thief gets nothing at 24 and something at 30, and a fighter
  // gets nothing at that same level 30.
  EXPECT_EQ(GetThiefStunValue(goblin), 0);
  Game.Vitals.level = 30;
  EXPECT_GT(GetThiefStunValue(goblin), 0);
  Game.Identity.classIndex = kFighter;
  EXPECT_EQ(GetThiefStunValue(goblin), 0);
}

}  // namespace
}  // namespace varn::test
