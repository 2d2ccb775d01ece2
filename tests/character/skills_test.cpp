// Skills: the checks, learning, the list's order, the saved chunks and
// what a file may not hold, advancement dice, training, aptitude steps and
// the starting skills of a new character.
#include "character/skills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>

#include "character/alignment.h"
#include "character/skill_advancement.h"
#include "character/starting_skills.h"
#include "core/folders.h"
#include "core/manual.h"
#include "core/text.h"
#include "core/version.h"
#include "data/skill_table.h"
#include "state/skill_ids.h"
#include "tests/character/pc_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

using test::NewCharacter;
using test::PeekRandom;

// Compares slot by slot, so the same skills in another order count as different. Comparing the
// fields one by one keeps padding bytes out of the result, and the array references hold both
// lists to the full length.
bool SameSlots(const PCSkill (&a)[kSkillCount], const PCSkill (&b)[kSkillCount]) {
  for (int i = 0; i < kSkillCount; ++i) {
    if (a[i].skill != b[i].skill || a[i].learned != b[i].learned ||
        a[i].trainingMarks != b[i].trainingMarks || a[i].advancementPool != b[i].advancementPool ||
        a[i].value != b[i].value || a[i].aptitude != b[i].aptitude ||
        a[i].quickMark != b[i].quickMark) {
      return false;
    }
  }
  return true;
}

// Equal states give the same draws from there on, so this shows that two paths used up the
// generator in the same way.
bool SameGenerator(const RandomGeneratorState& a, const RandomGeneratorState& b) {
  return a.permutation == b.permutation && a.output_index == b.output_index &&
         a.mixing_index == b.mixing_index;
}

// Draws until the next Random(n) will give `wanted`, so that a test can set
// up the very roll it needs.
void AdvanceUntilNext(int n, int wanted) {
  // Gives up after 100,000 draws. The assertion then ends this helper but not the test that called
  // it.
  for (int i = 0; i < 100000 && PeekRandom(n) != wanted; ++i) Random(2);
  ASSERT_EQ(PeekRandom(n), wanted);
}

bool HasManualSection(const std::string& label) {
  for (const ManualSection& section : ManualSectionTable()) {
    if (section.label == label) return true;
  }
  return false;
}

TEST(SkillTable, EveryHelpLabelOpensAManualSection) {
  EXPECT_TRUE(HasManualSection("SKILLS"));
  for (int skill = 0; skill < kSkillCount; ++skill) {
    EXPECT_TRUE(HasManualSection(SkillTable[skill].helpLabel)) << SkillTable[skill].helpLabel;
    // The digits are looked up by class, so a string that is too short would leave some class
    // without an aptitude.
    EXPECT_EQ(std::strlen(SkillTable[skill].aptitudes), 22u) << skill;
  }
  for (int skill = 1; skill < kSkillCount; ++skill) {
    // A strict comparison of neighbours: the names ascend and none occurs twice. Going by skill
    // number is therefore the same as going by name.
    EXPECT_LT(std::strcmp(SkillTable[skill - 1].name, SkillTable[skill].name), 0) << skill;
  }
}

// The check turns a draw from 0 to 49 into a roll from 1 to 50. The draw 49 is the roll 50, equal
// to the difficulty, and fails even with a skill of 100; the draw 48 succeeds.
TEST_F(NewCharacter, ARollEqualToTheDifficultyAlwaysFails) {
  LearnPCSkill(kSkillAlchemy, 100);
  AdvanceUntilNext(50, 49);
  EXPECT_EQ(PCSkillCheck(kSkillAlchemy, 50), 0);
  AdvanceUntilNext(50, 48);
  EXPECT_EQ(PCSkillCheck(kSkillAlchemy, 50), 1);
  // The two checks together leave one training mark, the one earned by the success.
  EXPECT_EQ(PCSkillList[GetPCSkillSlot(kSkillAlchemy)].trainingMarks, 1);
  // An unlearned skill fails without drawing.
  const RandomGeneratorState before = GetRandomGeneratorState();
  // Difficulty 1 has a single possible result, so whether a draw was made can't be told from the
  // answer. Comparing the generator before and after does tell.
  EXPECT_EQ(PCSkillCheck(kSkillMining, 1), 0);
  EXPECT_TRUE(SameGenerator(before, GetRandomGeneratorState()));
}

TEST_F(NewCharacter, ASecondChanceBelow80DrawsTwiceMoreAndStillFails) {
  LearnPCSkill(kSkillAlertness, 79);
  // Covers the draws 79, 89 and 99: the first just above the skill value, the last a roll equal to
  // the difficulty.
  for (int first = 79; first < 100; first += 10) {
    AdvanceUntilNext(100, first);  // the roll is first + 1, above 79
    const RandomGeneratorState before = GetRandomGeneratorState();
    EXPECT_EQ(PCSkillCheck(kSkillAlertness, 100), 0);
    // Saved before the generator is wound back. Three plain draws from the old state must then
    // lead to this same state: one for the check and two for the second chance.
    const RandomGeneratorState after = GetRandomGeneratorState();
    SetRandomGeneratorState(before);
    Random(100);
    Random(100);
    Random(100);
    EXPECT_TRUE(SameGenerator(GetRandomGeneratorState(), after)) << "not three draws";
  }
}

// With skill 100 against 2, a draw of 0 would normally succeed, about every other time. The loop
// repeats the check until the fate is lifted, and a single success before that breaks the test.
TEST_F(NewCharacter, AnUnstealthyFateFailsEveryStealthCheck) {
  LearnPCSkill(kSkillStealth, 100);
  int checks = 0;
  SetPCFateFlags(0x10, 0);
  while (PCHasFateFlags(0x10, 0) && checks < 1000) {
    EXPECT_EQ(PCSkillCheck(kSkillStealth, 2), 0);
    ++checks;
  }
  // The fate must wear off through the checks themselves, before the loop reaches its limit.
  EXPECT_LT(checks, 1000);
  // The fate flag is gone by now, so the corruption alone has to make the check fail.
  GiveCorruption(kBabblingMouthCorruption);
  EXPECT_EQ(PCSkillCheck(kSkillStealth, 2), 0);
}

TEST_F(NewCharacter, LearningSetsNewSkillsAndRaisesKnownOnes) {
  // A value above the cap is accepted and cut to 100.
  LearnPCSkill(kSkillSmithing, 120);
  EXPECT_EQ(GetPCSkill(kSkillSmithing), 100);
  EXPECT_EQ(GetPCSkillAptitude(kSkillSmithing), 6);  // a Fighter's digit
  LearnPCSkill(kSkillMining, 30);
  // Looks at the draw without using it. Learning a known skill adds a quarter of the new value
  // plus this draw: 30 + 40 / 4 + extra.
  const int extra = PeekRandom(10);
  LearnPCSkill(kSkillMining, 40);
  EXPECT_EQ(GetPCSkill(kSkillMining), 30 + 10 + extra);
  LearnPCSkill(kSkillMining, 3);  // a quarter of 3 is 0: still at least 1
  EXPECT_GE(GetPCSkill(kSkillMining), 41 + extra);
  EXPECT_EQ(SkillGradeWord(kSkillMining), "fair");
}

TEST_F(NewCharacter, TheListKeepsLearningOrderOrNameOrder) {
  SetConfigValue("Sorted_Skills", "false", true);
  LearnPCSkill(kSkillWoodcraft, 10);
  LearnPCSkill(kSkillAlchemy, 10);
  // With sorting off, Alchemy stays second because it was learned second, although its name comes
  // first.
  EXPECT_EQ(GetNthLearnedSkill(1), kSkillAlchemy);
  SetConfigValue("Sorted_Skills", "true", true);
  // With sorting on, the list after this call reads Alchemy, Music, Woodcraft.
  LearnPCSkill(kSkillMusic, 10);
  EXPECT_EQ(GetNthLearnedSkill(0), kSkillAlchemy);
  EXPECT_EQ(GetNthLearnedSkill(2), kSkillWoodcraft);
  RevokePCSkill(kSkillAlchemy);
  EXPECT_EQ(GetNthLearnedSkill(0), kSkillMusic);
  EXPECT_EQ(CountLearnedPCSkills(), 2);
  // Revoking closes the gap: the later skills move up and the slot left over at the end becomes
  // free.
  EXPECT_EQ(PCSkillList[2].skill, NoSkill);
}

TEST_F(NewCharacter, PaidChangesComeFromMarksThenPool) {
  LearnPCSkill(kSkillCooking, 10);
  AddPCSkillMarks(kSkillCooking, 3);
  AddPCSkillPool(kSkillCooking, 5);
  // The last argument makes this a paid change. Of the 6 points, 3 come from the marks, which
  // drops them to 0, and 3 from the pool, which leaves 2.
  ModifyPCSkill(kSkillCooking, 6, 1);
  // A reference to the slot and not a copy, so it shows later changes too. Music sorts after
  // Cooking, so learning it doesn't shift this slot.
  const PCSkill& slot = PCSkillList[GetPCSkillSlot(kSkillCooking)];
  EXPECT_EQ(slot.value, 16);
  EXPECT_EQ(slot.trainingMarks, 0);
  EXPECT_EQ(slot.advancementPool, 2);
  QuickMarkPCSkill(kSkillCooking, 4);
  LearnPCSkill(kSkillMusic, 5);
  QuickMarkPCSkill(kSkillMusic, 4);
  // A digit belongs to one skill at a time: giving 4 to Music takes it from Cooking, whose mark
  // becomes -1, meaning none.
  EXPECT_EQ(slot.quickMark, -1);
}

using test::QuietFailure;

TEST(SkillsDeathTest, MisuseStopsTheGame) {
  // The game's folders are set up in a temporary home, so whatever the failing runs write stays
  // out of the user's real one.
  test::TempHome home;
  SetUpUserFolders();
  ClearPCSkills();
  // The skills run from 0 to 40, so 41 is the first number past the end. EXPECT_EXIT runs the call
  // in a child process, and the test itself goes on after the exit.
  EXPECT_EXIT((QuietFailure(), GetPCSkill(41)), testing::ExitedWithCode(1),
              "Trying to access an invalid skill \\(#41\\)\\.");
  EXPECT_EXIT((QuietFailure(), ModifyPCSkill(kSkillArchery, 1, 0)), testing::ExitedWithCode(1),
              "Trying to modify an unlearned skill \\(3\\)\\.");
}

// ---- The saved chunks -------------------------------------------------------------

std::string SavedList() {
  test::MemorySink sink;
  // An EXPECT, since GoogleTest's ASSERT macros can't be used in a function that returns a value.
  EXPECT_TRUE(SavePCSkillsChunk(sink));
  return sink.bytes;
}

// Four bytes each for the tag, the version and the number of slots.
constexpr size_t kSlotStart = 12;  // GSKD header and count
// An 8-byte header and 19 bytes of fields: four integers of 4 bytes, then three single bytes. The
// damage cases below count their offsets from this layout.
constexpr size_t kSlotSize = 8 + 19;

// Writes the low byte first, as the chunks do: 30 becomes 1e 00 00 00 and -1 becomes four ff
// bytes. The caller must make sure that four bytes exist at the position.
void PutInt(std::string& bytes, size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

TEST_F(NewCharacter, TheChunksHoldEverySlotAndGiveItBack) {
  LearnPCSkill(kSkillHealing, 33);
  LearnPCSkill(kSkillAlchemy, 70);
  // Marks may be negative, and the sign has to survive the file.
  AddPCSkillMarks(kSkillAlchemy, -12);
  AddPCSkillPool(kSkillHealing, 900);
  QuickMarkPCSkill(kSkillHealing, 7);
  PCSkill saved[kSkillCount];
  std::copy(std::begin(PCSkillList), std::end(PCSkillList), saved);

  const std::string bytes = SavedList();
  // Free slots are written too, so the size doesn't depend on the skills learned: 12 + 41 x 27 =
  // 1119 bytes.
  ASSERT_EQ(bytes.size(), kSlotStart + kSkillCount * kSlotSize);
  // The length is given because the bytes hold zeros, at which a plain string literal would end.
  // The last four are the count: hexadecimal 29 is 41.
  EXPECT_EQ(bytes.substr(0, 12), std::string("GSKD\x01\0\0\0\x29\0\0\0", 12));
  EXPECT_EQ(bytes.substr(kSlotStart, 8), std::string("PCSK\x01\0\0\0", 8));

  // Empties the list, so the equality below can only come from the load.
  ClearPCSkills();
  test::MemorySource source(bytes);
  ASSERT_TRUE(LoadPCSkillsChunk(source));
  EXPECT_EQ(source.position(), bytes.size());
  EXPECT_TRUE(SameSlots(saved, PCSkillList));

  // A short read, in a header or in a slot, says so.
  for (size_t length : {size_t{6}, kSlotStart + 4, bytes.size() - 1}) {
    // The three cuts fall inside the list's header, inside the header of the first slot, and one
    // byte before the end of the last slot.
    test::MemorySource cut(bytes.substr(0, length));
    std::string error;
    EXPECT_FALSE(LoadPCSkillsChunk(cut, &error)) << length;
    EXPECT_EQ(error, "The file ends inside the skills.") << length;
  }
}

TEST_F(NewCharacter, AShorterListLeavesTheLastSlotsFree) {
  LearnPCSkill(kSkillMusic, 20);
  std::string bytes = SavedList();
  // The count stands at byte 8, after the tag and the version. With 30 slots announced, the file
  // is then cut to 12 + 30 x 27 = 822 bytes.
  PutInt(bytes, 8, 30);
  bytes.resize(kSlotStart + 30 * kSlotSize);
  LearnPCSkill(kSkillTactics, 9);  // to be dropped by the load
  test::MemorySource source(bytes);
  ASSERT_TRUE(LoadPCSkillsChunk(source));
  EXPECT_EQ(CountLearnedPCSkills(), 1);
  // The 11 slots the file doesn't hold must be set free, with no skill and the value -1, and not
  // keep what they held before the load.
  for (int slot = 30; slot < kSkillCount; ++slot) {
    EXPECT_EQ(PCSkillList[slot].skill, NoSkill);
    EXPECT_EQ(PCSkillList[slot].value, -1);
  }
}

struct DamagedChunk {
  const char* name;
  size_t at;  // where the damage goes; slot 1 holds Haggling
  int32_t value;
  // Whether the damaged field is a single byte; otherwise all four bytes of an integer are
  // replaced.
  bool byte;
  std::string reason;
};

// GoogleTest finds this by its name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const DamagedChunk& c, std::ostream* out) { *out << c.name; }

class SkillChunkDamage : public NewCharacter, public testing::WithParamInterface<DamagedChunk> {};

// Saves Alchemy in slot 0 and Haggling in slot 1, damages one field of the saved bytes, and
// expects the load to refuse them with the right reason.
TEST_P(SkillChunkDamage, IsRefusedWithItsReasonAndChangesNothing) {
  const DamagedChunk& c = GetParam();
  LearnPCSkill(kSkillAlchemy, 10);
  LearnPCSkill(kSkillHaggling, 20);
  std::string bytes = SavedList();
  if (c.byte) {
    bytes[c.at] = static_cast<char>(c.value);
  } else {
    PutInt(bytes, c.at, c.value);
  }
  ClearPCSkills();
  // A different list stands in memory during the load. A loader that filled slots before it had
  // checked the whole chunk would give itself away here.
  LearnPCSkill(kSkillMining, 50);
  PCSkill before[kSkillCount];
  std::copy(std::begin(PCSkillList), std::end(PCSkillList), before);
  test::MemorySource source(bytes);
  std::string error;
  EXPECT_FALSE(LoadPCSkillsChunk(source, &error));
  EXPECT_EQ(error, c.reason);
  EXPECT_TRUE(SameSlots(before, PCSkillList));
}

// 12 + 27 + 8 = 47: past the list header, the whole of slot 0 and the header of slot 1. From here
// the skill is at 0, the value at 16 and the quick mark at 18.
constexpr size_t kSlot1 = kSlotStart + kSlotSize + 8;  // the fields of slot 1

// Most of the cases go one step past a limit: 42 slots, skill 41, value 101, quick mark 10.
// SkillTwice writes Alchemy over Haggling, so that slots 0 and 1 hold the same skill.
INSTANTIATE_TEST_SUITE_P(
    Chunks, SkillChunkDamage,
    testing::Values(
        DamagedChunk{"TooManySkills", 8, kSkillCount + 1, false,
                     Format("VARN %s only uses %d skills compared to the %d skills contained in "
                            "the save file for this character.",
                            kShortVersionText, kSkillCount, kSkillCount + 1)},
        DamagedChunk{"NegativeCount", 8, -1, false,
                     "The save file for this character holds -1 skills."},
        DamagedChunk{"ListVersion", 4, 2, false, "Found chunk 'GSKD' with invalid version 2."},
        DamagedChunk{"SlotVersion", kSlotStart + kSlotSize + 4, 0, false,
                     "Found chunk 'PCSK' with invalid version 0."},
        DamagedChunk{"UnknownSkill", kSlot1, 41, false,
                     "Slot 1 of the skills holds the invalid skill #41."},
        DamagedChunk{"SkillTwice", kSlot1, kSkillAlchemy, false,
                     "The skill 'Alchemy' is learned twice."},
        DamagedChunk{"ValueTooHigh", kSlot1 + 16, 101, true,
                     "The skill 'Haggling' has the invalid value 101."},
        DamagedChunk{"QuickMarkTooHigh", kSlot1 + 18, 10, true,
                     "Slot 1 of the skills has the invalid quick mark 10."},
        DamagedChunk{"FreeSlotWithASkill", kSlotStart + 2 * kSlotSize + 8, 5, false,
                     "The free slot 2 of the skills holds skill #5."}),
    [](const testing::TestParamInfo<DamagedChunk>& param) {
      return std::string(param.param.name);
    });

// ---- Advancement ----------------------------------------------------------------

TEST_F(NewCharacter, AdvancementDiceFollowAptitudeValueAndTalents) {
  LearnPCSkill(kSkillAlchemy, 45);
  ASSERT_EQ(GetPCSkillAptitude(kSkillAlchemy), 3);
  EXPECT_EQ(GetSkillAdvancementScheme(kSkillAlchemy), "1d5");
  // The talent improves the dice at once, from 1d5 to 2d4, without touching the stored aptitude.
  Game.PCTalents[80] = 1;
  EXPECT_EQ(GetSkillAdvancementScheme(kSkillAlchemy), "2d4");
  Game.PCTalents[80] = 0;

  LearnPCSkill(kSkillDodge, 0);
  PCSkillList[GetPCSkillSlot(kSkillDodge)].aptitude = 9;
  for (int talent : {34, 80, 97}) Game.PCTalents[talent] = 1;
  // An aptitude of 9 with three talents on top still gives 9, the best dice there are.
  EXPECT_EQ(SkillAdvancementDice(GetPCSkillSlot(kSkillDodge)), 9);

  Game.Identity.classIndex = kPaladin;  // Necromancy digit '0'
  LearnPCSkill(kSkillNecromancy, 5);
  PCSkillList[GetPCSkillSlot(kSkillNecromancy)].aptitude = 9;
  AddPCSkillMarks(kSkillNecromancy, 50);
  // The class digit 0 overrules the rest: neither the aptitude of 9 nor the 50 marks let a Paladin
  // advance in Necromancy.
  EXPECT_EQ(SkillAdvancementDice(GetPCSkillSlot(kSkillNecromancy)), 0);
  EXPECT_EQ(CanSkillAdvance(kSkillNecromancy), 0);
}

TEST_F(NewCharacter, ATrainingPassNeverPassesTheCapOrTheMarks) {
  // Climbing has far more marks than the 5 points left to 100, and Swimming has 3 marks but plenty
  // of room. One is stopped by the cap, the other by its marks.
  LearnPCSkill(kSkillClimbing, 95);
  LearnPCSkill(kSkillSwimming, 0);
  AddPCSkillMarks(kSkillClimbing, 1000);
  AddPCSkillMarks(kSkillSwimming, 3);
  for (int pass = 0; pass < 300; ++pass) {
    // At 1 the countdown runs out on the next call, so each round is a real training pass. The
    // pass must then wind it up again.
    Game.SkillTrainingCountdown = 1;
    // A copy, because the pass changes the slot itself.
    const PCSkill swimming_before = PCSkillList[GetPCSkillSlot(kSkillSwimming)];
    TrainSkillsFromMarks();
    ASSERT_GT(Game.SkillTrainingCountdown, 0);
    ASSERT_LE(GetPCSkill(kSkillClimbing), 100);
    const PCSkill& swimming = PCSkillList[GetPCSkillSlot(kSkillSwimming)];
    ASSERT_GE(swimming.trainingMarks, 0);
    // Each point gained costs exactly one mark.
    ASSERT_EQ(swimming.value - swimming_before.value,
              swimming_before.trainingMarks - swimming.trainingMarks);
  }
  EXPECT_EQ(GetPCSkill(kSkillClimbing), 100);
  EXPECT_EQ(GetPCSkill(kSkillSwimming), 3);
  EXPECT_NE(GetCapturedMessages().find("Your 'Swimming' skill increases by +"), std::string::npos);
}

TEST_F(NewCharacter, PicksGrowWithLearningRaceAndSign) {
  Game.Identity.race = kDwarf;
  Game.Attributes.base[kLearning] = 9;
  EXPECT_EQ(GetSkillPicksAllowed(), 3);
  Game.Attributes.base[kLearning] = 30;
  EXPECT_EQ(GetSkillPicksAllowed(), 7);
  Game.Identity.race = kHuman;
  Game.Identity.classIndex = kBard;
  Game.Vitals.level = 6;
  Game.Birthday = kCupSign * 30;
  // With Learning still at 30, the new race, class, level and birthday raise the picks from the
  // dwarf's 7 to 13.
  EXPECT_EQ(GetSkillPicksAllowed(), 4 + 6 + 2 + 1);
}

TEST_F(NewCharacter, AStepBeyondTheTopDiceIsRefusedAndPlayGoesOn) {
  LearnPCSkill(kSkillDodge, 0);
  PCSkillList[GetPCSkillSlot(kSkillDodge)].aptitude = 9;
  // With the dice at their best, the step must leave the aptitude at 9 and report the problem as a
  // message, without ending the game.
  AdvanceSkill(kSkillDodge);
  EXPECT_EQ(GetPCSkillAptitude(kSkillDodge), 9);
  const std::string messages = GetCapturedMessages();
  EXPECT_NE(messages.find("*** Internal error: trying to advance a maxed-out skill (14)."),
            std::string::npos);
  EXPECT_NE(messages.find("bugs@halvane.example"), std::string::npos);
  LearnPCSkill(kSkillAlchemy, 45);
  // Shows that an ordinary step still works after the refused one: Alchemy goes from 3 to 4.
  AdvanceSkill(kSkillAlchemy);
  EXPECT_EQ(GetPCSkillAptitude(kSkillAlchemy), 4);
}

TEST_F(NewCharacter, ARandomAptitudeChangeNeedsALearnedSkill) {
  EXPECT_EQ(ChangeRandomSkillAptitude(1), NoSkill);
  LearnPCSkill(kSkillDodge, 100);
  LearnPCSkill(kSkillMining, 10);  // aptitude 4: dice 7
  // Dodge at 100 can no longer grow, so the change finds Mining while it can.
  EXPECT_EQ(ChangeRandomSkillAptitude(1), kSkillMining);
  // The second rise takes Mining from aptitude 5 to 6 and its dice from 8 to 9, the top. With
  // Dodge at 100 as well, no skill is left to improve.
  EXPECT_EQ(ChangeRandomSkillAptitude(1), kSkillMining);
  EXPECT_EQ(GetPCSkillAptitude(kSkillMining), 6);
  EXPECT_EQ(CanAnySkillGainAptitude(), 0);
  PCSkillList[GetPCSkillSlot(kSkillMining)].aptitude = 0;
  PCSkillList[GetPCSkillSlot(kSkillDodge)].aptitude = 0;
  // At aptitude 0 nothing can be lowered further, yet one of the two skills is still named and its
  // aptitude stays at 0.
  const int lowered = ChangeRandomSkillAptitude(-1);
  EXPECT_TRUE(lowered == kSkillMining || lowered == kSkillDodge);
  EXPECT_EQ(GetPCSkillAptitude(lowered), 0);
}

TEST_F(NewCharacter, TheLevelRollFillsThePoolsOfGrowingSkills) {
  LearnPCSkill(kSkillHealing, 20);
  ASSERT_EQ(GetSkillAdvancementScheme(kSkillHealing), "4d4");
  RollSkillAdvancement();
  const int pool = PCSkillList[GetPCSkillSlot(kSkillHealing)].advancementPool;
  // 4d4 gives 4 to 16, and half the better of two rolls goes into the pool, so it ends between 2
  // and 8.
  EXPECT_GE(pool, 2);
  EXPECT_LE(pool, 8);  // half the best of two rolls
}

// ---- Starting skills --------------------------------------------------------------

TEST_F(NewCharacter, StartingSkillsByClassRaceAndSign) {
  Game.Identity.classIndex = kWizard;
  Game.Identity.race = kHighElf;
  InitializePcSkills();
  EXPECT_EQ(GetPCSkill(kSkillLiteracy), 100);
  EXPECT_GT(GetPCSkill(kSkillClimbing), 0);

  Game.Identity.classIndex = kRanger;
  Game.Identity.race = kHuman;
  Game.Attributes.base[kDexterity] = 17;
  InitializePcSkills();
  // Twice the Dexterity of 17. The exact value also shows that the call starts a new list, since
  // learning a known skill would raise it instead of setting it.
  EXPECT_EQ(GetPCSkill(kSkillDodge), 34);

  Game.Identity.classIndex = kPaladin;
  InitializePcSkills();
  EXPECT_EQ(GetPCSkill(kSkillLaw), 0);
  // The same Paladin gets Law as a starting skill once the alignment is high enough, so alignment
  // has to be set before the skills are dealt out.
  Game.Misc.alignment = 1500;
  InitializePcSkills();
  EXPECT_GE(GetPCSkill(kSkillLaw), 20);

  Game.Identity.classIndex = kFighter;
  Game.Birthday = kFalconSign * 30;
  InitializePcSkills();
  // The Fighter owes this 10 to the birth sign. The Farmer below has Survival from the class
  // already, and the sign then raises it further.
  EXPECT_EQ(GetPCSkill(kSkillSurvival), 10);
  Game.Identity.classIndex = kFarmer;  // gives Survival itself
  InitializePcSkills();
  const int farmer_survival = GetPCSkill(kSkillSurvival);
  EXPECT_GE(farmer_survival, 40 + 2);
}

// Goes through every pairing of class and race on one character, so the skills of each pairing
// must fully replace those of the one before.
TEST_F(NewCharacter, EveryClassAndRaceStartsWithSortedSkills) {
  for (int class_index = 0; class_index < kPCClassCount; ++class_index) {
    for (int race = 0; race < kRaceCount; ++race) {
      Game.Identity.classIndex = class_index;
      Game.Identity.race = race;
      InitializePcSkills();
      const int learned = CountLearnedPCSkills();
      ASSERT_GE(learned, 4) << class_index << "/" << race;
      // Starts at 1 and compares each slot with the one before. The strict order proves both the
      // sorting and that no skill was given twice.
      for (int slot = 1; slot < learned; ++slot) {
        ASSERT_LT(std::strcmp(SkillName(PCSkillList[slot - 1].skill).c_str(),
                              SkillName(PCSkillList[slot].skill).c_str()),
                  0);
      }
      for (int slot = 0; slot < learned; ++slot) {
        // Class, race and sign can add to the same skill, and the sum must still lie between 0 and
        // 100.
        ASSERT_LE(PCSkillList[slot].value, 100);
        ASSERT_GE(PCSkillList[slot].value, 0);
      }
    }
  }
}

}  // namespace
}  // namespace varn
