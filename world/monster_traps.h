// Traps that monsters set off: the trap of the square a monster steps on,
// and the trap of a door it opens or breaks.
#pragma once

namespace varn {

struct Monster;

// The monster on (x, y) meets the trap or pit there; it may die or be moved.
void CheckMonsterTrapAt(int x, int y);
// The door trap of (x, y) goes off on the monster.
void ExecuteMonsterDoorTrapAt(Monster* monster, int x, int y);

}  // namespace varn
