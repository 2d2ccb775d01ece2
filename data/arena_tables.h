// The arena's opponents: five monster kinds for each of the first twenty
// fights, one drawn at random, and the names the twentieth opponent fights
// under, by the same draw.
#pragma once

namespace varn {

inline constexpr int kArenaTableFights = 20;
inline constexpr int kArenaKindsPerFight = 5;

// Monster kinds by fight (the fights won so far) and draw.
extern const int ArenaOpponentTable[kArenaTableFights][kArenaKindsPerFight];
// The champion's names, by the draw of the last table fight.
extern const char* const ArenaChampionNameTable[kArenaKindsPerFight];

}  // namespace varn
