// The player character's skills.
#pragma once

namespace varn {

// A skill check of the PC against a difficulty; 1 on success.
int PCSkillCheck(int skill, int difficulty);
// The PC's value in the skill, 0 when not learned.
int GetPCSkill(int skill);

}  // namespace varn
