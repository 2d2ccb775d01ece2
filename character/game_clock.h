// The PC's age and the game's calendar clock.
#pragma once

namespace varn {

// Advances the calendar by one step of 1000 time units (weather, day phase,
// ageing); force advances it whatever else holds.
void AdvanceGameClock(int force);

}  // namespace varn
