// For now: no monster can be made and none has died.
#include "monsters/monster_creation.h"

namespace varn {

Monster* CreateMonster(int) { return nullptr; }
int GetMonsterTypeDeathCount(int) { return 0; }
void EmpowerMonster(Monster*, int, int) {}
int RandomFungoidType() { return 456; }

}  // namespace varn
