// The high-score files and their lock file.
#pragma once

namespace varn {

bool HighscoreLockHeld();
void FreeHighscores();

}  // namespace varn
