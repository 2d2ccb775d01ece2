// Kicking and searching, the dialog of a door the PC bumps into, and the
// animal that may fall from a kicked jungle tree.
#pragma once

namespace varn {

// Command 56: checks whether the PC can kick, asks for a direction and kicks.
void KickCommand();
// The kick itself at the square in `direction` (0..7) from the PC.
void Kick(int direction);
// Command 55 with `automatic` 0 (also the door dialog and the search skill);
// 1 for the search a step makes by itself.
void SearchCommand(int automatic);
// What to do with the closed door at (x, y) the PC bumped into: 1 when an
// action was chosen and carried out, 0 when the dialog was left without one.
int DoorBumpDialog(int x, int y);
// An animal of the jungle drops onto a free square next to the PC.
void DropMonsterFromJungleTree();

}  // namespace varn
