// The game-state words that the level changes, the wilderness locations,
// the eruptions and the level effects read and advance, under their own
// names. The words of their own (state/level_change_record.h) are saved
// by name; the others name a word of another part of the game state.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace varn {

// ---- Words of the level changes -----------------------------------------------------

inline int32_t& PendingLandChanges() { return Game.LevelChanges.PendingLandChanges; }
inline int32_t& VolcanoCount() { return Game.LevelChanges.VolcanoCount; }
inline int32_t& JungleEntryX() { return Game.LevelChanges.JungleEntryX; }
inline int32_t& JungleEntryY() { return Game.LevelChanges.JungleEntryY; }
inline int32_t& InfiniteDepthSpecialVisited() {
  return Game.LevelChanges.InfiniteDepthSpecialVisited;
}
inline int32_t& ChaosVoidActive() { return Game.LevelChanges.ChaosVoidActive; }
// Herbs grow on turns that are a multiple of 1 + Random(this); 1000 for a
// new game, shortened by the herb statue.
inline int32_t& HerbGrowthInterval() { return Game.LevelChanges.HerbGrowthInterval; }

// ---- Words of other parts of the game state -------------------------------------------

// The depth counter of the endless caves (kinds 65 and 69).
inline int32_t& InfiniteDepthCounter() { return Game.InfiniteDungeonDepth; }
// On the wilderness map the land changes 1 time in this many eruptions;
// 10 for a new game, never below 5.
inline int32_t& EruptionInterval() { return Game.EruptionCounter; }
// The PC's kills of monsters of groups 2 and 6; from 20 on the snow storm
// bites harder.
inline int32_t& ColdHostilityKillCount() { return Game.GroupKillCounts[1]; }
// On the unreal dungeon's level the stairs down carry the PC away until
// teleports have worn this down to 0 (250 for a new game).
inline int32_t& AreaAttunementLeft() { return Game.AttunementCounter; }

// ---- Words of the PC kept in row 129's unnamed PC words -----------------------------------

// Scars that fast-healing tissue left.
inline int32_t& PCScarCount() { return Game.PCWords129[0]; }
// Set while a long action (an armour change, smelting) runs: no random
// teleport interrupts it.
inline int32_t& PCInLongAction() { return Game.PCWords129[1]; }

}  // namespace varn
