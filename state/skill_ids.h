// The skills and the weapon skills, one name each: the numbers of the skill
// table (data/skill_table.h) and of the weapon skill table
// (character/weapon_skills.h), which the PC's skill slots, the saved game and
// the rules store and compare.
#pragma once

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
static_assert(kSkillWoodcraft == kSkillCount - 1, "every skill has a name");

inline constexpr int kWeaponSkillCount = 19;

// Weapon skill numbers.
inline constexpr int kUnarmedFightingSkill = 0;
inline constexpr int kDaggersAndKnivesSkill = 1;
inline constexpr int kClubsAndHammersSkill = 2;
inline constexpr int kMacesAndFlailsSkill = 3;
inline constexpr int kSwordsSkill = 4;
inline constexpr int kAxesSkill = 5;
inline constexpr int kWhipsSkill = 6;
inline constexpr int kPoleArmsSkill = 7;
inline constexpr int kTwohandedWeaponsSkill = 8;
inline constexpr int kStavesSkill = 9;
inline constexpr int kSlingsSkill = 10;
inline constexpr int kBowsSkill = 11;
inline constexpr int kCrossbowsSkill = 12;
inline constexpr int kThrownAxesSkill = 13;
inline constexpr int kThrownDaggersSkill = 14;
inline constexpr int kThrownRocksAndClubsSkill = 15;
inline constexpr int kThrownSpearsSkill = 16;
inline constexpr int kBoomerangsSkill = 17;  // boomerangs and scurgari
inline constexpr int kShieldsSkill = 18;
static_assert(kShieldsSkill == kWeaponSkillCount - 1, "every weapon skill has a name");

// The missile skills, first and last included.
inline constexpr int kFirstMissileSkill = kSlingsSkill;
inline constexpr int kLastMissileSkill = kBoomerangsSkill;

}  // namespace varn
