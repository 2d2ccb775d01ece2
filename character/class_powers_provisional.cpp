// For now: there are no class powers, so a level gain brings none.
#include "character/class_powers.h"

namespace varn {

void AnnounceClassPowerGain() {}
void ApplyBardLevelReward() {}
void ApplyHealerLevelReward() {}

}  // namespace varn
