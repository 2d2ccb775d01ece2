// Skills: the 41 learnable abilities of the player character. The fixed
// description of each is a row of the SkillTable (data/skill_table.cpp); the
// PC's knowledge is the PCSkillList, 41 slots that each hold one learned
// skill. This module reads and changes them, makes the game's standard test
// of competence (PCSkillCheck), keeps the list's order and saves it.
#pragma once

#include <cstdint>
#include <string>

namespace varn {

class ByteSink;
class ByteSource;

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

// One slot of the PC's list; a free slot is (NoSkill, 0, 0, 0, -1, -1, -1).
struct PCSkill {
  int32_t skill;
  int32_t learned;
  int32_t trainingMarks;  // may run negative after the level-up screen
  int32_t advancementPool;
  int8_t value;  // 0..100
  int8_t aptitude;
  int8_t quickMark;  // 0..9, -1 none
};

// The learned slots always stand before all others.
extern PCSkill PCSkillList[kSkillCount];

// 0..100 of a learned skill, 0 when not learned; a number outside 0..40 is
// fatal.
int GetPCSkill(int skill);
// The slot of a learned skill, -1 when not learned.
int GetPCSkillSlot(int skill);
int CountLearnedPCSkills();
std::string SkillName(int skill);
int GetSkillExperienceWeight(int skill);
// The class's aptitude digit for a skill (0..9).
int SkillAptitudeDigit(int skill, int class_index);

// 1 on success (which also trains the skill), 0 on failure.
int PCSkillCheck(int skill, int difficulty);
int PCSkillCheckDefault(int skill);
// A new skill gets min(100, amount); a known one rises by about amount / 4.
// Preselects skill n for the next use-skill command (42: none).
void SelectSkillToUse(int skill);
// 1 when the PC can use the skill actively at (x, y) now (quiet).
int SkillUsableAt(int skill, int x, int y);
struct Item;
// The Pick locks skill with the given picks on the door in `direction`.
void PickLock(Item* picks, int direction);
void LearnPCSkill(int skill, int amount);
// Moves a learned skill's value within 0..100; paid, the change is taken
// from its marks and then its pool.
void ModifyPCSkill(int skill, int delta, int paid);
void RevokePCSkill(int skill);
void AddPCSkillMarks(int skill, int amount);
void AddPCSkillPool(int skill, int amount);
int GetPCSkillAptitude(int skill);
// The skill of the n-th learned slot.
int GetNthLearnedSkill(int n);
// Gives a skill a quick-mark digit, taking it from any other skill.
void QuickMarkPCSkill(int skill, int digit);
// "unskilled", "poor", ... "superb" by the PC's value.
std::string SkillGradeWord(int skill);
// The order of the option Sorted_Skills; nothing while it is not "true".
void SortPCSkills();
// Free slots move behind the learned ones, which keep their order.
void CompactPCSkills();
// Every slot becomes free.
void ClearPCSkills();

// The chunk GSKD with one PCSK chunk per slot. The writer returns false when
// a write fails. The reader returns false on a short read, or with a reason
// in `error` when the data is not a skill list this version can hold; the
// list in memory is then left as it was.
bool SavePCSkillsChunk(ByteSink& sink);
bool LoadPCSkillsChunk(ByteSource& source, std::string* error = nullptr);

}  // namespace varn
