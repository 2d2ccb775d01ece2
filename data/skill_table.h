// The 41 skills (data/skill_table.cpp): their fixed descriptions, by the
// numbers of state/skill_ids.h.
#pragma once

#include <cstdint>

#include "state/skill_ids.h"

namespace varn {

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
