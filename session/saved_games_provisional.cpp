// For now: games cannot be saved yet, so no save runs and nothing needs recovering.
#include "core/terminal.h"
#include "session/main_menu.h"
#include "session/saved_games.h"

namespace varn {

bool SaveOperationInProgress() { return false; }
void SaveGame() {}
void InitializeProcessControl() {}
void ShutdownProcessControl() {}
void RecoverSaveGames() {}

void LoadGame(int /*consume*/, int /*silent*/, int /*from_auto_slot*/) {
  ShowScreenNotice("Loading", "Loading saved games is not available in this version yet.");
  GameWasRestored = 0;
}

}  // namespace varn
