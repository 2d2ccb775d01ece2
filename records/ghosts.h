// Ghosts of former characters and the crypt they wait in.
#pragma once

namespace varn {

// Adds to the bonus that decides whether this character becomes a ghost;
// returns the new sum.
int AddGhostCreationBonus(int amount);
// A ghost monster that found no room on its level goes back to the crypt.
void AddGhostToCrypt(int index);
// At the end of a session each ghost of the game may go to the crypt.
void MoveGhostsToCrypt();
// Whether the dead character returns as a ghost.
bool TryCreatePCGhost();
// Asked at the end of every level build: whether a ghost came to the level.
bool PlaceGhostOnNewLevel();

}  // namespace varn
