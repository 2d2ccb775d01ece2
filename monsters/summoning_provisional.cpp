// For now: no monster wanders in and no guard rises.
#include "monsters/summoning.h"

namespace varn {

void GenerateWanderingMonster() {}
void RaiseStatueGuardians() {}

int TeleportMonsterAt(int, int, int, int) { return 0; }
}  // namespace varn
