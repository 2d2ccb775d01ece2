// The tests of a monster kind that are complete already.
#include "monsters/monster_kind_predicates.h"

#include "monsters/monster_definition.h"

namespace varn {

bool MonsterTypeCastsSpells(int type) { return GetMonsterDefinition(type).spells_1 != 0; }

}  // namespace varn
