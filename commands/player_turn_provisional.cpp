// For now: the player's turn reads one command and knows only the quit
// command; every other command takes no time and does nothing, so the next
// turn waits for the next key. A running multi-turn action is counted down
// without a command.
#include "commands/player_turn.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "records/ghosts.h"
#include "session/game_end.h"
#include "session/game_modes.h"
#include "session/game_state.h"

namespace varn {

int CurrentCommand = 124;
int32_t PCDisturbed = 0;
int32_t TrapActivatedByPC = 0;

void PCTurn() {
  if (Game.MultiTurnActionTurnsLeft > 0) {
    Game.PCActionTookTime = 1;
    --Game.MultiTurnActionTurnsLeft;
    return;
  }
  MoveCursorToMap(Game.Vitals.x, Game.Vitals.y);
  RefreshScreen();
  CurrentCommand = ReadCommand(false, false);
  Game.PCActionTookTime = 0;
  if (CurrentCommand == kQuitCommand && AskReally("quit the game", 0)) {
    SetEndingDescription("quit prematurely");
    AddGhostCreationBonus(-10000);
    Game.GameEndState = kEndQuit;
    Game.PCActionTookTime = 1;
    return;
  }
  CurrentCommand = kNoCommand;
}

}  // namespace varn
