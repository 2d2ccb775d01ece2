// For now: no walk can start yet, so there is nothing to check or to notice;
// the first turn of a resumed game ends here, as the walk check ends it.
#include "commands/walking.h"

#include "commands/square_effects.h"

namespace varn {

void StartOfTurnWalkCheck() { ResumedGameTurn = 0; }
void CheckWalkTimeLimit() {}
bool IsNoticeableMonsterNextToPC() { return false; }

}  // namespace varn
