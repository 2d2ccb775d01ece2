// The strange maze levels: a maze of corridors cut into permanent rock,
// with a few loops, barriers of illusionary wall deeper down, staircases
// far apart, and at the centre the minotaur emperor and his guards.
#include <utility>
#include <vector>

#include "core/directions.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/world_layout.h"

namespace varn {

namespace {

constexpr int kBarrier = 60;
constexpr int kStairDistance = 20;
constexpr int kRandomSquareTries = 1000;
constexpr int kMinotaurTries = 100;

struct Square {
  int x = -1;
  int y = -1;
  bool IsNone() const { return x < 0; }
};

Square RandomSquare() {
  Square square;
  square.x = Random(MapWidth);
  square.y = Random(MapRows());
  return square;
}

// Draws random squares until one passes the test; when the draws find none,
// the first square in map order that does; none when no square does.
template <typename Test>
Square FindSquare(Test test) {
  for (int tries = 0; tries < kRandomSquareTries; ++tries) {
    Square square = RandomSquare();
    if (test(square.x, square.y)) return square;
  }
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (test(x, y)) return {x, y};
    }
  }
  return {};
}

bool IsInner(int x, int y) { return x >= 1 && y >= 1 && x <= MapWidth - 2 && y <= MapRows() - 2; }

// The square lies between two squares of `through` on one axis and two of
// `beside` on the other.
bool IsBetween(int x, int y, int through, int beside) {
  int west = GetTile(x - 1, y);
  int east = GetTile(x + 1, y);
  int north = GetTile(x, y - 1);
  int south = GetTile(x, y + 1);
  return (west == through && east == through && north == beside && south == beside) ||
         (north == through && south == through && west == beside && east == beside);
}

bool IsFreeCorridor(int x, int y) {
  return GetTileUnchecked(x, y) == kTileCorridor && !HasFeature(x, y) && !IsMonsterAt(x, y);
}

bool IsFarFrom(int x, int y, const Square& other) {
  return other.IsNone() || Distance(x, y, other.x, other.y) > kStairDistance;
}

Square FarthestFreeCorridor(const Square& from) {
  Square best;
  int best_distance = -1;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (!IsFreeCorridor(x, y)) continue;
      int distance = from.IsNone() ? 0 : Distance(x, y, from.x, from.y);
      if (distance > best_distance) {
        best = {x, y};
        best_distance = distance;
      }
    }
  }
  return best;
}

// A staircase on a free corridor square, farther than the stair distance
// from `away` when that is a square; the farthest free corridor square when
// none is so far.
Square PlaceMazeStairs(int feature, const Square& away) {
  Square square = FindSquare([&away](int x, int y) { return IsFreeCorridor(x, y) && IsFarFrom(x, y, away); });
  if (square.IsNone()) square = FarthestFreeCorridor(away);
  if (!square.IsNone()) PlaceFeature(square.x, square.y, feature);
  return square;
}

void AddMazeLoops() {
  for (int loops = Random(3) + 2; loops > 0; --loops) {
    Square square = FindSquare([](int x, int y) {
      return IsInner(x, y) && GetTileUnchecked(x, y) == kTilePermanentRock &&
             IsBetween(x, y, kTileCorridor, kTilePermanentRock);
    });
    if (square.IsNone()) continue;
    PlaceTile(square.x, square.y, Random(3) != 0 ? kTileCorridor : kTileSecretDoor);
  }
}

void AddMazeBarriers() {
  for (int barriers = Random(5) + 3; barriers > 0; --barriers) {
    Square square = FindSquare([](int x, int y) {
      return IsInner(x, y) && GetTileUnchecked(x, y) == kTileCorridor &&
             IsBetween(x, y, kTileCorridor, kTilePermanentRock);
    });
    if (!square.IsNone()) PlaceTile(square.x, square.y, kBarrier);
  }
}

Monster* PlaceAmbusher(int type, int x, int y) {
  Monster* monster = CreateMonster(type);
  SetMonsterAttitude(monster, kAttitudeAmbushing);
  return PlaceMonster(x, y, monster);
}

// The centre of the maze: the minotaur emperor far from both staircases,
// a guard on each free diagonal, and the fixture the maze keeps.
void PlaceMinotaurEmperor(const Square& up, const Square& down) {
  auto fits = [&](int x, int y) {
    return GetTileUnchecked(x, y) == kTileCorridor && !IsMonsterAt(x, y) && IsFarFrom(x, y, up) &&
           IsFarFrom(x, y, down);
  };
  Square lair;
  for (int tries = 0; tries < kMinotaurTries; ++tries) {
    lair = RandomSquare();
    if (fits(lair.x, lair.y)) break;
  }
  // The last square drawn may be rock; the emperor then takes the corridor
  // square farthest from the way in.
  if (GetTileUnchecked(lair.x, lair.y) != kTileCorridor || IsMonsterAt(lair.x, lair.y))
    lair = FarthestFreeCorridor(up);
  if (!lair.IsNone() && PlaceAmbusher(kMinotaurEmperor, lair.x, lair.y) != nullptr) {
    for (int direction : {1, 3, 5, 7}) {
      int gx = 0;
      int gy = 0;
      StepPosition(lair.x, lair.y, &gx, &gy, direction);
      if (!IsOnMap(gx, gy) || IsMonsterAt(gx, gy)) continue;
      PlaceTile(gx, gy, kTileCorridor);
      PlaceAmbusher(kMinotaurMage, gx, gy);
    }
  }
  Square spot = FindSquare([](int x, int y) { return IsPassable(x, y) && !HasFeature(x, y); });
  if (!spot.IsNone()) AddItemAt(spot.x, spot.y, CreateFixtureItem(kWeirdFireStarter));
}

}  // namespace

void BuildMazeLevel() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) PlaceTile(x, y, kTilePermanentRock);
  }
  CarveMazePassages(1, 1);
  AddMazeLoops();
  if (MazeLevelNumber() >= 4) AddMazeBarriers();
  Square up;
  Square down;
  if (HasUpLink(0)) up = PlaceMazeStairs(2, {});
  if (HasDownLink(0)) down = PlaceMazeStairs(1, up);
  Square second_up;
  if (HasUpLink(1)) second_up = PlaceMazeStairs(4, {});
  if (HasDownLink(1)) PlaceMazeStairs(3, second_up);
  if (CurrentLevelKind() == kLevelKindMazeCentre) PlaceMinotaurEmperor(up, down);
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (IsFreeCorridor(x, y) && Random(15) == 0) PlaceFeature(x, y, kFeatureHiddenTrap);
    }
  }
}

void CarveMazePassages(int x, int y) {
  // The walk backtracks through its own stack: a maze on the largest screen
  // has thousands of cells, too many for recursion.
  std::vector<std::pair<int, int>> path;
  PlaceTile(x, y, kTileCorridor);
  path.emplace_back(x, y);
  while (!path.empty()) {
    auto [cx, cy] = path.back();
    int choices[4];
    int count = 0;
    if (cx > 2 && GetTile(cx - 2, cy) == kTilePermanentRock) choices[count++] = 6;
    if (cx + 2 < MapWidth - 1 && GetTile(cx + 2, cy) == kTilePermanentRock) choices[count++] = 2;
    if (cy > 2 && GetTile(cx, cy - 2) == kTilePermanentRock) choices[count++] = 0;
    if (cy + 2 < MapHeight - 6 && GetTile(cx, cy + 2) == kTilePermanentRock) choices[count++] = 4;
    if (count == 0) {
      path.pop_back();
      continue;
    }
    int direction = choices[Random(count)];
    int nx = cx + DirectionColumnStepTable[static_cast<size_t>(direction)];
    int ny = cy + DirectionRowStepTable[static_cast<size_t>(direction)];
    PlaceTile(nx, ny, kTileCorridor);
    nx += DirectionColumnStepTable[static_cast<size_t>(direction)];
    ny += DirectionRowStepTable[static_cast<size_t>(direction)];
    PlaceTile(nx, ny, kTileCorridor);
    path.emplace_back(nx, ny);
  }
}

}  // namespace varn
