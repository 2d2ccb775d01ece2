// Drives an action of several turns in a real terminal for the end-to-end
// tests: the flags it leaves, which only its callers read. Start-up runs the
// game's own phases; then Tessaly stands in a small lit room, and the turn
// loop runs a three-turn action "study the runes on the gate" with the
// game's own player's turn, which counts the action down and sees what
// disturbs her. What happens around her is the scene's:
//
//   varn_driver_multi_turn interrupt   something disturbs her after every turn
//                                      (as a monster's blow would)
//   varn_driver_multi_turn die         a deadly blow ends her second turn
//
// Afterwards row 0 shows "turns <n> stopped <s> aborted <a> took <t>" (the
// turns the action counted down and its flags), and the driver waits for q.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "character/experience.h"
#include "character/player_character.h"
#include "commands/player_turn.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "session/interaction_events.h"
#include "session/new_character.h"
#include "session/turn_loop.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "tests/drivers/lit_room.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/view.h"

namespace varn {
namespace {

bool interrupt_every_turn = false;
int dying_turn = 0;
int turns_run = 0;

// The game's own turn; after each turn that counted the action down, the
// scene's blow.
void TurnAndWhatFollows() {
  const int left_before = MultiTurnState().MultiTurnActionTurnsLeft;
  PCTurn();
  if (MultiTurnState().MultiTurnActionTurnsLeft >= left_before) return;
  ++turns_run;
  if (interrupt_every_turn) DisturbPC(0);
  if (turns_run == dying_turn) Game.Vitals.hitPoints = 0;
}

// Tessaly, a dwarven Fighter, in the lit room.
void SetTheScene() {
  test::MakeSceneFighter("Tessaly", kDwarf, 10);
  test::BuildLitRoom(-1, 3, 5, 5);
  ForceNextRedraw();
  RedrawGameScreen();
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
  varn::SetTheScene();
  varn::TurnLoopActors actors;
  actors.pc_turn = varn::TurnAndWhatFollows;
  varn::SetTurnLoopActors(actors);
  varn::ScheduleStartEvents();
  varn::PerformMultiTurnAction(3, "study the runes on the gate");
  varn::ShowResult();
  varn::test::EndLikeTheGame();
  return 0;
}
