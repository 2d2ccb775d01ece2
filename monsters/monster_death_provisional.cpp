// For now: a dying monster is only deleted, without corpse, drops, records or credit.
#include "core/failure.h"
#include "monsters/monster.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"

namespace varn {

std::string GetKillVerb(const Monster* monster) {
  return MonsterHasFlag(monster, kMonsterFlagsNotLiving) != 0 ? "destroyed" : "killed";
}

void KillMonsterAt(int x, int y) {
  if (!IsMonsterAt(x, y)) FatalError("Trying to kill a non-existent monster at (%d, %d).", x, y);
  DeleteMonsterAt(x, y);
}

void PCKilledMonster(Monster*) {}
void MonsterDiedUnseen(Monster*, int) {}

}  // namespace varn
