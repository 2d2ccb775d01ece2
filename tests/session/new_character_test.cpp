// The new character after the wizard: whole creations with scripted keys,
// the start values of InitializeNewCharacter, the experience table, the
// Literacy of Learning, the strength raise, the name and the game counter.
#include "session/new_character.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "character/age_clock.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/burden_hunger_speed.h"
#include "character/experience.h"
#include "character/player_character.h"
#include "character/skills.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "session/game_counter.h"
#include "session/main_menu.h"
#include "session/starting_kit.h"
#include "state/genders.h"
#include "tests/session/new_game_fixture.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

using test::NewGameTest;
using test::ReadFileText;
using test::WriteFileText;

// The letter of the race or profession on its creation screen.
std::string RaceLetter(int race) {
  // Searching the letters through RaceOfCreationKey, instead of keeping a second table here, lets
  // the scripted keys follow the creation screen if its letters change.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    if (RaceOfCreationKey(letter) == race) return std::string(1, letter);
  }
  // A race without a letter puts this non-letter into the script, so the mistake shows up as a
  // creation that goes astray.
  return "?";
}

std::string ProfessionLetter(int profession) {
  // Works like RaceLetter, but through ProfessionOfCreationKey; the first letter that gives the
  // profession wins.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    if (ProfessionOfCreationKey(letter) == profession) return std::string(1, letter);
  }
  return "?";
}

// The whole script is queued before RunCharacterCreation starts. A script that is too short fails
// in NextNewGameKey, which then answers 'z', and one that is too long fails in TearDown. A change
// to the order or number of the creation screens therefore has to be repeated in these key
// strings.
class NewCharacterCreation : public NewGameTest {
 protected:
  // The roguelike wizard's screens, then SPACE after the story, the talent
  // menus, SPACE after the name, and Enter on the prologue's first page.
  bool CreateRoguelike(char gender, int race, int profession) {
    Type(std::string(1, gender) + RaceLetter(race) + ProfessionLetter(profession) + " " +
         test::kTalentMenus + " \r");
    return RunCharacterCreation();
  }
};

TEST_F(NewCharacterCreation, AMistElfFighterIsReadyForTheFirstLevel) {
  // SetUp empties this option, so it has to be set after SetUp and before the creation that turns
  // it into Game.UncursedWord.
  SetConfigValue("Uncursed_String", "plain", true);
  ASSERT_TRUE(CreateRoguelike('f', kMistElf, kFighter));
  EXPECT_EQ(GameSelectionState, 0);
  EXPECT_STREQ(Game.Identity.name, "Tester");
  EXPECT_EQ(Game.Vitals.level, 1);
  EXPECT_EQ(Game.Vitals.hitPointDivisor, 2);
  EXPECT_GE(Game.Misc.naturalAge, 3100);
  EXPECT_LE(Game.Misc.naturalAge, 13000);
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints());
  EXPECT_EQ(Game.SkillTrainingCountdown, 300);
  EXPECT_EQ(Game.BodyArmorWorn, 1);
  EXPECT_STREQ(Game.UncursedWord, "plain");
  EXPECT_EQ(Game.CharacterCreationActive, 0);
  EXPECT_EQ(RememberedFateStarSign, kNoStarSign);
  // Every test has its own temporary home without a counter file, so the first character created
  // there gets number 1.
  EXPECT_EQ(Game.GameNumber, 1);
  // SetUp leaves Auto_Save_Interval empty, and an empty option means 1000.
  EXPECT_EQ(Game.AutoSaveInterval, 1000);
  EXPECT_EQ(Game.AllChoicesByFate, 0);
  EXPECT_EQ(Game.CurrentLevelRow, 4);
  EXPECT_EQ(Game.CurrentLevelColumn, 1);
  EXPECT_EQ(CurrentLevelKind(), kLevelKindWilderness);
  for (int i = 1; i < kLevelGainEntries; ++i) {
    EXPECT_GT(Game.PCLevelThresholdTable[i], Game.PCLevelThresholdTable[i - 1]) << i;
  }
  // Empty body parts are skipped, so this loop alone would also pass for a character who wears
  // nothing. The check of the right hand after it makes sure that some equipment was handed out.
  for (int part = 0; part < kBodyPartCount; ++part) {
    if (const Item* item = GetItemAtBodyPart(part)) {
      EXPECT_NE(GetItemMaterial(item), kMaterialIron) << ItemTypeName(item->id);
    }
  }
  EXPECT_NE(GetItemAtBodyPart(kRightHandPart), nullptr);
}

struct EasyStartCase {
  int mode;
  int bonus;  // to the potentials (and ten times it to the hit points)
};

class NewCharacterEasyStart : public NewCharacterCreation,
                              public testing::WithParamInterface<EasyStartCase> {};

// Human dice of the potentials, St left out (the strength raise moves it).
TEST_P(NewCharacterEasyStart, GameOptionFiveRaisesPotentialsAndHitPoints) {
  const EasyStartCase& c = GetParam();
  Game.GameMode = c.mode;
  // SetUp has already set the options for the roguelike mode, so they must be set again once the
  // case has changed the mode and before the creation reads them.
  InitializeGameOptions();
  // The tutorial script holds a gender, two spaces and Enter: it has no race or profession letters
  // and no talent menus, so CreateRoguelike cannot be used for it.
  if (c.mode == kGameModeTutorial) {
    Type("m  \r");
    ASSERT_TRUE(RunCharacterCreation());
  } else {
    ASSERT_TRUE(CreateRoguelike('m', kHuman, kFighter));
  }
  // The tutorial's bonus of 2 gives 5 * 2 = 10 here, and the roguelike mode's 0 gives none.
  EXPECT_EQ(Game.Vitals.hitPointBonus, 5 * c.bonus);
  // Both tables are indexed by attribute, and the zero in front only holds the place of St. The
  // dice are random, so the test checks a range: an entry of 3 to 12 with a bonus of 2 allows 5 to
  // 14 points between base and potential.
  const int lowest[kAttributeCount] = {0, 3, 3, 2, 2, 2, 1, 4, 1};
  const int highest[kAttributeCount] = {0, 12, 12, 6, 10, 8, 3, 12, 3};
  for (int a = kLearning; a < kAttributeCount; ++a) {
    const int room = Game.Attributes.potential[a] - Game.Attributes.base[a];
    EXPECT_GE(room, lowest[a] + c.bonus) << AttributeName(a);
    EXPECT_LE(room, highest[a] + c.bonus) << AttributeName(a);
  }
}

INSTANTIATE_TEST_SUITE_P(NewCharacter, NewCharacterEasyStart,
                         testing::Values(EasyStartCase{kGameModeTutorial, 2},
                                         EasyStartCase{kGameModeRoguelike, 0}));

// The first name has 11 letters before its dot. Cutting at twelve characters alone would keep the
// dot, so the case shows that the name ends there, and also that its first letter is raised. The
// second name has no dot and is cut after twelve letters.
TEST_F(NewCharacterCreation, TheOptionNamesACharacterOfAtMostTwelveLetters) {
  SetConfigValue("Name", "bartholomew.ssonius", true);
  AskCharacterName(0, 0);
  EXPECT_STREQ(Game.Identity.name, "Bartholomew");
  SetConfigValue("Name", "Thaddeusmerryweather", true);
  AskCharacterName(0, 0);
  EXPECT_STREQ(Game.Identity.name, "Thaddeusmerr");
}

TEST_F(NewCharacterCreation, ANameWhoseGameIsSavedLeavesTheNewCharacterBehind) {
  // The file carries the name that the fixture's Name option gives the character, so the creation
  // runs into it. Its text is no valid save, which makes the loading fail.
  WriteFileText(GetPathSlot(SaveFolder) + "/Tester.svg", "not a game yet");
  // The wizard, SPACE after the story, the talent menus, and a key for the
  // notice that the game cannot be loaded; no prologue follows.
  Type("m" + RaceLetter(kDwarf) + ProfessionLetter(kFighter) + " " + test::kTalentMenus + "z");
  ASSERT_TRUE(RunCharacterCreation());
  EXPECT_EQ(GameWasRestored, 0);
  // A finished creation leaves 0 here, as the Mist Elf test shows; 1 tells the two outcomes apart,
  // since RunCharacterCreation returns true in both.
  EXPECT_EQ(GameSelectionState, 1);
  // The failed load must leave the player's file as it was, neither deleted nor overwritten by the
  // new character.
  EXPECT_EQ(ReadFileText(GetPathSlot(SaveFolder) + "/Tester.svg"), "not a game yet");
}

TEST(NewCharacterNames, EveryRaceAndGenderHasADefaultNameThatFits) {
  for (int race = 0; race < kRaceCount; ++race) {
    // The loop ends before kNeuter, which has no default name; the check after the loops expects
    // an empty string for it.
    for (int gender = 0; gender < kNeuter; ++gender) {
      const std::string name = DefaultCharacterNameTable[race][gender];
      EXPECT_FALSE(name.empty()) << race << " " << gender;
      EXPECT_LE(name.size(), static_cast<size_t>(kLongestCharacterName)) << name;
    }
  }
  Game.Identity.race = kDwarf;
  Game.Identity.gender = kNeuter;
  EXPECT_EQ(DefaultCharacterName(), "");
}

// ---- InitializeNewCharacter --------------------------------------------------------

class NewCharacterStart : public NewGameTest {
 protected:
  void SetUp() override {
    // The base SetUp resets the game state, so it must run before the values below are filled in.
    NewGameTest::SetUp();
    Game.Identity.race = kHuman;
    Game.Identity.classIndex = kFighter;
    Game.Identity.gender = kMale;
    Game.Vitals.level = 1;
    Game.Vitals.hitPointDivisor = 1;
    for (int a = 0; a < kAttributeCount; ++a) {
      Game.Attributes.base[a] = 12;
      Game.Attributes.potential[a] = 12;
    }
    Game.Birthday = 2 * 30;  // the Wand
    Game.Misc.naturalAge = 25;
    Game.Misc.maximumAge = 80;
  }
};

struct AlignmentCase {
  int race;
  int profession;
  int alignment;
  // The one entry of GodFavor expected to hold `favour`; the test expects 0 in all others.
  int group;
  int64_t favour;
};

class NewCharacterAlignment : public NewCharacterStart,
                              public testing::WithParamInterface<AlignmentCase> {};

TEST_P(NewCharacterAlignment, RaceAndProfessionSetAlignmentAndFavour) {
  const AlignmentCase& c = GetParam();
  Game.Identity.race = c.race;
  Game.Identity.classIndex = c.profession;
  // The fixture's age of 25 and maximum of 80 suit a human. Counting from the race's own base age,
  // with a very high maximum, gives the long-lived races a fitting age too.
  Game.Misc.naturalAge = RaceBaseAge(c.race) + 10;
  Game.Misc.maximumAge = 100000;
  InitializeNewCharacter();
  EXPECT_EQ(Game.Misc.alignment, c.alignment);
  for (int group = 0; group < kGodCount; ++group) {
    EXPECT_EQ(Game.Misc.GodFavor[group], group == c.group ? c.favour : 0) << group;
    // The floor starts equal to the favour, in the groups with 0 as well.
    EXPECT_EQ(Game.Misc.godFavourFloor[group], Game.Misc.GodFavor[group]) << group;
  }
}

// The favour depends on the profession: the Priest and the Druid start with 1500, the Paladin with
// 1200 and the other professions listed here with 200.
INSTANTIATE_TEST_SUITE_P(
    NewCharacter, NewCharacterAlignment,
    testing::Values(AlignmentCase{kTroll, kNecromancer, -3500, kChaoticGroup, 200},
                    AlignmentCase{kHighElf, kDruid, 0, kNeutralGroup, 1500},
                    AlignmentCase{kDwarf, kPaladin, 2000, kLawfulGroup, 1200},
                    AlignmentCase{kHurthling, kHealer, 3000, kLawfulGroup, 200},
                    AlignmentCase{kHuman, kChaosKnight, -10000, kChaoticGroup, 200},
                    AlignmentCase{kOrc, kPriest, -2000, kChaoticGroup, 1500},
                    AlignmentCase{kGnome, kFighter, 0, kNeutralGroup, 200}));

struct IntervalCase {
  const char* option;
  int interval;
};

class NewCharacterAutoSave : public NewCharacterStart,
                             public testing::WithParamInterface<IntervalCase> {};

TEST_P(NewCharacterAutoSave, TheOptionGivesTheAutoSaveInterval) {
  SetConfigValue("Auto_Save_Interval", GetParam().option, true);
  InitializeNewCharacter();
  EXPECT_EQ(Game.AutoSaveInterval, GetParam().interval);
}

// An empty or non-numeric option falls back to 1000, and 0 stays 0. Other numbers are held between
// 50 and 10000, so -7 and 49 become 50, and a number too large for any integer type becomes 10000
// instead of wrapping around.
INSTANTIATE_TEST_SUITE_P(NewCharacter, NewCharacterAutoSave,
                         testing::Values(IntervalCase{"", 1000}, IntervalCase{"0", 0},
                                         IntervalCase{"20", 50}, IntervalCase{"-7", 50},
                                         IntervalCase{"49", 50}, IntervalCase{"50", 50},
                                         IntervalCase{"750", 750}, IntervalCase{"often", 1000},
                                         IntervalCase{"20000", 10000},
                                         IntervalCase{"99999999999999999999", 10000}));

TEST_F(NewCharacterStart, PowerPointsFollowManaWillpowerAndGameOptionFive) {
  for (int luck : {0, 2}) {
    Game.GameOptions[kGameOptionLuck] = luck;
    Game.Identity.classIndex = kBard;  // divisor 2
    InitializeNewCharacter();
    // The attributes are read after InitializeNewCharacter because the age may change them there.
    // Each division rounds down by itself: Mana and Willpower of 12 would give 6 + 3 = 9, or 19
    // with the option at 2. The second pass starts from the first one's game, so the points must
    // be set, not added.
    const int expected =
        GetPCAttribute(kMana) / 2 + GetPCAttribute(kWillpower) / 4 + (luck == 2 ? 10 : 0);
    EXPECT_EQ(Game.PowerPoints.powerPointBase, expected) << luck;
    EXPECT_EQ(Game.PowerPoints.powerPoints, expected) << luck;
  }
}

TEST_F(NewCharacterStart, TheStartValuesOfOtherRulesAreSet) {
  Game.Identity.classIndex = kMindcrafter;
  // A value other than the fixture's 12 shows that the nutrition follows Toughness: 1000 + 8 * 15
  // = 1120, where 12 would give 1096.
  Game.Attributes.base[kToughness] = 15;
  InitializeNewCharacter();
  EXPECT_EQ(Game.Misc.tactic, 3);
  EXPECT_EQ(Game.Misc.capacityBase, 1000);
  EXPECT_EQ(Game.PCBaseSpeedWord, 100);
  EXPECT_EQ(Game.LastCommand, kNoCommand);
  EXPECT_EQ(PCWalk().WalkCommand, kNoCommand);
  EXPECT_GE(Game.PCExerciseCountdown, 1000);
  EXPECT_LT(Game.PCExerciseCountdown, 2000);
  EXPECT_GE(Game.PCUpkeepTimer, 5);
  EXPECT_LT(Game.PCUpkeepTimer, 15);
  // Fed by the Toughness before the age changes it.
  EXPECT_EQ(Game.Misc.nutrition, 1000 + 8 * 15);
  EXPECT_NE(Game.Misc.PCIntrinsicFlags & 0x1000, 0u);
  EXPECT_EQ(Game.Misc.merchantSpecialty, -1);
  EXPECT_EQ(Game.RememberedDayPhase, -1);
}

// ---- The experience table ------------------------------------------------------------

class ExperienceTable : public NewCharacterStart {
 protected:
  // Attributes so weak that the sum of the level-2 threshold is below 40.
  static void MakeWeak(int race, int profession) {
    Game.Identity.race = race;
    Game.Identity.classIndex = profession;
    for (int a = 0; a < kAttributeCount; ++a) {
      Game.Attributes.base[a] = 1;
      Game.Attributes.potential[a] = 1;
    }
    // An omen of -1 leaves the table unscaled, and cleared skills keep earlier state out of the
    // sum.
    Game.BirthOmen = -1;
    ClearPCSkills();
  }

  static std::vector<uint32_t> Table() {
    ComputeExperienceTable();
    // Returns a copy, because the next ComputeExperienceTable overwrites the global table that the
    // tests compare against.
    return {std::begin(Game.PCLevelThresholdTable), std::end(Game.PCLevelThresholdTable)};
  }
};

TEST_F(ExperienceTable, TheSecondLevelNeedsAtLeastFortyAndATrollTwoAndAHalfTimes) {
  MakeWeak(kDwarf, kFighter);  // no scaling of race, profession or month
  const std::vector<uint32_t> dwarf = Table();
  EXPECT_EQ(dwarf[0], 40u);
  MakeWeak(kTroll, kFighter);
  const std::vector<uint32_t> troll = Table();
  for (int i = 0; i < kLevelGainEntries; ++i) {
    // The product is worked out in 64 bits, since two and a half times a late threshold may not
    // fit in 32; the game's table stops at UINT32_MAX instead of wrapping. The first entry goes
    // from 40 to 2 * 40 + 20 = 100.
    const int64_t c = dwarf[i];
    EXPECT_EQ(troll[i], std::min<int64_t>(UINT32_MAX, 2 * c + c / 2)) << i;
  }
}

TEST_F(ExperienceTable, OnlyOmensZeroAndOneLowerTheTable) {
  MakeWeak(kDwarf, kFighter);
  const std::vector<uint32_t> plain = Table();
  for (int omen : {-1, 0, 1, 2, 3}) {
    Game.BirthOmen = omen;
    const std::vector<uint32_t> table = Table();
    const bool lowered = omen == 0 || omen == 1;
    for (int i = 0; i < kLevelGainEntries; ++i) {
      const uint32_t c = plain[i];
      // The tenth is rounded down before it is taken off, so 40 becomes 36. Writing it as c * 9 /
      // 10 could differ by one for other values.
      EXPECT_EQ(table[i], lowered ? c - c / 10 : c) << omen << " " << i;
    }
  }
}

TEST_F(ExperienceTable, TheThresholdsFollowTheGrowthRule) {
  MakeWeak(kDwarf, kFighter);
  const std::vector<uint32_t> table = Table();
  // Each threshold grows from the rounded one before it, not from the first: 40 gives 76, 76 gives
  // 144 (from 144.4) and 144 gives 259 (from 259.2). Rounding only at the end would give other
  // numbers.
  EXPECT_EQ(table[1], 40u * 19 / 10);
  EXPECT_EQ(table[2], table[1] * 19 / 10);
  EXPECT_EQ(table[3], table[2] * 18 / 10);
  EXPECT_EQ(table[5], table[4] * 175 / 100);
  // From 40 the last thresholds pass 15,000,000.
  EXPECT_GT(table[47], 15000000u);
  // The last entry adds just a twentieth to the one before it, while the first steps add nine
  // tenths.
  EXPECT_EQ(table.back(), table[47] + table[47] / 20);
}

TEST_F(ExperienceTable, AWeakLearningCostsAWizardTenPointsEach) {
  MakeWeak(kDwarf, kWizard);
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 30;
    Game.Attributes.potential[a] = 30;
  }
  Game.Birthday = 7 * 30;  // the Falcon: no month adjustment for a Wizard
  // Ten is the edge: it adds nothing to the sum and costs nothing, while nine already costs the
  // Wizard ten points.
  Game.Attributes.base[kLearning] = 10;
  Game.Attributes.potential[kLearning] = 10;
  const uint32_t even = Table()[0];
  Game.Attributes.base[kLearning] = 9;
  Game.Attributes.potential[kLearning] = 9;
  const uint32_t weak = Table()[0];
  // Sums 475 and 465: Dwarf 60 and Wizard 5, eight attributes 20 above 10
  // (2 each) and St and To 15 above 15 (3 each); the threshold keeps 2/3.
  EXPECT_EQ(even, 317u);
  // A third, rounded down, is taken off the sum: 475 - 158 = 317 and 465 - 155 = 310.
  EXPECT_EQ(weak, 310u);
}

struct LiteracyCase {
  int profession;
  int learning;
  int literacy;
};

class StartingLiteracy : public NewCharacterStart,
                         public testing::WithParamInterface<LiteracyCase> {};

TEST_P(StartingLiteracy, LearningAboveNineTeachesLiteracy) {
  const LiteracyCase& c = GetParam();
  Game.Identity.classIndex = c.profession;
  // Without this, a Literacy left from elsewhere could hide what LearnStartingLiteracy adds.
  ClearPCSkills();
  SetPCAttribute(kLearning, c.learning);
  LearnStartingLiteracy();
  EXPECT_EQ(GetPCSkill(kSkillLiteracy), c.literacy);
}

// Each point of Learning above nine is worth four of Literacy: 14 gives 5 * 4 = 20, 30 gives 21 *
// 4 = 84 and 9 gives none. The Barbarian and the Beastfighter stay at 0 even with enough Learning.
INSTANTIATE_TEST_SUITE_P(NewCharacter, StartingLiteracy,
                         testing::Values(LiteracyCase{kFighter, 14, 20},
                                         LiteracyCase{kFighter, 9, 0},
                                         LiteracyCase{kBarbarian, 14, 0},
                                         LiteracyCase{kBeastfighter, 18, 0},
                                         LiteracyCase{kWizard, 30, 84}));

// ---- The strength raise ---------------------------------------------------------------

struct StrengthCase {
  const char* name;
  int strength;
  int64_t ingots;
  // The value AttributesFixed has while the strength is raised; when it is 1, even a crushing load
  // changes nothing.
  int fixed;
  int expected;
};

class StrengthRaise : public NewCharacterStart, public testing::WithParamInterface<StrengthCase> {};

TEST_P(StrengthRaise, StrengthRisesUntilUnburdenedAndStopsAtNinetyNine) {
  const StrengthCase& c = GetParam();
  SetPCAttribute(kStrength, c.strength);
  Game.Attributes.potential[kStrength] = c.strength;
  std::unique_ptr<Item> load = CreateItem(StartingItemKind("iron ingot"));
  load->pieces = c.ingots;
  AddItemToBackpack(std::move(load));
  AttributesFixed = c.fixed;
  RaiseStrengthUntilUnburdened();
  // AttributesFixed is a global, so it is put back at once and cannot hold the attributes still
  // for later code.
  AttributesFixed = 0;
  EXPECT_EQ(GetPCBaseAttribute(kStrength), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    NewCharacter, StrengthRaise,
    testing::Values(StrengthCase{"LightLoadChangesNothing", 12, 1, 0, 12},
                    StrengthCase{"CrushingLoadStopsAtNinetyNine", 95, 1000000, 0, 99},
                    StrengthCase{"FixedAttributesStayPut", 12, 1000000, 1, 12}),
    [](const testing::TestParamInfo<StrengthCase>& param) {
      // The name becomes part of the test's name, where GoogleTest accepts only letters, digits
      // and underscores, and it must be unique within the suite.
      return std::string(param.param.name);
    });

TEST_F(NewCharacterStart, AModerateLoadIsCarriedOnceStrengthHasRisen) {
  SetPCAttribute(kStrength, 5);
  std::unique_ptr<Item> load = CreateItem(StartingItemKind("iron ingot"));
  load->pieces = 30;
  AddItemToBackpack(std::move(load));
  RaiseStrengthUntilUnburdened();
  EXPECT_EQ(GetPCBurdenLevel(), 0);
  // One point less must bring the burden back. Together with the check above, this shows that the
  // raise stops at the lowest strength that carries the 30 ingots.
  SetPCAttribute(kStrength, GetPCBaseAttribute(kStrength) - 1);
  EXPECT_GT(GetPCBurdenLevel(), 0);
}

// ---- The game counter -------------------------------------------------------------------

struct CounterCase {
  const char* name;
  // Tells a missing file, which is the normal first game, from an empty one, which is damaged and
  // leaves a line in the log.
  bool exists;
  std::string bytes;
  int32_t number;
  bool logged;
};

class GameCounter : public NewGameTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(GameCounter, EachNewCharacterTakesTheNextNumber) {
  const CounterCase& c = GetParam();
  const std::string path = DataFile(kGameCounterFileName);
  if (c.exists) WriteFileText(path, c.bytes);
  IncrementGameCounter();
  EXPECT_EQ(Game.GameNumber, c.number);
  EXPECT_EQ(ReadGameCounter(), c.number);
  const std::string stored = ReadFileText(path);
  // This has to be an ASSERT, because the memcpy below reads four bytes and a shorter file would
  // be read past its end.
  ASSERT_EQ(stored.size(), 4u);
  int32_t value = 0;
  std::memcpy(&value, stored.data(), 4);
  EXPECT_EQ(value, c.number);
  // The temporary file that belongs to the counter's path must be gone once the new number is
  // stored.
  EXPECT_FALSE(std::filesystem::exists(TemporaryFileNameFor(path)));
  EXPECT_EQ(ReadFileText(DataFile("varn.log")).find("game counter") != std::string::npos, c.logged);
}

// The strings with bytes in them are given a length, since a plain literal would end at its first
// zero byte. The four bytes starting with 0x29 are 41 in little-endian order, so the next game is
// 42. Two bytes are too few for a number, so the count starts again at 1 and the log mentions it.
INSTANTIATE_TEST_SUITE_P(
    NewCharacter, GameCounter,
    testing::Values(CounterCase{"FirstGameIsOne", false, "", 1, false},
                    CounterCase{"NextAfterFortyOne", true, std::string("\x29\0\0\0", 4), 42, false},
                    CounterCase{"CutShortStartsAgain", true, std::string("\x05\x01", 2), 1, true},
                    CounterCase{"EmptyStartsAgain", true, "", 1, true}),
    [](const testing::TestParamInfo<CounterCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace varn
