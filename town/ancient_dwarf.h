// The ancient dwarf of the dwarven city: his conversation on the topic
// words a player types, the chain of five quests he gives one after the
// other with their reminders and rewards, and the quest to free the spirit
// of Dovad Ruzavur, which opens the lower dungeon. The predicates tell the
// rest of the game which of his quests is in progress.
#pragma once

namespace varn {

struct Monster;

// His current step asks for a monster of SlayQuestTargetType.
bool IsSlayMonsterQuestActive();
// The kind the slay step asks for; -1 when the saved word is no kind.
int SlayQuestTargetType();
// The quest of the slay step in progress: 25 for his first step, 26 for
// his second, 27 for his fourth; -1 while no step asks for a kill.
int SlayQuestNumber();
// His current step is to cross the animated forest.
bool IsLivingForestQuestActive();
// His current step is to become the champion of the arena.
bool IsArenaQuestActive();
// His current step is to vanquish the ogre tribe.
bool IsOgreTribeQuestActive();
// His current step is to slay the terror daemon in the city.
bool IsTerrorDaemonQuestActive();
// The spirit of Dovad Ruzavur can be freed now: the quest is given, the
// necromancer is dead and the grave was purified or the berserker slain.
bool CanFreeDovadRuzavur();

// The conversation with the ancient dwarf standing at (x, y).
void TalkToAncientDwarf(int x, int y);
// His answer on topic 0..51 (a number outside gets a line in the log).
void AncientDwarfTopic(Monster* dwarf, int topic);
// The topic "quest": the next step, a reminder or a reward.
void AncientDwarfQuestTopic(Monster* dwarf);
void GiveAncientDwarfQuest(Monster* dwarf);
void RemindAncientDwarfQuest(Monster* dwarf);
void RewardAncientDwarfQuest(Monster* dwarf);
// The terror daemon of his last step, placed on the current level away
// from every room and out of the PC's sight; null when the level has no
// free square at all.
Monster* PlaceTerrorDaemon();

}  // namespace varn
