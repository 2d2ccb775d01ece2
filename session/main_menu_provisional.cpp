// For now: there is no screen to show the menu on, so no game is chosen and
// the program ends instead of asking again.
#include "core/plain_output.h"
#include "session/main_menu.h"

namespace varn {

void RunMainMenu(int /*menu_code*/) {
  PrintPlain("The main menu is not available yet.\n");
  GameSelectionState = 1;
  LeaveProgramRequested = 1;
}

void SetGamePlaying(int /*playing*/) {}

}  // namespace varn
