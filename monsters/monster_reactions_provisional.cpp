// For now: no monster bars a way out or turns on anyone, no kill of a dwarf
// is remembered, and the village figures do not come.
#include "monsters/monster_reactions.h"

namespace varn {

Monster* FindExitBlockingMonster(int /*row*/, int /*column*/) { return nullptr; }
void TurnGroup7Hostile() {}
void AlarmHive() {}
bool RetaliateAgainstAttacker(Monster* /*monster*/) { return false; }
bool HasPCKilledDwarf() { return false; }
void CreateCarpenter() {}
void CreateAncientSage() {}

}  // namespace varn
