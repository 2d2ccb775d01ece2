// For now: no quest is ever given, no level keeps an omen countdown, and a quest's completion is only marked
// in the table of completed quests, without a word or experience.
#include "town/quests.h"

#include "session/game_state.h"

namespace varn {

bool IsSlayMonsterQuestActive() { return false; }
int SlayQuestTargetType() { return -1; }
bool IsLivingForestQuestActive() { return false; }

void AnnounceQuestCompleted(int id, const char* /*text*/, int /*experience*/) {
  if (id >= 0 && id < kQuestCompletedEntries) Game.QuestCompletedTable[id] = 1;
}

void CompleteQuest(int id, const char* text, int experience) {
  AnnounceQuestCompleted(id, text, experience);
}

void AdvanceLevelOmenCountdown() {}

}  // namespace varn
