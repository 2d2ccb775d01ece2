// Quests and the words of their progress.
#pragma once

#include <cstdint>

#include "state/game_state.h"
#include "state/quest_record.h"

namespace varn {

// The quest words, the part of the game state that the quests own.
inline QuestWords& Quests() { return Game.Quests; }

// The "New quest!" box, which names the key of the quest list.
void AnnounceNewQuest(int quest);
// The "Quest completed!" box with `text` (the words that end "You have
// completed the quest to %s.") and the experience, which the PC then gains;
// only the first completion of a quest number counts. Numbers outside the
// table of completed quests are ignored.
void AnnounceQuestCompleted(int quest, const char* text, int64_t experience);
// The same for a quest that the ancient dwarf's chain counts: the first
// completion also marks his current step done ("You just have completed a
// quest." when it was not yet).
void CompleteQuest(int quest, const char* text, int64_t experience);
// The notices above stay over the map when they close; once the PC's next
// command is read, this draws the game screen again if one is standing.
void ClearQuestNoticesFromScreen();
// How many of the important people of Vezavoz told where Chaos comes from.
int CountChaosSourceHints();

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

}  // namespace varn
