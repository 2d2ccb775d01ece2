// For now: no line counts as passable until the generator's helpers exist;
// a free neighbour is the first passable one without a monster or the PC,
// in direction order.
#include "core/directions.h"
#include "monsters/monster_list.h"
#include "session/game_state.h"
#include "world/level_map.h"
#include "world/rooms_and_corridors.h"
#include "world/tiles.h"

namespace varn {

bool IsLinePassable(int, int, int, int) { return false; }

bool FindFreeAdjacentSquare(int x, int y, int* found_x, int* found_y) {
  for (int direction = 0; direction < 8; ++direction) {
    int nx = 0;
    int ny = 0;
    StepPosition(x, y, &nx, &ny, direction);
    if (!IsOnMap(nx, ny) || !IsPassable(nx, ny) || IsMonsterAt(nx, ny)) continue;
    if (nx == Game.Vitals.x && ny == Game.Vitals.y) continue;
    *found_x = nx;
    *found_y = ny;
    return true;
  }
  *found_x = -1;
  *found_y = -1;
  return false;
}

}  // namespace varn
