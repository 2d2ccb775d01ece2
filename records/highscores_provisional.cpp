// For now: there is no high-score list, so no lock is ever taken.
#include "records/highscores.h"

namespace varn {

bool HighscoreLockHeld() { return false; }
void FreeHighscores() {}

}  // namespace varn
