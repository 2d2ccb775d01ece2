// For now: a monster's spells and their range are its kind's own.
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

}  // namespace varn
