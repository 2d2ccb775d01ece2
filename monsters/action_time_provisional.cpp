// For now: only the shares that the turn loop turns into the action's cost.
#include "monsters/action_time.h"

#include "session/game_state.h"

namespace varn {

void AdjustPCActionTime(int factor) {
  if (factor == 0 || factor == 1000) return;
  if (factor > 1000) {
    Game.PCActionSlowness += (factor - 1000) / 10;
  } else {
    Game.PCActionQuickness += 100000 / factor - 100;
  }
}

}  // namespace varn
