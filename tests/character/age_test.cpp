// The PC's age: the draw for a new character, the age categories and the
// attribute changes they bring.
#include "character/age.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "session/game_state.h"

namespace varn {
namespace {

// Repeats the draw fifty times so that the bounds are tried against many random results, and
// checks that the departure from the tribe is set to the drawn age each time.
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

// The same age can mean different categories by race: 16 is already category 1 for a troll, while
// a human stays in 0 until 20. A mist elf of 60001 with a maximum of 70000 is in category 4.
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
  // The two ages are set apart so that 65 can come only from adding them.
  Game.Misc.naturalAge = 30;
  Game.Misc.magicalAge = 35;
  Game.Misc.maximumAge = 90;
  EXPECT_EQ(GetPCAge(), 65);
  EXPECT_EQ(AgeCategoryName(), "old");
  EXPECT_EQ(RaceBaseAge(kDwarf), 50);
}

// Expected values are sums over all categories up to the given one, so changing one category's
// entry moves the results of the later ones too.
TEST(Age, EachCategoryAddsItsChangesToTheOnesBefore) {
  EXPECT_EQ(SumAgeAttributeModifiers(kLearning, 0), -2);
  EXPECT_EQ(SumAgeAttributeModifiers(kLearning, 1), 0);
  EXPECT_EQ(SumAgeAttributeModifiers(kStrength, 3), -3);
  EXPECT_EQ(SumAgeAttributeModifiers(kMana, 4), 4);
  EXPECT_EQ(SumAgeAttributeModifiers(kToughness, 5), -6);
}

}  // namespace
}  // namespace varn
