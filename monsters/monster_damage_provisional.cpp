// For now: status timers of monsters off the map (companions waiting on
// another level) stand still.
#include "monsters/monster_damage.h"

namespace varn {

int UpdateMonsterStatus(Monster*, int) { return 0; }

}  // namespace varn
