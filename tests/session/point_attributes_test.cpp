// The point-based attributes: the budget, the bounds and the modifiers a
// character starts the screen with, and the raises and cuts within them.
#include "session/point_attributes.h"

#include <gtest/gtest.h>

#include "character/attributes.h"
#include "world/calendar.h"

namespace varn {
namespace {

// The age stays 20 whatever the category, so the category is given by hand and not worked out from
// the age.
PointBuyCharacter Character(int gender, int race, int profession, int sign, int age_category) {
  PointBuyCharacter who;
  who.gender = gender;
  who.race = race;
  who.profession = profession;
  who.starSign = sign;
  who.age = 20;
  who.ageCategory = age_category;
  return who;
}

TEST(PointBudget, AMaleHumanFighterStartsWithHisTablesRows) {
  const PointBudget budget = PreparePointBudget(Character(0, kHuman, kFighter, kRavenSign, 1));
  // Every range is 3: one point of each price, and 11 more.
  EXPECT_EQ(budget.points, 5 + 4 + 3 + 4 + 4 + 2 + 1 + 4 + 3 + 11);
  const int lower[kAttributeCount] = {3, 3, 5, 5, 3, 1, 3, 4, 5};
  const int upper[kAttributeCount] = {18, 25, 20, 19, 20, 21, 17, 20, 17};
  for (int a = 0; a < kAttributeCount; ++a) {
    // The values are the bare race row. The modifiers are kept beside them and not added in, so
    // Strength shows no trace of its +3 for the profession.
    EXPECT_EQ(budget.values[a], RaceAttributeBaseTable[kHuman][a]) << a;
    EXPECT_EQ(budget.lower[a], lower[a]) << a;
    EXPECT_EQ(budget.upper[a], upper[a]) << a;
  }
  // Profession, star sign, age and gender.
  EXPECT_EQ(budget.modifiers[kStrength], (std::array<int, 4>{3, 0, 1, 1}));
  EXPECT_EQ(budget.modifiers[kPerception], (std::array<int, 4>{0, 2, 0, 0}));
  EXPECT_EQ(budget.modifiers[kLearning], (std::array<int, 4>{-2, 0, 0, 0}));
  // Nothing but the gender differs from the first character: its point moves from Strength to
  // Dexterity.
  const PointBudget her = PreparePointBudget(Character(1, kHuman, kFighter, kRavenSign, 1));
  EXPECT_EQ(her.modifiers[kStrength][kGenderModifier], 0);
  EXPECT_EQ(her.modifiers[kDexterity][kGenderModifier], 1);
}

TEST(PointBudget, AValueTheModifiersWouldTakeBelowOneIsRaisedFirst) {
  // A troll's Appearance of 5 meets the Chaos Knight's -5.
  const PointBudget knight = PreparePointBudget(Character(0, kTroll, kChaosKnight, kCandleSign, 0));
  // The same troll in a profession that needs no raise, to compare with.
  const PointBudget fighter = PreparePointBudget(Character(0, kTroll, kFighter, kCandleSign, 0));
  EXPECT_EQ(knight.values[kAppearance], 6);
  // The lower bound rises along with the value: 5 - 5 would give 0, while 6 - 5 gives 1, and a
  // later cut must not undo that.
  EXPECT_EQ(knight.lower[kAppearance], 6);
  EXPECT_GE(knight.upper[kAppearance], 6);
  EXPECT_EQ(fighter.values[kAppearance], 5);
  // Taking off each profession's own extra points leaves the price of the forced raise, one point
  // for one step of Appearance.
  EXPECT_EQ(knight.points - PointAdditionTable[0][kTroll][kChaosKnight],
            fighter.points - PointAdditionTable[0][kTroll][kFighter] - 1);
}

TEST(PointBudget, RaisesAndCutsStayWithinBoundsAndPoints) {
  PointBudget budget = PreparePointBudget(Character(0, kHuman, kFighter, kRavenSign, 1));
  const int64_t points = budget.points;
  // Appearance costs 1 and stops at 17.
  int raised = 0;
  while (RaisePointAttribute(budget, kAppearance)) ++raised;
  EXPECT_EQ(raised, 6);
  EXPECT_EQ(budget.values[kAppearance], 17);
  EXPECT_EQ(budget.points, points - 6);
  // Cuts refund the price down to the lower bound.
  int cut = 0;
  while (LowerPointAttribute(budget, kStrength)) ++cut;
  // Eight cuts at 5 points each give back the 40 counted below.
  EXPECT_EQ(cut, 8);
  EXPECT_EQ(budget.points, points - 6 + 40);
  // Raises stop at the upper bound, or when the points run out.
  while (RaisePointAttribute(budget, kLearning)) {
  }
  // The refund has to come first. Of the 41 points 35 are left after Appearance, too few for
  // twelve raises at 4 each; with the 40 from Strength there are 75.
  EXPECT_EQ(budget.values[kLearning], 25);
  EXPECT_EQ(budget.points, points - 6 + 40 - 12 * 4);
  while (RaisePointAttribute(budget, kMana)) {
  }
  EXPECT_EQ(budget.values[kMana], 17);
  // Learning leaves 75 - 48 = 27 points, and the Mana raises spend 24 of them.
  EXPECT_EQ(budget.points, 3);
}

TEST(PointTables, KeepTheirSignsAndTheFixedRows) {
  for (int g = 0; g < 2; ++g) {
    for (int r = 0; r < kRaceCount; ++r) {
      for (int p = 0; p < kPCClassCount; ++p) {
        EXPECT_GE(PointAdditionTable[g][r][p], 0);
        if (r == kMistElf) {
          EXPECT_EQ(PointAdditionTable[g][r][p], 0);
        }
        for (int a = 0; a < kAttributeCount; ++a) {
          // With these signs an adjustment can move the lower bound only down and the upper bound
          // only up, so the range is not narrowed by either.
          EXPECT_LE(LowerBoundAdjustmentTable[g][r][p][a], 0);
          EXPECT_GE(UpperBoundAdjustmentTable[g][r][p][a], 0);
        }
      }
    }
  }
  // The same 11 that the first test adds to the prices.
  EXPECT_EQ(PointAdditionTable[0][kHuman][kFighter], 11);
  EXPECT_EQ(PointAdditionTable[0][kHuman][kPaladin], 8);
  const int64_t lower[kAttributeCount] = {-7, -9, -5, -5, -7, -9, -7, -7, -5};
  const int64_t upper[kAttributeCount] = {5, 10, 7, 6, 7, 8, 4, 7, 4};
  for (int a = 0; a < kAttributeCount; ++a) {
    EXPECT_EQ(LowerBoundAdjustmentTable[0][kHuman][kFighter][a], lower[a]);
    EXPECT_EQ(UpperBoundAdjustmentTable[0][kHuman][kFighter][a], upper[a]);
  }
}

}  // namespace
}  // namespace varn
