// For now: monsters leave items alone; they neither pick up, equip nor drink.
#include "monsters/monster_items.h"

namespace varn {

bool MonsterEquipItems(Monster*) { return false; }
bool MonsterTryPickUp(Monster*) { return false; }
bool MonsterTryUsePotions(Monster*) { return false; }

}  // namespace varn
