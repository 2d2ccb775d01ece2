// For now: the one query of the level builder's helpers that the door
// commands need before the builder comes.
#include "core/directions.h"
#include "session/game_state.h"
#include "world/level_map.h"
#include "world/map_queries.h"

namespace varn {

void FindOnlyAdjacentTileOfPC(int tile, int* found_x, int* found_y) {
  *found_x = -1;
  *found_y = -1;
  int count = 0;
  for (int direction = 0; direction < 8; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    if (!IsOnMap(x, y) || GetTile(x, y) != tile) continue;
    if (++count > 1) {
      *found_x = -1;
      *found_y = -1;
      return;
    }
    *found_x = x;
    *found_y = y;
  }
}

}  // namespace varn
