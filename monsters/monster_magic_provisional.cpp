// For now: a monster's spells and their range are its kind's own, and it casts none of them.
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_magic.h"

namespace varn {

int MonsterSpellRange(const Monster* monster) {
  return static_cast<int>((GetMonsterDefinition(monster->type).spells_2 >> 6) & 0xf);
}

bool MonsterHasSpell(const Monster* monster, uint32_t mask) {
  return (GetMonsterDefinition(monster->type).spells_1 & mask) != 0;
}

bool MonsterTryMagic(Monster*) { return false; }
bool MonsterCastAtTarget(Monster*, int) { return false; }
bool MonsterCastsAtClose(Monster*, int, int) { return false; }

}  // namespace varn
