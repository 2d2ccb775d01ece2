// The game clock of the calendar: the time of day, the day of the year and
// the year. Part of the game state (saved as one row of it); the calendar
// reaches it through GameClock().
#pragma once

#include <cstdint>

namespace varn {

struct ClockRecord {
  int32_t ClockSeconds;  // 0..59
  int32_t ClockMinutes;  // 0..59
  int32_t ClockHours;    // 0..23
  int32_t GameDay;       // the day of the year, 0..359
  int32_t ClockYears;
};

}  // namespace varn
