// For now: no monster is ever created yet.
#include "monsters/monster_list.h"

namespace varn {

void InitMonsterModule() {}
void FreeMonsterModule() {}
void ResetMonsterModule() {}

}  // namespace varn
