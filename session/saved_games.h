// Saved games: writing, reading, backups and start-up recovery.
#pragma once

#include <string>

namespace varn {

bool SaveOperationInProgress();
// Whether the ".svg" of the player character's name is in the save folder.
bool SaveFileExists();
// The file name of a character's saved games without its extension: the name
// cut to 8 characters, every character but a letter or digit turned into '_'.
std::string SaveFileBaseName(const std::string& character_name);
// Whether any file of the save folder, whatever its extension, has the base
// name of the character's files: a new character of that name would share
// (and overwrite) them.
bool IsCharacterNameInUse(const std::string& character_name);
void LoadGame(int consume, int silent, int from_auto_slot);
void SaveGame();
void InitializeProcessControl();
void ShutdownProcessControl();
void RecoverSaveGames();

}  // namespace varn
