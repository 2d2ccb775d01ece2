// The 41 skills (data/skill_table.cpp): their numbers and fixed descriptions.
#pragma once

#include <cstdint>

namespace varn {

inline constexpr int kSkillCount = 41;
// The skill of a free slot, and the menus' answer when none was chosen.
inline constexpr int NoSkill = 42;

// Skill numbers: alphabetical by name.
inline constexpr int kSkillAlchemy = 0;
inline constexpr int kSkillAlertness = 1;
inline constexpr int kSkillAppraising = 2;
inline constexpr int kSkillArchery = 3;
inline constexpr int kSkillAthletics = 4;
inline constexpr int kSkillBackstabbing = 5;
inline constexpr int kSkillBridgeBuilding = 6;
inline constexpr int kSkillClimbing = 7;
inline constexpr int kSkillConcentration = 8;
inline constexpr int kSkillCooking = 9;
inline constexpr int kSkillCourage = 10;
inline constexpr int kSkillDetectItemStatus = 11;
inline constexpr int kSkillDetectTraps = 12;
inline constexpr int kSkillDisarmTraps = 13;
inline constexpr int kSkillDodge = 14;
inline constexpr int kSkillFindWeakness = 15;
inline constexpr int kSkillFirstAid = 16;
inline constexpr int kSkillFletchery = 17;
inline constexpr int kSkillFoodPreservation = 18;
inline constexpr int kSkillGardening = 19;
inline constexpr int kSkillGemology = 20;
inline constexpr int kSkillHaggling = 21;
inline constexpr int kSkillHealing = 22;
inline constexpr int kSkillHerbalism = 23;
inline constexpr int kSkillLaw = 24;
inline constexpr int kSkillListening = 25;
inline constexpr int kSkillLiteracy = 26;
inline constexpr int kSkillMetallurgy = 27;
inline constexpr int kSkillMining = 28;
inline constexpr int kSkillMusic = 29;
inline constexpr int kSkillNecromancy = 30;
inline constexpr int kSkillPickLocks = 31;
inline constexpr int kSkillPickPockets = 32;
inline constexpr int kSkillSmithing = 33;
inline constexpr int kSkillStealth = 34;
inline constexpr int kSkillSurvival = 35;
inline constexpr int kSkillSwimming = 36;
inline constexpr int kSkillTactics = 37;
inline constexpr int kSkillTwoWeaponCombat = 38;
inline constexpr int kSkillVentriloquism = 39;
inline constexpr int kSkillWoodcraft = 40;

struct SkillDefinition {
  const char* name;
  // One digit per class in ClassIndex order: the class's starting aptitude;
  // '0' means the class can never advance the skill.
  char aptitudes[23];
  int32_t needsManual;   // advances only while a manual for it is carried
  int32_t secondChance;  // a failed check at 80 or more rolls twice more
  int32_t experienceWeight;
  const char* helpLabel;
};

extern const SkillDefinition SkillTable[kSkillCount];

}  // namespace varn
