// The PC's age: the age drawn for a new character by race, the six age
// categories from young to dead of old age, and the attribute changes each
// category brings.
#pragma once

#include <string>

namespace varn {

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

// Adds the real seconds since the playing-time stopwatch was started to the
// game's playing time; with `restart` the stopwatch runs on. Returns the new
// total.
int AccumulatePlayingTime(int restart);

// Magical ageing by `years` (negative years make younger).
void AgePC(int years);
}  // namespace varn
