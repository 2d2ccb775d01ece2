// Missile paths: which squares a missile passes, where it may stop and
// whether the monster on the target can be hit; and the PC's own paths on
// the level map.
#include "world/missile_paths.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "tests/world/world_fixture.h"

namespace varn {
namespace {

using test::WorldTest;

// What the traces of these tests see: walls, unseen squares and monsters.
struct Sight {
  std::set<std::pair<int, int>> walls;
  // Lists the exceptions: a square in neither this set nor walls counts as seen and open.
  std::set<std::pair<int, int>> unseen;
  std::set<std::pair<int, int>> monsters;
};
// The lambdas in TestSight capture nothing and read this variable at each call, so a test can
// change the scene between two traces.
Sight sight;

MissileSight TestSight(int bonus = 0) {
  MissileSight answers;
  answers.sees = [](int x, int y) { return sight.unseen.count({x, y}) == 0; };
  answers.open = [](int x, int y) { return sight.walls.count({x, y}) == 0; };
  answers.visible_monster = [](int x, int y) { return sight.monsters.count({x, y}) > 0; };
  answers.range_bonus = bonus;
  return answers;
}

class MissilePaths : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Clears what the previous test left behind, since the scene outlives the fixture.
    sight = Sight();
  }
};

TEST_F(MissilePaths, AVisibleMonsterAtExactlyTheRangeIsHitOneFartherIsNot) {
  sight.monsters = {{15, 5}};
  // The starting square is not part of the path: columns 11 to 15 give a length of 5. The result
  // is held by reference, so read it before making the next trace.
  const MissilePath& at_range = TraceMissilePathWith(TestSight(), 10, 5, 15, 5, 5);
  EXPECT_EQ(at_range.PathLength, 5);
  EXPECT_EQ(at_range.HitsInRange, 1);
  EXPECT_EQ(at_range.HitsInExtendedRange, 0);
  EXPECT_EQ(at_range.squares.front().x, 11);
  EXPECT_TRUE(at_range.squares.back().StopsHere);

  // The shorter range does not shorten the path; it changes only the flags and the hit results.
  const MissilePath& beyond = TraceMissilePathWith(TestSight(), 10, 5, 15, 5, 4);
  EXPECT_EQ(beyond.PathLength, 5);
  EXPECT_EQ(beyond.HitsInRange, 0);
  EXPECT_EQ(beyond.HitsInExtendedRange, 0);
  EXPECT_FALSE(beyond.squares.back().WithinRange);
}

TEST_F(MissilePaths, ALauncherExtendsTheReach) {
  sight.monsters = {{16, 5}};
  // Range 4 plus bonus 2 reaches 6 squares, exactly the distance from column 10 to 16.
  const MissilePath& path = TraceMissilePathWith(TestSight(2), 10, 5, 16, 5, 4);
  EXPECT_EQ(path.PathLength, 6);
  EXPECT_EQ(path.HitsInRange, 0);
  EXPECT_EQ(path.HitsInExtendedRange, 1);
  // Index 4 is the fifth square, column 15: beyond the plain range of 4 but within the extended 6.
  EXPECT_TRUE(path.squares[4].WithinExtendedRange);
  EXPECT_TRUE(path.squares[5].StopsHere);
  // The monster still stands at column 16, within reach, yet nothing is hit: the hit results
  // concern the target square, which is 7 squares away.
  const MissilePath& too_far = TraceMissilePathWith(TestSight(2), 10, 5, 17, 5, 4);
  EXPECT_EQ(too_far.HitsInExtendedRange, 0);
}

TEST_F(MissilePaths, AnUnseenWallIsTracedThroughButBlocksTheShot) {
  sight.monsters = {{16, 5}};
  sight.walls = {{13, 5}};
  sight.unseen = {{13, 5}};
  const MissilePath& path = TraceMissilePathWith(TestSight(), 10, 5, 16, 5, 10);
  EXPECT_EQ(path.PathLength, 6);  // reaches the target behind the wall
  EXPECT_TRUE(path.squares[1].OpenSoFar);
  // Index 2 is the wall's own square, column 13, so the path counts as closed from the wall
  // onwards and not just behind it.
  for (int i = 2; i < path.PathLength; ++i) EXPECT_FALSE(path.squares[i].OpenSoFar) << i;
  EXPECT_EQ(path.HitsInRange, 0);
  EXPECT_EQ(path.HitsInExtendedRange, 0);
}

TEST_F(MissilePaths, ASeenWallEndsThePath) {
  sight.monsters = {{16, 5}};
  sight.walls = {{13, 5}};
  const MissilePath& path = TraceMissilePathWith(TestSight(), 10, 5, 16, 5, 10);
  EXPECT_EQ(path.PathLength, 3);
  EXPECT_EQ(path.squares.back().x, 13);
  EXPECT_TRUE(path.squares.back().StopsHere);  // the missile lands at the wall
  EXPECT_EQ(path.HitsInRange, 0);
}

TEST_F(MissilePaths, APathEndsAtTheMapEdge) {
  sight.monsters = {{85, 5}};
  const MissilePath& path = TraceMissilePathWith(TestSight(), 75, 5, 85, 5, 200);
  EXPECT_EQ(path.PathLength, 4);  // columns 76..79
  EXPECT_EQ(path.squares.back().x, 79);
  EXPECT_EQ(path.HitsInRange, 0);
  const MissilePath& upwards = TraceMissilePathWith(TestSight(), 5, 2, 5, -30, 200);
  // From row 2 upwards only rows 1 and 0 remain, although the target is at row -30.
  EXPECT_EQ(upwards.PathLength, 2);
  Reallocate(127, 40);
  sight.monsters = {{126, 10}};
  const MissilePath& wide = TraceMissilePathWith(TestSight(), 0, 10, 126, 10, 200);
  // On a map 127 columns wide the last column is 126, so the target lies on the map and the path
  // covers columns 1 to 126.
  EXPECT_EQ(wide.PathLength, 126);
  EXPECT_EQ(wide.HitsInRange, 1);
}

TEST_F(MissilePaths, ShownSquaresAreColouredByRangeAndSight) {
  sight.unseen = {{12, 5}};
  const MissilePath& path = TraceMissilePathWith(TestSight(1), 10, 5, 16, 5, 3);
  std::vector<int> colours;
  for (const MissilePathSquare& square : path.squares) colours.push_back(MissilePathSquareColor(square));
  // Column 11 is in range and clear. Column 12 is unseen, and column 13 shares its colour 2
  // although it is itself in view. Column 14 is the one square gained by the bonus, and columns 15
  // and 16 are out of reach.
  EXPECT_EQ(colours, (std::vector<int>{10, 2, 2, 12, 4, 4}));
}

TEST_F(MissilePaths, ThePCsPathsFollowTheLevelMap) {
  Floor(10, 5, 20, 5);
  // Visibility is set by hand, because the trace stops at the wall in column 15 only if that
  // square is seen.
  for (int x = 10; x <= 20; ++x) CurrentMap.visibility[MapIndex(x, 5)] = 1;
  PlaceTile(15, 5, 5);
  const MissilePath& path = TraceMissilePath(10, 5, 20, 5, 10);
  EXPECT_EQ(path.PathLength, 5);  // ends at the seen wall
  EXPECT_EQ(path.HitsInRange, 0);
  PutPC(10, 4);
  // Offsets of 3 and 1 give 6, so this distance is not a plain count of steps. The range test
  // includes its limit: 6 passes and 5 fails.
  EXPECT_EQ(DistanceToPC(13, 5), 6);
  EXPECT_TRUE(IsWithinRangeOfPC(13, 5, 6));
  EXPECT_FALSE(IsWithinRangeOfPC(13, 5, 5));
}

}  // namespace
}  // namespace varn
