// Quests and the words of their progress.
#pragma once

#include <cstdint>

namespace varn {

// The dwarven elder's current quest is one of the slay-a-monster quests.
bool IsSlayMonsterQuestActive();
// The monster kind that quest asks for.
int SlayQuestTargetType();
// The elder's current quest is the one past the living forest.
bool IsLivingForestQuestActive();
// The elder's current quest is to slay the terror daemon.
bool IsTerrorDaemonQuestActive();
// The soul of Dovad Ruzavur can be freed now.
bool CanFreeDovadRuzavur();
// Announces a newly given quest.
void AnnounceNewQuest(int quest);
// The quest `quest` is done: its text is announced once, with the experience.
void AnnounceQuestCompleted(int quest, const char* text, int64_t experience);
// The same for a quest of the quest list, which also ends it there.
void CompleteQuest(int quest, const char* text, int64_t experience);

// The current level's omen countdown; no level keeps one yet.
void AdvanceLevelOmenCountdown();

}  // namespace varn
