// Door traps: what the trap of a trapped locked door (tile 11, or 13 once
// found) does when it goes off, on the PC who works the door or on a monster
// that opens it. Going off ends the trap: the door becomes a plain locked
// door (tile 4), or a broken one (tile 12) after the booby trap and the
// trick door.
#pragma once

namespace varn {

struct Monster;

// The door trap of (x, y) goes off at the PC, who stands next to the door.
void ExecuteDoorTrapAt(int x, int y);
// The monster opens the trapped door at (x, y); it may die.
void ExecuteMonsterDoorTrapAt(Monster* monster, int x, int y);

}  // namespace varn
