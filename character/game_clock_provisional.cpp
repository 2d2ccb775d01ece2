// For now: there is no calendar yet, so the clock has nothing to advance;
// the late hour is read from the clock words as they stand.
#include "character/game_clock.h"

#include "session/game_state.h"

namespace varn {

void AdvanceGameClock(int) {}

bool IsLateHourOfFirstOfMonth() {
  const int calendar_day = (Game.GameDay + 90) % 360;
  return calendar_day % 30 == 0 && Game.ClockHours >= 23;
}

}  // namespace varn
