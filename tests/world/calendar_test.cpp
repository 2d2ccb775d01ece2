// The calendar: days, months and their names, the day phases of each month,
// the star signs' gifts to a new character and the birth omens.
#include "world/calendar.h"

#include <gtest/gtest.h>

#include "character/attributes.h"
#include "character/experience.h"
#include "character/status.h"
#include "core/random.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "tests/character/pc_fixture.h"

namespace varn {
namespace {

using test::NewCharacter;
using test::PeekRandom;

// The game day whose calendar day is day 0 of the month.
constexpr int GameDayOfMonthStart(int month) { return (month * 30 + 270) % 360; }

// Calendar days run 90 ahead of game days and wrap at 360: game day 269 gives 359, in month 359 /
// 30 = 11, and game day 270 gives 0.
TEST(Calendar, TheLastDayOfTheYearTurnsIntoDarknight) {
  const int last = CalendarDay(269);
  EXPECT_EQ(last, 359);
  EXPECT_EQ(MonthOfDay(last), 11);
  const int next = CalendarDay(269 + 1);
  EXPECT_EQ(next, 0);
  EXPECT_EQ(MonthOfDay(next), 0);
  EXPECT_EQ(DayName(next), "Darknight");
  // A new game begins on day 0 of month 3.
  EXPECT_EQ(CalendarDay(0), 90);
  EXPECT_EQ(MonthOfDay(CalendarDay(0)), 3);
}

TEST(Calendar, DaysAreNamedByTheMoon) {
  // Only the place within the 30 days counts, so 30 is named like 0. Negative days wrap as well:
  // -1 is named like 29, which a plain % in C++ would not give.
  const std::pair<int, const char*> days[] = {
      {0, "Darknight"}, {1, "Oneweek"},      {7, "Oneweek"},    {8, "Twoweek"},
      {14, "Twoweek"},  {15, "Silvernight"}, {16, "Threeweek"}, {22, "Threeweek"},
      {23, "Fourweek"}, {29, "Fourweek"},    {30, "Darknight"}, {-1, "Fourweek"}};
  for (const auto& [day, name] : days) EXPECT_EQ(DayName(day), name) << day;
}

// The sign is the birthday divided by 30, so 149 is the last day of sign 4. Days outside 0 to 359
// yield a text with the number instead of a name.
TEST(Calendar, StarSignsAreNamedByTheMonthOfTheBirthday) {
  EXPECT_EQ(StarSignName(0), "Raven");
  EXPECT_EQ(StarSignName(149), "Salamander");
  EXPECT_EQ(StarSignName(359), "Tree");
  EXPECT_EQ(StarSignName(360), "illegal star sign (360)");
  EXPECT_EQ(StarSignName(-1), "illegal star sign (-1)");
  EXPECT_EQ(MonthName(kFalconSign), "Falcon");
  EXPECT_EQ(StarSignAspects(kTreeSign), "Tradition, Inflexibility");
  EXPECT_EQ(GetStarSignAttributeModifier(kWillpower, kDragonSign), -3);
  // Sign 12 is one past the last sign and changes nothing.
  EXPECT_EQ(GetStarSignAttributeModifier(kWillpower, 12), 0);
  for (int sign = 0; sign < kStarSignCount; ++sign) {
    // Any day of the sign may come, for sign 4 one from 120 to 149, so only the division back to
    // the sign is checked.
    const int day = RandomDayOfSign(sign);
    EXPECT_EQ(day / 30, sign);
  }
}

struct PhaseCase {
  int month;
  int hour;
  int minute;
  int phase;
};

class DayPhase : public testing::TestWithParam<PhaseCase> {};

TEST_P(DayPhase, FollowsTheMonthsTableOfTimes) {
  const PhaseCase& c = GetParam();
  // Any day within the month would do, as the times hold for the whole month. For month 0 this is
  // game day 270 + 11 = 281, which is calendar day 11.
  GameClock().GameDay = GameDayOfMonthStart(c.month) + 11;
  GameClock().ClockHours = c.hour;
  GameClock().ClockMinutes = c.minute;
  EXPECT_EQ(GetDayPhase(), c.phase) << c.month << " " << c.hour << ":" << c.minute;
}

// The rows stand on both sides of each change. In month 0 dawn lasts from 8:21 to 9:05, day to
// 16:49 and dusk to 17:14. The rows of the other months show that each has its own times.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DayPhase,
    testing::Values(PhaseCase{0, 8, 20, kNightPhase}, PhaseCase{0, 8, 21, kDawnPhase},
                    PhaseCase{0, 9, 5, kDawnPhase}, PhaseCase{0, 9, 6, kDayPhase},
                    PhaseCase{0, 16, 49, kDayPhase}, PhaseCase{0, 16, 50, kDuskPhase},
                    PhaseCase{0, 17, 14, kDuskPhase}, PhaseCase{0, 17, 15, kNightPhase},
                    PhaseCase{0, 0, 0, kNightPhase}, PhaseCase{6, 5, 31, kDawnPhase},
                    PhaseCase{6, 20, 34, kDuskPhase}, PhaseCase{7, 21, 10, kNightPhase},
                    PhaseCase{11, 9, 20, kDawnPhase}, PhaseCase{11, 9, 21, kDayPhase}));

class StarSignAtCreation : public NewCharacter {};

TEST_F(StarSignAtCreation, ChangesTheAttributesOfItsSign) {
  Game.Birthday = kDragonSign * 30 + 4;
  ApplyStarSignAtCreation();
  // The fixture starts every attribute at 10. The Dragon sign adds 2 and 1 to two of them and
  // takes 3 from willpower, which gives the 7.
  const int expected[kAttributeCount] = {12, 10, 7, 10, 11, 10, 10, 10, 10};
  for (int a = 0; a < kAttributeCount; ++a) EXPECT_EQ(GetPCBaseAttribute(a), expected[a]) << a;
  EXPECT_EQ(Game.Misc.alignment, 0);
}

TEST_F(StarSignAtCreation, BookAndWandLeanTowardsLaw) {
  Game.Birthday = kBookSign * 30;
  ApplyStarSignAtCreation();
  EXPECT_EQ(Game.Misc.alignment, 500);
  EXPECT_EQ(GetPCBaseAttribute(kLearning), 13);
  // A lawful Wand PC gets the alignment bonus alone.
  Game.Birthday = kWandSign * 30;
  // With an alignment of 2000 the PC counts as lawful before the sign is applied. The 500 is still
  // added, but the power points stay at 30.
  Game.Misc.alignment = 2000;
  Game.PowerPoints.powerPointBase = 30;
  Game.PowerPoints.powerPoints = 30;
  ApplyStarSignAtCreation();
  EXPECT_EQ(Game.Misc.alignment, 2500);
  EXPECT_EQ(Game.PowerPoints.powerPointBase, 30);
}

TEST_F(StarSignAtCreation, ANeutralWandPCGainsATenthOfItsPowerPoints) {
  Game.Birthday = kWandSign * 30;
  Game.PowerPoints.powerPointBase = 30;
  Game.PowerPoints.powerPoints = 5;
  // Read before the sign is applied, because the tenth is taken from the old maximum. Afterwards
  // the base has grown and the maximum with it.
  const int maximum = GetPCMaxPowerPoints();
  ApplyStarSignAtCreation();
  EXPECT_EQ(Game.Misc.alignment, 500);
  EXPECT_EQ(Game.PowerPoints.powerPointBase, 30 + maximum / 10);
  // The current points are filled up to the new maximum, although only 5 were left before.
  EXPECT_EQ(Game.PowerPoints.powerPoints, GetPCMaxPowerPoints());
}

TEST_F(StarSignAtCreation, ASalamanderGainsAFifthOfItsPowerPointsOnlyWhenItHasSome) {
  Game.Birthday = kSalamanderSign * 30;
  // Without power points there is no fifth to add and the base stays 0, but mana still rises by 3.
  // The second call starts from 20 and adds 20 / 5 = 4.
  ApplyStarSignAtCreation();
  EXPECT_EQ(Game.PowerPoints.powerPointBase, 0);
  EXPECT_EQ(Game.PowerPoints.powerPoints, 0);
  EXPECT_EQ(GetPCBaseAttribute(kMana), 13);

  Game.PowerPoints.powerPointBase = 20;
  Game.PowerPoints.powerPoints = 20;
  ApplyStarSignAtCreation();
  EXPECT_EQ(Game.PowerPoints.powerPointBase, 24);
  EXPECT_EQ(Game.PowerPoints.powerPoints, 24);
}

class BirthOmen : public NewCharacter {
 protected:
  // Moves the generator on until the next Random(20) gives 0.
  static void BringOmenRollUp() {
    // PeekRandom shows the next roll without using it up, and Random(2) uses one up to move on.
    // The limit keeps the loop from running forever. A failed assertion here leaves only this
    // helper, not the test that called it.
    for (int i = 0; i < 100000 && PeekRandom(20) != 0; ++i) Random(2);
    ASSERT_EQ(PeekRandom(20), 0);
  }
};

TEST_F(BirthOmen, MostBirthsHaveNone) {
  for (int i = 0; i < 100000 && PeekRandom(20) == 0; ++i) Random(2);
  // An old omen is put in to show that a draw without one resets it to -1, from which the empty
  // text follows.
  Game.BirthOmen = 2;
  EXPECT_FALSE(DrawBirthOmen());
  EXPECT_EQ(Game.BirthOmen, -1);
  EXPECT_EQ(BirthOmenText(), "");
}

TEST_F(BirthOmen, AnOmenIsAnnouncedButNotInTheTutorial) {
  BringOmenRollUp();
  Game.GameMode = kGameModeRoguelike;
  EXPECT_TRUE(DrawBirthOmen());
  EXPECT_GE(Game.BirthOmen, 0);
  EXPECT_LE(Game.BirthOmen, 3);
  EXPECT_TRUE(BirthOmenText().ends_with("."));

  BringOmenRollUp();
  Game.GameMode = kGameModeTutorial;
  EXPECT_FALSE(DrawBirthOmen());
  // In the tutorial the omen is still drawn and stored. Only the return value, which tells the
  // caller to announce it, is false.
  EXPECT_GE(Game.BirthOmen, 0);
}

TEST_F(BirthOmen, AChallengeGameRollsButGetsNone) {
  BringOmenRollUp();
  Game.GameMode = kGameModeChallenge;
  // The generator is put back twice to compare two paths from the same point: one bare Random(20),
  // and one DrawBirthOmen(). If the next value agrees, the draw used exactly that one roll, even
  // though a challenge game gets no omen.
  const RandomGeneratorState before = GetRandomGeneratorState();
  EXPECT_FALSE(DrawBirthOmen());
  EXPECT_EQ(Game.BirthOmen, -1);
  SetRandomGeneratorState(before);
  Random(20);
  const int next = PeekRandom(1000);
  SetRandomGeneratorState(before);
  DrawBirthOmen();
  EXPECT_EQ(PeekRandom(1000), next) << "the roll is made once";
}

TEST_F(BirthOmen, OmensGiveTheirIntrinsics) {
  const std::pair<int, uint32_t> omens[] = {
      {0, kCursed}, {1, kCursed}, {2, kLucky}, {3, kUndeadEnemy | kDoomed | kFateSmiles}};
  for (const auto& [omen, intrinsics] : omens) {
    // Cleared for each omen, since 0 and 1 share kCursed and the second would otherwise pass on
    // the first one's flag. The check demands the listed flags and allows others.
    Game.Misc.PCIntrinsicFlags = 0;
    Game.BirthOmen = omen;
    ApplyBirthOmen();
    EXPECT_EQ(Game.Misc.PCIntrinsicFlags & intrinsics, intrinsics) << omen;
  }
}

}  // namespace
}  // namespace varn
