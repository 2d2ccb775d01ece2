// The squares around the PC: the reach of a Drakeling's acid, teleport
// targets, and placing monsters next to a PC whom monsters surround.
#include "character/squares_light.h"

#include <gtest/gtest.h>

#include <string>

#include "data/monster_kinds.h"
#include "state/pc_record.h"
#include "commands/kick_search.h"
#include "core/directions.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "world/rooms.h"

namespace varn {
namespace {

// Puts a Drakeling PC on a test level and checks what reaches, enters or is refused the squares
// around it. Each test lays out the PC with tiles, rooms or monsters, calls the game's own
// functions, then judges by the collected messages, a return value or the map. A direction key is
// typed before the call that will ask for it. The boss monster list is set up after the base
// fixture and freed before it, so it lives wholly within the base fixture's lifetime.
class SquaresTest : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    InitBossMonsterList();
    Game.Identity.race = kDrakeling;
  }

  void TearDown() override {
    FreeBossMonsterList();
    CommandTest::TearDown();
  }

  static Monster* Make(int x, int y) {
    Monster* monster = CreateMonster(kOrcMonster);
    EXPECT_EQ(PlaceMonster(x, y, monster), monster);
    return monster;
  }

  // Spits east along the room's row at a goblin `distance` squares away;
  // true when the glob got there.
  static bool GlobReaches(int strength, int distance) {
    // Strength, position and target are set afresh on each call, so several cases can run one
    // after another in a single test.
    Game.Attributes.base[kStrength] = strength;
    Game.Attributes.potential[kStrength] = strength;
    PlacePC(10, 5);
    const int x = 10 + distance;
    Make(x, 5);
    Type("6");
    SpitAcid();
    const std::string text = Messages();
    // A target that survives must go, or it would stand in the way of the next, longer shot: one
    // left at x 12 blocks the way to x 13.
    if (IsMonsterAt(x, 5)) DeleteMonsterAt(x, 5);
    // One of these texts is enough to count as arrival. "Splush!", the text for an adjacent wall,
    // is not among them.
    for (const char* sign : {"nearly hits", "acidic glob", "melts away", "seems to hit",
                             "Splash!"}) {
      if (text.find(sign) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(SquaresTest, TheGlobFliesFurtherTheStrongerTheSpitter) {
  struct Case {
    int strength;
    int range;
  };
  // Each strength is tried at its range and one square beyond: 7 with targets at x 12 and 13, 40
  // with targets at x 20 and 21.
  for (const Case& c : {Case{7, 2}, Case{40, 10}}) {
    EXPECT_TRUE(GlobReaches(c.strength, c.range)) << c.strength;
    EXPECT_FALSE(GlobReaches(c.strength, c.range + 1)) << c.strength;
  }
}

TEST_F(SquaresTest, AGlobSpatAtAnAdjacentWallSplushes) {
  PlacePC(10, 5);
  PlaceTile(9, 5, 5);
  Type("4");
  SpitAcid();
  const std::string text = Messages();
  EXPECT_NE(text.find("You spit a glob of acid."), std::string::npos) << text;
  EXPECT_NE(text.find("Splush!"), std::string::npos) << text;
}

TEST_F(SquaresTest, ATeleportProofRoomSuitsOnlyAPCAlreadyInOne) {
  SetLevelKind(0);  // the arena, whose rooms keep teleports out
  Room* target = AddRoom(25, 2, 30, 8);
  SetRoomFlags(target, kRoomFlagTeleportProof);
  PlacePC(12, 5);
  EXPECT_TRUE(IsUnsuitableTeleportDestination(27, 5));
  Room* own = AddRoom(10, 2, 15, 8);
  SetRoomFlags(own, kRoomFlagTeleportProof);
  // The destination is unchanged; only the new flagged room around the PC's square (12, 5) turns
  // the answer from unsuitable to suitable.
  EXPECT_FALSE(IsUnsuitableTeleportDestination(27, 5));
}

TEST_F(SquaresTest, NothingLandsOnTheMonstersThatRingThePC) {
  PlacePC(20, 5);
  Monster* ring[kDirectionCount] = {};
  for (int d = 0; d < kDirectionCount; ++d) {
    int x = 0;
    int y = 0;
    StepPosition(20, 5, &x, &y, d);
    ring[d] = Make(x, y);
  }
  int x = 0;
  int y = 0;
  int blocked = 0;
  // With a monster in every direction the call still returns true, so a caller has to look at
  // blocked before placing anything.
  EXPECT_TRUE(FindFreeSquareNearPC(&x, &y, &blocked));
  EXPECT_EQ(blocked, 1);

  for (int tries = 0; tries < 40; ++tries) DropMonsterFromJungleTree();
  SummonFriend(1);
  EXPECT_NE(Messages().find("You feel as if you have lost a good friend."), std::string::npos);

  int count = 0;
  for (int column = 0; column < MapWidth; ++column) {
    for (int row = 0; row < MapRows(); ++row) count += IsMonsterAt(column, row) ? 1 : 0;
  }
  EXPECT_EQ(count, kDirectionCount);
  // The count alone would miss a monster that replaced another, so each square must still hold the
  // very pointer placed there.
  for (int d = 0; d < kDirectionCount; ++d) {
    StepPosition(20, 5, &x, &y, d);
    EXPECT_EQ(GetMonsterAt(x, y), ring[d]) << d;
  }
}

}  // namespace
}  // namespace varn
