// The PC's age and the game's clock: the age drawn for a new character by
// race, the six age categories from young to dead of old age with the
// attribute changes each brings, magical ageing, the calendar step after
// every action, the moon's phase and the real playing time.
#pragma once

#include <string>

namespace varn {

struct Item;

inline constexpr int kAgeCategoryCount = 6;

// Draws the natural age (kept also as the age of setting out) and the
// maximum age of a new character of the PC's race.
void DrawPCStartingAge();
// Natural age plus magical ageing.
int GetPCAge();
// 0 young, 1 adult, 2 middle-aged, 3 old, 4 very old, 5 dead of old age.
int GetPCAgeCategory();
int AgeCategoryForAge(int race, int age, int maximum_age);
// The youngest age a new character of the race can have.
int RaceBaseAge(int race);
// "young" .. "dead" for the PC's category.
std::string AgeCategoryName();
std::string AgeCategoryWord(int category);
// The attribute's changes of every category from 0 up to the given one.
int SumAgeAttributeModifiers(int attribute, int category);

// Adds (sign 1) or takes back (sign -1) the category's attribute and base
// speed changes; category 5 is death of old age.
void ApplyAgeCategoryEffects(int category, int sign);
// Messages and effects for every category passed between the two.
void AnnounceAgeCategoryChange(int old_category, int new_category);
// A year of natural age.
void AgePCOneYear();
// Magical ageing by `years` (negative makes younger).
void AgePC(int years);
// A potion of youth: younger when uncursed or blessed, older when cursed.
void DrinkAgeChangingPotion(Item* item);
// Death of old age (end state 5), once.
void DieOfOldAge();

// Advances the calendar after an action (or one step of 1000 time units);
// `force` counts it as a wilderness step wherever the PC is.
void AdvanceGameClock(int force);
// `n` forced clock steps; stops once the PC is dead.
void AdvanceGameClockTurns(int n);
// It is 23:00 or later on the first day of a month of the game's calendar.
bool IsLateHourOfFirstOfMonth();
// "New Moon", "Waxing Moon", "Full Moon" or "Waning Moon".
std::string MoonPhaseName();
// 10 to 19 random squares of the level fall into the void.
void DissolveWorldAroundPC();

// Adds the real seconds since the playing-time stopwatch was started to the
// game's playing time; with `restart` the stopwatch runs on. Returns the new
// total.
int AccumulatePlayingTime(int restart);

}  // namespace varn
