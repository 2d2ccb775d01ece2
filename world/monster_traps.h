// Traps and monsters: what a trap does to a monster that steps on it.
#pragma once

namespace varn {

// The trap on (x, y) goes off at the monster standing there.
void CheckMonsterTrapAt(int x, int y);

}  // namespace varn
