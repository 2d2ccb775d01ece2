// The player character's record and rules: the name tables, the masks of
// random creation, attributes with their modifiers and changes, the status
// counters and intrinsics, and the action guard.
#include "character/player_character.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "character/action_guard.h"
#include "character/alignment.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "character/status.h"
#include "core/folders.h"
#include "state/genders.h"
#include "state/turn_flags.h"
#include "tests/character/pc_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

using test::NewCharacter;

// Keys and names come from differently ordered tables: index 0 is DARK_ELF among the keys but
// Human among the names, so an index must not be carried from one to the other. An index outside a
// table, such as race 12 or class 30, gives a fall-back word instead of reading past the end.
TEST(PlayerCharacterNames, KeysNamesAndFallBacks) {
  EXPECT_EQ(RaceKey(0), "DARK_ELF");
  EXPECT_EQ(RaceName(0), "Human");
  EXPECT_EQ(ClassKey(6), "DUELIST");
  EXPECT_EQ(ClassKey(7), "DRUID");
  EXPECT_EQ(RaceName(12), "Raceless");
  EXPECT_EQ(ClassName(30), "Unemployed");
  EXPECT_EQ(AttributeName(9), "illegal attribute");
  EXPECT_EQ(RaceArticle(kOrc), "an");
  EXPECT_EQ(ClassArticle(kElementalist), "an");
  EXPECT_EQ(ClassArticle(kWizard), "a");
}

// The GetPC functions give lower case for use inside a sentence, while PCClassName keeps the
// capitals. The plural "elves" is irregular, so adding an s to the name would not pass.
TEST_F(NewCharacter, LowerCasedNamesAndPronounsFollowTheRecord) {
  Game.Identity.race = kDarkElf;
  Game.Identity.classIndex = kChaosKnight;
  Game.Identity.gender = kFemale;
  EXPECT_EQ(GetPCRaceName(), "dark elf");
  EXPECT_EQ(GetPCClassName(), "chaos knight");
  EXPECT_EQ(PCClassName(), "Chaos Knight");
  EXPECT_EQ(PCPossessivePronounCapitalized(), "Her");
  EXPECT_EQ(GetPCRacePlural(), "dark elves");
}

struct MaskCase {
  const char* option;
  const char* mask;
  int count;
  std::set<int> allowed;  // empty: every choice
  const char* notice;     // nullptr: no box
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of MaskCase. The same holds for the other PrintTo functions below.
void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.option << " " << c.mask; }

// NewCharacter already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CreationMasks : public NewCharacter, public testing::WithParamInterface<MaskCase> {};

// With 22 equally likely classes, the chance that 300 draws miss any one of them is about 1 in
// 50,000. SetUp seeds the generator with a fixed number, so the outcome also repeats from run to
// run.
TEST_P(CreationMasks, DrawOnlyWhatTheMaskLeaves) {
  const MaskCase& c = GetParam();
  SetConfigValue(c.option, c.mask, true);
  const bool race = std::string(c.option) == "Race_Mask";
  std::set<int> drawn;
  for (int i = 0; i < 300; ++i) {
    // Each draw under a fully crossed-out mask opens its own box and waits for a key. Type
    // replaces the script, so one key is supplied per draw; a second request within a draw would
    // fail in ScriptedKey.
    if (c.notice != nullptr) Type({'z'});
    const int index = race ? RandomRaceFromMask() : RandomClassFromMask();
    ASSERT_GE(index, 0);
    ASSERT_LT(index, c.count);
    drawn.insert(index);
    if (c.notice != nullptr) {
      ASSERT_GE(InfoBoxWindow->lines.size(), 2u);
      EXPECT_NE(InfoBoxWindow->lines[1].find(c.notice), std::string::npos);
    }
  }
  if (c.allowed.empty()) {
    EXPECT_EQ(static_cast<int>(drawn.size()), c.count);
  } else {
    EXPECT_EQ(drawn, c.allowed);
  }
  // The box is looked at once, after all the draws, so a notice left by any of them would still
  // show here.
  if (c.notice == nullptr) {
    EXPECT_TRUE(InfoBoxWindow->lines.empty());
  }
  // Among the options, SetUp names only Sorted_Skills and Starvation_Warning, so the mask is
  // overwritten here and not left for the next test in the process.
  SetConfigValue(c.option, "", true);
}

// AllBut(12, 0) gives 1 to 11, the races left when only the first is crossed out.
std::set<int> AllBut(int count, int left_out) {
  std::set<int> all;
  for (int i = 0; i < count; ++i) {
    if (i != left_out) all.insert(i);
  }
  return all;
}

// A letter crosses out the index it stands for, a being 0: "abcdefghijk" removes 0 to 10 and
// leaves race 11. Repeated letters count once and their order does not matter. A mask that crosses
// out everything is announced and then ignored, so every choice can be drawn again.
INSTANTIATE_TEST_SUITE_P(
    Masks, CreationMasks,
    testing::Values(
        MaskCase{"Race_Mask", "abcdefghijk", 12, {11}, nullptr},
        MaskCase{"Race_Mask", "aaaaaaaaaaaaaaa", 12, AllBut(12, 0), nullptr},
        MaskCase{"Race_Mask", "abcdefghijkl", 12, {}, "All race choices have been crossed out."},
        MaskCase{"Class_Mask", "bcdefghijklmnopqrstuv", 22, {0}, nullptr},
        MaskCase{"Class_Mask",
                 "vutsrqponmlkjihgfedcba",
                 22,
                 {},
                 "All class choices have been crossed out."}));

// The loss of 50 is cut to what the base can give: 10 falls to 1, and totalChange records -9, not
// -50. The potential either stays at 20 or drops to 7.
TEST_F(NewCharacter, ALossBelowOneHitsTheFloorAndSometimesThePotential) {
  int lowered = 0;
  for (int i = 0; i < 400; ++i) {
    // All three values are restored on each pass, because totalChange accumulates and a lowered
    // potential would carry over into the next check.
    Game.Attributes.base[kStrength] = 10;
    Game.Attributes.potential[kStrength] = 20;
    Game.Attributes.totalChange[kStrength] = 0;
    ChangePCAttribute(kStrength, -50);
    ASSERT_EQ(Game.Attributes.base[kStrength], 1);
    ASSERT_EQ(Game.Attributes.totalChange[kStrength], -9);
    const int potential = Game.Attributes.potential[kStrength];
    ASSERT_TRUE(potential == 20 || potential == 7) << potential;
    if (potential == 7) ++lowered;
  }
  // At an even chance, 400 passes give a mean of 200 with a standard deviation of 10, so these
  // bounds lie six deviations out on either side.
  EXPECT_GT(lowered, 140);
  EXPECT_LT(lowered, 260);

  // Never below 1, and never while a character is being created.
  Game.Attributes.potential[kStrength] = 3;
  // The potential is deliberately not restored here, so repeated losses press it against its lower
  // limit.
  for (int i = 0; i < 50; ++i) {
    Game.Attributes.base[kStrength] = 10;
    ChangePCAttribute(kStrength, -50);
    ASSERT_GE(Game.Attributes.potential[kStrength], 1);
  }
  // Outside creation roughly every second pass lowers the potential, so fifty passes without a
  // single drop cannot be put down to luck.
  Game.CharacterCreationActive = 1;
  Game.Attributes.potential[kWillpower] = 20;
  for (int i = 0; i < 50; ++i) {
    Game.Attributes.base[kWillpower] = 10;
    ChangePCAttribute(kWillpower, -50);
    ASSERT_EQ(Game.Attributes.potential[kWillpower], 20);
  }
}

// 97 + 5 would be 102; the base stops at 99 and totalChange takes the 2 points really gained. The
// potential follows the base upwards, and the attribute is marked for redrawing.
TEST_F(NewCharacter, AGainStopsAt99AndLiftsThePotential) {
  Game.Attributes.base[kDexterity] = 97;
  Game.Attributes.potential[kDexterity] = 97;
  ChangePCAttribute(kDexterity, 5);
  EXPECT_EQ(Game.Attributes.base[kDexterity], 99);
  EXPECT_EQ(Game.Attributes.totalChange[kDexterity], 2);
  EXPECT_EQ(Game.Attributes.potential[kDexterity], 99);
  EXPECT_EQ(StatusRedrawFlags.attribute[kDexterity], 1);
}

// 30 - 5 is 25, still above the potential of 12, so the base falls all the way to 12: a loss can
// cost more than the amount passed in.
TEST_F(NewCharacter, ALossBelowThePotentialDropsTheBaseToIt) {
  Game.Attributes.base[kMana] = 30;
  Game.Attributes.potential[kMana] = 12;
  ChangePCAttribute(kMana, -5);
  EXPECT_EQ(Game.Attributes.base[kMana], 12);
}

// SetUp leaves the hit points at 0, so the PC must first be brought to its maximum. The check that
// the maximum grew keeps the comparison after it from passing trivially.
TEST_F(NewCharacter, APCAtFullHitPointsStaysAtFullWhenToughnessRises) {
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  const int before = Game.Vitals.hitPoints;
  ChangePCAttribute(kToughness, 10);
  EXPECT_GT(GetPCMaxHitPoints(), before);
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints());

  // A wounded PC keeps its wounds.
  Game.Vitals.hitPoints = 3;
  ChangePCAttribute(kToughness, 10);
  EXPECT_EQ(Game.Vitals.hitPoints, 3);
}

// Starting from 10, every attribute reads 6 at alignment 2000 and the full 10 at -1000. At 0
// Charisma reads 8, so the penalty comes in steps.
TEST_F(NewCharacter, AChaosKnightPaysForOrderButNotForChaos) {
  Game.Identity.classIndex = kChaosKnight;
  for (int alignment : {2000, -1000}) {
    Game.Misc.alignment = alignment;
    for (int a = 0; a < kAttributeCount; ++a) {
      EXPECT_EQ(GetPCAttribute(a), alignment >= 1000 ? 6 : 10) << a << " at " << alignment;
    }
  }
  Game.Misc.alignment = 0;
  EXPECT_EQ(GetPCAttribute(kCharisma), 8);
}

TEST_F(NewCharacter, TheCorruptionLevelTurnsWillIntoMight) {
  EXPECT_EQ(CorruptionLevel(), 0);
  EXPECT_EQ(GetCorruptionPercent(), 0);
  // Points equal to a threshold already count as that level. The table is filled by
  // RecomputeCorruptionThresholds in SetUp, so it must have run before this read.
  Game.Corruption.corruptionPoints = CorruptionThresholdTable[5];
  ASSERT_EQ(CorruptionLevel(), 5);
  struct Expected {
    int alignment;
    int might;  // St, Dx, To, Ma
    int will;
  };
  // At level 5 the shift is one point for the lawful and neutral alignments and two for -1000:
  // might 12 and will 8 instead of 11 and 9.
  for (const Expected& e : {Expected{1000, 11, 9}, Expected{0, 11, 9}, Expected{-1000, 12, 8}}) {
    Game.Misc.alignment = e.alignment;
    for (int a : {kStrength, kDexterity, kToughness, kMana}) EXPECT_EQ(GetPCAttribute(a), e.might);
    EXPECT_EQ(GetPCAttribute(kWillpower), e.will) << e.alignment;
    EXPECT_EQ(GetPCAttribute(kLearning), 10);
    EXPECT_EQ(GetPCAttribute(kAppearance), 10);
  }
}

// The limits are applied on reading: the stored base may be 500 or -40, and GetPCAttribute still
// answers 99 or 1.
TEST_F(NewCharacter, EveryAttributeStaysWithin1And99) {
  for (int a = 0; a < kAttributeCount; ++a) {
    Game.Attributes.base[a] = 500;
    EXPECT_EQ(GetPCAttribute(a), 99);
    Game.Attributes.base[a] = -40;
    EXPECT_EQ(GetPCAttribute(a), 1);
  }
}

TEST_F(NewCharacter, TemporaryModifiersSicknessAndHungerOnlyTouchTheirAttributes) {
  Game.Attributes.temporary[kPerception] = 3;
  EXPECT_EQ(GetPCAttribute(kPerception), 13);
  EXPECT_EQ(GetPCAttributeBonus(kPerception), 0);
  // Sickness halves Toughness from 10 to 5 but takes only one point from Perception, 13 to 12. It
  // is cleared again before the hunger checks, or Toughness could not read 10 there.
  Game.StatusCounters.sickness = 5;
  EXPECT_EQ(GetPCAttribute(kToughness), 5);
  EXPECT_EQ(GetPCAttribute(kPerception), 12);
  Game.StatusCounters.sickness = 0;
  // Starved: St, Le, Wi and Dx fall to 40 %, Toughness holds.
  Game.Misc.nutrition = -10000;
  EXPECT_EQ(GetPCAttribute(kLearning), 4);
  EXPECT_EQ(GetPCAttribute(kToughness), 10);
  // Strength also takes 5 for being starved before the cut: (10 - 5) x 40 %.
  EXPECT_EQ(GetPCAttribute(kStrength), 2);
}

TEST_F(NewCharacter, CountersFollowTheirOwnRulesForPermanentValues) {
  // -1 marks a permanent condition. Adding -1 to a stun of 5 sets it to -1 instead of counting
  // down to 4, and later additions leave it alone.
  Game.StatusCounters.stun = 5;
  AddPCStun(-1);
  EXPECT_EQ(Game.StatusCounters.stun, -1);
  AddPCStun(3);
  EXPECT_EQ(Game.StatusCounters.stun, -1);

  // For slowness 0 changes nothing, unlike for sickness below, and a permanent value withstands a
  // negative amount.
  Game.StatusCounters.slowness = 5;
  AddPCSlowness(0);
  EXPECT_EQ(Game.StatusCounters.slowness, 5);
  Game.StatusCounters.slowness = -1;
  AddPCSlowness(-7);
  EXPECT_EQ(Game.StatusCounters.slowness, -1);

  // Passing 0 cures a counted sickness but not a permanent one, so the two kinds need separate
  // checks.
  Game.StatusCounters.sickness = 9;
  AddPCSickness(0);
  EXPECT_EQ(Game.StatusCounters.sickness, 0);
  Game.StatusCounters.sickness = -1;
  AddPCSickness(0);
  EXPECT_EQ(Game.StatusCounters.sickness, -1);

  // The sum would be 2,147,493,000, which is 9,353 more than an int32_t can hold; the counter
  // stops at its maximum instead of wrapping to a negative value.
  Game.StatusCounters.deafness = 2'147'483'000;
  AddPCDeafness(10'000);
  EXPECT_EQ(Game.StatusCounters.deafness, INT32_MAX);
}

TEST_F(NewCharacter, OnlyTheStartOfParalysisDisturbsAndRedraws) {
  // Drawing the hit points lowers them to their maximum: the sign of a redraw.
  const int maximum = GetPCMaxHitPoints();
  Game.Vitals.hitPoints = maximum + 5;
  AddPCParalysis(2);
  EXPECT_EQ(Turn.PCDisturbed, 1);
  EXPECT_EQ(Game.Vitals.hitPoints, maximum);
  EXPECT_EQ(StatusRedrawFlags.all, 0);
  // The flag and the excess hit points are set up afresh, so that any trace of a disturbance or
  // redraw can only come from the second call.
  Turn.PCDisturbed = 0;
  Game.Vitals.hitPoints = maximum + 5;
  AddPCParalysis(5);
  EXPECT_EQ(Game.StatusCounters.paralysis, 7);
  EXPECT_EQ(Turn.PCDisturbed, 0);
  EXPECT_EQ(Game.Vitals.hitPoints, maximum + 5);
  // A paralysed PC is not disturbed by confusion either; a sleeper never is.
  AddPCConfusion(4);
  EXPECT_EQ(Turn.PCDisturbed, 0);
  // Paralysis is lifted first, so that sleep alone accounts for the missing disturbance.
  Game.StatusCounters.paralysis = 0;
  Game.StatusCounters.sleep = 3;
  AddPCConfusion(4);
  EXPECT_EQ(Turn.PCDisturbed, 0);
}

// The second poison's 10 and 2 do not simply replace the first: the record then reads interval 4
// and damage 5. The third call brings the interval down to 1.
TEST_F(NewCharacter, PoisonWorsensAnExistingPoison) {
  AddPCPoison(5, 4);
  EXPECT_TRUE(IsPCPoisoned());
  AddPCPoison(10, 2);
  EXPECT_EQ(Game.Misc.poisonInterval, 4);
  EXPECT_EQ(Game.Misc.poisonDamage, 5);
  AddPCPoison(1, 1);
  EXPECT_EQ(Game.Misc.poisonInterval, 1);
}

// None of the status counters is touched: mud alone blinds, plugged ears alone deafen and the
// crown alone blesses. Code that asks only the counters would miss these, so it should go through
// the IsPC functions.
TEST_F(NewCharacter, BlindnessDeafnessAndBlessingHaveMoreThanOneSource) {
  EXPECT_FALSE(IsPCBlind());
  Game.MudInFaceFlag = 1;
  EXPECT_TRUE(IsPCBlind());
  EXPECT_EQ(GetPCAttribute(kAppearance), 9);
  Game.StatusFlags.EarsPlugged = 1;
  EXPECT_TRUE(IsPCDeaf());
  // The sound is on the PC's own square, so distance cannot be why it goes unheard.
  EXPECT_FALSE(IsHeardByPC(Game.Vitals.x, Game.Vitals.y));
  Game.PCIsCrowned = 1;
  EXPECT_TRUE(IsPCBlessed());
}

struct InnateCase {
  int class_index;
  int level;
  uint32_t intrinsic;
  bool held;
};

void PrintTo(const InnateCase& c, std::ostream* out) {
  *out << ClassName(c.class_index) << " " << c.level << " " << c.intrinsic;
}

class InnateIntrinsics : public NewCharacter, public testing::WithParamInterface<InnateCase> {};

// Nothing is granted with AddPCIntrinsics, so the general query must find the innate intrinsic by
// itself and agree with the innate one.
TEST_P(InnateIntrinsics, ComeWithClassAndLevel) {
  const InnateCase& c = GetParam();
  Game.Identity.classIndex = c.class_index;
  Game.Vitals.level = static_cast<int16_t>(c.level);
  EXPECT_EQ(PCHasIntrinsic(c.intrinsic), c.held);
  EXPECT_EQ(PCHasInnateIntrinsic(c.intrinsic), c.held);
}

// The two Druid rows fix the exact step: shock immunity is absent at level 39 and present at 40.
// The Fighter row shows that a high level alone grants nothing.
INSTANTIATE_TEST_SUITE_P(Classes, InnateIntrinsics,
                         testing::Values(InnateCase{kMindcrafter, 1, kTeleportControl, true},
                                         InnateCase{kDruid, 40, kShockImmunity, true},
                                         InnateCase{kDruid, 39, kShockImmunity, false},
                                         InnateCase{kWeaponsmith, 32, kFireImmunity, true},
                                         InnateCase{kBeastfighter, 12, kStunResistance, true},
                                         InnateCase{kElementalist, 25, kWaterBreathing, true},
                                         InnateCase{kFighter, 50, kTeleportControl, false}));

// Degrees are numbers: 0 for none, 6 for resistance and 10000 for immunity. The corruption gives
// acid immunity although no such intrinsic was added.
TEST_F(NewCharacter, ResistanceDegreesAndCorruptionIntrinsics) {
  EXPECT_EQ(PCFireResistanceLevel(), 0);
  AddPCIntrinsics(kFireResistance | kShockImmunity);
  EXPECT_EQ(PCFireResistanceLevel(), 6);
  EXPECT_EQ(PCShockResistanceLevel(), 10000);
  GiveCorruption(kAcidBloodCorruption);
  EXPECT_TRUE(PCHasIntrinsic(kAcidImmunity));
  EXPECT_TRUE(PCHasSeveralIntrinsics());
  RemovePCIntrinsics(kFireResistance);
  EXPECT_FALSE(PCHasIntrinsic(kFireResistance));
}

TEST_F(NewCharacter, ForcedVisibilityOutweighsInvisibility) {
  EXPECT_FALSE(IsPCInvisible());
  AddPCInvisibility(10);
  EXPECT_TRUE(IsPCInvisible());
  Game.StatusCounters.forcedVisibility = 3;
  EXPECT_FALSE(IsPCInvisible());
}

// The arguments are the low and the high half of a 64-bit word, so (0x10, 1) sets bits 4 and 32.
// Both changing functions return the resulting word; clearing the high bit leaves 0x10.
TEST_F(NewCharacter, FateFlagsSpanBothHalvesOfTheWord) {
  EXPECT_EQ(SetPCFateFlags(0x10, 1), (uint64_t{1} << 32) | 0x10);
  EXPECT_TRUE(PCHasFateFlags(0, 1));
  EXPECT_FALSE(PCHasFateFlags(0x400, 0));
  EXPECT_EQ(ClearPCFateFlags(0, 1), 0x10u);
}

// 999,999,000 + 5,000 would pass the limit and is held at 999,999,999. A negative amount takes
// nothing away.
TEST_F(NewCharacter, ScoreExperienceIsHeldAtTheTop) {
  AddPCScoreExperience(999'999'000);
  AddPCScoreExperience(5000);
  EXPECT_EQ(Game.Vitals.PCScoreExperience, 999'999'999);
  AddPCScoreExperience(-5);
  EXPECT_EQ(Game.Vitals.PCScoreExperience, 999'999'999);
}

// Only rows 1 to 49 of the kill table count, giving 2 + 3 = 5; the hundreds in rows 0 and 50 would
// show at once if they were included.
TEST_F(NewCharacter, CountsForTheScoreSkipTheOuterRows) {
  Game.KillCountTable[0][3] = 100;
  Game.KillCountTable[1][0] = 2;
  Game.KillCountTable[49][99] = 3;
  Game.KillCountTable[50][0] = 100;
  EXPECT_EQ(CountPCKills(), 5);

  Game.LevelKeptTable[0][2] = 1;
  Game.LevelKeptTable[4][0] = 1;
  // Entry 400 is row 4, column 0 in rows of 100, the same level as LevelKeptTable[4][0]. The kept
  // level in row 0 adds to the count but nothing to the depths.
  Game.LevelInfoTable[400].DungeonLevel = 4;
  EXPECT_EQ(CountVisitedLevels(), 2);
  EXPECT_EQ(SumVisitedLevelDepths(), 4);
  // However deep it goes, the infinite dungeon adds just one to the level count. Its depths add 1
  // to 45, or 1035, plus 45 each for 46 and 47, for a total of 1129.
  Game.DeepestInfiniteDungeonDepth = 48;  // depths 1..47 count, each at most 45
  EXPECT_EQ(CountVisitedLevels(), 3);
  EXPECT_EQ(SumVisitedLevelDepths(), 4 + 45 * 46 / 2 + 2 * 45);
}

struct GuardCase {
  const char* name;
  int kind;
  bool blind;
  bool in_web;
  int flags[8];  // quiet and the seven allowances
  int answer;
  const char* notice;  // nullptr: no box
};

void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

class ActionGuard : public NewCharacter, public testing::WithParamInterface<GuardCase> {};

// Exactly three lines with the reason in the middle means that a PC with several hindrances is
// told of one. A key is typed only when a box is expected, so an unexpected request for a key
// fails too.
TEST_P(ActionGuard, TellsTheFirstReasonOnly) {
  const GuardCase& c = GetParam();
  SetLevelKind(c.kind);
  Game.StatusCounters.blindness = c.blind ? 5 : 0;
  Game.StatusFlags.PCInWeb = c.in_web ? 1 : 0;
  if (c.notice != nullptr) Type({'z'});
  const int* f = c.flags;
  EXPECT_EQ(CheckActionPossible(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]), c.answer);
  if (c.notice == nullptr) {
    EXPECT_TRUE(InfoBoxWindow->lines.empty());
  } else {
    EXPECT_EQ(InfoBoxWindow->title, "Stop!");
    ASSERT_GE(InfoBoxWindow->lines.size(), 3u);
    EXPECT_EQ(InfoBoxWindow->lines[1], c.notice);
    EXPECT_EQ(InfoBoxWindow->lines.size(), 3u);
  }
}

// The first case is also blind with nothing allowed, yet names only the wilderness. The two web
// cases differ in sight alone: a blind PC is told of a sticky mess, not of webs. The last flag
// allows acting in a web; Quiet leaves it 0 and is refused without a box.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionGuard,
    testing::Values(GuardCase{"WildernessFirst",
                              24,
                              true,
                              false,
                              {0, 0, 0, 0, 0, 0, 0, 0},
                              0,
                              "Not while in the wilderness."},
                    GuardCase{"StickyMess",
                              -1,
                              true,
                              true,
                              {0, 1, 1, 1, 1, 1, 1, 0},
                              0,
                              "Not while you are stuck in the sticky mess!"},
                    GuardCase{"Webs",
                              -1,
                              false,
                              true,
                              {0, 1, 1, 1, 1, 1, 1, 0},
                              0,
                              "Not while you are stuck in the webs!"},
                    GuardCase{"Quiet", -1, true, true, {1, 1, 1, 1, 1, 1, 1, 0}, 0, nullptr},
                    GuardCase{"AllAllowed", 24, true, true, {0, 1, 1, 1, 1, 1, 1, 1}, 1, nullptr}),
    [](const testing::TestParamInfo<GuardCase>& param) { return std::string(param.param.name); });

using test::QuietFailure;

// EXPECT_EXIT runs the call in a child process, so the exit does not end the test program. The
// inner parentheses keep the comma expression a single macro argument, and the message is a
// regular expression, hence the escaped brackets.
TEST(PlayerCharacterDeathTest, AnUnknownTacticStopsTheGame) {
  test::TempHome home;
  SetUpUserFolders();
  Game.Misc.tactic = 7;
  EXPECT_EXIT((QuietFailure(), GetPCTacticName()), testing::ExitedWithCode(1),
              "Unknown tactic in use \\(7\\)");
}

}  // namespace
}  // namespace varn
