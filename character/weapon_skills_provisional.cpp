// For now: the weapon skills only hold their start values, which no rule
// changes yet; they are kept with the saved game.
#include "character/weapon_skills.h"
#include "core/text.h"
#include "session/save_checksum.h"

namespace varn {

WeaponSkill WeaponSkillTable[kWeaponSkillCount];

namespace {

constexpr char kSkillsTag[] = "GWPS";
constexpr char kSkillTag[] = "WPNS";

// 0, 15, 25, then each the sum of the two before.
WeaponSkill FreshWeaponSkill() {
  WeaponSkill skill{};
  skill.marksNeeded[1] = 15;
  skill.marksNeeded[2] = 25;
  for (int k = 3; k < kWeaponSkillLevels; ++k) {
    skill.marksNeeded[k] = skill.marksNeeded[k - 1] + skill.marksNeeded[k - 2];
  }
  return skill;
}

bool SaveWeaponSkill(ByteSink& file, const WeaponSkill& skill) {
  return WriteChunkHeader(kSkillTag, 1, file) && WriteLittleEndian(file, skill.level) &&
         WriteLittleEndian(file, skill.marks) &&
         WriteLittleEndianValues(file, skill.marksNeeded, kWeaponSkillLevels);
}

bool LoadWeaponSkill(ByteSource& file, WeaponSkill& skill, std::string* error) {
  if (!ReadChunkHeaderOfVersion(kSkillTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, skill.level) || !ReadLittleEndian(file, skill.marks) ||
      !ReadLittleEndianValues(file, skill.marksNeeded, kWeaponSkillLevels)) {
    return RefuseChunk(error, "The file ends inside a weapon skill.");
  }
  // The level indexes the marks needed.
  if (skill.level < 0 || skill.level >= kWeaponSkillLevels) {
    return RefuseChunk(error, Format("Found a weapon skill at level %d.", skill.level));
  }
  return true;
}

}  // namespace

void InitWeaponSkills() {
  for (WeaponSkill& skill : WeaponSkillTable) skill = FreshWeaponSkill();
}

void FreeWeaponSkills() {}
void AddWeaponSkillLevels(int, int) {}
void AdjustWeaponSkillsForCharacter() {}

bool SaveWeaponSkillsChunk(ByteSink& file) {
  if (!WriteChunkHeader(kSkillsTag, 1, file) ||
      !WriteLittleEndian<int32_t>(file, kWeaponSkillCount)) {
    return false;
  }
  for (const WeaponSkill& skill : WeaponSkillTable) {
    if (!SaveWeaponSkill(file, skill)) return false;
  }
  return true;
}

bool LoadWeaponSkillsChunk(ByteSource& file, std::string* error) {
  int32_t count = 0;
  if (!ReadChunkHeaderOfVersion(kSkillsTag, 1, file, error)) return false;
  if (!ReadLittleEndian(file, count)) return RefuseChunk(error, "The file ends inside the weapon skills.");
  if (count < 0 || count > kWeaponSkillCount) {
    return RefuseChunk(error, Format("VARN %s only uses %d weapon skills compared to the %d weapon "
                                     "skills contained in the save file for this character.",
                                     "V1.0.0", kWeaponSkillCount, count));
  }
  WeaponSkill read[kWeaponSkillCount];
  for (int k = 0; k < kWeaponSkillCount; ++k) {
    read[k] = FreshWeaponSkill();
    if (k < count && !LoadWeaponSkill(file, read[k], error)) return false;
  }
  for (int k = 0; k < kWeaponSkillCount; ++k) WeaponSkillTable[k] = read[k];
  return true;
}

}  // namespace varn
