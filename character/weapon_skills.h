// The player character's weapon skills.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"

namespace varn {

inline constexpr int kWeaponSkillCount = 19;
inline constexpr int kWeaponSkillLevels = 16;

// One weapon skill: its level, the marks towards the next and the marks
// each level needs.
struct WeaponSkill {
  int32_t level;
  int32_t marks;
  int32_t marksNeeded[kWeaponSkillLevels];
};
extern WeaponSkill WeaponSkillTable[kWeaponSkillCount];

// Weapon skill numbers the creation rules name.
inline constexpr int kUnarmedFightingSkill = 0;
inline constexpr int kDaggersAndKnivesSkill = 1;
inline constexpr int kThrownDaggersSkill = 14;
inline constexpr int kThrownRocksAndClubsSkill = 15;

// Every skill at level 0 with no marks and the usual marks needed.
void InitWeaponSkills();
void FreeWeaponSkills();
// Raises a weapon skill by levels; skill -1 (none) does nothing.
void AddWeaponSkillLevels(int skill, int levels);
// The training costs of a new character by profession, race and star sign.
void AdjustWeaponSkillsForCharacter();

// The GWPS chunk: the count, then one WPNS chunk per skill. The reader
// refuses another version and more skills than there are, with the reason;
// skills the file lacks start afresh.
bool SaveWeaponSkillsChunk(ByteSink& file);
bool LoadWeaponSkillsChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
