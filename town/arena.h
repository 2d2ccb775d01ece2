// The arena: fights arranged by the arena master.
#pragma once

namespace varn {

// The next fight of an arranged series, with the PC in the arena.
void ArenaFight();
// An opponent was left alive in the arena when the PC left it.
int IsArenaOpponentLeft();
// Fights won in the arena; after twenty the PC is its champion.
int ArenaFightsWon();
// The PC holds the arena champion's title.
int IsPCArenaChampion();

}  // namespace varn
