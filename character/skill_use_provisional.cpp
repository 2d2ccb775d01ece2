// For now: no skill can be used actively yet; a preselection is only kept.
#include "character/skill_actions.h"
#include "character/skill_use.h"
#include "core/message_line.h"
#include "session/game_state.h"

namespace varn {

namespace {
int preselected_skill = NoSkill;
}  // namespace

void SelectSkillToUse(int skill) { preselected_skill = skill; }
int GetSkillToUse() { return preselected_skill; }

int SkillUsableAt(int, int, int) { return 0; }
int IsAnySkillUsableAt(int, int) { return 0; }

void PickLock(Item*, int) {
  PrintMessage("Not available in this version yet: %s.", "picking locks");
  Game.PCActionTookTime = 0;
}

}  // namespace varn
