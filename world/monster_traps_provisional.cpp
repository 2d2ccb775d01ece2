// For now: traps leave monsters alone.
#include "world/monster_traps.h"

namespace varn {

void CheckMonsterTrapAt(int, int) {}

}  // namespace varn
