// For now: no quest is ever given, so none is active, completed or announced.
#include "town/quests.h"

namespace varn {

bool IsSlayMonsterQuestActive() { return false; }
int SlayQuestTargetType() { return -1; }
bool IsTerrorDaemonQuestActive() { return false; }
bool CanFreeDovadRuzavur() { return false; }
void CompleteQuest(int, const char*, int64_t) {}
void AnnounceNewQuest(int) {}
void AnnounceQuestCompleted(int, const char*, int64_t) {}

}  // namespace varn
