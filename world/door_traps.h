// Door traps: what a trapped door does to the PC or a monster that works it.
#pragma once

namespace varn {

// Whether a trapped door's trap can go off at all; a command announces a
// trap it sets off only then.
bool CanDoorTrapsGoOff();
// The door trap of (x, y) goes off at the PC.
void ExecuteDoorTrapAt(int x, int y);

}  // namespace varn
