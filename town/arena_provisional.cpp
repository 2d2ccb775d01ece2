// For now: no fight can be arranged, so none runs and no opponent is left.
#include "town/arena.h"

namespace varn {

void ArenaFight() {}
int IsArenaOpponentLeft() { return 0; }

}  // namespace varn
