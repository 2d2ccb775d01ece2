// Using a skill actively: the "Apply skill" command, which skills can be
// used at a square now, the lists the skill menus show and the handicap
// that blindness, darkness, confusion and stunning add to active uses.
#pragma once

#include <cstdint>

#include "data/skill_table.h"

namespace varn {

struct Item;

// The skills a menu offers, rebuilt for each use.
struct UsableSkillEntry {
  int32_t skill;
  int32_t quickMark;  // -1 none
};
struct UsableSkillList {
  int32_t count = 0;
  int32_t longestName = 0;
  UsableSkillEntry entries[kSkillCount] = {};
  int32_t digitCount = 0;
  char digits[11] = {};  // the quick-mark digits the entries carry, ascending
};

// Preselects a skill for the next "Apply skill" (NoSkill: none); the
// player's turn resets it.
void SelectSkillToUse(int skill);
int GetSkillToUse();

// 1 when the PC can use the skill actively at (x, y) now; quiet.
int SkillUsableAt(int skill, int x, int y);
int IsSkillUsableAround(int skill);
int IsAnySkillUsableAt(int x, int y);
// The skills usable at (x, y) (on the PC's own square also those usable
// around it); nullptr when none is.
const UsableSkillList* ListUsableSkillsAt(int x, int y);
// Every skill the PC has; nullptr when it has none.
const UsableSkillList* ListAllPCSkills();
// Added to the difficulty of active skill uses.
int GetSkillHandicap();

// Command 31 ('a').
void UseSkillCommand();

}  // namespace varn
