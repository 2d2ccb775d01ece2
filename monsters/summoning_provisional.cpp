// For now: no monster wanders in and no guard rises.
#include "monsters/summoning.h"

namespace varn {

void GenerateWanderingMonster() {}
void RaiseStatueGuardians() {}

}  // namespace varn
