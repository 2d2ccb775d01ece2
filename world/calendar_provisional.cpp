// For now: the day phases follow the hour alone, the same in every month.
#include "session/game_state.h"
#include "world/calendar.h"

namespace varn {

int MonthOfDay(int day) { return day / 30; }
int DayOfMonth(int day) { return day % 30; }
int CalendarDay(int day) { return (day + 90) % 360; }

int GetDayPhase() {
  const int hour = Game.ClockHours;
  if (hour < 8 || hour >= 18) return 0;
  if (hour == 8) return 1;
  if (hour == 17) return 3;
  return 2;
}

bool IsDarknight() { return DayOfMonth(CalendarDay(Game.GameDay)) == 0; }
bool IsSilvernight() { return DayOfMonth(CalendarDay(Game.GameDay)) == 15; }

}  // namespace varn
