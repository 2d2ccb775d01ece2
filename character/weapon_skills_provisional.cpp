// For now: no weapon skill exists yet.
#include "character/weapon_skills.h"

namespace varn {

void InitWeaponSkills() {}
void FreeWeaponSkills() {}
void AddWeaponSkillLevels(int, int) {}
void AdjustWeaponSkillsForCharacter() {}

}  // namespace varn
