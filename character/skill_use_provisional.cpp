// For now: no skill can be used actively yet; a preselection is only kept.
#include "character/skill_use.h"

namespace varn {

namespace {
int preselected_skill = NoSkill;
}  // namespace

void SelectSkillToUse(int skill) { preselected_skill = skill; }
int GetSkillToUse() { return preselected_skill; }

int SkillUsableAt(int, int, int) { return 0; }
int IsAnySkillUsableAt(int, int) { return 0; }

}  // namespace varn
