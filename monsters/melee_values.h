// The player's melee to-hit, damage and critical values.
#pragma once

namespace varn {

// Of the attacking hand, without the tactic.
int GetPCMeleeToHit();
int GetPCMeleeDamageBonus();
// Of the attacking hand, with the tactic.
int GetPCMeleeToHitWithTactic();

// The body part of the attacking hand: 5 the right hand, 6 the left.
extern int CurrentAttackHand;

}  // namespace varn
