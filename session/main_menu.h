// The main menu and the words that drive the program's outer loop.
#pragma once

#include <string>

namespace varn {

// Outcome of the main menu, and the exit status: 0 a game is played, 1 no
// game was chosen (or the named saved game does not exist), 2 the player quit.
extern int GameSelectionState;
extern int GameWasRestored;
extern int LeaveProgramRequested;

// The saved game named with -l, loaded at the first main menu.
void SetPendingCharacterName(const std::string& name);
const std::string& PendingCharacterName();
void ResetGameFlowState();

// Shows the main menu and leaves GameSelectionState set.
void RunMainMenu(int menu_code);
void SetGamePlaying(int playing);

}  // namespace varn
