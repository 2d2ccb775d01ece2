// Boss monsters and their abilities.
#pragma once

namespace varn {

void InitBossMonsterList();
void FreeBossMonsterList();

}  // namespace varn
