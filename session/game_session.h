// The game session: one game from its first or resumed turn until the turn
// loop ends. A new game's PC is placed on its first level; every session
// prepares the screen, greets the player, schedules the start events and
// runs the loop; afterwards the way the game ended is resolved with its
// messages and score bonus.
#pragma once

#include <cstdint>

#include "state/game_modes.h"

namespace varn {

// The PC's turn counter when the loop started (the auto-save interval).
extern int32_t SessionStartTurn;
// Whether the PC levitated when a saved game was resumed.
extern int32_t SessionStartLevitation;
// The score bonus of the ending, read by the final score.
extern int32_t EndingScoreBonus;

void PlayGameSession();

// The square a new game's PC starts on: one column west of the first
// border square (tile 26) of the level, or in a challenge game the first
// square with feature 2, each found column by column. When there is none,
// or its west neighbour lies off the map, the first walkable square in the
// same order (and the log says so). False when the level has no walkable
// square at all.
bool FindStartSquare(int* x, int* y);

}  // namespace varn
