// Monsters and traps: which monsters set a trap off, and what the kinds do
// to them.
#include "world/monster_traps.h"

#include <gtest/gtest.h>

#include <string>

#include "data/monster_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "tests/support/text_checks.h"
#include "tests/world/level_fixture.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/view.h"

namespace varn {
namespace {

using test::Contains;

// Places monsters on trapped squares of a small fixed level and checks the messages, the trap
// feature and the monsters afterwards. CheckMonsterTrapAt decides whether an arriving monster sets
// the trap off, while the tests of the effects call ExecuteMonsterTrapAt to skip that decision.
// Both find the monster by its square, so it has to be placed before either is called. What the PC
// can see matters as well, so the view is refreshed whenever the scene is set up.
constexpr uint32_t kLevelFlagCeilingTraps = 0x400;

// The PC at (40, 10) in a lit room 30..50 x 5..15; a second room out of its
// sight at 5..9 x 5..9.
class MonsterTrapTest : public test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Floor(30, 5, 50, 15);
    Floor(5, 5, 9, 9);
    UpdateView();
  }
  void TearDown() override {
    // The monsters go first, while the level they stand on is still set up.
    DeleteAllMonsters();
    LevelTest::TearDown();
  }

  static Monster* Put(int type, int x, int y) {
    Monster* monster = CreateMonster(type);
    EXPECT_EQ(PlaceMonster(x, y, monster), monster);
    // A known, high total makes any damage show up as a plain difference from 500.
    monster->hit_points = 500;
    monster->max_hit_points = 500;
    UpdateView();
    return monster;
  }

  static void Trap(int x, int y, int kind, int feature = kFeatureHiddenTrap) {
    // The kind of trap and the feature that shows it are stored separately, so both must be set
    // for a working trap.
    SetTrapTypeAt(x, y, kind);
    PlaceFeature(x, y, feature);
  }
};

TEST_F(MonsterTrapTest, WhereTheLocalsKnowTheTrapsOnlyTheFleeingAndCompanionsSetThemOff) {
  struct Case {
    int kind;       // level kind
    bool map_flag;  // map flag 8 on the square
  };
  // The ordinary level needs the map flag for its monsters to know the traps; for the other kinds
  // the level kind alone is enough.
  const Case cases[] = {{kLevelKindOrdinary, true}, {kLevelKindDwarvenTomb, false}, {kLevelKindPyramidFirst, false},
                        {kLevelKindPyramidSecond, false}, {kLevelKindPyramidLast, false},
                        {kLevelKindAssassinsGuild, false}};
  for (const Case& c : cases) {
    SetKind(c.kind);
    // 0 is a plain goblin, 1 a fleeing one and 2 a companion; the last two are expected to be hit.
    for (int who = 0; who < 3; ++who) {
      Monster* monster = Put(kGoblin, 42, 10);
      if (who == 1) monster->minor_action = kMonsterActionFlee;
      if (who == 2) monster->attitude = kAttitudeCompanion;
      Trap(42, 10, 2);
      if (c.map_flag) SetMapFlag(42, 10, kMapFlagChamber);
      ClearCapturedMessages();
      CheckMonsterTrapAt(42, 10);
      EXPECT_EQ(Contains(Messages(), "is hit by a gush of water!"), who != 0) << c.kind << " " << who;
      // The next round uses the same square, so a flag left behind would blur which condition was
      // at work.
      RevokeMapFlag(42, 10, kMapFlagChamber);
      DeleteMonsterAt(42, 10);
    }
  }
  // The counterpart: on an ordinary level without the flag, even a plain goblin is hit.
  SetKind(kLevelKindOrdinary);
  Put(kGoblin, 42, 10);
  Trap(42, 10, 2);
  CheckMonsterTrapAt(42, 10);
  EXPECT_TRUE(Contains(Messages(), "is hit by a gush of water!"));
}

TEST_F(MonsterTrapTest, AKnownTeleportTrapCatchesAMonsterOnceInFourArrivals) {
  // On a ceiling-trap level the trap only makes the monster careful, so it
  // stays on the square for the count.
  SetLevelFlag(kLevelFlagCeilingTraps);
  Put(kGoblin, 42, 10);
  Trap(42, 10, 9, kFeatureKnownTrap);
  ClearCapturedMessages();
  int caught = 0;
  for (int arrival = 0; arrival < 4000; ++arrival) {
    CheckMonsterTrapAt(42, 10);
    // This counts correctly only because Messages returns the text since the last read; otherwise
    // one catch would be counted again and again.
    if (Contains(Messages(), "seems to move very carefully.")) ++caught;
  }
  // One in four of 4000 is 1000, with a standard deviation of about 27, so the limits lie more
  // than three and a half deviations away.
  EXPECT_GE(caught, 900);
  EXPECT_LE(caught, 1100);
}

TEST_F(MonsterTrapTest, APitOpensButNeverHurts) {
  Game.SummoningTrapWord = -4;  // as in a new game
  for (int kind : {kTrapPit, kTrapSnakePit}) {
    // Counted afresh in each round, because only the goblin is deleted at the end and any snakes
    // stay on the level.
    const int snakes = CountMonstersOfType(kPitViper);
    Monster* monster = Put(kGoblin, 42, 10);
    Trap(42, 10, kind);
    ExecuteMonsterTrapAt(42, 10);
    EXPECT_EQ(monster->hit_points, 500);
    EXPECT_EQ(GetFeature(42, 10), kFeaturePit);
    EXPECT_TRUE(Contains(Messages(), "nearly falls into a pit that opens beneath"));
    EXPECT_EQ(Game.SummoningTrapWord, -4);  // the snakes' order does not linger
    // Only the snake pit lets snakes out.
    EXPECT_EQ(CountMonstersOfType(kPitViper) > snakes, kind == kTrapSnakePit);
    DeleteMonsterAt(42, 10);
  }
}

TEST_F(MonsterTrapTest, UnseenLightAndLooseBoardDoNothing) {
  // The watcher shares the second room with the trap, out of the PC's sight, so that an alarm
  // raised there would show in its attitude.
  Monster* watcher = Put(kGoblin, 7, 5);
  watcher->attitude = kAttitudeStandard;
  for (int kind : {5, 8}) {
    Monster* monster = Put(kGoblin, 7, 7);
    Trap(7, 7, kind);
    ExecuteMonsterTrapAt(7, 7);
    EXPECT_EQ(monster->blindness_timer, 0);
    EXPECT_EQ(GetFeature(7, 7), kFeatureHiddenTrap);
    EXPECT_EQ(watcher->attitude, kAttitudeStandard);
    DeleteMonsterAt(7, 7);
  }
  // In sight the board squeaks and the alarm goes up.
  Monster* near = Put(kGoblin, 44, 10);
  near->attitude = kAttitudeStandard;
  Put(kGoblin, 42, 10);
  Trap(42, 10, 8);
  ExecuteMonsterTrapAt(42, 10);
  EXPECT_TRUE(Contains(Messages(), "squeaks!"));
  EXPECT_EQ(near->attitude, kAttitudeAggravated);
  // The hidden trap becomes known because its effect was seen; in the unseen room it stayed
  // hidden.
  EXPECT_EQ(GetFeature(42, 10), kFeatureKnownTrap);
}

TEST_F(MonsterTrapTest, AGremlinInAWaterTrapMultipliesWhileThereIsRoom) {
  Put(kGremlin, 42, 10);
  Trap(42, 10, 2);
  ExecuteMonsterTrapAt(42, 10);
  EXPECT_TRUE(Contains(Messages(), "multiplies!"));
  EXPECT_GT(CountMonstersOfType(kGremlin), 1);
  // Only the counter is raised to the limit, without creating monsters. The same gremlin on the
  // same trap then finds no room to multiply.
  SetLiveMonsterCount(GetMaxMonstersForLevel());
  ExecuteMonsterTrapAt(42, 10);
  // Kept in a variable because two checks need the text and a second read would not return it
  // again.
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "barely evades a gush of water!")) << text;
  EXPECT_FALSE(Contains(text, "multiplies!"));
}

TEST_F(MonsterTrapTest, ATrapWithoutItsMonsterIsReportedAndPlayGoesOn) {
  Trap(42, 10, 3);
  // No monster stands on the square. The call reports the error and returns, leaving the trap
  // hidden, whereas an invalid maze level ends the program.
  ExecuteMonsterTrapAt(42, 10);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "*** An internal error has occurred.")) << text;
  EXPECT_TRUE(Contains(text, "Hopefully this bug won't effect the remainder of your game.")) << text;
  EXPECT_EQ(GetFeature(42, 10), kFeatureHiddenTrap);
}

}  // namespace
}  // namespace varn
