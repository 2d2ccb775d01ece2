// Map queries and the building primitives.
#include "world/map_queries.h"

#include <gtest/gtest.h>

#include "tests/support/death_test.h"
#include "tests/world/world_fixture.h"
#include "world/rooms.h"

namespace varn {
namespace {

using test::LiteralPattern;
using test::QuietFailure;
using test::WorldTest;

// Exercises the searches, counts, conversions and tests that read the level map, and the
// primitives that carve rooms and walls into it. Searches hand back coordinates through pointers
// and report failure as -1 in both, while the yes-or-no queries look at the same squares. Tests
// change single squares between calls, so each expectation rests on all the placements before it.
// The starting map is solid rock, tile 1, which is why several tests lay floor or carve a room
// first.
TEST_F(WorldTest, MapSearchesGoColumnByColumn) {
  int x = 0;
  int y = 0;
  FindFeature(5, &x, &y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  PlaceFeature(10, 5, 5);
  PlaceFeature(3, 9, 5);
  PlaceFeature(3, 4, 5);
  FindFeature(5, &x, &y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
  // This pair settles the search order: going row by row would find (7,2) first, but going column
  // by column reaches (6,12) earlier because 6 is less than 7.
  PlaceTile(7, 2, 14);
  PlaceTile(6, 12, 14);
  FindTile(14, &x, &y);
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 12);
  EXPECT_EQ(CountTiles(14), 2);
}

TEST_F(WorldTest, NeighbourSearchesAroundThePC) {
  Floor(8, 8, 12, 12);
  PutPC(10, 10);
  PlaceTile(11, 10, 9);
  PlaceTile(9, 9, 9);
  int x = 0;
  int y = 0;
  FindOnlyAdjacentTileOfPC(9, &x, &y);
  EXPECT_EQ(x, -1) << "two doors: neither is the only one";
  // With two matches this variant takes the first one in its scan, which reaches the east before
  // the northwest.
  FindAdjacentTileOfPC(9, &x, &y);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(DirectionToAdjacentTile(9), 2);
  EXPECT_EQ(DirectionNameToAdjacentTile(9), "east");
  // Removing the eastern door leaves one match, so the stricter search now succeeds.
  PlaceTile(11, 10, 10);
  FindOnlyAdjacentTileOfPC(9, &x, &y);
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y, 9);
  EXPECT_EQ(DirectionToAdjacentTile(14), -1);
  EXPECT_FALSE(HasAdjacentTileOfPC(14));
  EXPECT_TRUE(IsClosedDoorNearPC());
  PlaceTile(9, 9, 7);
  EXPECT_FALSE(IsClosedDoorNearPC()) << "an open door is no closed one";
  // Tile 4 counts as a closed door just as tile 9 did above.
  PlaceTile(10, 10, 4);
  EXPECT_TRUE(IsClosedDoorNearPC()) << "the PC's own square counts";
  EXPECT_FALSE(IsPCNextToSecretDoor());
  PlaceTile(10, 11, 8);
  EXPECT_TRUE(IsPCNextToSecretDoor());
  PlaceFeature(11, 11, 13);
  EXPECT_TRUE(HasAdjacentFeatureOfPC(13));
  FindOnlyAdjacentFeatureOfPC(13, &x, &y);
  EXPECT_EQ(x, 11);
  PlaceFeature(9, 11, 13);
  FindOnlyAdjacentFeatureOfPC(13, &x, &y);
  EXPECT_EQ(x, -1);
  // Off the map a neighbour reads as permanent rock.
  FindAdjacentTile(2, 0, 0, &x, &y);
  // Several neighbours of the corner (0,0) lie off the map; the one to the north is found first.
  // Callers can therefore receive coordinates outside the map.
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, -1);
}

TEST_F(WorldTest, ConversionsCountWhatTheyChange) {
  for (int x : {5, 9, 13}) PlaceTile(x, 3, 8);
  // The noun is passed in the singular, and the count decides whether an s is added. With a chance
  // of 101 all three tiles change.
  EXPECT_TRUE(ConvertTiles("secret door", 8, 9, 101));
  EXPECT_EQ(Messages(), "You learn about 3 secret doors in this area.");
  EXPECT_EQ(CountTiles(9), 3);
  PlaceTile(5, 7, 8);
  EXPECT_TRUE(ConvertTiles("secret door", 8, 9, 101));
  EXPECT_EQ(Messages(), "You learn about 1 secret door in this area.");
  EXPECT_FALSE(ConvertTiles("secret door", 8, 9, 101));
  // The empty text relies on Messages not returning the previous line a second time.
  EXPECT_EQ(Messages(), "");
  PlaceFeature(20, 3, 10);
  PlaceFeature(22, 3, 10);
  EXPECT_TRUE(ConvertFeatures("trap", 10, 11, 101));
  EXPECT_EQ(Messages(), "You learn about 2 traps in this area.");
  EXPECT_EQ(GetFeature(22, 3), 11);
  // A chance of 1 converts nothing.
  PlaceTile(5, 9, 60);
  EXPECT_FALSE(ConvertTiles("illusionary wall", 60, 3, 1));
  EXPECT_EQ(GetTile(5, 9), 60);
}

TEST_F(WorldTest, MazeLevelsAreCountedInColumnThree) {
  struct Case {
    int row, column, kind, number;
  };
  // Rows do not map evenly to maze numbers: 3 and 9 both give 2, and 17 gives 3. Row 23 is past
  // the last maze and gives -1, while kind 87 gives 7 outside column three.
  const Case cases[] = {{2, 3, 86, 1}, {3, 3, 86, 2}, {9, 3, 86, 2}, {17, 3, 86, 3}, {19, 3, 86, 4},
                        {20, 3, 86, 5}, {22, 3, 86, 6}, {23, 3, 86, -1}, {2, 0, -1, -1}, {30, 1, 87, 7}};
  for (const Case& c : cases) {
    Game.CurrentLevelRow = static_cast<int16_t>(c.row);
    Game.CurrentLevelColumn = static_cast<int16_t>(c.column);
    SetKind(c.kind);
    EXPECT_EQ(MazeLevelNumber(), c.number) << c.row << "/" << c.column;
  }
}

TEST_F(WorldTest, SolidRockMustSurroundTheWholeArea) {
  // The arguments are left, top, width and height: this area covers columns 10 to 16 and rows 5 to
  // 9, and its margin of one square reaches columns 9 to 17 and rows 4 to 10.
  EXPECT_TRUE(IsAreaSolidRock(10, 5, 7, 5));
  EXPECT_FALSE(IsAreaSolidRock(0, 5, 7, 5)) << "touching the left border";
  EXPECT_FALSE(IsAreaSolidRock(73, 5, 7, 5)) << "touching the right border";
  // Columns 72 to 78 leave column 79 for the margin; starting at 73 the area itself would reach
  // the border.
  EXPECT_TRUE(IsAreaSolidRock(72, 5, 7, 5));
  EXPECT_TRUE(IsAreaSolidRock(10, 14, 7, 5)) << "its margin on the bottom row";
  EXPECT_FALSE(IsAreaSolidRock(10, 15, 7, 5)) << "touching the bottom row";
  PlaceTile(17, 10, 3);  // the corner of the margin
  EXPECT_FALSE(IsAreaSolidRock(10, 5, 7, 5));
  // Even permanent rock, tile 2, spoils the area; the margin has to be ordinary rock.
  PlaceTile(17, 10, 2);
  EXPECT_FALSE(IsAreaSolidRock(10, 5, 7, 5));
}

TEST_F(WorldTest, WallsAndRoomsAreDrawnWithoutMakingAnythingKnown) {
  // The building flag is raised just for the carving, and the squares must still be unknown after
  // it is lowered.
  CurrentMap.building = 1;
  CarveRoom(10, 5, 6, 4);
  CurrentMap.building = 0;
  for (int x = 10; x <= 15; ++x) {
    EXPECT_EQ(GetTile(x, 5), 5);
    EXPECT_EQ(GetTile(x, 8), 5);
  }
  EXPECT_EQ(GetTile(10, 6), 5);
  EXPECT_EQ(GetTile(15, 7), 5);
  EXPECT_EQ(GetTile(11, 6), 10);
  EXPECT_EQ(GetTile(14, 7), 10);
  EXPECT_EQ(GetTile(16, 6), 1);
  EXPECT_FALSE(HasKnownTile(11, 6));
  const Room* room = RoomAt(12, 6);
  ASSERT_NE(room, nullptr);
  // The recorded corners include the walls: 10 + 6 - 1 = 15 across and 5 + 4 - 1 = 8 down.
  EXPECT_EQ(room->x2, 15);
  EXPECT_EQ(room->y2, 8);
  // A sloping line is drawn along the first row.
  DrawWallLine(30, 3, 34, 9);
  EXPECT_EQ(GetTile(34, 3), 5);
  EXPECT_EQ(GetTile(34, 9), 1);
  EXPECT_TRUE(IsAllDoorOrPassable(11, 6, 14, 7));
  PlaceTile(12, 6, 9);
  EXPECT_TRUE(IsAllDoorOrPassable(11, 6, 14, 7));
  // Starting at column 10 takes in the wall at (10,6), which is enough to fail the whole area.
  EXPECT_FALSE(IsAllDoorOrPassable(10, 6, 14, 7));
}

TEST_F(WorldTest, StraightPathsStopAtPermanentRock) {
  // The walk runs through untouched rock, so ordinary rock does not block it.
  EXPECT_TRUE(IsStraightPathClear(5, 5, 15, 5));
  EXPECT_TRUE(IsStraightPathClear(5, 5, 5, 5));
  EXPECT_TRUE(IsStraightPathClear(5, 5, 10, 10));
  PlaceTile(15, 5, 2);
  EXPECT_TRUE(IsStraightPathClear(5, 5, 15, 5)) << "the target itself is not tested";
  PlaceTile(9, 5, 2);
  EXPECT_FALSE(IsStraightPathClear(5, 5, 15, 5));
  EXPECT_FALSE(IsStraightPathClear(9, 5, 12, 5)) << "the start is tested";
  EXPECT_FALSE(IsStraightPathClear(5, 5, 12, 7)) << "a walk that misses its target runs into the border";
}

TEST_F(WorldTest, TheRoomEdgeToTheLeftIsFoundThroughRock) {
  CarveRoom(10, 5, 11, 7);
  // The room spans columns 10 to 20, so the answer 19 is its last floor column and not the wall at
  // 20.
  EXPECT_EQ(RoomEdgeToTheLeft(40, 8), 19);
  EXPECT_EQ(RoomEdgeToTheLeft(40, 5), -1) << "level with the room's top wall";
  EXPECT_EQ(RoomEdgeToTheLeft(40, 14), -1) << "no room on that row";
  PlaceTile(30, 8, 3);
  EXPECT_EQ(RoomEdgeToTheLeft(40, 8), -1) << "a corridor comes first";
}

TEST_F(WorldTest, AKnownWalkableNeighbourIsNoDoor) {
  Floor(10, 10, 10, 10);
  PlaceTile(11, 10, 7);
  MakeSquareKnown(11, 10, 1);
  EXPECT_TRUE(BordersKnownOpening(12, 10));
  // The open door at (11,10) is the only known neighbour here, and it counts as an opening but not
  // as walkable.
  EXPECT_FALSE(BordersKnownWalkable(12, 10));
  MakeSquareKnown(10, 10, 1);
  EXPECT_TRUE(BordersKnownWalkable(11, 11));
}

class MapQueriesDeathTest : public test::WorldDeathTest {};

TEST_F(MapQueriesDeathTest, RowEightOfTheMazeColumnIsNoMazeLevel) {
  Game.CurrentLevelRow = 8;
  Game.CurrentLevelColumn = 3;
  SetKind(86);
  // The check runs in a child process because the call ends the program. The comma puts
  // QuietFailure in force before MazeLevelNumber runs. Row 8 lies between rows 3 and 9, which are
  // both valid, and unlike row 23 it is fatal instead of giving -1.
  EXPECT_EXIT((QuietFailure(), MazeLevelNumber()), testing::ExitedWithCode(1),
              LiteralPattern("Invalid maze level: 8/3"));
}

}  // namespace
}  // namespace varn
