// For now: no skill can be used actively yet; a preselection is only kept.
#include "character/skills.h"

namespace varn {

namespace {
int preselected_skill = 42;
}  // namespace

void SelectSkillToUse(int skill) { preselected_skill = skill; }

}  // namespace varn
