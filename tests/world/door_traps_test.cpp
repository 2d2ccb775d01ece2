// Door traps: what each kind does to the PC who works the door and to a
// monster that opens it, and the door each leaves behind.
#include "world/door_traps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "character/experience.h"
#include "character/status.h"
#include "data/monster_kinds.h"
#include "data/monster_table.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_list.h"
#include "tests/support/text_checks.h"
#include "tests/world/level_fixture.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/view.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

using test::Contains;
using test::LevelTest;

// A lit room 30..50 x 5..15 with the PC at (40, 10) on 200 hit points.
class DoorTrapTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Floor(30, 5, 50, 15);
    // The bonus makes up the difference between the PC's own maximum and 200, so the 200 hit
    // points set next are also the full amount.
    Game.Vitals.hitPointBonus = 200 - GetPCMaxHitPoints();
    Game.Vitals.hitPoints = 200;
    // -1 means that there is no last step, so by default the PC has no square to jump back to.
    PCWalk().LastStepFromX = -1;
    PCWalk().LastStepFromY = -1;
  }

  static void Door(int x, int y, int kind) {
    PlaceTile(x, y, kTileTrappedLockedDoor);
    SetDoorTrapTypeAt(x, y, kind);
    // Needed after the tile has changed, so that what the PC sees takes the new door into account.
    UpdateView();
  }

  // 500 hit points are enough to outlive the traps used here, so a hit shows as a value below 500
  // on a monster that is still there to be read.
  static Monster* Goblin(int x, int y, int hit_points = 500) {
    Monster* monster = CreateMonster(kGoblin);
    EXPECT_EQ(PlaceMonster(x, y, monster), monster);
    monster->hit_points = hit_points;
    monster->max_hit_points = hit_points;
    UpdateView();
    return monster;
  }

  // Searches the monster table, so the test depends on the defense and not on a certain kind.
  // ADD_FAILURE doesn't end the function, hence the return of a valid kind after it.
  static int FirstTypeWithDefense(uint32_t defense) {
    for (int type = 0; type < kMonsterKindCount; ++type) {
      if ((GetMonsterDefinition(type).special_defenses & defense) != 0) return type;
    }
    ADD_FAILURE() << "no kind has the defense";
    return 0;
  }
};

TEST_F(DoorTrapTest, TheBoobyTrapAndTheTrickDoorBreakTheDoorTheOthersLockIt) {
  // Indexed by the kind of trap: 0 and 2 break the door, and 1, 3, 4 and 5 leave it locked. In
  // every case the trapped tile is gone.
  const int expected[kDoorTrapKindCount] = {kTileBrokenDoor, kTileLockedDoor, kTileBrokenDoor,
                                            kTileLockedDoor, kTileLockedDoor, kTileLockedDoor};
  for (int kind = 0; kind < kDoorTrapKindCount; ++kind) {
    PutPC(40, 10);
    Game.Vitals.hitPoints = 200;
    Door(41, 10, kind);
    ExecuteDoorTrapAt(41, 10);
    EXPECT_EQ(GetTile(41, 10), expected[kind]) << "kind " << kind << ": " << Messages();
    EXPECT_GT(Game.Vitals.hitPoints, 0);
  }
}

TEST_F(DoorTrapTest, ADiagonalStoneBlockHurtsOnlyTheMonsterInFrontOfTheDoor) {
  Door(41, 11, 1);
  Monster* in_front = Goblin(40, 11);
  // This square touches both the PC and the door, but the block falls on (40, 11), straight to the
  // left of the door, so this goblin is spared.
  Monster* beside = Goblin(41, 10);
  ExecuteDoorTrapAt(41, 11);
  EXPECT_LT(in_front->hit_points, 500);
  EXPECT_EQ(beside->hit_points, 500);
  EXPECT_EQ(Game.Vitals.hitPoints, 200);
  EXPECT_EQ(GetTile(41, 11), kTileLockedDoor);
  EXPECT_TRUE(Contains(Messages(), "A stone block hits the spot directly in front of the door."));
}

TEST_F(DoorTrapTest, WithoutASquareToJumpBackToTheStoneBlockHits) {
  // The PC's last step came from a wall, from afar, or from nowhere.
  const int froms[][2] = {{-1, -1}, {40, 4}, {39, 10}};
  PlaceTile(40, 4, kTileWall);
  PlaceTile(39, 10, kTileWall);
  for (const auto& from : froms) {
    PutPC(40, 10);
    Game.Vitals.hitPoints = 200;
    PCWalk().LastStepFromX = from[0];
    PCWalk().LastStepFromY = from[1];
    Door(41, 10, 1);
    ExecuteDoorTrapAt(41, 10);
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, "fail jumping backwards in order to evade the stone block. It hits!")) << text;
    EXPECT_LT(Game.Vitals.hitPoints, 200);
    EXPECT_EQ(Game.Vitals.x, 40);
  }
}

TEST_F(DoorTrapTest, AnExplosiveRunePartlyEvadedDealsHalfLessFireResistance) {
  // On dungeon level 1 the blast rolls 2d6: the whole of it without the
  // dodge, half with it, and the fire resistance comes off what the PC takes.
  struct Case {
    int dexterity;
    bool resistant;
    int least, most;
  };
  const Case cases[] = {{1, false, 2, 12}, {99, false, 1, 6}, {99, true, 1, 6}};
  for (const Case& c : cases) {
    Game.Attributes.base[kDexterity] = c.dexterity;
    if (c.resistant) {
      AddPCIntrinsics(kFireResistance);
    } else {
      RemovePCIntrinsics(kFireResistance);
    }
    // Both start outside the possible 2 to 12, so the first blast replaces them. Over 300 seeds
    // the rolls reach both ends of the range.
    int least = 100;
    int most = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      SeedRandom(seed);
      Game.Vitals.hitPoints = 200;
      Door(41, 10, 5);
      ExecuteDoorTrapAt(41, 10);
      // This value already includes the halving by the dodge but not the fire resistance. The loss
      // of hit points must therefore be smaller by the resistance level, and 0 where the level is
      // the greater.
      const int blast = DoorTrapBlow.TrapDamage;
      least = std::min(least, blast);
      most = std::max(most, blast);
      ASSERT_EQ(200 - Game.Vitals.hitPoints, std::max(0, blast - PCFireResistanceLevel())) << seed;
      ASSERT_EQ(GetTile(41, 10), kTileLockedDoor);
    }
    EXPECT_EQ(least, c.least) << c.dexterity;
    EXPECT_EQ(most, c.most) << c.dexterity;
    // Messages() is read once per case, after all 300 blasts. With dexterity 1 not a single one
    // may have been evaded.
    EXPECT_EQ(Contains(Messages(), "partially evade the explosion."), c.dexterity == 99);
  }
  // The last case leaves the resistance on. A level above 0 proves that the subtraction checked in
  // the loop really took something off.
  EXPECT_GT(PCFireResistanceLevel(), 0);
}

TEST_F(DoorTrapTest, AMonstersTrickDoorExplodesOnItAlone) {
  Door(41, 10, 2);
  Monster* opener = Goblin(42, 10);
  Monster* bystander = Goblin(42, 9);
  ExecuteMonsterDoorTrapAt(opener, 41, 10);
  EXPECT_LT(opener->hit_points, 500);
  EXPECT_EQ(bystander->hit_points, 500);
  EXPECT_EQ(Game.Vitals.hitPoints, 200);
  // When a monster sets off this kind, the door ends up locked, while the PC's own trick door
  // breaks.
  EXPECT_EQ(GetTile(41, 10), kTileLockedDoor);
  EXPECT_TRUE(Contains(Messages(), "hear a thundering explosion!"));
}

TEST_F(DoorTrapTest, AMonstersExplosiveRuneTopplesTheDoorOntoAPCBesideIt) {
  struct Case {
    int pc_x, pc_y;
    bool pc_hit;
  };
  // The door at (41, 10), the monster diagonal to it at (42, 11).
  const Case cases[] = {{40, 10, true}, {41, 9, true}, {39, 10, false}, {40, 9, false}};
  for (const Case& c : cases) {
    PutPC(c.pc_x, c.pc_y);
    Game.Vitals.hitPoints = 200;
    Door(41, 10, 5);
    Monster* opener = Goblin(42, 11);
    ExecuteMonsterDoorTrapAt(opener, 41, 10);
    EXPECT_EQ(Game.Vitals.hitPoints < 200, c.pc_hit) << c.pc_x << "," << c.pc_y;
    EXPECT_EQ(opener->hit_points < 500, !c.pc_hit) << c.pc_x << "," << c.pc_y;
    EXPECT_EQ(GetTile(41, 10), kTileBrokenDoor);
    // Frees the square, as the next case places a new goblin there.
    DeleteMonsterAt(42, 11);
    Messages();
  }
}

TEST_F(DoorTrapTest, AMonsterThatEvadesTrapsLeavesTheTrapInPlace) {
  Door(41, 10, 0);
  Monster* monster = CreateMonster(FirstTypeWithDefense(kMonsterDefenseEvadesTraps));
  ASSERT_EQ(PlaceMonster(42, 10, monster), monster);
  ExecuteMonsterDoorTrapAt(monster, 41, 10);
  // The trap is neither set off nor used up: the door stays closed and trapped, and nothing is
  // reported.
  EXPECT_EQ(GetTile(41, 10), kTileTrappedLockedDoor);
  EXPECT_EQ(Messages(), "");
}

}  // namespace
}  // namespace varn
