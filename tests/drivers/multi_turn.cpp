// Drives an action of several turns in a real terminal for the end-to-end
// tests, until the player's own commands start one. Start-up runs the
// game's own phases; then
// the turn loop runs a three-turn action "study the runes on the gate" with
// a scripted player turn:
//
//   varn_driver_multi_turn interrupt   every turn is interrupted
//   varn_driver_multi_turn die         the PC dies in the second turn
//
// Afterwards row 0 shows "turns <n> stopped <s> aborted <a> took <t>" (the
// player turns that ran and the action's flags), and the driver waits for q.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/startup.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "session/turn_loop.h"

namespace varn {
namespace {

bool interrupt_every_turn = false;
int dying_turn = 0;
int turns_run = 0;

// The player's turn while the action runs: it counts the action down, as
// the real turn does, and is disturbed or dies as the scene says.
void ScriptedTurn() {
  ++turns_run;
  Game.PCActionTookTime = 1;
  if (MultiTurnState().MultiTurnActionTurnsLeft > 0) --MultiTurnState().MultiTurnActionTurnsLeft;
  if (interrupt_every_turn) MultiTurnState().MultiTurnActionInterrupted = 1;
  if (turns_run == dying_turn) Game.Vitals.hitPoints = 0;
}

void ShowResult() {
  ClearAndRefreshScreen();
  MoveCursor(0, 0);
  PrintAtCursor("%s", Format("turns %d stopped %d aborted %d took %d", turns_run,
                             MultiTurnState().MultiTurnActionStopped,
                             MultiTurnState().MultiTurnActionAborted, Game.PCActionTookTime)
                          .c_str());
  MoveCursor(0, MapHeight - 1);
  PrintAtCursor("press q");
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

}  // namespace
}  // namespace varn

int varn::test::RunMultiTurnDriver(int argc, char** argv) {
  const std::string scene = argc == 2 ? argv[1] : "";
  if (scene != "interrupt" && scene != "die") {
    std::fprintf(stderr, "usage: varn_driver_multi_turn interrupt|die\n");
    return 2;
  }
  varn::interrupt_every_turn = scene == "interrupt";
  varn::dying_turn = scene == "die" ? 2 : 0;
  varn::test::StartLikeTheGame();
  varn::Game.Vitals.hitPoints = 20;
  varn::TurnLoopActors actors;
  actors.pc_turn = varn::ScriptedTurn;
  varn::SetTurnLoopActors(actors);
  varn::ScheduleStartEvents();
  varn::PerformMultiTurnAction(3, "study the runes on the gate");
  varn::ShowResult();
  varn::test::EndLikeTheGame();
  return 0;
}
