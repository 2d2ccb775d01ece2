#include "world/map_queries.h"

#include "core/directions.h"
#include "core/failure.h"
#include "core/terminal.h"
#include "session/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"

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

}  // namespace

void FindFeature(int feature, int* x, int* y) { FindFirst(feature, GetFeatureUnchecked, x, y); }

void FindTile(int tile, int* x, int* y) { FindFirst(tile, GetTileUnchecked, x, y); }

void FindAdjacentTile(int tile, int x, int y, int* found_x, int* found_y) {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int nx = 0;
    int ny = 0;
    StepPosition(x, y, &nx, &ny, direction);
    if (GetTile(nx, ny) == tile) {
      *found_x = nx;
      *found_y = ny;
      return;
    }
  }
  *found_x = -1;
  *found_y = -1;
}

bool IsAdjacentToPC(int x, int y) {
  if (!IsOnMap(x, y)) return false;
  int dx = x - Game.Vitals.x;
  int dy = y - Game.Vitals.y;
  if (dx == 0 && dy == 0) return false;
  return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

int MazeLevelNumber() {
  if (CurrentLevelKind() == 87) return 7;
  int row = Game.CurrentLevelRow;
  int column = Game.CurrentLevelColumn;
  if (column != 3) return -1;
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
    case 8:
      FatalError("Invalid maze level: %d/%d", row, column);
    default:
      return -1;
  }
}

}  // namespace varn
