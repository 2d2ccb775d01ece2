// The ancient dwarf of the dwarven city and the chain of quests he gives.
#pragma once

namespace varn {

// His current quest is to become the champion of the arena.
bool IsArenaQuestActive();

}  // namespace varn
