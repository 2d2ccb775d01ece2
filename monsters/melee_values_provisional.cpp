// For now: no weapon and no combat value exist yet.
#include "monsters/melee_values.h"

namespace varn {

int GetPCMeleeToHit() { return 0; }
int GetPCMeleeDamageBonus() { return 0; }
int GetPCMeleeToHitWithTactic() { return 0; }
int CurrentAttackHand = 5;

}  // namespace varn
