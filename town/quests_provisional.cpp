// For now: no quest is ever given.
#include "town/quests.h"

namespace varn {

bool IsSlayMonsterQuestActive() { return false; }
int SlayQuestTargetType() { return -1; }

}  // namespace varn
