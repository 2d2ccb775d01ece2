// For now: the skill actions on traps, locks and people only say they are
// not available yet, at no cost.
#include "character/skill_actions.h"
#include "core/message_line.h"
#include "session/game_state.h"

namespace varn {

namespace {
void NotYet(const char* what) {
  PrintMessage("Not available in this version yet: %s.", what);
  Game.PCActionTookTime = 0;
}
}  // namespace

void UseClimbingSkill(int) { NotYet("climbing"); }
void UseDisarmTrapsSkill(int) { NotYet("disarming traps"); }
void UseFirstAidSkill(int) { NotYet("first aid"); }
void ApplyFirstAidToMonster() { NotYet("first aid"); }
void ApplyHealingSkill() { NotYet("healing"); }
void UseHagglingSkill(int) { NotYet("haggling"); }
void UsePickLocksSkill(int) { NotYet("picking locks"); }
void PickLock(Item*, int) { NotYet("picking locks"); }
void UsePickPocketsSkill(int) { NotYet("picking pockets"); }
void UseVentriloquismSkill(int) { NotYet("ventriloquism"); }

}  // namespace varn
