// The PC's age: the draw for a new character, the age categories and the
// attribute changes they bring.
#include "character/age_clock.h"

#include <gtest/gtest.h>

#include "character/status.h"
#include "core/message_line.h"
#include "core/random.h"
#include "state/game_state.h"
#include "tests/character/pc_fixture.h"
#include "world/calendar.h"

namespace varn {
namespace {

// Magical age is cleared first because GetPCAge() adds it to the natural age, which would shift
// the drawn range. The fixed seed keeps the draws the same from run to run.
TEST(Age, ANewMistElfIsAncientAndLongLived) {
  SeedRandom(20261214);
  Game.Identity.race = kMistElf;
  Game.Misc.magicalAge = 0;
  for (int time = 0; time < 50; ++time) {
    DrawPCStartingAge();
    EXPECT_GE(GetPCAge(), 3100);
    EXPECT_LE(GetPCAge(), 13000);
    EXPECT_EQ(Game.Misc.tribeDepartureAge, Game.Misc.naturalAge);
    EXPECT_GE(Game.Misc.maximumAge, 40200);
    EXPECT_LE(Game.Misc.maximumAge, 80000);
  }
  Game.Identity.race = kHuman;
  DrawPCStartingAge();
  EXPECT_GE(GetPCAge(), 16);
  EXPECT_LE(GetPCAge(), 36);
}

// The cases sit on both sides of a limit: a human is still in category 0 at 20 and in 1 at 21. The
// upper categories hang on the personal maximum: with a maximum of 90, 80 gives 3, 81 gives 4, and
// 91, past the maximum, gives 5.
TEST(Age, CategoriesFollowTheRaceAndTheMaximum) {
  const struct {
    int race;
    int age;
    int maximum;
    int category;
  } cases[] = {{kHuman, 20, 90, 0},        {kHuman, 21, 90, 1},        {kHuman, 80, 90, 3},
               {kHuman, 81, 90, 4},        {kHuman, 91, 90, 5},        {kTroll, 16, 50, 1},
               {kMistElf, 4000, 50000, 0}, {kMistElf, 60001, 70000, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(AgeCategoryForAge(c.race, c.age, c.maximum), c.category) << c.race << " " << c.age;
  }
  Game.Identity.race = kHuman;
  Game.Misc.naturalAge = 30;
  Game.Misc.magicalAge = 35;
  Game.Misc.maximumAge = 90;
  // Natural 30 plus magical 35 makes 65, and the category name follows this sum, not the natural
  // age alone.
  EXPECT_EQ(GetPCAge(), 65);
  EXPECT_EQ(AgeCategoryName(), "old");
  EXPECT_EQ(RaceBaseAge(kDwarf), 50);
}

// The result is a running total from category 0 up to the given one: learning starts at -2 and
// stands at 0 after category 1, so that category by itself brings +2.
TEST(Age, EachCategoryAddsItsChangesToTheOnesBefore) {
  EXPECT_EQ(SumAgeAttributeModifiers(kLearning, 0), -2);
  EXPECT_EQ(SumAgeAttributeModifiers(kLearning, 1), 0);
  EXPECT_EQ(SumAgeAttributeModifiers(kStrength, 3), -3);
  EXPECT_EQ(SumAgeAttributeModifiers(kMana, 4), 4);
  EXPECT_EQ(SumAgeAttributeModifiers(kToughness, 5), -6);
}

class AgeAndClock : public test::NewCharacter {
 protected:
  // Starts the PC at 19, two years short of the human adult limit, with a maximum of 90. The
  // previous square equals the current one, so the clock tests begin with a PC who has not moved.
  void SetUp() override {
    NewCharacter::SetUp();
    Game.Vitals.hitPoints = 20;
    Game.Misc.naturalAge = 19;
    Game.Misc.maximumAge = 90;
    Game.Vitals.previousX = Game.Vitals.x;
    Game.Vitals.previousY = Game.Vitals.y;
  }
};

// Ageing by 25 takes the PC from 19 to 44, across two category limits in one call. Each category
// must be announced in order and add its changes; going back must take the same changes away, so
// the attributes end equal to the copy made at the start.
TEST_F(AgeAndClock, MagicalAgeingPassesEveryCategoryBothWays) {
  const GameState before = Game;
  AgePC(25);
  const std::string older = GetCapturedMessages();
  EXPECT_NE(older.find("You feel adult."), std::string::npos) << older;
  EXPECT_LT(older.find("You feel adult."), older.find("You feel middle-aged."));
  EXPECT_EQ(Game.Attributes.base[kLearning], before.Attributes.base[kLearning] + 3);
  EXPECT_EQ(Game.Attributes.base[kToughness], before.Attributes.base[kToughness] - 2);
  EXPECT_EQ(Game.PCBaseSpeedWord, 99);

  ClearCapturedMessages();
  AgePC(-25);
  const std::string younger = GetCapturedMessages();
  EXPECT_LT(younger.find("You suddenly feel adult!"), younger.find("You suddenly feel young!"))
      << younger;
  for (int a = 0; a < kAttributeCount; ++a) {
    EXPECT_EQ(Game.Attributes.base[a], before.Attributes.base[a]) << a;
  }
  EXPECT_EQ(Game.PCBaseSpeedWord, 100);
  EXPECT_EQ(Game.Misc.magicalAge, 0);
}

// 19 + 100 = 119 lies beyond the maximum of 90, so death comes before any category is announced or
// applied: there is no "You feel" message and the base speed stays at 100.
TEST_F(AgeAndClock, AgeingPastTheMaximumKillsAtOnce) {
  AgePC(100);
  const std::string said = GetCapturedMessages();
  EXPECT_EQ(said.find("You feel"), std::string::npos) << said;
  EXPECT_NE(said.find("the Grim Reaper directly in front of you"), std::string::npos) << said;
  EXPECT_EQ(Game.GameEndState, 5);
  EXPECT_LE(Game.Vitals.hitPoints, 0);
  EXPECT_EQ(Game.PCBaseSpeedWord, 100);
}

// Measures one clock step as the difference in total seconds, so a step that crosses a minute, an
// hour or a day still gives the right length.
int64_t ClockStep() {
  const int64_t before = GameTimeSeconds();
  AdvanceGameClock(0);
  return GameTimeSeconds() - before;
}

TEST_F(AgeAndClock, AStepTakesSecondsBelowAndHoursOnTheWildernessMap) {
  for (int n = 0; n < 50; ++n) {
    const int64_t step = ClockStep();
    EXPECT_GE(step, 25);
    EXPECT_LE(step, 40);
  }
  SetLevelKind(24);
  for (int n = 0; n < 20; ++n) {
    const int64_t step = ClockStep();
    // A random 30 to 39 minutes plus a fixed 1800 seconds for the terrain: 3600 to 4140 seconds in
    // all.
    EXPECT_GE(step, 30 * 60 + 1800);
    EXPECT_LE(step, 39 * 60 + 1800);
  }
  PlaceTile(Game.Vitals.x, Game.Vitals.y, 21);
  // Makes the previous square differ from the current one, as after a step from the west.
  Game.Vitals.previousX = Game.Vitals.x - 1;
  const int64_t mountains = ClockStep();
  EXPECT_GE(mountains, 30 * 60 + 16200);
  EXPECT_LE(mountains, 39 * 60 + 16200);
  AddPCSickness(100);
  const int64_t sick = ClockStep();
  // The bound is 18000 x 3 / 2 = 27000 seconds, above the 18540 a healthy PC can need here, so a
  // lucky draw cannot pass for the effect of sickness.
  EXPECT_GE(sick, (30 * 60 + 16200) * 3 / 2);
}

// One second before midnight is enough, since even the shortest step lasts 25 seconds. The first
// step turns the year and brings 19 to 20 without a birthday message, the second reaches the
// birthday on day 100 and brings 21.
TEST_F(AgeAndClock, TheYearAndTheBirthdayEachAddAYear) {
  GameClock().GameDay = 359;
  GameClock().ClockHours = 23;
  GameClock().ClockMinutes = 59;
  GameClock().ClockSeconds = 59;
  Game.Birthday = static_cast<int16_t>(CalendarDay(100));
  AdvanceGameClock(0);
  EXPECT_EQ(GameClock().GameDay, 0);
  EXPECT_EQ(GameClock().ClockYears, 1);
  EXPECT_EQ(Game.Misc.naturalAge, 20);
  EXPECT_EQ(GetCapturedMessages().find("Happy birthday!"), std::string::npos);

  GameClock().GameDay = 99;
  GameClock().ClockHours = 23;
  GameClock().ClockMinutes = 59;
  GameClock().ClockSeconds = 59;
  AdvanceGameClock(0);
  EXPECT_EQ(GameClock().GameDay, 100);
  EXPECT_NE(GetCapturedMessages().find("Happy birthday!"), std::string::npos);
  EXPECT_EQ(Game.Misc.naturalAge, 21);
}

TEST_F(AgeAndClock, TheMoonFollowsTheDayOfTheMonth) {
  const struct {
    int month_day;
    const char* phase;
  } cases[] = {{0, "New Moon"}, {15, "Full Moon"}, {3, "Waxing Moon"}, {20, "Waning Moon"}};
  for (const auto& c : cases) {
    // The calendar runs 90 days ahead of GameDay, so the offset is taken off here; adding 360
    // keeps the value from going negative. Month day 15 becomes game day 285.
    GameClock().GameDay = (c.month_day + 360 - 90) % 360;
    EXPECT_EQ(MoonPhaseName(), c.phase) << c.month_day;
  }
}

}  // namespace
}  // namespace varn
