// The player character's weapon skills.
#pragma once

namespace varn {

// Weapon skill numbers the creation rules name.
inline constexpr int kUnarmedFightingSkill = 0;
inline constexpr int kDaggersAndKnivesSkill = 1;
inline constexpr int kThrownDaggersSkill = 14;
inline constexpr int kThrownRocksAndClubsSkill = 15;

void InitWeaponSkills();
void FreeWeaponSkills();
// Raises a weapon skill by levels; skill -1 (none) does nothing.
void AddWeaponSkillLevels(int skill, int levels);
// The training costs of a new character by profession, race and star sign.
void AdjustWeaponSkillsForCharacter();

}  // namespace varn
