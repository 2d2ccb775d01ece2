// For now: no monster is ever created yet.
#include "monsters/monster_list.h"

#include "monsters/monster_definition.h"

namespace varn {

void InitMonsterModule() { CheckMonsterDefinitionTable(); }
void FreeMonsterModule() {}
void ResetMonsterModule() {}
Monster* FindMonsterBySerial(int) { return nullptr; }
Monster* LocateMonsterOfType(int) { return nullptr; }
int IsMonsterAt(int, int) { return 0; }
void PlaceMonster(int, int, Monster*) {}

}  // namespace varn
