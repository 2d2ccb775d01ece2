// For now: no boss is ever created yet.
#include "monsters/boss_monsters.h"

namespace varn {

void InitBossMonsterList() {}
void FreeBossMonsterList() {}

}  // namespace varn
