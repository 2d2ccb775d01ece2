// The saved-game chooser: the list of saved games (and crash saves) to load
// or delete.
#pragma once

#include <string>
#include <vector>

namespace varn {

// Raised when the save folder holds no saved game at all; the main menu
// reads and clears it.
extern int NoSavedGamesFound;

// One game of the list, as its file's peek describes it.
struct SavedGameEntry {
  std::string name;         // the character's name
  std::string description;  // "a male level 1 human Fighter"
  std::string file;         // in the save folder: "<base>.svg" or "<base>.emg"
  std::string mode_name;
  std::string mode_code;    // "Tut", "Rog", ...
};

// Leaves the chosen character's name in the game state, or an empty name.
void ChooseSavedGame();

// The saved games of the save folder, as the chooser lists them: at most 99
// files, every ".svg" and ".emg" whose header and peeked values are sound,
// sorted by name. Clears the game-state record afterwards.
std::vector<SavedGameEntry> ScanSavedGames();

// The crash save the player picked in the chooser ("" when a saved game or
// nothing was picked); taking it forgets it.
std::string TakeChosenEmergencySave();

}  // namespace varn
