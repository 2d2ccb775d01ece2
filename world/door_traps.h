// Door traps: what a trapped door does to the PC or a monster that works it.
#pragma once

namespace varn {

// The door trap of (x, y) goes off at the PC.
void ExecuteDoorTrapAt(int x, int y);

}  // namespace varn
