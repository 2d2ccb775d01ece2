// The background story: the looks, the paragraphs each group can draw and
// the numbers one paragraph rules out, what the paragraphs change, and the
// Mist Elf's own story.
#include "session/background_story.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

#include "character/attributes.h"
#include "character/player_character.h"
#include "tests/session/creation_fixture.h"

namespace varn {
namespace {

using test::CreationTest;

// Sets up a character directly in Game, calls the story composers in creation order and reads back
// what they leave: the numbers in Game.Vitals.storyChoices, the base attributes and the texts.
// Paragraphs are drawn at random, so the tests repeat the draws and compare sets or counts. Two
// pieces of shared state steer the outcome: AttributesFixed, which keeps the first four paragraphs
// from touching the attributes, and the exclusions, which carry from one paragraph to later ones
// until ResetStoryExclusions clears them.
class BackgroundStory : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    Become(kHuman, kFighter, 0);
  }

  // Writes the character straight into Game, without the wizard. The attributes and their
  // potentials go back to 10, so a second call within a test starts from known values. Story
  // exclusions are not touched here and need their own reset.
  static void Become(int race, int profession, int gender) {
    Game.Identity.race = race;
    Game.Identity.classIndex = profession;
    Game.Identity.gender = gender;
    Game.Misc.naturalAge = 23;
    for (int a = 0; a < kAttributeCount; ++a) {
      SetPCAttribute(a, 10);
      Game.Attributes.potential[a] = 10;
    }
  }

  static int AttributeSum() {
    int sum = 0;
    for (int a = 0; a < kAttributeCount; ++a) sum += GetPCBaseAttribute(a);
    return sum;
  }

  // Looks at each value by itself, because AttributeSum stays the same when one attribute gains
  // what another loses.
  static bool AllAttributesAre(int value) {
    for (int a = 0; a < kAttributeCount; ++a) {
      if (GetPCBaseAttribute(a) != value) return false;
    }
    return true;
  }
};

TEST_F(BackgroundStory, LooksFollowTheRace) {
  Become(kDrakeling, kWizard, 1);
  for (int time = 0; time < 10; ++time) {
    DrawLooks();
    EXPECT_TRUE(DescribeLooks().starts_with("You are bald and have ")) << DescribeLooks();
    EXPECT_TRUE(DescribeLooks().ends_with(" complexion."));
    // Female: 8/10 of 10d2+60 and 18/20 of 7d4+155.
    EXPECT_GE(Game.Misc.weightKg, 56);
    // 10d2 gives 10 to 20, so the weight is 70 to 80 before the cut and 56 to 64 after it. The
    // height goes from 162 to 183 down to 145 to 164, as the fraction is dropped.
    EXPECT_LE(Game.Misc.weightKg, 64);
    EXPECT_GE(Game.Misc.heightCm, 145);
    EXPECT_LE(Game.Misc.heightCm, 164);
  }
  Become(kHuman, kFighter, 0);
  DrawLooks();
  EXPECT_TRUE(DescribeLooks().starts_with("You have " + GetPCHairColor() + " hair, " +
                                          GetPCEyeColor() + " eyes and a "))
      << DescribeLooks();
}

TEST_F(BackgroundStory, FixedAttributesLeaveAllButTheDepartureAlone) {
  AttributesFixed = 1;
  for (int time = 0; time < 20; ++time) {
    ComposeOriginStory();
    ComposeChildhoodStory();
    ComposeYouthStory();
    ComposeAdulthoodStory();
    // Lifts what this round ruled out, so that the next round draws from the full choice again.
    ResetStoryExclusions();
  }
  EXPECT_TRUE(AllAttributesAre(10));
  ComposeDepartureStory();
  // The male bonus and the Fighter's modifiers.
  const int expected[kAttributeCount] = {14, 8, 11, 10, 11, 10, 10, 7, 10};
  for (int a = 0; a < kAttributeCount; ++a) EXPECT_EQ(GetPCBaseAttribute(a), expected[a]) << a;
}

TEST_F(BackgroundStory, ParagraphsChangeTheAttributes) {
  std::set<int> sums;
  for (int time = 0; time < 30; ++time) {
    Become(kHuman, kWizard, 1);
    ResetStoryExclusions();
    ComposeOriginStory();
    ComposeChildhoodStory();
    ComposeYouthStory();
    ComposeAdulthoodStory();
    sums.insert(AttributeSum());
  }
  // Every round starts from the same sum, so different totals can only come from the paragraphs
  // drawn.
  EXPECT_GT(sums.size(), 3u);
}

TEST_F(BackgroundStory, AnOriginRulesOutSomeChildhoods) {
  AttributesFixed = 1;
  bool met_origin_zero = false;
  bool met_childhood_three = false;
  for (int time = 0; time < 400; ++time) {
    ResetStoryExclusions();
    ComposeOriginStory();
    const int origin = Game.Vitals.storyChoices[kOriginStage];
    ComposeChildhoodStory();
    const int childhood = Game.Vitals.storyChoices[kChildhoodStage];
    ComposeYouthStory();
    ComposeAdulthoodStory();
    const int adulthood = Game.Vitals.storyChoices[kAdulthoodStage];
    if (origin == 0) {
      met_origin_zero = true;
      EXPECT_NE(childhood, 0);
      EXPECT_NE(childhood, 3);
    }
    if (origin == 1) {
      EXPECT_NE(childhood, 3);
    }
    if (childhood == 3) {
      met_childhood_three = true;
      EXPECT_NE(adulthood, 5);
    }
  }
  // Without these two checks the test could pass merely because the numbers that rule others out
  // never came up.
  EXPECT_TRUE(met_origin_zero);
  EXPECT_TRUE(met_childhood_three);
}

TEST_F(BackgroundStory, APaladinNeverTakesToTheDocks) {
  Become(kHuman, kPaladin, 0);
  AttributesFixed = 1;
  std::set<int> drawn;
  for (int time = 0; time < 200; ++time) {
    // With no exclusions in force, a number that never turns up must be barred by the profession
    // itself.
    ResetStoryExclusions();
    ComposeAdulthoodStory();
    drawn.insert(Game.Vitals.storyChoices[kAdulthoodStage]);
  }
  EXPECT_EQ(drawn.count(3), 0u);
  // Seven of the numbers 0 to 7 turn up, so 3 is the only one closed to the Paladin.
  EXPECT_EQ(drawn.size(), 7u);
}

TEST_F(BackgroundStory, OnlyAChosenProfessionIsDecidedUpon) {
  AttributesFixed = 1;
  for (int number = 0; number < 8; ++number) {
    // The number is set by hand, so each text can be checked without waiting for its draw.
    Game.Vitals.storyChoices[kAdulthoodStage] = number;
    EXPECT_EQ(GetAdulthoodStory().ends_with(" You decided to become a Fighter."), number == 0);
  }
  Become(kHuman, kBarbarian, 0);
  std::set<int> drawn;
  for (int time = 0; time < 40; ++time) {
    ComposeAdulthoodStory();
    drawn.insert(Game.Vitals.storyChoices[kAdulthoodStage]);
    // A Barbarian draws number 0 as well, but its text lacks the sentence that number 0 gives the
    // Fighter.
    EXPECT_EQ(GetAdulthoodStory().find("You decided"), std::string::npos);
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1}));
  Become(kOrc, kAssassin, 1);
  Game.Vitals.storyChoices[kAdulthoodStage] = 0;
  EXPECT_TRUE(GetAdulthoodStory().ends_with(" You decided to become an Assassin."));
}

TEST_F(BackgroundStory, AMistElfHasItsOwnStoryAndTwoPointsAParagraph) {
  // The race outranks the profession here: a Chaos Knight of another race draws from paragraphs of
  // its own, as the last test shows with a Dwarf.
  Become(kMistElf, kChaosKnight, 1);
  int sum = AttributeSum();
  for (void (*compose)() :
       {ComposeOriginStory, ComposeChildhoodStory, ComposeYouthStory, ComposeAdulthoodStory}) {
    compose();
    EXPECT_EQ(AttributeSum(), sum + 2);
    // The sum is read anew after each paragraph, so each one must add its two points by itself.
    sum = AttributeSum();
  }
  EXPECT_TRUE(GetOriginStory().starts_with("You remember rising from the Mists... so long ago."));
  EXPECT_TRUE(GetChildhoodStory().starts_with(
      "As a young child you were taught by the elders of your race."));
  EXPECT_TRUE(GetYouthStory().starts_with("You spent your youth honing your skills"));
  EXPECT_TRUE(GetAdulthoodStory().starts_with("As a young adult your community prepared you"));
  // The Chaos Knight's departure: always the one that accepts its fate.
  for (int time = 0; time < 10; ++time) {
    ComposeDepartureStory();
    EXPECT_EQ(Game.Vitals.chaosKnightStory, 1);
  }
}

TEST_F(BackgroundStory, GroupsDrawFromTheirOwnParagraphs) {
  AttributesFixed = 1;
  struct Group {
    int profession;
    // The number of different paragraphs expected at each stage, indexed like storyChoices.
    int counts[kStoryStageCount];
  };
  const Group groups[] = {
      {kBarbarian, {2, 2, 2, 2}}, {kChaosKnight, {5, 5, 6, 5}}, {kHealer, {8, 8, 8, 8}}};
  for (const Group& group : groups) {
    Become(kDwarf, group.profession, 0);
    std::set<int> drawn[kStoryStageCount];
    for (int time = 0; time < 200; ++time) {
      ResetStoryExclusions();
      ComposeOriginStory();
      ComposeChildhoodStory();
      ComposeYouthStory();
      ComposeAdulthoodStory();
      for (int stage = 0; stage < kStoryStageCount; ++stage) {
        drawn[stage].insert(Game.Vitals.storyChoices[stage]);
      }
    }
    for (int stage = 0; stage < kStoryStageCount; ++stage) {
      // The count must match exactly: too few means a paragraph was never reached, too many that
      // the group drew from another's. The fixture's fixed seed makes the 200 rounds come out the
      // same on every run.
      EXPECT_EQ(static_cast<int>(drawn[stage].size()), group.counts[stage])
          << ClassName(group.profession) << " stage " << stage;
      EXPECT_FALSE(GetOriginStory().empty());
    }
  }
}

}  // namespace
}  // namespace varn
