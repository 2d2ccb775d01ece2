// The game's calendar: a year of 360 days in 12 months named after the star
// signs, the moon's cycle and the phases of the day.
#pragma once

namespace varn {

// Month (star sign) 0..11 of a day of the year.
int MonthOfDay(int day);
// Day 0..29 of the month.
int DayOfMonth(int day);
// The calendar day of a game day: (day + 90) mod 360.
int CalendarDay(int day);
// 0 night, 1 dawn, 2 day, 3 dusk.
int GetDayPhase();
// New moon (day 0 of the month) and full moon (day 15).
bool IsDarknight();
bool IsSilvernight();

}  // namespace varn
