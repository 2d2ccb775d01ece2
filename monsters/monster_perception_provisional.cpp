// For now: there is no view yet, so the PC sees no monster.
#include "monsters/monster_perception.h"

namespace varn {

int CanPCSeeMonster(const Monster*) { return 0; }

}  // namespace varn
