// For now: monsters do not fight yet; a bout or an aura does nothing.
#include "monsters/monster_melee.h"

namespace varn {

void MonsterAttacksPC(int, int) {}
void MonsterAttacksMonster(int, int, int, int) {}
void MonsterAuraAttack(Monster*) {}

}  // namespace varn
