// The arena of the dwarven city: the PC fights one opponent at a time in
// the room below the entrance and is paid in gold for every win. The arena
// master's talk starts a fight (EnterArena, then SpawnArenaOpponent); the
// end of every PC turn checks whether the fight is over.
#pragma once

namespace varn {

struct Monster;

// Fights won before the PC counts as the arena's champion.
inline constexpr int kArenaChampionFights = 20;

// 1 while an opponent is alive in the arena room. A level without that
// room has no fight: 0, and the running fight ends.
int IsArenaOpponentLeft();
// Puts the PC into the arena; a fight runs from now on.
void EnterArena();
// Creates the next opponent and places it near the PC in the arena. With
// no square for it the fight is called off and the PC returns to the
// entrance.
void SpawnArenaOpponent();
// The opponent of the next fight, by the fights won so far, not placed.
Monster* CreateArenaOpponent();
// The fight is won: the PC returns to the entrance and the arena master
// pays. Nothing happens while no fight runs or the master is not at his
// post.
void ArenaFight();
// The PC has won twenty fights.
int IsPCArenaChampion();

}  // namespace varn
