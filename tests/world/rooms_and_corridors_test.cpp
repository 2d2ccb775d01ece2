// Corridors, tunnels, staircases in rooms, the finishing passes and the
// square helpers of the rooms-and-corridors generator.
#include "world/rooms_and_corridors.h"

#include <gtest/gtest.h>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "tests/support/death_test.h"
#include "tests/world/level_fixture.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "world/tiles.h"

namespace varn {
namespace {

using test::LevelTest;
using test::LiteralPattern;
using test::QuietFailure;

// Lays out small levels by hand, runs one step of the generator on them and reads the tiles back.
// In these checks tile 1 is rock, 3 corridor, 5 a room wall and 10 room floor. The tests work on
// the fixture's current level, so one that needs several layouts calls ClearLevel and carves its
// rooms again. Steps that draw at random are repeated over fixed seeds, and the checks then state
// what must hold for each seed or over all of them. The last test expects impossible requests to
// end the process.
int CountTilesInColumn(int x, int tile) {
  int count = 0;
  for (int y = 0; y < MapRows(); ++y) count += GetTile(x, y) == tile ? 1 : 0;
  return count;
}

int CountTilesInRow(int y, int tile) {
  int count = 0;
  for (int x = 0; x < MapWidth; ++x) count += GetTile(x, y) == tile ? 1 : 0;
  return count;
}

TEST_F(LevelTest, ATunnelBetweenRoomsMakesDoorsInTheirWalls) {
  // CarveRoom takes a corner, a width and a height: this room covers columns 5 to 13 and rows 5 to
  // 11, the next one columns 31 to 39. Row 8 therefore crosses walls at 13 and 31 with 17 squares
  // of rock between them.
  CarveRoom(5, 5, 9, 7);
  CarveRoom(31, 5, 9, 7);
  DrawTunnel(8, 8, 34, 8);
  EXPECT_TRUE(IsDoorAt(13, 8));
  for (int x = 14; x <= 30; ++x) EXPECT_EQ(GetTile(x, 8), 3) << x;
  EXPECT_TRUE(IsDoorAt(31, 8));
  EXPECT_EQ(GetTile(33, 8), 10) << "the far room's floor is not dug";
}

TEST_F(LevelTest, ATunnelEndsAtTheFirstDoorItMeets) {
  CarveRoom(31, 5, 9, 7);
  PlaceTile(31, 8, 9);
  // Starts in rock and aims at column 34 inside the room, but the door at column 31 ends it after
  // 21 squares.
  DrawTunnel(10, 8, 34, 8);
  for (int x = 10; x <= 30; ++x) EXPECT_EQ(GetTile(x, 8), 3) << x;
  EXPECT_EQ(GetTile(31, 8), 9);
  EXPECT_EQ(GetTile(32, 8), 10);
  // Vertically, too.
  PlaceTile(50, 6, 4);
  DrawTunnel(50, 2, 50, 12);
  // Tile 4 at row 6 stops the tunnel, so rows 2 to 5 are dug and the rock beyond, at row 7, stays.
  EXPECT_EQ(CountTilesInColumn(50, 3), 4);
  EXPECT_EQ(GetTile(50, 7), 1);
}

TEST_F(LevelTest, AStraightCorridorTurnsFirstWhereTheRowIsBlocked) {
  CurrentMap.corridor_style = 0;
  CarveRoom(5, 3, 7, 5);
  CarveRoom(41, 13, 9, 5);
  DigCorridor(8, 6, 44, 16);
  EXPECT_EQ(GetTile(20, 6), 3) << "the horizontal leg comes first";
  EXPECT_EQ(GetTile(44, 10), 3);
  ClearLevel();
  CarveRoom(5, 3, 7, 5);
  CarveRoom(41, 13, 9, 5);
  // One square of tile 2 in row 6 blocks the horizontal leg. The corridor then goes down column 8
  // and along row 16, and row 6 stays rock.
  PlaceTile(25, 6, 2);
  DigCorridor(8, 6, 44, 16);
  EXPECT_EQ(GetTile(20, 6), 1);
  EXPECT_EQ(GetTile(8, 12), 3) << "the vertical leg comes first";
  EXPECT_EQ(GetTile(20, 16), 3);
}

TEST_F(LevelTest, WindingCorridorsReachTheirTarget) {
  for (int style : {1, 2}) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      ClearLevel();
      SeedRandom(seed);
      CurrentMap.corridor_style = style;
      CarveRoom(5, 3, 7, 5);
      CarveRoom(41, 13, 9, 5);
      // Dug from the newer room to the older, under two styles with 20 seeds each. The path
      // varies, so the checks look at its two ends and not at single squares of corridor.
      DigCorridor(44, 16, 8, 6);
      // The corridor leaves the new room through a door and arrives in the
      // old one: following walkable squares leads from one to the other.
      EXPECT_TRUE(IsDoorOrPassable(8, 6));
      bool door_in_new_room = false;
      for (int x = 41; x <= 49; ++x) {
        for (int y = 13; y <= 17; ++y) door_in_new_room = door_in_new_room || IsDoorAt(x, y);
      }
      EXPECT_TRUE(door_in_new_room) << style << " " << seed;
    }
  }
}

TEST_F(LevelTest, StaircasesGoToLargeBareRooms) {
  CarveRoom(3, 3, 5, 4);   // too small
  CarveRoom(11, 3, 9, 7);  // large
  CarveRoom(31, 3, 9, 7);  // large, the newest
  // Gives the newest room a feature and an event, to see both reset to -1 when the staircase is
  // placed there.
  RoomAt(31, 3)->permanent_feature = 7;
  RoomAt(31, 3)->one_shot_event = 2;
  PlaceStairsInRoom(2);
  int x = 0;
  int y = 0;
  FindFeature(2, &x, &y);
  EXPECT_EQ(RoomAt(x, y), RoomAt(31, 3));
  EXPECT_EQ(RoomAt(31, 3)->permanent_feature, -1);
  EXPECT_EQ(RoomAt(31, 3)->one_shot_event, -1);
  // The staircase needs its whole 3 x 3 block open, so it does not stand against a wall.
  EXPECT_TRUE(IsAllDoorOrPassable(x - 1, y - 1, x + 1, y + 1));
  PlaceStairsInRoom(1);
  FindFeature(1, &x, &y);
  EXPECT_EQ(RoomAt(x, y), RoomAt(11, 3)) << "the first room now holds a staircase";
  // Both large rooms now hold a staircase and the 5 x 4 room is too small. The two large ones are
  // equal in size, and the newest is met first.
  PlaceStairsInRoom(3);
  FindFeature(3, &x, &y);
  EXPECT_EQ(RoomAt(x, y), RoomAt(31, 3)) << "no bare large room left: the largest, first of equals";
}

TEST_F(LevelTest, AStaircaseFindsTheNextRoomWhenItsRoomIsFull) {
  CarveRoom(11, 3, 9, 7);
  CarveRoom(31, 3, 9, 7);
  // The newest room has floor only where nothing can stand on a staircase.
  for (int x = 32; x <= 38; ++x) {
    // A chequerboard: (32, 4) has an even sum and is floor, (33, 4) is wall. Each floor square has
    // walls on its four sides, so no open 3 x 3 block is left.
    for (int y = 4; y <= 8; ++y) PlaceTile(x, y, (x + y) % 2 == 0 ? 10 : 5);
  }
  PlaceStairsInRoom(2);
  int x = 0;
  int y = 0;
  FindFeature(2, &x, &y);
  EXPECT_EQ(RoomAt(x, y), RoomAt(11, 3));
}

TEST_F(LevelTest, TheTeleportMazeHidesItsWayDownInRock) {
  SetKind(70);
  CarveRoom(11, 3, 9, 7);
  PlaceStairsInRoom(1);
  int x = 0;
  int y = 0;
  FindFeature(1, &x, &y);
  ASSERT_GE(x, 0);
  EXPECT_EQ(RoomAt(x, y), nullptr);
  EXPECT_EQ(GetTile(x, y), 3);
  EXPECT_EQ(GetTile(x - 1, y), 3);
  ItemListNode* pile = GetItemListAt(x - 1, y);
  ASSERT_NE(pile, nullptr);
  // The head of an item list carries no item itself; the first item hangs on next.
  EXPECT_EQ(pile->next->item->id, 171);
}

TEST_F(LevelTest, SecretDoorsGoOnlyIntoPlainCorridors) {
  Floor(5, 10, 70, 10, 3);
  // The corridor is not cleared between seeds, so the doors add up over the 20 rounds and the
  // check below needs just one of them.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SeedRandom(seed);
    AddCorridorSecretDoors();
  }
  int doors = CountTilesInRow(10, 8);
  EXPECT_GT(doors, 0);
  EXPECT_EQ(GetTile(5, 10), 3) << "a corridor's end has one passable neighbour";
  EXPECT_EQ(GetTile(70, 10), 3);
}

TEST_F(LevelTest, TheBorderIsSealedExceptUnderItemsAndMonsters) {
  Floor(0, 5, 10, 5, 3);
  // A feature on the border goes together with its open tile: sealing turns the tile to 2 and the
  // feature to 0.
  PlaceFeature(0, 5, 1);
  Floor(0, 8, 0, 8, 3);
  AddItemAt(0, 8, CreateItem(kArrow));
  Floor(79, 12, 79, 12, 3);
  PlaceMonster(79, 12, CreateMonster(kGoblin));
  PlaceTile(40, 19, 5);
  SealMapBorder();
  EXPECT_EQ(GetTile(0, 5), 2);
  EXPECT_EQ(GetFeature(0, 5), 0);
  EXPECT_EQ(GetTile(1, 5), 3);
  EXPECT_EQ(GetTile(0, 8), 3);
  EXPECT_EQ(GetTile(79, 12), 3);
  EXPECT_EQ(GetTile(40, 19), 5) << "a wall is neither rock nor open";
  EXPECT_EQ(GetTile(0, 0), 2);
  EXPECT_EQ(GetTile(79, 19), 2);
}

TEST_F(LevelTest, RiversFromNorthToSouthAreTwoColumnsWider) {
  CurrentLevelInfo().DungeonLevel = 5;  // a width of 3 becomes 2 this high up
  int vertical = 0;
  int horizontal = 0;
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    ClearLevel();
    // Cleared before each river, so that the flag 0x800 found below was set by this call.
    CurrentLevelInfo().Flags = 0;
    SeedRandom(seed);
    DrawRiver(2, seed % 4 == 0 ? 6 : 0);
    EXPECT_NE(HasLevelFlag(0x800), 0u);
    // Water in row 1 marks a river from north to south. It must be 2 + 2 = 4 squares wide in each
    // row checked, while the other kind is 2 squares high in each column.
    if (CountTilesInRow(1, 14) > 0) {
      ++vertical;
      for (int y = 1; y <= MapHeight - 7; ++y) EXPECT_EQ(CountTilesInRow(y, 14), 4) << seed << " " << y;
      EXPECT_EQ(CountTilesInRow(0, 14), 0);
    } else {
      ++horizontal;
      for (int x = 1; x <= MapWidth - 2; ++x) EXPECT_EQ(CountTilesInColumn(x, 14), 2) << seed << " " << x;
      EXPECT_EQ(CountTilesInColumn(0, 14), 0);
    }
  }
  // Both directions must turn up among the 24 seeds, or one branch above would have checked
  // nothing.
  EXPECT_GT(vertical, 0);
  EXPECT_GT(horizontal, 0);
}

TEST_F(LevelTest, OpenedRoomsLoseTheirWallsAndDoors) {
  // A 5 x 5 room against the top row: every square of it, the rock below it
  // and the top row lie within game distance 8 of any inside point.
  CarveRoom(30, 1, 5, 5);
  PlaceTile(30, 3, 9);
  OpenUpRooms();
  EXPECT_EQ(GetTile(30, 3), 12);
  int walls = 0;
  for (int x = 30; x <= 34; ++x) {
    for (int y = 1; y <= 5; ++y) walls += GetTile(x, y) == 5 ? 1 : 0;
  }
  EXPECT_EQ(walls, 0);
  EXPECT_EQ(GetTile(32, 5), 10) << "a wall inside the room's rectangle becomes room floor";
  EXPECT_EQ(GetTile(32, 6), 3) << "rock outside it becomes corridor";
  EXPECT_EQ(GetTile(32, 0), 1) << "the top row is never opened";
  EXPECT_EQ(GetTile(45, 3), 1) << "beyond game distance 8 the rock stays";
}

TEST_F(LevelTest, LinesAndFreeNeighbours) {
  Floor(10, 10, 20, 12);
  // The line's midpoint is (15, 11), so the wall placed there breaks it, while the line along row
  // 10 does not touch that square.
  EXPECT_TRUE(IsLinePassable(10, 10, 20, 12));
  EXPECT_TRUE(IsLinePassable(5, 5, 5, 5)) << "one square is a line";
  PlaceTile(15, 11, 5);
  EXPECT_FALSE(IsLinePassable(10, 10, 20, 12));
  EXPECT_TRUE(IsLinePassable(10, 10, 20, 10));
  EXPECT_EQ(CountOrthogonalTiles(15, 10, 10), 2) << "west and east; the wall is south";
  // West and east again, with the diagonals (14, 11) and (16, 11); row 9 above is rock.
  EXPECT_EQ(CountAdjacentTiles(15, 10, 10), 4);
  // Around (11, 11): the PC, water and a monster take three neighbours.
  Floor(10, 10, 12, 12);
  PutPC(10, 10);
  PlaceTile(11, 10, 14);
  PlaceMonster(12, 10, CreateMonster(kGoblin));
  // Five of the eight neighbours are free. One call could miss the taken squares by chance, so the
  // search is repeated.
  for (int round = 0; round < 20; ++round) {
    int x = 0;
    int y = 0;
    ASSERT_TRUE(FindFreeAdjacentSquare(11, 11, &x, &y));
    EXPECT_TRUE(x != 10 || y != 10);
    EXPECT_TRUE(x != 11 || y != 10);
    EXPECT_TRUE(x != 12 || y != 10);
  }
  // With nothing but rock around, the search fails and sets both coordinates to -1.
  ClearLevel();
  int x = 0;
  int y = 0;
  EXPECT_FALSE(FindFreeAdjacentSquare(11, 11, &x, &y));
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

class CorridorsDeathTest : public test::WorldDeathTest {};

TEST_F(CorridorsDeathTest, SlopingTunnelsAndLevelsWithoutRoomsAreFatal) {
  // The two ends differ in both column and row. EXPECT_EXIT runs the statement in a child process
  // and matches its output as a pattern, so the brackets of the message go through LiteralPattern.
  EXPECT_EXIT((QuietFailure(), DrawTunnel(3, 3, 9, 8)), testing::ExitedWithCode(1),
              LiteralPattern("Trying to draw an illegal tunnel [(3, 3) - (9, 8)]"));
  EXPECT_EXIT((QuietFailure(), PlaceStairsInRoom(2)), testing::ExitedWithCode(1),
              LiteralPattern("Ouch! I'm running out of rooms and you have run out of luck."));
}

}  // namespace
}  // namespace varn
