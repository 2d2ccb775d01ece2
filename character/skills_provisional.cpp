// For now: the PC has learned no skill, so every check fails.
#include "character/skills.h"

namespace varn {

int PCSkillCheck(int, int) { return 0; }
int GetPCSkill(int) { return 0; }

}  // namespace varn
