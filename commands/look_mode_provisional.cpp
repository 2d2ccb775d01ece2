// For now: the square is picked by a direction from the PC, its own square
// allowed, until the map cursor exists.
#include "commands/look_mode.h"

#include "core/direction_prompt.h"
#include "core/directions.h"
#include "session/game_state.h"

namespace varn {

bool PickMapPosition(int* x, int* y, int) {
  const int direction = AskDirection("Name a monster or yourself", true);
  if (direction == kDirectionAborted) return false;
  *x = Game.Vitals.x;
  *y = Game.Vitals.y;
  if (direction >= 0) StepPosition(Game.Vitals.x, Game.Vitals.y, x, y, direction);
  return true;
}

}  // namespace varn
