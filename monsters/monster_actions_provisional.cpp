// For now: monsters have no plans yet, so an order or an alarm changes nothing.
#include "monsters/monster_actions.h"

namespace varn {

void OrderMonsterToAttack(Monster*, int) {}

void AlarmMonstersAround(int, int) {}

}  // namespace varn
