// For now: games cannot be saved yet, so no save runs (the player is told so,
// and nothing is written) and nothing needs recovering.
#include "core/message_line.h"
#include "core/terminal.h"
#include "session/main_menu.h"
#include "session/saved_games.h"

namespace varn {

bool SaveOperationInProgress() { return false; }
bool SaveGame(int silent, int) {
  if (silent == 0) PrintMessage("Saving games is not available in this version yet.");
  return false;
}
void InitializeProcessControl() {}
void ShutdownProcessControl() {}
void RecoverSaveGames() {}

void LoadGame(int /*consume*/, int /*silent*/, int /*from_auto_slot*/) {
  ShowScreenNotice("Loading", "Loading saved games is not available in this version yet.");
  GameWasRestored = 0;
}

}  // namespace varn
