// For now: nothing is remembered yet.
#include "monsters/monster_memory.h"

namespace varn {

void InitMonsterMemory() {}
void FreeMonsterMemory() {}

}  // namespace varn
