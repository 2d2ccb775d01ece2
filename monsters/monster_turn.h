// One monster's turn, and the per-action monster state.
#pragma once

namespace varn {

struct Monster;

// One turn of the monster; it spends the monster's energy. The monster may
// die (it is then gone from the list).
void MonsterTurn(Monster* monster);
// After a monster's turn: a careful walk stops when the monster (none when
// it is gone) is visible and threatening.
void InterruptWalkAfterMonsterTurn(Monster* monster);
// After every action of the PC: the monster values of the next turns.
void ResetPerActionMonsterState();
// A monster stuck in a web on a square without one is free again.
void ClearWebIfGone(Monster* monster);

}  // namespace varn
