// For now: the ancient dwarf gives no quest, so none of his is active, and
// no level keeps an omen countdown.
#include "town/quests.h"

#include "session/game_state.h"

namespace varn {

bool IsSlayMonsterQuestActive() { return false; }
int SlayQuestTargetType() { return -1; }
bool IsLivingForestQuestActive() { return false; }
bool IsTerrorDaemonQuestActive() { return false; }
bool CanFreeDovadRuzavur() { return false; }
void AdvanceLevelOmenCountdown() {}

// No quest or deed of these words can be done yet.
int SilentMonkQuestState() { return -1; }
int JarlSlain() { return 0; }
int BountyCollected() { return 0; }
int FirstMonsterTalkedTo() { return 0; }
int FirstSlayingDone() { return 0; }
int IceQueenDiplomatState() { return 0; }
int8_t SwordQuestState() { return 0; }
int BlindMinstrelQuestDone() { return 0; }
int InfiniteDungeonFinished() { return 0; }
int InfiniteDungeonFailed() { return 0; }
int WaterDragonMotherKilled() { return 0; }
int OrderParagonState() { return 0; }
int CatLordGiftGiven() { return 0; }
int CatLordGraceLost() { return 0; }
int8_t DwarvenEmperorState() { return 0; }
int LoversReunited() { return 0; }
int IsSkullOverVillageShop() { return 0; }

}  // namespace varn
