// The saved-game chooser: the list of saved games to load or delete.
#pragma once

namespace varn {

// Raised when the save folder holds no saved game at all; the main menu
// reads and clears it.
extern int NoSavedGamesFound;

// Leaves the chosen character's name in the game state, or an empty name.
void ChooseSavedGame();

}  // namespace varn
