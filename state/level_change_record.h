// Words that the level changes, the wilderness locations, the eruptions and
// the level effects keep from one level to the next. They have no row of
// the saved game state and are saved by name
// (session/game_extension_chunk.h); state/level_change_words.h names
// them for their readers.
#pragma once

#include <cstdint>

namespace varn {

struct LevelChangeWords {
  int32_t PendingLandChanges;
  int32_t VolcanoCount;
  int32_t JungleEntryX;
  int32_t JungleEntryY;
  int32_t InfiniteDepthSpecialVisited;
  int32_t ChaosVoidActive;
  // Herbs grow on turns that are a multiple of 1 + Random(this); shortened
  // by the herb statue.
  int32_t HerbGrowthInterval = 1000;
};

}  // namespace varn
