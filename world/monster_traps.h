// Traps that monsters set off: whether a monster that has just arrived on a
// trap square sets the trap off, and what each trap kind does to it.
#pragma once

namespace varn {

// A monster has just arrived on (x, y); it may set off the trap there, die
// or be moved.
void CheckMonsterTrapAt(int x, int y);
// The trap of (x, y) goes off on the monster standing there.
void ExecuteMonsterTrapAt(int x, int y);

}  // namespace varn
