// For now: nothing is remembered yet.
#include "monsters/monster_memory.h"

namespace varn {

void InitMonsterMemory() {}
void FreeMonsterMemory() {}
void RecordMonsterSeen(const Monster*) {}
void RecordMonsterSpeed(const Monster*, int) {}
void RecordMonsterDefense(const Monster*, unsigned int) {}
void RecordMonsterBehaviour(const Monster*, unsigned int) {}
void RecordMonsterAbility(const Monster*, unsigned int) {}
bool IsMonsterKindKnown(int) { return false; }
bool RecallNamedBeing(const std::string&) { return false; }

}  // namespace varn
