// The game-state words that the level changes, the wilderness locations,
// the eruptions and the level effects read and advance, under their own
// names. Most are quest words whose owners are not written yet: until they
// are, each names one of the unnamed words of its row of the saved game
// state (row 68's quest and arena words), so that it is saved with the game.
// Nothing sets most of the quest words yet, so the arrival effects that test
// them stay asleep.
#pragma once

#include <cstdint>

#include "session/game_state.h"

namespace varn {

// ---- Words that already have a field -------------------------------------------------

// The depth counter of the endless caves (kinds 65 and 69).
inline int32_t& InfiniteDepthCounter() { return Game.InfiniteDungeonDepth; }
// On the wilderness map the land changes 1 time in this many eruptions;
// 10 for a new game, never below 5.
inline int32_t& EruptionInterval() { return Game.EruptionCounter; }
// Herbs grow on turns that are a multiple of 1 + Random(this); 1000 for a
// new game, shortened by the herb statue.
inline int32_t& HerbGrowthInterval() { return Game.StatueCodeWord; }
// The PC's kills of monsters of groups 2 and 6; from 20 on the snow storm
// bites harder.
inline int32_t& ColdHostilityKillCount() { return Game.GroupKillCounts[1]; }
// On the unreal dungeon's level the stairs down carry the PC away until
// teleports have worn this down to 0 (250 for a new game).
inline int32_t& AreaAttunementLeft() { return Game.AttunementCounter; }

// ---- Words kept in the unnamed quest words ----------------------------------------------

inline int32_t& QuestWord(int n) { return Game.QuestArenaWords[n]; }

inline int32_t& PendingLandChanges() { return QuestWord(0); }
inline int32_t& VolcanoCount() { return QuestWord(1); }
inline int32_t& JungleEntryX() { return QuestWord(2); }
inline int32_t& JungleEntryY() { return QuestWord(3); }
inline int32_t& InfiniteDepthSpecialVisited() { return QuestWord(4); }
inline int32_t& ChampionRewardGiven() { return QuestWord(5); }
inline int32_t& ChaosVoidActive() { return QuestWord(6); }
inline int32_t& AncientKnightLetPass() { return QuestWord(7); }
inline int32_t& UnicornQuestState() { return QuestWord(9); }
inline int32_t& IceQueenQuestState() { return QuestWord(10); }
inline int32_t& VezavozElderQuestStage() { return QuestWord(11); }
inline int32_t& SheriffMasterThiefState() { return QuestWord(12); }
inline int32_t& ChaosSourceQuestState() { return QuestWord(13); }
inline int32_t& GraveyardRevealPending() { return QuestWord(14); }
inline int32_t& AncientStairwayState() { return QuestWord(15); }
inline int32_t& AncientStairwayBlocked() { return QuestWord(16); }
inline int32_t& SinisterCaveState() { return QuestWord(17); }
inline int32_t& DwarvenCastleRevealed() { return QuestWord(18); }
inline int32_t& UnassumingCaveOpened() { return QuestWord(19); }
inline int32_t& VillageVisitorPending() { return QuestWord(20); }
inline int32_t& HiddenStairQuestState() { return QuestWord(21); }
inline int32_t& BanditHideoutState() { return QuestWord(22); }
inline int32_t& AntediluvianGladeState() { return QuestWord(23); }
inline int32_t& ScintillatingCaveState() { return QuestWord(24); }
inline int32_t& AntediluvianCaveState() { return QuestWord(25); }
inline int32_t& UltimateQuestState() { return QuestWord(26); }
// The water elemental's reward: above 0 it counts down, 0 means it is due,
// -1 that it is done (or was never earned; a new game starts there).
inline int32_t& DragonRewardCountdown() { return QuestWord(28); }
// Set once the papyrus scroll has manifested.
inline int32_t& PapyrusManifested() { return QuestWord(29); }
// The master thief's trial: grows by 30 with every theft from a shop.
inline int32_t& ThiefTrialCount() { return QuestWord(27); }

// ---- Words of the PC kept in row 129's unnamed PC words -----------------------------------

// Scars that fast-healing tissue left.
inline int32_t& PCScarCount() { return Game.PCWords129[0]; }
// Set while a long action (an armour change, smelting) runs: no random
// teleport interrupts it.
inline int32_t& PCInLongAction() { return Game.PCWords129[1]; }

}  // namespace varn
