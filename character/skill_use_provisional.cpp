// For now: no skill can be used actively yet; a preselection is only kept.
#include "character/skills.h"
#include "core/message_line.h"
#include "session/game_state.h"

namespace varn {

namespace {
int preselected_skill = 42;
}  // namespace

void SelectSkillToUse(int skill) { preselected_skill = skill; }

int SkillUsableAt(int, int, int) { return 0; }

void PickLock(Item*, int) {
  PrintMessage("Not available in this version yet: %s.", "picking locks");
  Game.PCActionTookTime = 0;
}

}  // namespace varn
