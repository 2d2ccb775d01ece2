// Saved games: the files of the save folder, writing and reading a game,
// what a load does to the files it read, the recovery of an interrupted
// game at start-up, the crash save, and the marks that tell the failure
// path whether a save may be attempted.
//
// Every file written into the save folder is written under a temporary name
// of this process, synced, and only then renamed over its target; any
// failure removes the temporary file and leaves the target as it was. A
// failed save or load is reported (with "[SA]" or "[LA]" and the reason)
// and the caller goes on; nothing a file holds can stop the program.
#pragma once

#include <string>

#include "state/save_marks.h"

namespace varn {

class SaveFileStream;

// ---- Names ------------------------------------------------------------------------

inline constexpr int kAutoSaveSlots = 5;

// The files' name without extension: at most 23 characters of the
// character name, cut at the first '.', every character but a letter or
// digit turned into '_', then cut to 8 characters. A name that begins with
// '.' gives an empty base, which names no file.
std::string SaveFileBaseName(const std::string& character_name);
// The file names of a character, inside the save folder.
std::string BackupSaveFileName(const std::string& character_name);
std::string EmergencySaveFileName(const std::string& character_name);
std::string AutoSaveFileName(const std::string& character_name, int slot);  // ".au1" .. ".au5"
// The same for the player character.
std::string SaveFileName();
std::string PCBackupSaveFileName();
std::string PCEmergencySaveFileName();
std::string PCAutoSaveFileName(int slot);
std::string CurrentAutoSaveFileName();
// A file name as messages show it: kept together, so that its '_' stay.
std::string ShownFileName(const std::string& name);
// The auto-saves take the five slots in turn, across the games of one run.
int AutoSaveSlot();
void NextAutoSaveSlot();

// ---- The save folder ------------------------------------------------------------

// Whether the ".svg" of the player character's name is in the save folder.
bool SaveFileExists();
// Removes a file of the save folder if it is there.
void DeleteSaveFile(const std::string& name);
// A finished character is never loaded again: every file of its name goes,
// the save included, before anything of its end is shown.
void DeleteFinishedGameFiles();
// Renames a file of the save folder; a missing file is skipped, and an
// existing file of the new name is never replaced.
void RenameSaveFile(const std::string& old_name, const std::string& new_name);
// Some file of the save folder (a save, backup, crash save or auto-save)
// carries the base name of this character name, or another program plays a
// game of that base: a new character of that name would share them. An
// empty base names no file.
bool IsSaveBaseNameInUse(const std::string& character_name);

// ---- Saving and loading ---------------------------------------------------------------

// Writes the game: silent 0 is the player's save into ".svg" (with
// "Saving..." and progress dots), silent 1 the quiet backup into ".bak";
// with to_auto_slot the current auto-save slot instead. True once the file
// is complete; the player's save then removes the character's crash save,
// which it is newer than. On failure the [SA] message with the save folder
// and the system's reason is shown, the old file stays as it was, and the
// game in memory is as before.
bool SaveGame(int silent, int to_auto_slot);
// The crash save of the failure path: the game quietly into ".emg", never
// over ".svg" or ".bak". It writes nothing while a save, a load or a level
// file operation runs, nor after a level file failed its check.
bool EmergencySaveGame();
// Loads the game named by the character name: consume 1 (the main menu)
// takes the ".svg" and leaves it as ".bak" (unless the game goes on after
// saving), and removes the character's crash save when it is older; silent
// 1 reads ".bak"; from_auto_slot the current auto-save slot. Every load
// takes the lock of the character's game (game_lock.h) first. False after
// "Couldn't load the game! [LA]" (or another [LA] message) and its reason,
// or the notice that the game is in play elsewhere: the game state is
// reset, the level files the load wrote are gone and no file of the save
// folder has changed.
bool LoadGame(int consume, int silent, int from_auto_slot);
// Loads a file of the save folder as the main menu loads a saved game: a
// save, a crash save, an auto-save or a backup, whichever the player
// picked. Of the character's save and crash save only the newer stays
// afterwards: a crash save (or an auto-save) that is newer than the save
// becomes the backup in the save's place, one that is older goes.
bool LoadSaveFolderGame(const std::string& file);
// The file a load of the player character by name finds in the save folder:
// its ".svg", else its crash save, else its backup (one that start-up could
// not put back); "" when there is none. A file that cannot be read counts,
// so that the load can say why.
std::string FindCharacterSaveFile();
// The chunks of a saved game in their order, with the checksum trailers;
// verbose shows the progress dots. The reader leaves the final trailer to
// LoadGame, and refuses with the reason what no game could have saved.
bool WriteSaveGame(SaveFileStream& file, int verbose);
bool ReadSaveGame(SaveFileStream& file, int verbose, std::string* error = nullptr);
// Makes the per-square layers anew when they were made for another size
// than the size in use (which follows the terminal between games).
void FitPerSquareLayersToSizeInUse();

// Start-up: a ".bak" whose ".svg" is missing (a game an earlier run loaded
// and never saved again) becomes the ".svg" again by a rename, which needs
// no room on a full disk, unless another program plays that game; and the
// temporary files of saves that ended processes left behind are removed.
void RecoverSaveGames();

// ---- Marks ---------------------------------------------------------------------------------

// Shows a progress dot of a verbose save or load.
void ShowSaveProgressDot();

void InitializeProcessControl();
void ShutdownProcessControl();
// Clears the word that would make the failure path keep the level files;
// nothing sets it.
void ClearFatalCleanupSkip();

}  // namespace varn
