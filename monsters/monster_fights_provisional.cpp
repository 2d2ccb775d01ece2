// For now: monsters do not fight each other yet, and a vortex uses its blows
// because ball explosions do not exist yet.
#include "monsters/monster_melee.h"

namespace varn {

void MonsterAttacksMonster(int, int, int, int) {}
int ExplodeVortex(Monster*) { return 0; }

}  // namespace varn
