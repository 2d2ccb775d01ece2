// The player character's weapon skills: 19 groups of weapons (0..9 melee,
// 10..17 missile, 18 shields; named in state/skill_ids.h), each with a level
// 0..15 that training marks earned in combat raise. The level gives bonuses
// to hit, damage, DV, range and the speed of melee blows.
#pragma once

#include <cstdint>
#include <string>

#include "character/info_tabs.h"
#include "core/byte_stream.h"
#include "state/skill_ids.h"

namespace varn {

struct Item;
struct Monster;

inline constexpr int kWeaponSkillLevels = 16;
inline constexpr int kMaxWeaponSkillLevel = 15;

// One weapon skill: its level, the marks towards the next and the marks
// each level needs.
struct WeaponSkill {
  int32_t level;
  int32_t marks;
  int32_t marksNeeded[kWeaponSkillLevels];
};
extern WeaponSkill WeaponSkillTable[kWeaponSkillCount];

// 0, 15, 25, then each the sum of the two before.
int WeaponSkillMarksNeeded(int level);

// Every skill at level 0 with no marks and the usual marks needed.
void InitWeaponSkills();
void FreeWeaponSkills();

std::string WeaponSkillName(int skill);
// "unskilled" .. "Grand Mastery".
std::string WeaponSkillLevelName(int level);

// The effective level of a melee skill (0..9) with the PC's weapon-skill
// bonus, at most 15; the raw level of the others.
int GetWeaponSkillLevel(int skill);
int GetEffectiveWeaponSkillLevel(int skill);
// Skill -1 (none) gives 0 throughout.
int WeaponSkillToHitBonus(int skill);
int WeaponSkillDamageBonus(int skill);
int WeaponSkillDVBonus(int skill);
int WeaponSkillRangeBonus(int skill);
bool IsWeaponSkillMastered(int skill);
// The cost of one blow in thousandths of an action; item type -1 is an
// empty hand.
int WeaponSkillSpeedValue(int item_type);
// The wielded weapon's skill level while the PC fights in duelist style.
int GetWieldedWeaponSkillLevel();
// The skill with the highest raw level (the lowest number on a tie).
int GetBestWeaponSkill();
// The skill an item trains when it is thrown.
int ThrownWeaponSkillOfItem(const Item* item);

// Training. The monster (or null) pays melee and shield marks from its
// training reserve.
void ExerciseWeaponSkill(Monster* monster, int skill);
void AddWeaponSkillMarks(Monster* monster, int skill, int marks);
// The same for the melee skills only; other skills are left alone.
void ExerciseMeleeWeaponSkill(Monster* monster, int skill);
void AddMeleeWeaponSkillMarks(Monster* monster, int skill, int marks);
void RaiseWeaponSkillLevel(int skill, int levels);
// Raises a weapon skill by levels; skill -1 (none) does nothing.
void AddWeaponSkillLevels(int skill, int levels);
// The training costs of a new character by profession, race and star sign.
void AdjustWeaponSkillsForCharacter();

// The weapon skill screen, paged; SPACE or Z closes it. Inside the
// character-information view it is the Combat tab, with the view's keys.
void ShowWeaponSkills(InfoTabReaction* reaction);

// The GWPS chunk: the count, then one WPNS chunk per skill. The reader
// refuses another version, a count outside 0..19, a level outside 0..15 and
// negative marks, with the reason; skills the file lacks start afresh.
bool SaveWeaponSkillsChunk(ByteSink& file);
bool LoadWeaponSkillsChunk(ByteSource& file, std::string* error = nullptr);

}  // namespace varn
