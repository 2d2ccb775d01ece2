// For now: there is no screen to show the menu on, so no game is chosen and
// the program ends instead of asking again.
#include "session/main_menu.h"

namespace varn {

void RunMainMenu(int /*menu_code*/) {
  GameSelectionState = 1;
  LeaveProgramRequested = 1;
}

void SetGamePlaying(int /*playing*/) {}

}  // namespace varn
