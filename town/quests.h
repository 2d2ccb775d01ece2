// Quests and the words of their progress.
#pragma once

namespace varn {

// The dwarven elder's current quest is one of the slay-a-monster quests.
bool IsSlayMonsterQuestActive();
// The monster kind that quest asks for.
int SlayQuestTargetType();

}  // namespace varn
