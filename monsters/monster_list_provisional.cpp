// For now: no monster is ever created yet.
#include "monsters/monster_list.h"

#include "monsters/monster_definition.h"

namespace varn {

void InitMonsterModule() { CheckMonsterDefinitionTable(); }
void FreeMonsterModule() {}
void ResetMonsterModule() {}

}  // namespace varn
