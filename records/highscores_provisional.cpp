// For now: there is no high-score list, so no lock is ever taken and the
// list only says that it is not available yet.
#include "core/terminal.h"
#include "records/highscores.h"

namespace varn {

bool HighscoreLockHeld() { return false; }
void FreeHighscores() {}

void ShowHighscores() {
  ShowScreenNotice("Highscores", "The high-score list is not available in this version yet.");
}

}  // namespace varn
