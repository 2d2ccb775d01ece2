// For now: no walk can start yet, so there is nothing to check or to notice.
#include "commands/walking.h"

namespace varn {

void StartOfTurnWalkCheck() {}
void CheckWalkTimeLimit() {}
bool IsNoticeableMonsterNextToPC() { return false; }

}  // namespace varn
