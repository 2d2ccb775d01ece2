/*
 * Checks the map arithmetic for the eight directions, which run clockwise from 0 for north to 7
 * for north-west, with y growing downwards. Steps, reversals and names come first, then the
 * direction and distance between two squares, integer roots, and lines walked one square at a
 * time. Most checks depend only on their arguments, but the standard area follows the global map
 * size, which its test changes and puts back. Illegal directions end the program, so those checks
 * run as death tests.
 */
#include "core/directions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/terminal.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

TEST(Directions, TablesStepReverseAndName) {
  struct Row {
    int direction, dx, dy, reverse;
    char slash;
    const char* name;
    const char* abbreviation;
  };
  // The reverse lies four places further round the circle: 6 (west) gives 10, which wraps to 2
  // (east).
  const Row rows[] = {
      {0, 0, -1, 4, '|', "north", "N"},       {1, 1, -1, 5, '/', "north-east", "NE"},
      {2, 1, 0, 6, '-', "east", "E"},         {3, 1, 1, 7, '\\', "south-east", "SE"},
      {4, 0, 1, 0, '|', "south", "S"},        {5, -1, 1, 1, '/', "south-west", "SW"},
      {6, -1, 0, 2, '-', "west", "W"},        {7, -1, -1, 3, '\\', "north-west", "NW"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.direction);
    int x = 0;
    int y = 0;
    StepPosition(10, 20, &x, &y, row.direction);
    EXPECT_EQ(x, 10 + row.dx);
    EXPECT_EQ(y, 20 + row.dy);
    EXPECT_EQ(ReverseDirection(row.direction), row.reverse);
    EXPECT_EQ(DirectionSlashCharacter(row.direction), row.slash);
    EXPECT_EQ(DirectionName(row.direction), row.name);
    EXPECT_EQ(DirectionAbbreviation(row.direction), row.abbreviation);
    // A step and its reverse lead back to the start.
    int back_x = 0;
    int back_y = 0;
    StepPosition(x, y, &back_x, &back_y, row.reverse);
    EXPECT_EQ(std::make_pair(back_x, back_y), std::make_pair(10, 20));
  }
  // Both special values are legal for a step and leave the position as it was.
  for (int special : {kDirectionAborted, kDirectionHere}) {
    int x = 0;
    int y = 0;
    StepPosition(3, 4, &x, &y, special);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3, 4));
  }
  EXPECT_EQ(DirectionSlashCharacter(kDirectionHere), '*');
  EXPECT_EQ(DirectionName(kDirectionAborted), "*direction aborted*");
  EXPECT_EQ(DirectionAbbreviation(kDirectionHere), "*null direction for current position*");
}

TEST(Directions, TowardsAndAdjacent) {
  // For the same square DirectionTowards still gives a real direction, 4, so a caller that may
  // already be on the target has to test for that itself or use AdjacentDirection.
  EXPECT_EQ(DirectionTowards(5, 5, 5, 5), 4);
  EXPECT_EQ(AdjacentDirection(5, 5, 5, 5), kDirectionHere);
  EXPECT_EQ(DirectionTowards(5, 5, 5, 1), 0);
  EXPECT_EQ(DirectionTowards(5, 5, 9, 5), 2);
  EXPECT_EQ(DirectionTowards(5, 5, 1, 5), 6);
  // Unequal offsets still give a diagonal: 4 right and 3 up is north-east. The straight directions
  // here come from a shared row or column.
  EXPECT_EQ(DirectionTowards(5, 5, 9, 5 - 3), 1);
  EXPECT_EQ(DirectionTowards(5, 5, 9, 7), 3);
  EXPECT_EQ(DirectionTowards(5, 5, 1, 9), 5);
  EXPECT_EQ(DirectionTowards(5, 5, 1, 2), 7);
  // Every neighbour answers the direction that steps onto it.
  for (int d = 0; d < kDirectionCount; ++d) {
    int x = 0;
    int y = 0;
    StepPosition(5, 5, &x, &y, d);
    EXPECT_EQ(AdjacentDirection(5, 5, x, y), d);
  }
  // Two squares along a row and a knight's move are both too far to be adjacent.
  EXPECT_EQ(AdjacentDirection(5, 5, 7, 5), kDirectionAborted);
  EXPECT_EQ(AdjacentDirection(5, 5, 6, 3), kDirectionAborted);
}

TEST(Directions, GameDistanceAndRange) {
  struct Case {
    int x, y, distance;
  };
  // Distances are not counts of steps: 3 across and 1 down is 6, and 3 by 3 is 8. Signs make no
  // difference, and neither does swapping the two ends.
  for (const Case& c : {Case{3, 1, 6}, Case{3, 3, 8}, Case{4, 1, 8}, Case{1, 2, 4},
                        Case{1, 1, 2}, Case{0, 0, 0}, Case{-3, -1, 6}}) {
    EXPECT_EQ(Distance(0, 0, c.x, c.y), c.distance) << c.x << "," << c.y;
    EXPECT_EQ(Distance(c.x, c.y, 0, 0), c.distance);
  }
  // The limit is inclusive and on the same scale as Distance, so a distance of 6 is within 6 but
  // not within 5.
  EXPECT_TRUE(IsWithinRange(0, 0, 3, 1, 6));
  EXPECT_FALSE(IsWithinRange(0, 0, 3, 1, 5));
}

TEST(Directions, SquareRootsRoundDown) {
  EXPECT_EQ(IntegerSquareRoot(0), 0u);
  EXPECT_EQ(IntegerSquareRoot(15), 3u);
  EXPECT_EQ(IntegerSquareRoot(16), 4u);
  EXPECT_EQ(IntegerSquareRoot(4294967295u), 65535u);
  // 65535 is the largest root whose square fits in 32 bits. One less than each square must already
  // round down to the root below.
  for (uint32_t r : {1u, 7u, 1000u, 46340u, 65535u}) {
    EXPECT_EQ(IntegerSquareRoot(r * r), r);
    EXPECT_EQ(IntegerSquareRoot(r * r - 1), r - 1);
  }
  EXPECT_EQ(ScaledEuclideanDistance(0, 0, 3, 4, 10), 50);
  // The scale goes in before the root is taken: (1 + 1) * 100 is 200, whose root rounds down to
  // 14. Rounding the root of 2 first would give only 10.
  EXPECT_EQ(ScaledEuclideanDistance(2, 2, 1, 3, 10), 14);  // sqrt(200)
}

TEST(Directions, StepAlongLineFollowsTheKnownLine) {
  std::vector<std::pair<int, int>> visited;
  int x = 0;
  int y = 0;
  for (int i = 0; i < 10; ++i) {
    // The line's two ends stay fixed in each call while x and y carry the current square forward.
    // Here y is half of x rounded down, so (3, 1) follows (2, 1).
    StepAlongLine(&x, &y, 0, 0, 10, 5);
    visited.emplace_back(x, y);
  }
  const std::vector<std::pair<int, int>> expected = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2},
                                                     {6, 3}, {7, 3}, {8, 4}, {9, 4}, {10, 5}};
  EXPECT_EQ(visited, expected);
}

TEST(Directions, StepAlongLineReachesEveryTargetInMaxSteps) {
  for (int tx = -12; tx <= 12; ++tx) {
    for (int ty = -12; ty <= 12; ++ty) {
      // Starting away from the origin shows that the line is measured from its own first square.
      int x = 3;
      int y = -2;
      // The longer offset sets the number of steps: 12 across and 5 up takes 12. A zero offset
      // takes none and stays put.
      int steps = std::max(std::abs(tx), std::abs(ty));
      for (int i = 0; i < steps; ++i) {
        int old_x = x;
        int old_y = y;
        StepAlongLine(&x, &y, 3, -2, 3 + tx, -2 + ty);
        // Every step moves to a neighbouring square.
        ASSERT_LE(std::abs(x - old_x), 1);
        ASSERT_LE(std::abs(y - old_y), 1);
      }
      EXPECT_EQ(std::make_pair(x, y), std::make_pair(3 + tx, -2 + ty)) << tx << "," << ty;
    }
  }
}

TEST(Directions, StandardAreaIsCentredInTheMap) {
  // The map size is global, so it is saved here and restored at the end for the tests that run
  // after this one.
  int old_width = MapWidth;
  int old_height = MapHeight;
  MapWidth = 80;
  MapHeight = 25;
  EXPECT_EQ(BoxLeft(), 1);
  EXPECT_EQ(BoxRight(), 77);
  EXPECT_EQ(BoxTop(), 1);
  EXPECT_EQ(BoxBottom(), 18);
  MapWidth = 127;
  MapHeight = 40;
  // The area keeps its 77 columns and 18 rows. The 50 spare columns are halved to give 25, but the
  // 22 spare rows put the top at 8, not 11.
  EXPECT_EQ(BoxLeft(), 25);
  EXPECT_EQ(BoxRight(), 101);
  EXPECT_EQ(BoxTop(), 8);
  EXPECT_EQ(BoxBottom(), 25);
  MapWidth = old_width;
  MapHeight = old_height;
}

using test::QuietFailure;

class DirectionsDeathTest : public testing::Test {
 protected:
  void SetUp() override { SetUpUserFolders(); }
  test::TempHome home_;
};

TEST_F(DirectionsDeathTest, IllegalDirectionToStepIsFatal) {
  int x = 0;
  int y = 0;
  // 8 is the first value past north-west. EXPECT_EXIT runs the expression in a child process,
  // where the comma operator puts QuietFailure before the step, and matches the message as a
  // regular expression, hence the escaped brackets.
  EXPECT_EXIT((QuietFailure(), StepPosition(0, 0, &x, &y, 8)), testing::ExitedWithCode(1),
              "Illegal direction \\(8\\) while modifying position\\.");
}

TEST_F(DirectionsDeathTest, IllegalDirectionToReverseIsFatal) {
  // An aborted direction question answers -1, so callers must sort that out before reversing.
  EXPECT_EXIT((QuietFailure(), ReverseDirection(-1)), testing::ExitedWithCode(1),
              "Illegal direction \\(-1\\) while reversing direction\\.");
}

TEST_F(DirectionsDeathTest, IllegalDirectionForASlashIsFatal) {
  // The own square has a character of its own, '*', but -1 has none and is fatal.
  EXPECT_EXIT((QuietFailure(), DirectionSlashCharacter(-1)), testing::ExitedWithCode(1),
              "Illegal direction \\(-1\\) while determining slash character\\.");
}

}  // namespace
}  // namespace varn
