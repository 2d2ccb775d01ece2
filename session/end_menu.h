// The conclusion of a game: the finished character's files go, and the
// end-of-game menu offers a last look at the game before the way out.
#pragma once

#include "data/end_menu_pictures.h"

namespace varn {

// Whether the game that was played has ended for good: not saved, and not
// left at the program's request or without a game chosen.
bool IsGameFinished();
// Runs the menu of a finished game (whose files went when its end was
// decided); returns its result (0 main menu, 2 load a saved game, 3 quit),
// or 0 without a menu after a save or when no game was played.
int ConcludeGame();
int RunEndGameMenu();

// Not a death, not a quit, not a plain departure.
bool IsVictoryEnding();
// A quit, or leaving the Vuzirara Chain with the incursion not stopped.
bool IsQuitEnding();
// Whether leaving the menu writes the final log by itself.
bool IsFinalLogAutoWritten();
// Raised while the menu shows the whole level: every monster counts as seen.
bool RevealingWholeLevel();

}  // namespace varn
