// For now: only the verb of a death is known.
#include "monsters/monster.h"
#include "monsters/monster_death.h"
#include "monsters/monster_definition.h"

namespace varn {

std::string GetKillVerb(const Monster* monster) {
  return MonsterHasFlag(monster, kMonsterFlagsNotLiving) != 0 ? "destroyed" : "killed";
}

}  // namespace varn
