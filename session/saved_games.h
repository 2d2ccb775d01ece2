// Saved games: writing, reading, backups and start-up recovery.
#pragma once

namespace varn {

bool SaveOperationInProgress();
void SaveGame();
void InitializeProcessControl();
void ShutdownProcessControl();
void RecoverSaveGames();

}  // namespace varn
