// The high-score files and their lock file.
#pragma once

namespace varn {

bool HighscoreLockHeld();
void FreeHighscores();
// The high-score list of the current game mode.
void ShowHighscores();

}  // namespace varn
