// For now: no command can be read, so every turn passes time and counts down
// a running action; the current command stays idle and the disturbance flag
// is only kept.
#include "commands/player_turn.h"

#include "session/game_state.h"

namespace varn {

int CurrentCommand = 124;
int32_t PCDisturbed = 0;
int32_t TrapActivatedByPC = 0;

void PCTurn() {
  Game.PCActionTookTime = 1;
  if (Game.MultiTurnActionTurnsLeft > 0) --Game.MultiTurnActionTurnsLeft;
}

}  // namespace varn
