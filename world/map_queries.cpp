/*
 * Searches and counts squares of the current level and around the PC, converts tiles or features
 * in bulk, and draws the walls, floors and rooms of a level. The tile and feature versions of a
 * search or conversion share one private template and differ in the reader and writer passed to
 * it. Searches that find nothing report -1. Unchecked reads are kept to loops within the map's
 * bounds or placed behind a test of the position, while GetTile serves where a walk or search may
 * leave the map. CarveRoom also records its room, which RoomEdgeToTheLeft later looks up.
 */
#include "world/map_queries.h"

#include <algorithm>

#include "core/directions.h"
#include "core/failure.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "state/game_state.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn {

namespace {

template <typename Read>
void FindFirst(int value, Read read, int* x, int* y) {
  for (int column = 0; column < MapWidth; ++column) {
    for (int row = 0; row < MapRows(); ++row) {
      if (read(column, row) == value) {
        *x = column;
        *y = row;
        return;
      }
    }
  }
  *x = -1;
  *y = -1;
}

// The neighbours of the PC on the map, in direction order, that pass the
// test; stops at the first when `first_only`.
template <typename Test>
int CountPCNeighbours(Test test, int* found_x, int* found_y, bool first_only) {
  int count = 0;
  *found_x = -1;
  *found_y = -1;
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int nx = 0;
    int ny = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &nx, &ny, direction);
    if (!IsOnMap(nx, ny) || !test(nx, ny)) continue;
    // The first match keeps its coordinates while the count goes on, and KeepOnlyOne then discards
    // them if there were several.
    if (++count == 1) {
      *found_x = nx;
      *found_y = ny;
    }
    if (first_only) break;
  }
  return count;
}

void KeepOnlyOne(int count, int* found_x, int* found_y) {
  if (count == 1) return;
  *found_x = -1;
  *found_y = -1;
}

template <typename Read, typename Change>
bool Convert(const char* label, int old_code, int new_code, int chance, Read read, Change change) {
  int changed = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      // A number is drawn only for squares holding the old code. Chance 50 converts on 1 to 49, so
      // 49 times in 100; chance 100 still spares one in 100, and it takes 101 to convert every
      // match.
      if (read(x, y) != old_code || Random(100) + 1 >= chance) continue;
      change(x, y, new_code);
      ++changed;
    }
  }
  if (changed == 0) return false;
  PrintYouMessage("learn about %d %s%s in this area.", changed, label, changed == 1 ? "" : "s");
  return true;
}

}  // namespace

// ---- Searches -----------------------------------------------------------------------

void FindFeature(int feature, int* x, int* y) { FindFirst(feature, GetFeatureUnchecked, x, y); }

void FindTile(int tile, int* x, int* y) { FindFirst(tile, GetTileUnchecked, x, y); }

void FindAdjacentTile(int tile, int x, int y, int* found_x, int* found_y) {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int nx = 0;
    int ny = 0;
    StepPosition(x, y, &nx, &ny, direction);
    // GetTile also answers for squares off the map, as tile 2, so a search for tile 2 at the edge
    // can return a position off the map.
    if (GetTile(nx, ny) == tile) {
      *found_x = nx;
      *found_y = ny;
      return;
    }
  }
  *found_x = -1;
  *found_y = -1;
}

void FindAdjacentTileOfPC(int tile, int* found_x, int* found_y) {
  FindAdjacentTile(tile, Game.Vitals.x, Game.Vitals.y, found_x, found_y);
}

void FindOnlyAdjacentTileOfPC(int tile, int* found_x, int* found_y) {
  int count = CountPCNeighbours([tile](int x, int y) { return GetTileUnchecked(x, y) == tile; },
                                found_x, found_y, false);
  KeepOnlyOne(count, found_x, found_y);
}

void FindOnlyAdjacentFeatureOfPC(int feature, int* found_x, int* found_y) {
  int count = CountPCNeighbours([feature](int x, int y) { return GetFeatureUnchecked(x, y) == feature; },
                                found_x, found_y, false);
  KeepOnlyOne(count, found_x, found_y);
}

bool HasAdjacentFeatureOfPC(int feature) {
  int x = 0;
  int y = 0;
  return CountPCNeighbours([feature](int nx, int ny) { return GetFeatureUnchecked(nx, ny) == feature; },
                           &x, &y, true) > 0;
}

int DirectionToAdjacentTile(int tile) {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int nx = 0;
    int ny = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &nx, &ny, direction);
    if (IsOnMap(nx, ny) && GetTileUnchecked(nx, ny) == tile) return direction;
  }
  return -1;
}

bool HasAdjacentTileOfPC(int tile) { return DirectionToAdjacentTile(tile) != -1; }

std::string DirectionNameToAdjacentTile(int tile) { return DirectionName(DirectionToAdjacentTile(tile)); }

bool IsAdjacentToPC(int x, int y) {
  if (!IsOnMap(x, y)) return false;
  int dx = x - Game.Vitals.x;
  int dy = y - Game.Vitals.y;
  if (dx == 0 && dy == 0) return false;
  return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

bool IsPCNextToSecretDoor() {
  int x = 0;
  int y = 0;
  return CountPCNeighbours(
             [](int nx, int ny) { return GetTileUnchecked(nx, ny) == kTileSecretDoor; }, &x, &y,
             true) > 0;
}

bool IsClosedDoorNearPC() {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      int x = Game.Vitals.x + dx;
      int y = Game.Vitals.y + dy;
      if (IsDoorAt(x, y) && !IsOneOf(GetTileUnchecked(x, y), {7, 8, 12})) return true;
    }
  }
  return false;
}

int CountTiles(int tile) {
  int count = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) count += GetTileUnchecked(x, y) == tile ? 1 : 0;
  }
  return count;
}

bool IsColumn4DeepLevel() {
  return CurrentLevelKind() == kLevelKindOrdinary && Game.CurrentLevelColumn == 4 &&
         InRange(Game.CurrentLevelRow, 20, 30);
}

int MazeLevelNumber() {
  if (CurrentLevelKind() == kLevelKindMazeCentre) return 7;
  int row = Game.CurrentLevelRow;
  int column = Game.CurrentLevelColumn;
  if (column != 3) return -1;
  // The rows do not rise with the level: numbers 2 to 6 each cover more than one row, such as 4,
  // 10, 11 and 17 for level 3.
  switch (row) {
    case 2:
      return 1;
    case 3:
    case 9:
      return 2;
    case 4:
    case 10:
    case 11:
    case 17:
      return 3;
    case 5:
    case 12:
    case 13:
    case 18:
    case 19:
      return 4;
    case 6:
    case 14:
    case 15:
    case 16:
    case 20:
      return 5;
    case 7:
    case 21:
    case 22:
      return 6;
    // Row 8 of this column is accepted only as the maze centre, which has already returned above;
    // any other kind there is a broken state and is reported with its slot.
    case 8:
      FatalError("Invalid maze level: %d/%d", row, column);
    default:
      return -1;
  }
}

// ---- Conversions ----------------------------------------------------------------------

bool ConvertTiles(const char* label, int old_tile, int new_tile, int chance) {
  return Convert(label, old_tile, new_tile, chance, GetTileUnchecked, ChangeTile);
}

bool ConvertFeatures(const char* label, int old_feature, int new_feature, int chance) {
  return Convert(label, old_feature, new_feature, chance, GetFeatureUnchecked, PlaceFeature);
}

// ---- Building primitives ----------------------------------------------------------------

bool IsAreaSolidRock(int x, int y, int w, int h) {
  // Two opposite corners are enough because the area is a rectangle. For a 3 by 2 area at (10, 10)
  // the scan covers columns 9 to 13 and rows 9 to 12, 20 squares.
  if (!IsOnMap(x - 1, y - 1) || !IsOnMap(x + w, y + h)) return false;
  for (int ax = x - 1; ax <= x + w; ++ax) {
    for (int ay = y - 1; ay <= y + h; ++ay) {
      if (GetTileUnchecked(ax, ay) != kTileRock) return false;
    }
  }
  return true;
}

void DrawWallLine(int x1, int y1, int x2, int y2) {
  // The ends may come in either order, which DrawWallBox needs for its lower and left sides.
  if (x1 == x2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) PlaceTile(x1, y, kTileWall);
  } else {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) PlaceTile(x, y1, kTileWall);
  }
}

void DrawWallBox(int x1, int y1, int x2, int y2) {
  DrawWallLine(x1, y1, x2, y1);
  DrawWallLine(x2, y1, x2, y2);
  DrawWallLine(x2, y2, x1, y2);
  DrawWallLine(x1, y2, x1, y1);
}

void CarveRoom(int x, int y, int w, int h) {
  // The size includes the walls: 6 by 4 at (10, 5) puts walls around columns 10 to 15 and rows 5
  // to 8, and floor on columns 11 to 14 of rows 6 and 7. A side of 2 or less leaves no floor.
  DrawWallBox(x, y, x + w - 1, y + h - 1);
  for (int fx = x + 1; fx < x + w - 1; ++fx) {
    for (int fy = y + 1; fy < y + h - 1; ++fy) PlaceTile(fx, fy, kTileRoomFloor);
  }
  AddRoom(x, y, x + w - 1, y + h - 1);
}

void FillFloor(int x1, int y1, int x2, int y2) {
  // Unlike in DrawWallLine, the corners must be given in rising order; a reversed range places
  // nothing.
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) PlaceTile(x, y, kTileRoomFloor);
  }
}

bool IsAllDoorOrPassable(int x1, int y1, int x2, int y2) {
  // A reversed range holds no squares and gives true.
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) {
      if (!IsDoorOrPassable(x, y)) return false;
    }
  }
  return true;
}

bool IsStraightPathClear(int x1, int y1, int x2, int y2) {
  // Each step is -1, 0 or 1 per axis, so only targets in a straight or exactly diagonal line are
  // reached. From (2, 2) to (5, 5) the squares (2, 2), (3, 3) and (4, 4) are tested, but not the
  // target.
  int step_x = (x2 > x1) - (x2 < x1);
  int step_y = (y2 > y1) - (y2 < y1);
  int x = x1;
  int y = y1;
  // A walk that misses its target ends on the border, which reads as
  // permanent rock on and off the map.
  while (x != x2 || y != y2) {
    if (GetTile(x, y) == kTilePermanentRock) return false;
    x += step_x;
    y += step_y;
  }
  return true;
}

int RoomEdgeToTheLeft(int x, int y) {
  int cx = x - 1;
  while (cx > 0 && !IsRoomAt(cx, y) && !IsDoorOrPassable(cx, y)) --cx;
  if (cx <= 0 || IsDoorOrPassable(cx, y)) return -1;
  const Room* room = RoomAt(cx, y);
  // The room's first and last rows are walls along their whole length, as CarveRoom draws them, so
  // entering on one of them would not lead to the floor.
  if (room == nullptr || y <= room->y1 || y >= room->y2) return -1;
  // With a room over columns 5 to 12, cx stops at the wall in column 12 and the answer is 11, the
  // column just inside.
  return cx - 1;
}

bool BordersKnownWalkable(int x, int y) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      int nx = x + dx;
      int ny = y + dy;
      if ((dx == 0 && dy == 0) || !IsOnMap(nx, ny) || !HasKnownTile(nx, ny)) continue;
      int tile = GetTileUnchecked(nx, ny);
      // These tiles are turned down before IsPassableTile is asked, so even a passable one among
      // them does not count.
      if (IsOneOf(tile,
                  {kTileBorder, kTileWater, kTileSecretDoor, kTileIllusionaryWall, kTileMagma}) ||
          IsDoorTile(tile))
        continue;
      if (IsPassableTile(nx, ny, tile)) return true;
    }
  }
  return false;
}

}  // namespace varn
