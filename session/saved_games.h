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
// Writes the game: silent 0 the save game (".svg"), silent 1 the backup
// (".bak"); with to_auto_slot the current auto-save slot instead. True once
// the file is written; on any failure the last good file stays.
bool SaveGame(int silent, int to_auto_slot);

// The file names of the PC's saved games, inside the save folder.
inline constexpr int kAutoSaveSlots = 5;
std::string SaveFileName();
std::string PCBackupSaveFileName();
std::string PCEmergencySaveFileName();
std::string PCAutoSaveFileName(int slot);  // slot 0..4: ".au1" .. ".au5"
std::string CurrentAutoSaveFileName();
// The auto-saves take the five slots in turn, across the games of one run.
void NextAutoSaveSlot();
// Renames a file of the save folder; a missing file is skipped.
void RenameSaveFile(const std::string& old_name, const std::string& new_name);
void InitializeProcessControl();
void ShutdownProcessControl();
void RecoverSaveGames();

}  // namespace varn
