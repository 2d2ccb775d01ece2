// For now: no breath or missile attack is made, so the monster goes on as if
// it had none.
#include "monsters/monster_ranged.h"

namespace varn {

bool MonsterBreathAttack(Monster*, int) { return false; }
bool MonsterMissileAttack(Monster*) { return false; }

}  // namespace varn
