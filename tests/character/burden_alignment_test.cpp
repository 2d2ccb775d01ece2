// Carrying capacity and burden, hunger, speed and sight; alignment with its
// caps and consequences, the gods' favour and the tactics.
#include <gtest/gtest.h>

#include <string>

#include "character/alignment.h"
#include "character/burden_hunger_speed.h"
#include "character/skills.h"
#include "character/status.h"
#include "tests/character/pc_fixture.h"
#include "world/calendar.h"

namespace varn {
namespace {

using test::NewCharacter;

// At a base of 1000 each point below 10 costs 40, so strength 1 gives 1000 - 9 x 40 = 640. High
// strength adds far more: the two points from 25 to 27 bring 600.
TEST_F(NewCharacter, StrengthAddsCapacityInSteps) {
  Game.Misc.capacityBase = 1000;
  struct Case {
    int strength;
    int64_t capacity;
  };
  for (const Case& c :
       {Case{10, 1000}, Case{9, 960}, Case{25, 3375}, Case{1, 640}, Case{27, 3975}}) {
    Game.Attributes.base[kStrength] = c.strength;
    EXPECT_EQ(GetPCCarryingCapacity(), c.capacity) << c.strength;
  }
  Game.Attributes.base[kStrength] = 1;
  Game.Misc.capacityBase = 0;
  // A base of 0 still leaves a capacity of 10, so the result never reaches zero.
  EXPECT_EQ(GetPCCarryingCapacity(), 10);
}

// A weight equal to a limit still belongs to the lighter level: 750 is Unencumbered and 751
// Burdened, 6000 is Overburdened and 6001 Crushed. The name and its abbreviation must change at
// the same weight.
TEST_F(NewCharacter, BurdenLevelsAreBoundedByFractionsOfTheCapacity) {
  Game.Misc.capacityBase = 1000;
  struct Case {
    int64_t weight;
    const char* name;
    const char* abbreviation;
  };
  for (const Case& c : {Case{750, "Unencumbered", "Unen"}, Case{751, "Burdened", "Burd"},
                        Case{1001, "Strained", "Strn"}, Case{1501, "Strained!", "Str!"},
                        Case{1751, "Overburdened!", "Obdd"}, Case{6000, "Overburdened!", "Obdd"},
                        Case{6001, "Crushed!", "Crsh"}}) {
    EXPECT_EQ(BurdenNameForWeight(c.weight), c.name) << c.weight;
    EXPECT_EQ(BurdenAbbreviationForWeight(c.weight), c.abbreviation) << c.weight;
  }
  EXPECT_EQ(GetPCFreeCarryingCapacity(), 2000);
}

// With option 0 at 0 the loss stops at 1000; with 2 the same loss is taken in full, 1000 - 5000 =
// -4000. Near the bottom of the 32-bit range the sum is held at INT32_MIN instead of wrapping
// round to a huge positive value.
TEST_F(NewCharacter, WithHungerOffTheStomachNeverEmpties) {
  Game.GameOptions[0] = 0;
  AddPCNutrition(-5000);
  EXPECT_EQ(Game.Misc.nutrition, 1000);
  Game.GameOptions[0] = 2;
  AddPCNutrition(-5000);
  EXPECT_EQ(Game.Misc.nutrition, -4000);
  Game.Misc.nutrition = INT32_MIN + 5;
  AddPCNutrition(-100);
  EXPECT_EQ(Game.Misc.nutrition, INT32_MIN);
}

// State numbers fall as nutrition rises, from 7 (Starved) to 1 (Bloated), and state 3 has no name.
// The starving limit depends on the PC: the fighter of toughness 10 has starved at -381, while the
// farmer of toughness 20 holds out to -580.
TEST_F(NewCharacter, HungerStatesByNutrition) {
  struct Case {
    int class_index;
    int toughness;
    int nutrition;
    int state;
    const char* name;
  };
  for (const Case& c :
       {Case{kFarmer, 20, -580, 6, "Starving"}, Case{kFarmer, 20, -581, 7, "Starved"},
        Case{kFighter, 10, -301, 6, "Starving"}, Case{kFighter, 10, -300, 5, "Hungry!"},
        Case{kFighter, 10, -381, 7, "Starved"}, Case{kFighter, 10, 249, 4, "Hungry"},
        Case{kFighter, 10, 250, 3, ""}, Case{kFighter, 10, 1501, 2, "Satiated"},
        Case{kFighter, 10, 2501, 1, "Bloated"}}) {
    Game.Identity.classIndex = c.class_index;
    Game.Attributes.base[kToughness] = c.toughness;
    Game.Misc.nutrition = c.nutrition;
    EXPECT_EQ(GetPCHungerState(), c.state) << c.nutrition;
    EXPECT_EQ(HungerStateName(), c.name) << c.nutrition;
  }
}

TEST_F(NewCharacter, HungerIsAnnouncedOnChangeAndStarvationKillsUnderTheHardRule) {
  Game.Misc.nutrition = 100;
  AnnounceHungerState();
  EXPECT_EQ(GetCapturedMessages(), "You feel hungry.");
  ClearCapturedMessages();
  // The state has not changed since the last call, so nothing is said.
  AnnounceHungerState();
  EXPECT_EQ(GetCapturedMessages(), "");

  Game.Vitals.hitPoints = 30;
  Game.Misc.nutrition = -1000;
  // Under option value 2 the announcement itself carries out the starvation: 30 hit points drop to
  // 0.
  Game.GameOptions[0] = 2;
  AnnounceHungerState();
  EXPECT_EQ(Game.Vitals.hitPoints, 0);
}

// Slowness halves the sum of base and modifier: (100 + 20) / 2 = 60, not 100 / 2 + 20 = 70. The
// floor of 10 holds for the whole speed and for the base by itself.
TEST_F(NewCharacter, SpeedHasAFloorAndSlownessHalvesTheWhole) {
  EXPECT_EQ(GetPCSpeed(), 100);
  Game.PCSpeedModifierWord = 20;
  EXPECT_EQ(GetPCSpeed(), 120);
  Game.StatusCounters.slowness = 4;
  EXPECT_EQ(GetPCSpeed(), 60);
  Game.StatusCounters.slowness = 0;
  Game.Misc.alcohol = 1000;  // drunk
  EXPECT_EQ(GetPCSpeed(), 115);
  Game.PCSpeedModifierWord = -500;
  EXPECT_EQ(GetPCSpeed(), 10);
  Game.PCBaseSpeedWord = -50;
  EXPECT_EQ(GetPCBaseSpeed(), 10);
}

// Dexterity 20 adds 5 / 4 + 1 = 2 in whole numbers. Athletics adds 2 more at 75 and 8 at 100,
// where the skill is capped however much is learned.
TEST_F(NewCharacter, AthleticsAndDexterityQuicken) {
  Game.Attributes.base[kDexterity] = 20;  // (20 - 15) / 4 + 1
  EXPECT_EQ(GetPCBaseSpeed(), 102);
  LearnPCSkill(kSkillAthletics, 75);
  EXPECT_EQ(GetPCBaseSpeed(), 104);
  LearnPCSkill(kSkillAthletics, 200);
  ASSERT_EQ(GetPCSkill(kSkillAthletics), 100);
  EXPECT_EQ(GetPCBaseSpeed(), 110);
}

// The order shows in the rounding: halving first gives (6 + 2) x 3 / 4 = 6, while adding the moon
// first would give 7 x 3 / 4, cut to 5. By day the 12 is not halved, so 12 x 3 / 4 = 9.
TEST_F(NewCharacter, TheWildernessNightHalvesSightBeforeTheMoonAdds) {
  Game.Attributes.base[kPerception] = 40;  // base 12
  SetLevelKind(24);
  GameClock().ClockHours = 0;
  GameClock().GameDay = 285;        // calendar day 15: full moon
  EXPECT_EQ(GetPCSightRange(), 6);  // (12 / 2 + 2) x 3 / 4
  GameClock().GameDay = 270;        // calendar day 0: new moon
  EXPECT_EQ(GetPCSightRange(), 3);
  GameClock().ClockHours = 12;
  GameClock().GameDay = 5;
  EXPECT_EQ(GetPCSightRange(), 9);
  SetLevelKind(-1);  // a roofed level: no daylight, no moon
  EXPECT_EQ(GetPCSightRange(), 18);
  Game.StatusFlags.PCInPit = 1;
  EXPECT_EQ(GetPCSightRange(), 9);
}

// -1200 + 3000 would land at 1800, well into Law; the result is held at 749 instead, which is
// still neutral. The way from Law to Chaos is the mirror image and stops at -749.
TEST_F(NewCharacter, ChaosCannotTurnIntoLawInOneStep) {
  Game.Misc.alignment = -1200;
  ChangePCAlignment(3000);
  EXPECT_EQ(Game.Misc.alignment, 749);
  Game.Misc.alignment = 1200;
  ChangePCAlignment(-3000);
  EXPECT_EQ(Game.Misc.alignment, -749);
  EXPECT_EQ(Game.PCHasTransgressedFlag, 1);
}

// A gain is divided by the level: 100 / 50 = 2. At level 1 the division changes nothing and the
// limit for the depth shows: from 3500 a change of 2000 either way is cut to 500, and to half of
// that, 250, for a crowned PC.
TEST_F(NewCharacter, GainsShrinkWithTheLevelAndDepthLimitsEveryChange) {
  Game.Vitals.level = 50;
  Game.Misc.alignment = 1100;
  ChangePCAlignment(100);
  EXPECT_EQ(Game.Misc.alignment, 1102);

  Game.Vitals.level = 1;
  struct Case {
    bool crowned;
    int64_t change;
    int after;
  };
  for (const Case& c : {Case{false, 2000, 4000}, Case{false, -2000, 3000}, Case{true, 2000, 3750},
                        Case{true, -2000, 3250}}) {
    Game.Misc.alignment = 3500;
    Game.PCIsCrowned = c.crowned ? 1 : 0;
    ChangePCAlignment(c.change);
    EXPECT_EQ(Game.Misc.alignment, c.after) << c.change << (c.crowned ? " crowned" : "");
  }
}

// -9990 - 5000 is held at the lower end, -10000. Neutralizing moves the value towards 0, so a
// lawful 1000 less 200 gives 800.
TEST_F(NewCharacter, TheAlignmentNeverLeavesItsRange) {
  Game.Misc.alignment = -9990;
  ChangePCAlignment(-5000);
  EXPECT_EQ(Game.Misc.alignment, -10000);
  EXPECT_EQ(PCAlignmentCode(), "C-");
  Game.Misc.alignment = 0;
  EXPECT_EQ(DescribePCAlignment(), "You are truly aligned to Neutrality.");
  Game.Misc.alignment = 1000;
  EXPECT_EQ(PCAlignmentCode(), "LN");
  NeutralizePCAlignment(200);
  EXPECT_EQ(Game.Misc.alignment, 800);
}

// 900 + 300 = 1200 crosses from Neutral to Lawful. The assertion on the group comes first because
// the favours change only with such a crossing: the old god's 50000 is halved and the new god's
// -5000 rises to -850.
TEST_F(NewCharacter, ALeavingGodHalvesItsFavourAndTheNewOneForgives) {
  Game.Misc.alignment = 900;
  Game.Misc.GodFavor[kNeutralGroup] = 50000;
  Game.Misc.GodFavor[kLawfulGroup] = -5000;
  ChangePCAlignment(300);
  ASSERT_EQ(GetPCAlignmentGroup(), kLawfulGroup);
  EXPECT_EQ(Game.Misc.GodFavor[kNeutralGroup], 25000);
  EXPECT_EQ(Game.Misc.GodFavor[kLawfulGroup], -850);
}

// The death ray resistance is given beforehand so that the bolt reports immunity. The speech
// bubble setting lives outside the game state and is therefore put back at the end.
TEST_F(NewCharacter, ACrownedChampionWhoSwitchesIsCursedAndDoomed) {
  SetConfigValue("Hide_Speech_Bubbles", "true", true);
  Game.PCIsCrowned = 1;
  Game.Misc.alignment = 900;
  AddPCIntrinsics(kDeathRayResistance);
  ChangePCAlignment(300);
  EXPECT_EQ(Game.PCIsCrowned, 0);
  EXPECT_EQ(Game.PCFallenChampionFlag, 1);
  EXPECT_TRUE(PCHasIntrinsic(kDoomed));
  EXPECT_TRUE(PCHasIntrinsic(kCursed));
  const std::string messages = GetCapturedMessages();
  EXPECT_NE(messages.find("A bolt of black energy hits you!"), std::string::npos) << messages;
  EXPECT_NE(messages.find("You seem to be immune to that bolt."), std::string::npos) << messages;
  SetConfigValue("Hide_Speech_Bubbles", "false", true);
}

// The other two gods each lose 300 / 30 = 10. A huge gain is held at a million, and AddGodFavor
// returns the held value.
TEST_F(NewCharacter, TheOwnGodGainsWhatTheOthersLoseAThirtiethOf) {
  AddPCGodFavor(300);
  EXPECT_EQ(GetGodFavor(kNeutralGroup), 300);
  EXPECT_EQ(GetGodFavor(kChaoticGroup), -10);
  EXPECT_EQ(GetGodFavor(kLawfulGroup), -10);
  EXPECT_EQ(Game.FavorGainMark, 300);
  EXPECT_EQ(AddGodFavor(kLawfulGroup, 5'000'000), 1'000'000);
}

// Without the skill every modifier is 0, whatever value it is applied to. With it, positive values
// are multiplied by the factor and negative ones divided, so that a good factor softens a penalty:
// -100 becomes -58, not -170. The functions return the difference from the input plus a fixed
// part.
TEST_F(NewCharacter, TacticsScaleWithTheTacticsSkill) {
  for (int x : {-40, 0, 17, 250}) {
    EXPECT_EQ(TacticToHitModifier(x), 0);
    EXPECT_EQ(TacticDamageModifier(x), 0);
    EXPECT_EQ(TacticDVModifier(x), 0);
  }
  Game.Misc.tactic = 0;
  LearnPCSkill(kSkillTactics, 100);
  EXPECT_EQ(TacticToHitModifier(100), 74);   // factor 170, +4
  EXPECT_EQ(TacticToHitModifier(-100), 46);  // 100 x -100 / 170 + 100, +4
  EXPECT_EQ(TacticDVModifier(20), -9);       // factor 60 + 10: 14 - 20, -3
  // Tactic 6 lies at the other end from 0: it raises DV where 0 lowers it, 15 against -9 for the
  // same 20.
  Game.Misc.tactic = 6;
  EXPECT_EQ(TacticDVModifier(20), 15);  // factor 150 + 10: 32 - 20, +3
  EXPECT_EQ(GetPCTacticName(), "Coward");
}

}  // namespace
}  // namespace varn
