// For now: the nature skills and necromancy only say they are not available
// yet, at no cost.
#include "character/nature_skills.h"
#include "core/message_line.h"
#include "session/game_state.h"

namespace varn {

namespace {
void NotYet(const char* what) {
  PrintMessage("Not available in this version yet: %s.", what);
  Game.PCActionTookTime = 0;
}
}  // namespace

void IdentifyHerbs() { NotYet("herbalism"); }
void UseGardening() { NotYet("gardening"); }
void GatherFood() { NotYet("survival"); }
void ExamineMaterial() { NotYet("metallurgy"); }
void AnimateCorpse() { NotYet("necromancy"); }
void CreateClayServant() { NotYet("necromancy"); }
int ChooseUnlivingBeing(int* cost) {
  *cost = 0;
  return -1;
}
int ChooseUndeadBeing(int* cost) {
  *cost = 0;
  return -1;
}

}  // namespace varn
