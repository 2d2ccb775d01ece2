/*
 * Finds squares next to a position or to the PC by trying the eight directions in shuffled order
 * and taking the first that fits, so no direction is favoured for good. FindFreeSquareNear
 * shuffles a fresh order on each call, while RandomPassableNeighbourOfPC goes on shuffling one
 * shared order.
 */
#include <array>
#include <utility>

#include "character/squares_light.h"
#include "core/directions.h"
#include "core/random.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn {

namespace {

// Kept between calls and shuffled in place.
std::array<int, kDirectionCount> NeighbourOrder = {0, 4, 2, 6, 7, 3, 1, 5};

bool IsUnfitTile(int x, int y) {
  int tile = GetTile(x, y);
  return tile == kTileWater || tile == kTileBorder || tile == kTileMagma;
}

}  // namespace

bool FindFreeSquareNear(int x, int y, int* free_x, int* free_y, int* blocked) {
  *free_x = -1;
  *free_y = -1;
  *blocked = 1;
  std::array<int, kDirectionCount> order = {0, 1, 2, 3, 4, 5, 6, 7};
  for (int swap = 0; swap < 20; ++swap) {
    int a = Random(8);
    int b = Random(8);
    std::swap(order[static_cast<size_t>(a)], order[static_cast<size_t>(b)]);
  }
  // The first pass wants a square open to a monster; only if all eight fail does the second accept
  // a passable one where a monster stands. `blocked` reports which pass succeeded, but it is also
  // 1 on failure, so callers need the return value.
  for (int pass = 0; pass < 2; ++pass) {
    for (int direction : order) {
      int cx = 0;
      int cy = 0;
      StepPosition(x, y, &cx, &cy, direction);
      if (!IsOnMap(cx, cy) || IsUnfitTile(cx, cy)) continue;
      bool fits = pass == 0 ? !IsSquareBlockedForMonster(cx, cy)
                            : IsPassable(cx, cy) && IsMonsterAt(cx, cy);
      if (!fits) continue;
      *free_x = cx;
      *free_y = cy;
      *blocked = pass;
      return true;
    }
  }
  return false;
}

bool RandomPassableNeighbourOfPC(int* x, int* y, int* direction) {
  for (int k = 0; k < 10; ++k) {
    const int a = Random(kDirectionCount);
    const int b = Random(kDirectionCount);
    std::swap(NeighbourOrder[static_cast<size_t>(a)], NeighbourOrder[static_cast<size_t>(b)]);
  }
  for (int candidate : NeighbourOrder) {
    int nx = 0;
    int ny = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &nx, &ny, candidate);
    // Monsters are not looked at, so the square returned may be occupied.
    if (IsOnMap(nx, ny) && IsPassable(nx, ny) && GetTile(nx, ny) != kTileBorder) {
      *x = nx;
      *y = ny;
      *direction = candidate;
      return true;
    }
  }
  *x = -1;
  *y = -1;
  *direction = -1;
  return false;
}

bool FindFreeSquareNearPC(int* x, int* y, int* blocked) {
  return FindFreeSquareNear(Game.Vitals.x, Game.Vitals.y, x, y, blocked);
}

}  // namespace varn
