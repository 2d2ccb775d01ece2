// For now: a breath or a missile shot does nothing, so that attack passes.
#include "monsters/monster_ranged.h"

namespace varn {

void MonsterBreathAttack(Monster*, int) {}
void MonsterMissileAttack(Monster*) {}

}  // namespace varn
