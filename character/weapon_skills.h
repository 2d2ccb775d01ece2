// The player character's weapon skills.
#pragma once

namespace varn {

void InitWeaponSkills();
void FreeWeaponSkills();

}  // namespace varn
