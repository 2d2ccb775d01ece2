// For now: crafting only says it is not available yet, at no cost.
#include "character/crafting_skills.h"
#include "core/message_line.h"
#include "session/game_state.h"

namespace varn {

namespace {
void NotYet(const char* what) {
  PrintMessage("Not available in this version yet: %s.", what);
  Game.PCActionTookTime = 0;
}
}  // namespace

void UseSmithingSkill(int) { NotYet("smithing"); }
int ImproveItemAtForge(Item*, Item*, Item*, Item*, int) {
  NotYet("smithing");
  return 0;
}
void RemoveRustAtForge(Item*, Item*, Item*, int) { NotYet("smithing"); }
void SmeltOre(Item*, Item*, Item*, int) { NotYet("smithing"); }
void CookFood(Item*) { NotYet("cooking"); }
int UseFletcherySet(Item*) {
  NotYet("fletchery");
  return 0;
}

}  // namespace varn
