// The player's melee attack.
#pragma once

namespace varn {

// The PC attacks the monster on (x, y) in melee and sets the action's time.
void PCMeleeAttackAt(int x, int y);

}  // namespace varn
