// For now: monsters have no plans yet, so an order changes nothing.
#include "monsters/monster_actions.h"

namespace varn {

void OrderMonsterToAttack(Monster*, int) {}

}  // namespace varn
