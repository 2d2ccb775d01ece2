// Hit points and damage to the PC, and experience: the setters' bounds, a
// hit at the PV, elements against resistances and body heat, the trap-safety
// rule, and how far one gain of experience may carry the PC.
#include "character/hit_points.h"

#include <gtest/gtest.h>

#include <string>

#include "character/experience.h"
#include "character/status.h"
#include "core/configuration.h"
#include "core/message_line.h"
#include "monsters/pc_defence.h"
#include "session/new_character.h"
#include "state/elements.h"
#include "tests/character/pc_fixture.h"
#include "world/traps.h"

namespace varn::test {
namespace {

// Each test sets the PC's hit points or experience directly in the shared Game record, makes one
// kind of change and reads the record and the captured messages back. Damage can come in through
// HitPC, DamagePC, ElementalDamagePC or a plain ChangePCHitPoints. DoorTrapBlow is a second piece
// of shared state that alters what a loss does, so it is emptied before and after each test. The
// experience tests need the level table computed first, because their expected values are read
// from it.
class HitPoints : public NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    Game.Vitals.hitPoints = GetPCMaxHitPoints();
    DoorTrapBlow = {};
  }
  void TearDown() override {
    DoorTrapBlow = {};
    NewCharacter::TearDown();
  }
};

TEST_F(HitPoints, TheSettersClampAboveAndKeepTheSizeOfALoss) {
  Game.Vitals.hitPoints = 10;
  // The loss is neither cut at zero nor shortened to what the PC had: 10 - 50 gives -40, and the
  // recent damage records the full 50 as a positive number.
  ChangePCHitPoints(-50, kHitPointsByDamage);
  EXPECT_EQ(Game.Vitals.hitPoints, -40);
  EXPECT_EQ(Game.Misc.PCRecentDamage, 50);

  SetPCHitPoints(12000, kHitPointsByHealing);
  EXPECT_EQ(Game.Vitals.hitPoints, kMostHitPoints);
  // Setting and changing have different upper bounds. The setter above stopped only at
  // kMostHitPoints, while a change, even a loss of 1, brings the total down to the PC's own
  // maximum.
  ChangePCHitPoints(-1, kHitPointsByDamage);
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints());
}

TEST_F(HitPoints, ReachingTheMaximumEndsTheBleeding) {
  Game.Vitals.hitPoints = GetPCMaxHitPoints() - 2;
  Game.Misc.bleeding = 5;
  // Two points are missing and five are given, so the surplus of 3 is dropped and the bleeding
  // counter goes straight from 5 to 0.
  ChangePCHitPoints(5, kHitPointsByHealing);
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints());
  EXPECT_EQ(Game.Misc.bleeding, 0);
}

TEST_F(HitPoints, AHitAtThePVOnlyWakes) {
  // Waking is a matter of chance, so the hit is repeated and either outcome is accepted, provided
  // the message appears exactly when the sleep counter was cleared.
  for (int i = 0; i < 40; ++i) {
    Game.StatusCounters.sleep = 20;
    const int before = Game.Vitals.hitPoints;
    HitPC(GetPCPV());
    EXPECT_EQ(Game.Vitals.hitPoints, before);
    const std::string text = GetCapturedMessages();
    ClearCapturedMessages();
    if (Game.StatusCounters.sleep == 0) {
      EXPECT_NE(text.find("You are awakened by a forceful hit."), std::string::npos) << text;
    } else {
      EXPECT_EQ(text, "");
    }
  }
}

TEST_F(HitPoints, DamageOfNothingDoesNothing) {
  const int before = Game.Vitals.hitPoints;
  DamagePC(0);
  DamagePC(-5);
  EXPECT_EQ(Game.Vitals.hitPoints, before);
  DamagePC(3);
  EXPECT_EQ(Game.Vitals.hitPoints, before - 3);
}

TEST_F(HitPoints, AnImmunePCResistsTheFlames) {
  Game.Misc.PCIntrinsicFlags |= kFireImmunity;
  const int before = Game.Vitals.hitPoints;
  EXPECT_EQ(ElementalDamagePC(500, kElementFire), 0);
  EXPECT_EQ(Game.Vitals.hitPoints, before);
  const std::string text = GetCapturedMessages();
  EXPECT_NE(text.find("You resist the"), std::string::npos) << text;
  EXPECT_NE(text.find("searing flames."), std::string::npos) << text;
}

TEST_F(HitPoints, AnOverheatedDrakelingTakesTwoDiceFirst) {
  Game.Identity.race = kDrakeling;
  Game.Misc.PCIntrinsicFlags |= kFireImmunity;
  Game.PCBodyHeat = 301;
  const int before = Game.Vitals.hitPoints;
  ElementalDamagePC(10, kElementFire);
  EXPECT_NE(GetCapturedMessages().find("The extreme heat makes you dizzy!"), std::string::npos);
  // The immunity cancels the fire damage itself, so the whole loss of 2 to 4 comes from the
  // dizziness. The body heat still climbs above 301.
  EXPECT_GE(before - Game.Vitals.hitPoints, 2);
  EXPECT_LE(before - Game.Vitals.hitPoints, 4);
  EXPECT_GT(Game.PCBodyHeat, 301);
}

TEST_F(HitPoints, ATrapBlowLeavesAHealthyPCOneHitPointAndADaze) {
  // The bonus is shifted by the difference, which makes the maximum exactly 40 whatever the new
  // character rolled.
  Game.Vitals.hitPointBonus += 40 - GetPCMaxHitPoints();
  ASSERT_EQ(GetPCMaxHitPoints(), 40);
  for (int i = 0; i < 20; ++i) {
    Game.Vitals.hitPoints = 20;
    Game.StatusCounters.stun = 0;
    Game.StatusCounters.confusion = 0;
    // The record is rebuilt in each round because the blow changes it: TrapDamage goes from 7 to
    // 14.
    DoorTrapBlow = {.TrapDamageMark = 1, .PreTrapHitPoints = 20, .TrapSafetyPercent = 10,
                    .TrapDamage = 7};
    ChangePCHitPoints(-20, kHitPointsByDamage);
    EXPECT_EQ(Game.Vitals.hitPoints, 1);
    EXPECT_TRUE(Game.StatusCounters.stun > 0 || Game.StatusCounters.confusion > 0);
    EXPECT_EQ(DoorTrapBlow.TrapDamage, 14);
  }
  // Without a chance of surviving, the blow may kill.
  Game.Vitals.hitPoints = 20;
  DoorTrapBlow = {.TrapDamageMark = 1, .PreTrapHitPoints = 20, .TrapSafetyPercent = 0,
                  .TrapDamage = 7};
  ChangePCHitPoints(-20, kHitPointsByDamage);
  EXPECT_EQ(Game.Vitals.hitPoints, 0);
}

// ---- Experience -------------------------------------------------------------------------

class Experience : public NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    ComputeExperienceTable();
  }
  // Entry level - 1 holds the experience at which that level ends: reaching Threshold(5) makes the
  // PC level 6.
  static int64_t Threshold(int level) { return Game.PCLevelThresholdTable[level - 1]; }
};

TEST_F(Experience, OneGainRisesAtMostFiveLevelsFromLevelOne) {
  Game.Attributes.base[kLearning] = 0;
  GainPCExperience(Threshold(9));
  const int64_t halfway = Threshold(5) + (Threshold(6) - Threshold(5)) / 2;
  EXPECT_EQ(Game.Vitals.experience, halfway);
  EXPECT_EQ(LevelForExperience(Game.Vitals.experience), 6);
}

TEST_F(Experience, AHighLevelPCRisesOneLevelAtMost) {
  Game.Attributes.base[kLearning] = 0;
  Game.Vitals.level = 21;
  Game.Vitals.experience = Threshold(20);
  // The gain would reach far beyond level 22, but it is cut to the middle of that level, halfway
  // from Threshold(21) to Threshold(22).
  GainPCExperience(Threshold(30));
  EXPECT_EQ(Game.Vitals.experience, Threshold(21) + (Threshold(22) - Threshold(21)) / 2);
}

TEST_F(Experience, TheGainIsShownOnlyWhenAsked) {
  Game.Attributes.base[kLearning] = 0;
  SetConfigValue("Show_Experience", "false", true);
  GainPCExperience(7);
  EXPECT_EQ(GetCapturedMessages(), "");
  SetConfigValue("Show_Experience", "true", true);
  GainPCExperience(7);
  EXPECT_NE(GetCapturedMessages().find("[+7xp]"), std::string::npos);
  SetConfigValue("Show_Experience", "false", true);
}

TEST_F(Experience, LearningPaysOutItsRemainderOverTime) {
  Game.Attributes.base[kLearning] = 20;
  for (int i = 0; i < 100; ++i) GainPCExperience(10);
  // Learning 20 adds 2 percent, or 0.2 points to a gain of 10. Such fractions gather in the
  // remainder as thousandths, 200 a time, so every fifth gain yields one more point and 100 gains
  // yield 20.
  EXPECT_EQ(Game.Vitals.experience, 1000 + 20);
  EXPECT_LT(Game.ExperienceRemainder, 1000);
}

TEST_F(Experience, ExperienceStopsAtItsCeiling) {
  Game.Vitals.level = kMaxPCLevel;
  Game.Vitals.experience = kMostExperience - 5;
  GainPCExperience(100);
  EXPECT_EQ(Game.Vitals.experience, kMostExperience);
}

}  // namespace
}  // namespace varn::test
