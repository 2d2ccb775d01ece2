// Walk tracking: interruptions, the distance map and its prices, the
// nearest-square search with its two passes, the path step, and both
// searches against the recursive rules they replace on random levels.
#include "state/command_ids.h"
#include "state/turn_flags.h"
#include "world/walk_tracking.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "commands/player_turn.h"
#include "core/directions.h"
#include "core/random.h"
#include "records/challenge_game.h"
#include "session/startup.h"
#include "tests/world/world_fixture.h"
#include "world/tiles.h"

namespace varn {
namespace {

using test::WorldTest;

// Checks the walking code on small hand-drawn levels first, then against plain recursive versions
// of its two searches on random caves. The drawn levels pin exact prices and squares.
// ReferenceFill and ReferencePathStep work out the same answers from the same map, so a
// disagreement points at a search rather than at a number typed into a test. Everything reads the
// shared Game state and the level layers, so a test draws its squares and places the PC before it
// searches.
TEST_F(WorldTest, InterruptionsEndAWalkAndRememberWhy) {
  EXPECT_EQ(WalkReasonText(0), "Walking interrupted.");
  EXPECT_EQ(WalkReasonText(27), "Walking interrupted.");
  EXPECT_EQ(WalkReasonText(22), "You have reached your target.");
  // No walk: nothing changes, not even the last reason.
  InterruptWalking(5);
  EXPECT_FALSE(WasWalkInterrupted());
  PCWalk().WalkActive = 1;
  InterruptWalking(5);
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_TRUE(WasWalkInterrupted());
  EXPECT_EQ(WalkInterruptionText(), "You were attacked.");
  ClearWalkInterruption();
  EXPECT_FALSE(WasWalkInterrupted());
  // Reason 0 ends the walk but records nothing.
  PCWalk().WalkActive = 1;
  StopWalking(0);
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_FALSE(WasWalkInterrupted());
  EXPECT_EQ(WalkInterruptionText(), "");
  // Walking up to attack is not stopped by what the attack brings.
  PCWalk().WalkActive = 1;
  Turn.CurrentCommand = kAttackClosestMonsterCommand;
  InterruptWalkingUnlessAttacking(10);
  EXPECT_EQ(PCWalk().WalkActive, 1);
  Turn.CurrentCommand = kNoCommand;
  InterruptWalkingUnlessAttacking(10);
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_EQ(WalkInterruptionText(), "You were damaged.");
}

TEST_F(WorldTest, TheGameStateResetKeepsItsFewStartingValues) {
  Game.CurrentLevelRow = 9;
  PCWalk().WalkActive = 1;
  ResetGameState();
  EXPECT_EQ(Game.CurrentLevelRow, 0);
  EXPECT_EQ(PCWalk().WalkActive, 0);
  EXPECT_EQ(Game.GameMode, 1);
  EXPECT_EQ(Game.Identity.race, -1);
  EXPECT_EQ(Game.Identity.classIndex, -1);
  EXPECT_EQ(Game.Identity.gender, -1);
  EXPECT_EQ(ChallengeState().week, -1);
}

std::vector<int32_t> Distances(int x, int y) {
  // Every square starts as kUnreached, so one the fill leaves alone can be told from one it
  // prices.
  std::vector<int32_t> map(MapSquareCount(), kUnreached);
  FillDistanceMap(map, x, y, 0);
  return map;
}

TEST_F(WorldTest, DoorsTrapsAltarsAndPitsCostExtra) {
  Floor(2, 2, 6, 2);
  PlaceTile(3, 2, 9);
  auto at = [](const std::vector<int32_t>& map, int x, int y) { return map[MapIndex(x, y)]; };
  std::vector<int32_t> map = Distances(2, 2);
  EXPECT_EQ(at(map, 2, 2), 0);
  EXPECT_EQ(at(map, 3, 2), 17);  // a closed door costs 16
  EXPECT_EQ(at(map, 4, 2), 18);
  EXPECT_EQ(at(map, 3, 3), kUnreached);  // rock beside the way
  SetMapFlag(3, 2, kMapFlagDoorRunInto);
  map = Distances(2, 2);
  EXPECT_EQ(at(map, 3, 2), 81);  // one the PC ran into costs 80
  for (int feature : {11, 5, 8}) {
    PlaceFeature(4, 2, feature);
    map = Distances(2, 2);
    // The door's 81, one step and 8 for the feature make 90; the next square adds a single step.
    EXPECT_EQ(at(map, 4, 2), 90) << feature;
    EXPECT_EQ(at(map, 5, 2), 91) << feature;
  }
  // Water, magma and the border are crossed only on the frontier.
  PlaceFeature(4, 2, 0);
  PlaceTile(5, 2, 14);
  map = Distances(4, 2);
  EXPECT_EQ(at(map, 5, 2), kUnreached);
  // Remembering (4, 2) puts its neighbour (5, 2) on the frontier. Tile 14 there is now entered at
  // one step and also passed through, which gives (6, 2) its two.
  MakeSquareKnown(4, 2, 1);
  map = Distances(4, 2);
  EXPECT_EQ(at(map, 5, 2), 1);
  EXPECT_EQ(at(map, 6, 2), 2);
}

TEST_F(WorldTest, PathStepAnswersNothingForThePCsOwnSquare) {
  Floor(1, 1, 20, 10);
  PutPC(5, 5);
  // Both start at 7, so the -1 below shows that the outputs are written even when no step is
  // found.
  int x = 7;
  int y = 7;
  EXPECT_EQ(FindPathStep(5, 5, &x, &y, 0), 0);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  EXPECT_EQ(FindPathStep(8, 5, &x, &y, 0), 1);
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 5);
  // Walled off: no way.
  Floor(30, 1, 31, 1);
  // The big floor ends at column 20, so rock in columns 21 to 29 cuts the target off.
  EXPECT_EQ(FindPathStep(31, 1, &x, &y, 0), 0);
  EXPECT_EQ(x, -1);
}

// The nearer altar lies behind a door the PC ran into; the farther one
// at the end of a long corridor.
void BuildTwoAltars(bool far_altar) {
  WorldTest::PutPC(2, 2);
  PlaceTile(2, 2, 10);
  PlaceTile(3, 2, 9);
  SetMapFlag(3, 2, kMapFlagDoorRunInto);
  PlaceTile(4, 2, 10);
  PlaceFeature(4, 2, 5);
  MakeSquareKnown(4, 2, 1);
  // The detour runs along row 4 to column 78 and back on row 6 to column 40: 115 steps with the
  // corners cut.
  WorldTest::Floor(2, 3, 2, 4);
  WorldTest::Floor(2, 4, 78, 4);
  WorldTest::Floor(78, 5, 78, 6);
  WorldTest::Floor(40, 6, 78, 6);
  if (far_altar) {
    PlaceFeature(40, 6, 5);
    MakeSquareKnown(40, 6, 1);
  }
}

TEST_F(WorldTest, ADoorThePCRanIntoIsUsedOnlyWhenNothingElseCanBeReached) {
  BuildTwoAltars(true);
  int x = 0;
  int y = 0;
  FindNearestSquare(IsKnownAltarAt, &x, &y);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 6);
  // Price alone would choose the near altar: 1 + 80 through the door, then 1 + 8, makes 90,
  // against 115 + 8 = 123 for the far one. The answer above must therefore come from leaving the
  // door out, not from the lowest number in this map.
  EXPECT_LT(TrackingDistanceMap()[MapIndex(4, 2)], TrackingDistanceMap()[MapIndex(40, 6)]);

  // BuildTwoAltars only draws, so without this the far altar of the first layout would still be
  // there to find.
  ClearLevel();
  BuildTwoAltars(false);
  FindNearestSquare(IsKnownAltarAt, &x, &y);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 2);

  ClearLevel();
  FindNearestSquare(IsKnownAltarAt, &x, &y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

TEST_F(WorldTest, ExploringHeadsForTheFrontierAndUnvisitedItems) {
  Floor(5, 5, 10, 5);
  MakeSquareKnown(5, 5, 1);
  EXPECT_TRUE(IsExploreTarget(6, 5));   // unknown, beside a remembered floor
  EXPECT_FALSE(IsExploreTarget(5, 5));  // known, nothing left there
  EXPECT_FALSE(IsExploreTarget(8, 5));  // unknown but no frontier
  SetMapFlag(5, 5, kMapFlagUnvisitedItems);
  EXPECT_TRUE(IsExploreTarget(5, 5));
  PlaceTile(6, 5, 26);
  EXPECT_FALSE(IsExploreTarget(6, 5));
  // The nearest frontier square beside the PC comes first, column by column.
  PutPC(7, 5);
  int x = 0;
  int y = 0;
  FindNearestSquare(IsExploreTarget, &x, &y);
  // (6, 4) and (6, 6) both border the remembered (5, 5) and lie one step from the PC, while tile
  // 26 rules out (6, 5). The tie goes to the smaller row.
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 4);
  EXPECT_TRUE(HasKnownFeatureAnywhere(0));
  EXPECT_FALSE(HasKnownFeatureAnywhere(14));
}

// ---- The recursive rules, for comparison --------------------------------------------------------

bool IsClosedDoor(int tile) { return tile == 4 || tile == 9 || tile == 11 || tile == 13; }

// Walks depth first and enters a square again whenever a cheaper way to it turns up. Each write
// strictly lowers a price, so the recursion ends and the cheapest way remains, whatever order the
// directions are tried in. The map must come in filled with kUnreached.
void ReferenceFill(std::vector<int32_t>& map, int x, int y, int d) {
  if (d > 500 || !IsOnMap(x, y) || d >= map[MapIndex(x, y)]) return;
  int t = GetTile(x, y);
  bool part = (IsPassableTile(x, y, t) && t != 60 && t != 26 && t != 14 && t != 76) ||
              (t == 60 && HasKnownTile(x, y)) || IsClosedDoor(t) ||
              HasMapFlag(x, y, kMapFlagBordersKnownOpening);
  if (!part) return;
  int f = GetFeature(x, y);
  int cost = d + (f == 11 || f == 5 || f == 8 ? 8 : 0);
  if (IsClosedDoor(t)) cost += HasMapFlag(x, y, kMapFlagDoorRunInto) ? 80 : 16;
  // The square's own price can spoil a way that looked cheaper on arrival: with 10 stored,
  // arriving at 5 through a closed door gives 21 and is dropped.
  if (cost >= map[MapIndex(x, y)]) return;
  map[MapIndex(x, y)] = cost;
  // A frontier square that is neither door nor passable, such as rock beside a remembered floor,
  // keeps its price but leads no further.
  if (!IsDoorOrPassable(x, y)) return;
  for (int dir = 0; dir < 8; ++dir) {
    ReferenceFill(map, x + DirectionColumnStepTable[dir], y + DirectionRowStepTable[dir], cost + 1);
  }
}

struct ReferencePath {
  int tx = 0, ty = 0;
  bool avoid = false;
  int best = 1000;
  int first = -1;
  std::vector<int> kind;
  std::vector<int> cost;
};

// The order settles ties: a later way replaces the first step only when it is strictly cheaper, so
// the way found first stays.
constexpr int kOrder[] = {1, 3, 7, 5, 0, 4, 2, 6};

// Follows every way that can still beat both the best total so far and the square's own stored
// cost. The first direction is handed down unchanged, so reaching the target tells which step to
// take from the PC. Kinds 1 and 2, blocked squares and the PC's own, are never entered.
void ReferenceSearch(ReferencePath& p, int first, int x, int y, int cost) {
  if (!IsOnMap(x, y)) return;
  int index = MapIndex(x, y);
  if (p.kind[index] == 1 || p.kind[index] == 2 || p.best < cost || cost >= p.cost[index]) return;
  bool target = x == p.tx && y == p.ty;
  int price = 1;
  int f = GetFeature(x, y);
  // Here 8 replaces the base price of 1, where ReferenceFill adds 8 to the step.
  if (f == 5 || f == 11 || f == 8) price = 8;
  int t = GetTile(x, y);
  if (IsClosedDoor(t)) price += HasMapFlag(x, y, kMapFlagDoorRunInto) ? 80 : 16;
  if (t == 21) price += 16;
  int next = cost + price;
  if (next > p.best || next >= p.cost[index]) return;
  // Other doors of this sort are already blocked by their kind, but the target has kind 3 whatever
  // its tile, so it needs this check.
  if (p.avoid && IsClosedDoor(t) && HasMapFlag(x, y, kMapFlagDoorRunInto)) return;
  p.cost[index] = next;
  if (target && next < p.best) {
    p.best = next;
    p.first = first;
    return;
  }
  for (int dir : kOrder) {
    ReferenceSearch(p, first, x + DirectionColumnStepTable[dir], y + DirectionRowStepTable[dir],
                    next + ((dir & 1) != 0 ? 3 : 2));
  }
}

int ReferencePathStep(int tx, int ty, bool avoid) {
  ReferencePath p;
  p.tx = tx;
  p.ty = ty;
  p.avoid = avoid;
  p.kind.assign(MapSquareCount(), 1);
  p.cost.assign(MapSquareCount(), 1000);
  int tt = GetTile(tx, ty);
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      int t = GetTile(x, y);
      int kind = 1;
      if (x == tx && y == ty) {
        kind = 3;
      } else if (x == Game.Vitals.x && y == Game.Vitals.y) {
        kind = 2;
      } else if (IsPassableTile(x, y, t) && (t != 60 || HasKnownTile(x, y)) && (t != 26 || tt == 26) &&
                 t != 14 && t != 76) {
        kind = 0;
      } else if (IsClosedDoor(t)) {
        kind = avoid && HasMapFlag(x, y, kMapFlagDoorRunInto) ? 1 : 0;
      }
      p.kind[MapIndex(x, y)] = kind;
    }
  }
  // Starting on the neighbours gives each branch its own first direction. All eight start at cost
  // 1, without the 3 or 2 charged for later steps.
  for (int dir : kOrder) {
    ReferenceSearch(p, dir, Game.Vitals.x + DirectionColumnStepTable[dir],
                    Game.Vitals.y + DirectionRowStepTable[dir], 1);
  }
  return p.first;
}

// A random cave of floor, walls, doors of every kind, traps, altars, pits,
// remembered patches and their frontier.
void BuildRandomCave() {
  // Repeating a tile raises its share: 10 fills about 4 squares in 19.
  const int tiles[] = {10, 10, 10, 10, 3, 3, 5, 1, 4, 9, 11, 13, 7, 12, 8, 60, 14, 21, 26};
  const int features[] = {5, 8, 11};
  for (int x = 1; x <= 24; ++x) {
    for (int y = 1; y <= 10; ++y) {
      PlaceTile(x, y, tiles[Random(sizeof tiles / sizeof tiles[0])]);
      if (Random(8) == 0) PlaceFeature(x, y, features[Random(3)]);
      if (Random(5) == 0) SetMapFlag(x, y, kMapFlagDoorRunInto);
      if (Random(3) == 0) MakeSquareKnown(x, y, 1);
    }
  }
}

// One random cave per case, so that the slow recursive rules run in
// parallel.
class RandomCaveTest : public WorldTest, public testing::WithParamInterface<int> {};

TEST_P(RandomCaveTest, SearchesGiveTheNumbersOfTheRecursiveRules) {
  SeedRandom(20261214 + GetParam());
  BuildRandomCave();
  PutPC(1 + Random(24), 1 + Random(10));
  // The cave may have put a wall under the PC, and the reference fill would then stop on its very
  // first square.
  PlaceTile(Game.Vitals.x, Game.Vitals.y, 10);
  std::vector<int32_t> expected(MapSquareCount(), kUnreached);
  ReferenceFill(expected, Game.Vitals.x, Game.Vitals.y, 0);
  ASSERT_EQ(Distances(Game.Vitals.x, Game.Vitals.y), expected);
  for (int target = 0; target < 6; ++target) {
    int tx = 1 + Random(24);
    int ty = 1 + Random(10);
    for (int avoid = 0; avoid <= 1; ++avoid) {
      int sx = 0;
      int sy = 0;
      int found = FindPathStep(tx, ty, &sx, &sy, avoid);
      int first = ReferencePathStep(tx, ty, avoid != 0);
      // The reference marks the target before the PC's square, so when they coincide it could find
      // a way out and back. FindPathStep answers nothing there.
      if (tx == Game.Vitals.x && ty == Game.Vitals.y) first = -1;
      ASSERT_EQ(found, first >= 0 ? 1 : 0) << tx << "," << ty;
      if (first >= 0) {
        EXPECT_EQ(sx, Game.Vitals.x + DirectionColumnStepTable[first]);
        EXPECT_EQ(sy, Game.Vitals.y + DirectionRowStepTable[first]);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Caves, RandomCaveTest, testing::Range(0, 12));

TEST_F(WorldTest, TheLargestMapIsSearchedCornerToCorner) {
  Reallocate(127, 127);
  Floor(1, 1, 125, 120);
  PutPC(1, 1);
  int x = 0;
  int y = 0;
  ASSERT_EQ(FindPathStep(125, 120, &x, &y, 0), 1);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 2);
  std::vector<int32_t> map = Distances(1, 1);
  // A step costs 1 in any direction, so the longer side decides: 125 - 1 = 124.
  EXPECT_EQ(map[MapIndex(125, 120)], 124);
}

}  // namespace
}  // namespace varn
