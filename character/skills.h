// Skills: the 41 learnable abilities of the player character. The fixed
// description of each is a row of the SkillTable (data/skill_table.cpp); the
// PC's knowledge is the PCSkillList, 41 slots that each hold one learned
// skill. This module reads and changes them, makes the game's standard test
// of competence (PCSkillCheck), keeps the list's order and saves it.
#pragma once

#include <cstdint>
#include <string>

#include "data/skill_table.h"

namespace varn {

class ByteSink;
class ByteSource;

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
