// Quests and the words of their progress.
#pragma once

#include <cstdint>

#include "session/game_state.h"
#include "town/quest_record.h"

namespace varn {

// The quest words, the part of the game state that the quests own.
inline QuestWords& Quests() { return Game.Quests; }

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

// Quest and deed words the final score and the life summary read. Each
// becomes a word of the game state once its quest is there.
int YoungDragonSentHome();
int WaterDragonSlain();
// -1 until the silent monk's task is taken; 0 and 1 are its two endings.
int SilentMonkQuestState();
int DruidQuestState();
int JarlSlain();
int HighKingGuardianPassed();
int BountyCollected();
int ThievesGuildJoined();
int ThiefQuestState();
int FirstMonsterTalkedTo();
int FirstSlayingDone();
int IceQueenDiplomatState();
int8_t SwordQuestState();
int BlindMinstrelQuestDone();
int InfiniteDungeonFinished();
int InfiniteDungeonFailed();
// The deeds of the achievements in the character log.
int WaterDragonMotherKilled();
int OrderParagonState();
int CatLordGiftGiven();
int CatLordGraceLost();
int8_t DwarvenEmperorState();
int LoversReunited();
// The stone dragon king's heart was mixed with Chaos; that was undone.
int HeartCorrupted();
int HeartDamageRepaired();
// The village's shop has a mummified skull over its door.
int IsSkullOverVillageShop();
// The sheriff's quest against the raider lord is open: the raiders roam
// the wilderness.
int SheriffRaiderQuestGiven();
// The current-quests screen would list a quest.
bool HasCurrentQuests();

}  // namespace varn
