// The main menu and the words that drive the program's outer loop.
#pragma once

#include <string>

namespace varn {

// Outcome of the main menu, and the exit status: 0 a game is played, 1 no
// game was chosen (or the named saved game does not exist), 2 the player quit.
extern int GameSelectionState;
extern int GameWasRestored;
extern int LeaveProgramRequested;

// Entry 0 shows the menu, 2 goes straight to loading a saved game.
void RunMainMenu(int entry);
// Asks for the saved game to load and loads it; GameSelectionState is 1
// when nothing was restored.
void LoadGameByName();
// Loads the file picked in the saved-game chooser, or else the saved game of
// the character's name (its crash save or backup when that is the only
// copy), when there is one; true when the game was restored.
bool LoadCharacterIfSaved();

// The saved game named with -l, loaded at the first main menu.
void SetPendingCharacterName(const std::string& name);
const std::string& PendingCharacterName();
// The file -l loads: the name given becomes the character's name as the
// name prompt makes a typed one (SanitizeCharacterName: "Dora.bak" is
// "Dora bak", whose files are Dora_bak.*), and that character's save is
// looked for (FindCharacterSaveFile); "" when there is none.
std::string PendingCharacterSaveFile();
// The character's name, cut to the 12 characters its field keeps.
void SetCharacterName(const std::string& name);
// Turns '.' and '%' into blanks, trims blanks and capitalises the first letter
// of the character's name.
void SanitizeCharacterName();
void ResetGameFlowState();
void ResetTurnState();

// A hook for a graphical front end; this game has none, so it only returns
// its argument.
int NotifyMoveStep(int position);

}  // namespace varn
