// Quests and the words of their progress.
#pragma once

namespace varn {

// The dwarven elder's current quest is one of the slay-a-monster quests.
bool IsSlayMonsterQuestActive();
// The monster kind that quest asks for.
int SlayQuestTargetType();
// The elder's current quest is the one past the living forest.
bool IsLivingForestQuestActive();
// The quest `id` is done: its text is announced once, with the experience.
void AnnounceQuestCompleted(int id, const char* text, int experience);
// The same for a quest of the quest list, which also ends it there.
void CompleteQuest(int id, const char* text, int experience);

// The current level's omen countdown; no level keeps one yet.
void AdvanceLevelOmenCountdown();

}  // namespace varn
