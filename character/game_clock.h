// The PC's age and the game's calendar clock.
#pragma once

namespace varn {

// Advances the calendar by one step of 1000 time units (weather, day phase,
// ageing); force advances it whatever else holds.
void AdvanceGameClock(int force);
// It is 23:00 or later on the first day of a month of the game's calendar.
bool IsLateHourOfFirstOfMonth();

}  // namespace varn
