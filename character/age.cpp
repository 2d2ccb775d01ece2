/*
 * Works out the PC's age category and its attribute changes from race tables and the ages kept in
 * Game.Misc. For a new character DrawPCStartingAge has to run first, because GetPCAgeCategory
 * compares the ages it stores. Race numbers pass through KnownRace before they index a table. The
 * playing time is a separate running total in Game.PlayingSeconds.
 */
#include "character/age.h"

#include <array>

#include "character/pc_record.h"
#include "core/platform.h"
#include "core/random.h"
#include "session/game_state.h"

namespace varn {

namespace {

// Each age is a fixed base plus a dice roll: a Human starts at 12 + 4d6, so 16 to 36, and has a
// maximum of 40 + 10d8, so 50 to 120.
struct RaceAges {
  int base_age;
  const char* age_dice;
  int base_maximum;
  const char* maximum_dice;
};

// clang-format off
constexpr std::array<RaceAges, kRaceCount> kRaceAges = {{
    {12, "4d6", 40, "10d8"},           // Human
    {8, "1d10", 35, "12d4"},           // Troll
    {150, "10d10", 1500, "10d40"},     // High Elf
    {200, "20d10", 2000, "20d40"},     // Gray Elf
    {100, "10d6", 1200, "10d10"},      // Dark Elf
    {50, "5d4", 400, "10d10"},         // Dwarf
    {75, "10d6", 600, "10d20"},        // Gnome
    {25, "2d10", 80, "10d4"},          // Hurthling
    {10, "2d4", 35, "3d4"},            // Orc
    {20, "1d6", 60, "8d4"},            // Drakeling
    {3000, "100d100", 40000, "200d200"},  // Mist Elf
    {8, "3d3", 50, "10d7"},            // Ratling
}};
// clang-format on

// The oldest age of the categories young, adult, middle-aged and old.
// clang-format off
constexpr int kRaceAgeTable[4][kRaceCount] = {
    {20, 15, 200, 250, 120, 60, 100, 32, 15, 22, 4000, 15},
    {40, 25, 650, 800, 400, 180, 300, 60, 25, 40, 15000, 38},
    {60, 35, 1000, 1500, 750, 280, 500, 75, 32, 60, 45000, 66},
    {80, 45, 1350, 2000, 900, 380, 620, 90, 40, 80, 60000, 90},
};
// clang-format on

// clang-format off
constexpr int kAgeAttributeTable[kAgeCategoryCount][kAttributeCount] = {
    {0, -2, -2, 0, 1, 0, 0, 0, 0},     // young
    {1, 2, 2, 0, 0, 0, 0, 0, 0},       // adult
    {-1, 1, 0, 0, -2, 0, 0, 0, 0},     // middle-aged
    {-3, 1, 2, -2, -2, 0, -1, 2, -2},  // old
    {-4, 2, 1, -2, -3, 0, -2, 2, -3},  // very old
    {0, 0, 0, 0, 0, 0, 0, 0, 0},       // dead
};
// clang-format on

constexpr std::array<const char*, kAgeCategoryCount> kAgeWords = {
    "young", "adult", "middle-aged", "old", "very old", "dead"};

// A race number outside the tables counts as Human, which keeps every index in range.
int KnownRace(int race) { return race >= 0 && race < kRaceCount ? race : kHuman; }

int PCRace() { return KnownRace(Game.Identity.race); }

}  // namespace

void DrawPCStartingAge() {
  const RaceAges& ages = kRaceAges[PCRace()];
  Game.Misc.naturalAge = ages.base_age + RollDice(ages.age_dice);
  Game.Misc.tribeDepartureAge = Game.Misc.naturalAge;
  Game.Misc.maximumAge = ages.base_maximum + RollDice(ages.maximum_dice);
}

int GetPCAge() { return Game.Misc.naturalAge + Game.Misc.magicalAge; }

int GetPCAgeCategory() { return AgeCategoryForAge(PCRace(), GetPCAge(), Game.Misc.maximumAge); }

// The bounds are inclusive: a Human of 20 is young, one of 21 adult. The maximum age matters only
// past the last bound, so a Human of 70 with a maximum of 55 is still old, but at 81 is dead.
int AgeCategoryForAge(int race, int age, int maximum_age) {
  race = KnownRace(race);
  for (int category = 0; category < 4; ++category) {
    if (age <= kRaceAgeTable[category][race]) return category;
  }
  return age > maximum_age ? 5 : 4;
}

int RaceBaseAge(int race) { return kRaceAges[KnownRace(race)].base_age; }

std::string AgeCategoryName() { return AgeCategoryWord(GetPCAgeCategory()); }

std::string AgeCategoryWord(int category) {
  return category >= 0 && category < kAgeCategoryCount ? kAgeWords[category] : "ageless";
}

// Category 3 for attribute 0 gives 0 + 1 - 1 - 3 = -3. A negative category or an unknown attribute
// gives 0.
int SumAgeAttributeModifiers(int attribute, int category) {
  if (attribute < 0 || attribute >= kAttributeCount) return 0;
  int sum = 0;
  for (int row = 0; row <= category && row < kAgeCategoryCount; ++row) {
    sum += kAgeAttributeTable[row][attribute];
  }
  return sum;
}

int AccumulatePlayingTime(int restart) {
  Game.PlayingSeconds += StopTimer();
  if (restart != 0) StartTimer();
  return Game.PlayingSeconds;
}

}  // namespace varn
