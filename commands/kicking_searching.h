// Kicking and searching, and the dialog of a door the PC bumps into.
#pragma once

namespace varn {

// The search command; `automatic` is 1 for a Thief's search in passing.
void SearchCommand(int automatic);
// What to do with the closed door the PC bumped into; true when something
// was done.
bool DoorBumpDialog(int x, int y);

// The PC kicked a statue away (a word of the game state, counted in the
// final score).
int StatueKickedAway();

}  // namespace varn
