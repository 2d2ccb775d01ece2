// For now: there is no view yet, so the PC sees no monster.
#include "monsters/monster_perception.h"

namespace varn {

bool CanPCSeeMonster(const Monster*) { return false; }

}  // namespace varn
