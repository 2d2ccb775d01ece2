// Drives the end-of-game menu in a real terminal for the end-to-end tests of
// every ending, the victories among them, without the long way to each
// (the late-game driver, tests/drivers/late_game.cpp, plays some of those
// ways). Start-up runs the game's own phases; the scene gives a human
// Fighter named Gorm the ending of its arguments and runs the menu:
//
//   varn_driver_end_menu <end state> <incursion stopped 0/1> <level kind>
//
// When the menu is left, row 0 reads "menu result <n>"; the driver then
// waits for q.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/message_line.h"
#include "core/terminal.h"
#include "session/end_menu.h"
#include "state/game_state.h"
#include "session/main_menu.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/level_grid.h"

namespace varn {
namespace {

int RunScene(int end_state, int stopped, int kind) {
  SetCharacterName("Gorm");
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kFighter;
  Game.Identity.gender = kMale;
  Game.Vitals.level = 1;
  Game.Vitals.hitPoints = 10;
  Game.GameEndState = end_state;
  Game.Misc.ChaosIncursionStopped = stopped;
  CurrentLevelInfo().Kind = kind;
  return RunEndGameMenu();
}

}  // namespace
}  // namespace varn

int varn::test::RunEndMenuDriver(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: varn_driver_end_menu <end state> <stopped> <level kind>\n");
    return 2;
  }
  varn::test::StartLikeTheGame();
  const int result =
      varn::RunScene(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
  varn::ClearScreen();
  varn::MoveCursor(0, 0);
  varn::PrintAtCursor("menu result %d", result);
  varn::RefreshScreen();
  while (varn::WaitForKey() != 'q') {
  }
  varn::test::EndLikeTheGame();
  return 0;
}
