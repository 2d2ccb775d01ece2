// For now: games cannot be saved yet, so no save runs and nothing needs recovering.
#include "session/saved_games.h"

namespace varn {

bool SaveOperationInProgress() { return false; }
void SaveGame() {}
void InitializeProcessControl() {}
void ShutdownProcessControl() {}
void RecoverSaveGames() {}

}  // namespace varn
