// For now: there is no calendar yet, so the clock has nothing to advance.
#include "character/game_clock.h"

namespace varn {

void AdvanceGameClock(int) {}

}  // namespace varn
