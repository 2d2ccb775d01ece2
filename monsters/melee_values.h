// The player's melee to-hit, damage and critical values.
#pragma once

namespace varn {

// Of the attacking hand, without the tactic.
int GetPCMeleeToHit();
int GetPCMeleeDamageBonus();

}  // namespace varn
