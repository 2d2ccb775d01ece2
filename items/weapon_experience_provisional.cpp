// For now: weapons learn nothing from the blood they draw.
#include "items/weapon_experience.h"

namespace varn {

void GainWeaponExperience(int, int) {}

}  // namespace varn
