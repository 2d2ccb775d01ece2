// An action of the PC that lasts several turns (eating, dressing, a long
// rest): the turn loop runs it and says how it ended. Part of the game state
// (saved in its rows); reached through MultiTurnState().
#pragma once

#include <cstdint>

namespace varn {

struct MultiTurnRecord {
  int32_t MultiTurnActionActive;
  int32_t MultiTurnActionRunning;
  int32_t MultiTurnActionTurnsLeft;
  // How it ended before its time: stopped by the player, aborted by the
  // game, interrupted by a disturbance.
  int32_t MultiTurnActionStopped;
  int32_t MultiTurnActionAborted;
  int32_t MultiTurnActionInterrupted;
};

}  // namespace varn
