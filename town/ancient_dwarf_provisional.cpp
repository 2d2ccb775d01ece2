// For now: the ancient dwarf gives no quests, so the arena quest is never active.
#include "town/ancient_dwarf.h"

namespace varn {

bool IsArenaQuestActive() { return false; }

}  // namespace varn
