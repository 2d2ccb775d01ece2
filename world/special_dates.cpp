#include "world/special_dates.h"

#include "core/platform.h"
#include "core/random.h"

namespace varn {

namespace {

int reaction_roll_1 = 0;
int reaction_roll_2 = 0;

struct LocalTime {
  int second = 0;
  int minute = 0;
  int hour = 0;
  int day = 0;
  int month = 0;
};

LocalTime Now() {
  LocalTime now;
  int weekday = 0;
  int day_of_year = 0;
  int year = 0;
  GetLocalDateTime(now.second, now.minute, now.hour, weekday, now.day, day_of_year, now.month,
                   year);
  return now;
}

}  // namespace

int IsAugust30At1159() {
  const LocalTime now = Now();
  return now.month == 8 && now.day == 30 && now.hour == 11 && now.minute == 59 && now.second == 0;
}

int IsAugust30() {
  const LocalTime now = Now();
  return now.month == 8 && now.day == 30;
}

int IsAugust22() {
  const LocalTime now = Now();
  return now.month == 8 && now.day == 22;
}

void RollTurnReactionChances() {
  reaction_roll_1 = Random(9);
  reaction_roll_2 = Random(4);
}

int TurnReactionRoll1() { return reaction_roll_1; }
int TurnReactionRoll2() { return reaction_roll_2; }

}  // namespace varn
