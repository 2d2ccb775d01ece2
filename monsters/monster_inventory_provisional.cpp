// For now: monsters carry nothing yet.
#include "monsters/monster_inventory.h"

namespace varn {

void InitMonsterInventories() {}
void FreeMonsterInventories() {}

}  // namespace varn
