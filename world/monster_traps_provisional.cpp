// For now: monsters pass traps and trapped doors unharmed.
#include "world/monster_traps.h"

namespace varn {

void CheckMonsterTrapAt(int, int) {}
void ExecuteMonsterDoorTrapAt(Monster*, int, int) {}

}  // namespace varn
