// For now: no fight can be arranged, so none runs, none is won, no opponent
// is left and the PC is never the champion.
#include "town/arena.h"

namespace varn {

void ArenaFight() {}
int IsArenaOpponentLeft() { return 0; }
int ArenaFightsWon() { return 0; }
int IsPCArenaChampion() { return 0; }

}  // namespace varn
