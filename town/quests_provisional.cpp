// For now: no quest is ever given, so none is active, and no level keeps an
// omen countdown; a quest's completion is only marked in the table of
// completed quests, without a word or experience.
#include "town/quests.h"

#include "session/game_state.h"

namespace varn {

bool IsSlayMonsterQuestActive() { return false; }
int SlayQuestTargetType() { return -1; }
bool IsLivingForestQuestActive() { return false; }
bool IsTerrorDaemonQuestActive() { return false; }
bool CanFreeDovadRuzavur() { return false; }
void AnnounceNewQuest(int) {}

void AnnounceQuestCompleted(int quest, const char* /*text*/, int64_t /*experience*/) {
  if (quest >= 0 && quest < kQuestCompletedEntries) Game.QuestCompletedTable[quest] = 1;
}

void CompleteQuest(int quest, const char* text, int64_t experience) {
  AnnounceQuestCompleted(quest, text, experience);
}

void AdvanceLevelOmenCountdown() {}

}  // namespace varn
