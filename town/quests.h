// Quests and the words of their progress.
#pragma once

#include <cstdint>

namespace varn {

// The dwarven elder's current quest is one of the slay-a-monster quests.
bool IsSlayMonsterQuestActive();
// The monster kind that quest asks for.
int SlayQuestTargetType();
// The elder's current quest is to slay the terror daemon.
bool IsTerrorDaemonQuestActive();
// The soul of Dovad Ruzavur can be freed now.
bool CanFreeDovadRuzavur();
// Completes a quest of the dwarven elder and announces it.
void CompleteQuest(int quest, const char* text, int64_t experience);
// Announces a newly given quest.
void AnnounceNewQuest(int quest);
// Announces a completed quest and gives its reward, once per quest.
void AnnounceQuestCompleted(int quest, const char* text, int64_t experience);

}  // namespace varn
