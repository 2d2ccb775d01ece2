// Saving from the game, the pause menu, and names: the save command, the
// save-and-reload that the auto-save and the continue-after-saving option
// use, naming a monster and renaming the PC with its save files.
#pragma once

namespace varn {

// Command 53 (and the pause menu); never takes time.
void SaveGameCommand();
// Writes the game (mode 1 the save game, mode 0 with auto 1 the auto-save
// slot), then restarts the modules and reads it back. False, with nothing
// restarted, when the save was not written.
bool SaveAndContinue(int mode, int auto_slot);
// kPauseMenuCommand, the pause key typed alone.
void PauseMenu();
// Command 10: a monster gets a name of the player's choice; the PC's own
// square renames the PC and its save files.
void NameMonsterCommand();

}  // namespace varn
