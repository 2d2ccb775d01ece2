// The game's calendar: a year of 360 days in 12 months named after the star
// signs, the moon's cycle, the phases of the day, and the PC's birth: the
// birthday (whose month is the star sign), the sign's gifts at creation and
// the rare birth omens.
#pragma once

#include <cstdint>
#include <string>

#include "state/game_state.h"
#include "state/clock_record.h"

namespace varn {

// The game clock, the calendar's part of the game state.
inline ClockRecord& GameClock() { return Game.Clock; }

inline constexpr int kStarSignCount = 12;
inline constexpr int kDaysPerMonth = 30;
inline constexpr int kDaysPerYear = 360;
// The star-sign word of a setup or a creation step that has none.
inline constexpr int kNoStarSign = 13;
// The sign of the PC's birthday.
inline int PCStarSign() { return Game.Birthday / kDaysPerMonth; }

// Day phases.
inline constexpr int kNightPhase = 0;
inline constexpr int kDawnPhase = 1;
inline constexpr int kDayPhase = 2;
inline constexpr int kDuskPhase = 3;

// The challenge game's fixed birthday there, else a random day of the year.
void ChooseBirthday();
// A sign drawn with the birthdays' distribution.
int RandomStarSign();
// A birthday within the sign's month.
int RandomDayOfSign(int sign);

// The calendar day of a game day: (day + 90) mod 360.
int CalendarDay(int day);
// Month (star sign) 0..11 of a calendar day.
int MonthOfDay(int day);
// Day 0..29 of the month.
int DayOfMonth(int day);
// "Darknight", "Oneweek" .. of a day's place in its month.
std::string DayName(int day);
// The game day counting the years: day + years x 360.
int GameDayNumber();
// The game's time in seconds.
int64_t GameTimeSeconds();

// "Raven" .. "Tree".
std::string MonthName(int sign);
// The name of the sign of a birthday (day / 30); "illegal star sign (%d)"
// for a day outside the year.
std::string StarSignName(int day);
std::string StarSignAspects(int sign);
std::string StarSignEffects(int sign);
// The sign's change of an attribute at creation.
int GetStarSignAttributeModifier(int attribute, int sign);
// The sign's gifts to a new character: attributes, alignment, power points.
void ApplyStarSignAtCreation();

// New moon (day 0 of the month) and full moon (day 15) of the current day.
bool IsDarknight();
bool IsSilvernight();
// 0 night, 1 dawn, 2 day, 3 dusk, by the current month's table of times.
int GetDayPhase();

// Sets BirthOmen: -1, or with one chance in twenty (never in a challenge
// game) an omen 0..3, announced on the screen except in the tutorial. True
// when an omen was announced.
bool DrawBirthOmen();
// "%s." with the omen's text, or an empty text without an omen.
std::string BirthOmenText();
// The omen's lasting intrinsics.
void ApplyBirthOmen();
// The birthday's month, day and the sign's texts, on the screen.
void DescribeBirth();

}  // namespace varn
