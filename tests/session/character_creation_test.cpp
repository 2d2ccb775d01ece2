// The character-creation wizard with scripted keys: how each step is
// decided, stepping back, the attribute methods, and what the wizard leaves
// in the GameState for the new character.
#include "session/character_creation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "character/attributes.h"
#include "character/player_character.h"
#include "core/random.h"
#include "session/attribute_questions.h"
#include "state/genders.h"
#include "tests/character/pc_fixture.h"
#include "tests/session/creation_fixture.h"

namespace varn {
namespace {

using test::CreationTest;

// Drives character creation with scripted keys, first through RunCreationWizard as a whole, then
// through single step functions such as ChooseRace and ChooseAttributes. Type queues the keys;
// asking for one too many or leaving one unread fails the test, so the length of a script also
// checks how many questions were asked. Each step reports through a flag whether its screen was
// answered or the value was settled without asking, and the wizard uses these flags to find where
// a step back should stop. The steps share Game, the random generator and the remembered star
// sign.
class CreationWizard : public CreationTest {};

TEST_F(CreationWizard, TheTutorialAsksOnlyTheGenderOfAHumanFighter) {
  Game.GameMode = kGameModeTutorial;
  Type("f");
  EXPECT_TRUE(RunCreationWizard());
  EXPECT_EQ(Game.Identity.gender, 1);
  EXPECT_EQ(Game.Identity.race, kHuman);
  EXPECT_EQ(Game.Identity.classIndex, kFighter);
  // The steps run in the order star sign, gender, race, profession, attributes. Only the gender
  // was answered on its screen and so has 0.
  const int flags[kCreationStepCount] = {1, 0, 1, 1, 1};
  for (int step = 0; step < kCreationStepCount; ++step) {
    EXPECT_EQ(StepDecidedFlag[step], flags[step]) << step;
  }
  for (int a = 0; a < kAttributeCount; ++a) {
    EXPECT_GE(GetPCBaseAttribute(a), RaceAttributeBaseTable[kHuman][a]);
    // The range is exclusive at the top: a base of 10 with a range of 5 would allow 10 to 14.
    // These are the bounds of a roll without the luck bonus.
    EXPECT_LT(GetPCBaseAttribute(a),
              RaceAttributeBaseTable[kHuman][a] + RaceAttributeRangeTable[kHuman][a]);
  }
  // The tutorial's options are in force, and its record 1 holds the character.
  EXPECT_EQ(Game.GameOptions[kGameOptionLuck], 2);
  const GameSetup& last = GameSetupOfMode(kGameModeTutorial, 1);
  EXPECT_EQ(last.gender, 1);
  // A star sign covers 30 days, so birthdays 90 to 119 all give sign 3.
  EXPECT_EQ(last.starSign, Game.Birthday / 30);
  EXPECT_EQ(last.attributes[kMana], GetPCBaseAttribute(kMana));
  EXPECT_GT(Game.Misc.naturalAge, 12);
  // The flag is still set after a finished wizard, while leaving through the gender screen clears
  // it.
  EXPECT_EQ(Game.CharacterCreationActive, 1);
}

TEST_F(CreationWizard, GoingBackFromTheGenderLeavesTheCreation) {
  // Fate has already settled the star sign, so no earlier screen is left to return to and the
  // wizard gives up.
  Type("-");
  EXPECT_FALSE(RunCreationWizard());
  EXPECT_EQ(Game.Identity.race, -1);
  EXPECT_EQ(Game.CharacterCreationActive, 0);
}

TEST_F(CreationWizard, StepsChosenOnTheirScreensAreAskedAgainOnTheWayBack) {
  // Female; back from the race; male; Dwarf; back from the profession;
  // Gnome; Wizard. Fate decides sign and attributes.
  Type("f-mc-dv");
  EXPECT_TRUE(RunCreationWizard());
  EXPECT_EQ(Game.Identity.gender, 0);
  EXPECT_EQ(Game.Identity.race, kGnome);
  EXPECT_EQ(Game.Identity.classIndex, kWizard);
  // Only the last outcome of a step counts: race and profession were asked twice and still end as
  // chosen.
  const int flags[kCreationStepCount] = {1, 0, 0, 0, 1};
  for (int step = 0; step < kCreationStepCount; ++step) {
    EXPECT_EQ(StepDecidedFlag[step], flags[step]) << step;
  }
  EXPECT_EQ(GameSetupOfMode(kGameModeRoguelike, 1).race, kGnome);
}

TEST_F(CreationWizard, BackOverFateStartsAgainWithTheSameStarSign) {
  // The first draws: the birthday, then Fate's star sign.
  const RandomGeneratorState start = GetRandomGeneratorState();
  // Makes the wizard's first two draws ahead of it, in the same order; the birthday is drawn only
  // to move the generator on.
  Random(360);
  const int sign = Random(360) / 30;
  // Puts the generator back, so that the wizard repeats exactly these draws.
  SetRandomGeneratorState(start);
  // Fate's gender; back from the race passes over gender and sign and
  // starts again, asking the gender anew.
  Type(" -mgk");
  EXPECT_TRUE(RunCreationWizard());
  // The restart happens after further draws, so the sign can only match because Fate remembered
  // its first one.
  EXPECT_EQ(Game.Birthday / 30, sign);
  EXPECT_EQ(Game.Identity.gender, 0);
  EXPECT_EQ(Game.Identity.classIndex, kFighter);
}

class CreationSteps : public CreationTest {
 protected:
  // Builds the input of a single step, so that it can be called without running the steps before
  // it.
  static CurrentSetup Setup(int use_stored) {
    CurrentSetup current{};
    current.useStoredValues = use_stored;
    SetRoguelikeSetupDefaults(current.setup);
    return current;
  }
};

TEST_F(CreationSteps, FixedValuesAreTakenAndOthersAsked) {
  CurrentSetup current = Setup(0);
  current.setup.race = kOrc;
  int flag = kStepUndecided;
  // Spontaneous without stored values to use: the screen asks.
  Type("k");
  EXPECT_EQ(ChooseRace(current, &flag), kRatling);
  EXPECT_EQ(flag, kStepChosen);
  current.setup.raceMethod = kMethodFixed;
  // The flag is put back before each call, so a value left by the last call cannot satisfy the
  // next check.
  flag = kStepUndecided;
  EXPECT_EQ(ChooseRace(current, &flag), kOrc);
  EXPECT_EQ(flag, kStepDecidedWithoutAsking);
  // Stored values are used whatever the method.
  current = Setup(1);
  current.setup.profession = kDruid;
  flag = kStepUndecided;
  EXPECT_EQ(ChooseProfession(current, &flag), kDruid);
  EXPECT_EQ(flag, kStepDecidedWithoutAsking);
}

TEST_F(CreationSteps, FateKeepsItsFirstStarSignButChaosDoesNot) {
  CurrentSetup current = Setup(0);
  current.setup.starSignMethod = kMethodFate;
  int flag = kStepUndecided;
  const int first = ChooseStarSign(current, &flag);
  EXPECT_EQ(flag, kStepDecidedWithoutAsking);
  EXPECT_EQ(RememberedFateStarSign, first);
  for (int time = 0; time < 20; ++time) {
    flag = kStepUndecided;
    EXPECT_EQ(ChooseStarSign(current, &flag), first);
  }
  current.setup.starSignMethod = kMethodChaotic;
  std::set<int> chaotic;
  for (int time = 0; time < 60; ++time) {
    flag = kStepUndecided;
    // The next draw decides whether chaos asks. The key must be typed only in that case, since
    // otherwise it would stay unread and fail the test.
    if (test::PeekRandom(2) == 0) {
      Type("-");  // chaos asks this time: go back
      EXPECT_EQ(ChooseStarSign(current, &flag), kNoStarSign);
      continue;
    }
    chaotic.insert(ChooseStarSign(current, &flag));
  }
  EXPECT_GT(chaotic.size(), 1u);
}

TEST_F(CreationSteps, FateDrawsOutsideTheRaceMask) {
  // The mask holds eleven of the twelve races and leaves the Ratling. Its letters are not those of
  // the race screen, where 'k' itself is the Ratling.
  SetConfigValue("Race_Mask", "abcdefghijk", true);
  CurrentSetup current = Setup(0);
  current.setup.raceMethod = kMethodFate;
  for (int time = 0; time < 20; ++time) {
    int flag = kStepUndecided;
    EXPECT_EQ(ChooseRace(current, &flag), kRatling);
  }
}

class CreationAttributes : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    // Stands in for the earlier steps, whose results must be in Game before the attributes are
    // rolled from the race's tables.
    Game.Identity.race = kDwarf;
    Game.Identity.classIndex = kPriest;
    Game.Identity.gender = kFemale;
  }
};

TEST_F(CreationAttributes, StoredPointsAreTakenAsGiven) {
  CurrentSetup current{1, {}};
  SetRoguelikeSetupDefaults(current.setup);
  current.setup.attributeMethod = kMethodPointBased;
  const int values[kAttributeCount] = {14, 9, 12, 8, 15, 7, 9, 11, 10};
  std::copy(std::begin(values), std::end(values), current.setup.attributes);
  int flag = kStepUndecided;
  const AttributeValues result = ChooseAttributes(current, &flag);
  for (int a = 0; a < kAttributeCount; ++a) EXPECT_EQ(result[a], values[a]);
  EXPECT_EQ(flag, kStepDecidedWithoutAsking);
  // The story composers read this flag too: with it set, the first four paragraphs leave the given
  // points alone.
  EXPECT_EQ(AttributesFixed, 1);
}

TEST_F(CreationAttributes, FateAddsTheRaceRollsAndTheLuckBonus) {
  CurrentSetup current{1, {}};
  SetRoguelikeSetupDefaults(current.setup);
  current.setup.attributeMethod = kMethodFate;
  Game.GameOptions[kGameOptionLuck] = 2;
  int flag = kStepUndecided;
  const AttributeValues result = ChooseAttributes(current, &flag);
  EXPECT_EQ(flag, kStepDecidedWithoutAsking);
  EXPECT_EQ(AttributesFixed, 0);
  for (int a = 0; a < kAttributeCount; ++a) {
    // The luck bonus moves the whole range up by one: a base of 10 with a range of 5 would give 11
    // to 15 instead of 10 to 14.
    EXPECT_GT(result[a], RaceAttributeBaseTable[kDwarf][a]) << a;
    EXPECT_LE(result[a], RaceAttributeBaseTable[kDwarf][a] + RaceAttributeRangeTable[kDwarf][a]);
    EXPECT_EQ(result[a], GetPCBaseAttribute(a));
  }
}

TEST_F(CreationAttributes, TheMethodScreenOffersQuestionsOnlyWhenAllowed) {
  CurrentSetup current{1, {}};
  SetRoguelikeSetupDefaults(current.setup);
  int flag = kStepUndecided;
  // 'P' means nothing and 'Q' nothing without the option; '-' goes back.
  Type("PQ-");
  // Going back is reported by -1 in the values, and the flag stays undecided.
  EXPECT_EQ(ChooseAttributes(current, &flag)[kStrength], -1);
  EXPECT_EQ(flag, kStepUndecided);

  SetConfigValue("Questioned_Attributes", "true", true);
  Type("q");
  for (int answer = 0; answer < 12; ++answer) Type("c");
  const AttributeValues result = ChooseAttributes(current, &flag);
  // After the questions the flag holds the method's own number instead of one of the usual step
  // values.
  EXPECT_EQ(flag, kMethodQuestionBased);
  const AttributeQuestionRecord& record = Game.AttributeQuestions;
  EXPECT_EQ(record.questionsFlag, 1);
  // The questions can end before twelve answers are used. If nine were asked, three keys remain,
  // and they are cleared below so that the fixture does not report them.
  EXPECT_EQ(12 - record.questionCount, static_cast<int>(test::creation_keys.size()));
  test::creation_keys.clear();
  for (int a = 0; a < kAttributeCount; ++a) EXPECT_EQ(result[a], GetPCBaseAttribute(a));
}

TEST_F(CreationAttributes, ScreenFateRollsWithoutTheLuckBonus) {
  CurrentSetup current{1, {}};
  SetRoguelikeSetupDefaults(current.setup);
  Game.GameOptions[kGameOptionLuck] = 2;
  int flag = kStepUndecided;
  Type(" ");
  const AttributeValues result = ChooseAttributes(current, &flag);
  // A blank on the method screen hands the roll to Fate, so the step counts as decided without
  // asking although its screen was shown.
  EXPECT_EQ(flag, kStepDecidedWithoutAsking);
  for (int a = 0; a < kAttributeCount; ++a) {
    EXPECT_GE(result[a], RaceAttributeBaseTable[kDwarf][a]) << a;
    EXPECT_LT(result[a], RaceAttributeBaseTable[kDwarf][a] + RaceAttributeRangeTable[kDwarf][a]);
  }
}

// The manual's label of a name: upper case, blanks as underscores.
std::string Label(std::string name) {
  for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::toupper(c));
  return name;
}

TEST(CreationKeys, TheScreensListRacesAndProfessionsAlphabetically) {
  EXPECT_EQ(RaceOfCreationKey('a'), kDarkElf);
  EXPECT_EQ(RaceOfCreationKey('l'), kTroll);
  EXPECT_EQ(RaceOfCreationKey('m'), -1);
  // Duelist stands before Druid, which sorting by name would turn round. The loop over ClassKey
  // below holds the manual to the same order.
  EXPECT_EQ(ProfessionOfCreationKey('g'), kDuelist);
  EXPECT_EQ(ProfessionOfCreationKey('h'), kDruid);
  EXPECT_EQ(ProfessionOfCreationKey('w'), -1);
  // The letters open the manual entries of the same names.
  for (char key = 'a'; key <= 'l'; ++key) {
    EXPECT_EQ(RaceKey(key - 'a'), Label(RaceName(RaceOfCreationKey(key)))) << key;
  }
  for (char key = 'a'; key <= 'v'; ++key) {
    EXPECT_EQ(ClassKey(key - 'a'), Label(ClassName(ProfessionOfCreationKey(key)))) << key;
  }
}

}  // namespace
}  // namespace varn
