// The saved-game chooser: the list of saved games, crash saves, auto-saves
// and backups to load or delete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varn {

// Raised when the save folder holds no saved game at all; the main menu
// reads and clears it.
extern int NoSavedGamesFound;

// One file of the list, as its peek describes it.
struct SavedGameEntry {
  std::string name;         // the character's name; empty for a damaged file
  std::string description;  // "a male level 1 human Fighter"
  std::string file;         // in the save folder: "<base>.svg", ".emg", ".bak" or ".au1" .. ".au5"
  std::string mode_name;
  std::string mode_code;    // "Tut", "Rog", ...
  int32_t turn = 0;         // the game turn it was saved on
  std::string damage;       // why the file cannot be loaded; empty when it can

  bool IsCrashSave() const;
  bool IsAutoSave() const;
};

// Leaves the chosen character's name in the game state, or an empty name;
// the file picked waits in TakeChosenSaveFile.
void ChooseSavedGame();

// The files of the save folder as the chooser lists them, at most 99 in the
// order the folder yields them, then sorted by name: every ".svg" and
// ".emg", those that cannot be loaded marked with the reason, the ".bak" of
// a save that is missing or damaged, and a character's newest auto-save
// that can be loaded when it was written after the character's save and
// backup (a game killed after its last save). Each file is only peeked at, a few dozen bytes; the
// words the peeks write into the game-state record are put back afterwards.
std::vector<SavedGameEntry> ScanSavedGames();

// The file the player picked in the chooser ("" when nothing was picked);
// taking it forgets it.
std::string TakeChosenSaveFile();

}  // namespace varn
