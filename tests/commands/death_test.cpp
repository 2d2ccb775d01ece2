// The death check: the amulets, the owed life, the Necromancer's dark magic
// and fate day, death of old age, a death that cannot be prevented, and the
// chaotic Chaos Knight's gifts.
#include "commands/death.h"

#include <gtest/gtest.h>

#include <string>

#include "character/experience.h"
#include "character/player_character.h"
#include "commands/player_turn.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "state/game_state.h"
#include "state/turn_flags.h"
#include "tests/commands/command_fixture.h"

namespace varn {
namespace {

using test::CommandTest;

// Kills the PC in prepared situations and checks whether the death check rescues him, at what
// price and with which messages. Most tests go through Die, which ends an action at zero hit
// points; the gifts test calls CheckPCDeath directly on a living PC. The outcome is read back from
// the global game state, chiefly the hit points and GameEndState. That state survives from one
// case of a loop to the next, so the loops restore what an earlier death or rescue changed.
class DeathTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Game.StatusCounters.stun = 4;
    Game.StatusCounters.confusion = 6;
    Game.Vitals.turnCounter = 100;
  }

  // The PC dies at the end of an action that took time.
  void Die() {
    Game.Vitals.hitPoints = 0;
    // Set to 1 so that a rescue can be seen to put it back to 0, which keeps the turn counter at
    // 100.
    Game.PCActionTookTime = 1;
    EndPCAction();
  }

  // Hit points alone are not enough: an ending such as old age sits in GameEndState and must be
  // cleared too.
  static bool IsRescued() { return Game.Vitals.hitPoints > 0 && Game.GameEndState == 0; }
};

TEST_F(DeathTest, AnUncursedAmuletOfLifeSavingLeavesHalfTheHitPointsAndTheCounters) {
  Wear(kNeckPart, kAmuletOfLifeSaving, 1);
  Die();
  EXPECT_EQ(Messages(),
            "You die... Your amulet suddenly glows in a silvery light. You have been resurrected! "
            "Your amulet crumples to dust!");
  EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints() / 2);
  EXPECT_EQ(Game.StatusCounters.stun, 4);
  EXPECT_EQ(Game.StatusCounters.confusion, 6);
  EXPECT_EQ(GetItemAtBodyPart(kNeckPart), nullptr);
  EXPECT_EQ(Game.PCActionTookTime, 0);
  EXPECT_EQ(Game.Vitals.turnCounter, 100) << "the turn of the death does not count";
  EXPECT_EQ(Game.GameEndState, 0);
  EXPECT_EQ(Game.PCCheatDeathCount, 1);
}

TEST_F(DeathTest, TheAmuletsStatusScalesTheRescue) {
  struct Case {
    int kind;
    int status;
    int hit_points_divisor;
    bool counters_cleared;
    int toughness_lost_at_least;
  };
  for (const Case& c : {Case{kAmuletOfLifeSaving, 2, 1, true, 0}, Case{kAmuletOfLifeSaving, 0, 4, false, 2},
                        Case{kAmuletOfResurrection, 0, 1, true, 0}}) {
    // One number names the case: its last digit is the status, the rest the kind.
    SCOPED_TRACE(c.kind * 10 + c.status);
    // The status 0 amulet takes toughness and the status 2 one clears the stun, so both are set
    // again for each case.
    Game.Attributes.base[kToughness] = 10;
    Game.StatusCounters.stun = 4;
    Wear(kNeckPart, c.kind, c.status);
    Die();
    EXPECT_EQ(Game.Vitals.hitPoints, GetPCMaxHitPoints() / c.hit_points_divisor);
    EXPECT_EQ(Game.StatusCounters.stun == 0, c.counters_cleared);
    // Two points lost at least means 8 or less is left of 10.
    EXPECT_LE(Game.Attributes.base[kToughness], 10 - c.toughness_lost_at_least);
    EXPECT_EQ(GetItemAtBodyPart(kNeckPart), nullptr);
    Messages();
  }
}

TEST_F(DeathTest, OldAgeYieldsOnlyToTheAmuletOfResurrection) {
  struct Case {
    int amulet;  // -1 none
    bool owed_life;
    bool rescued;
    const char* message;
  };
  for (const Case& c :
       {Case{kAmuletOfResurrection, false, true, "glows in a silvery light and restores your youth!"},
        Case{kAmuletOfLifeSaving, false, false, "...in vain. Your time has come."},
        Case{-1, true, false, "...but Death is too strong!"}}) {
    Game.GameEndState = 5;
    Game.Misc.naturalAge = 90;
    // A restored youth sets the natural age back to this value, from 90 to 18.
    Game.Misc.tribeDepartureAge = 18;
    Game.PCFateFlags[0] = c.owed_life ? 0x400 : 0;
    if (c.amulet >= 0) Wear(kNeckPart, c.amulet, 1);
    Die();
    EXPECT_EQ(IsRescued(), c.rescued) << c.message;
    EXPECT_EQ(Game.GameEndState, c.rescued ? 0 : 5) << "old age keeps its ending";
    EXPECT_EQ(Game.Misc.naturalAge, c.rescued ? 18 : 90);
    EXPECT_NE(Messages().find(c.message), std::string::npos);
    // The next case wears no amulet, so one left over from a failed rescue would spoil it.
    if (GetItemAtBodyPart(kNeckPart) != nullptr) DeleteItemAtBodyPart(kNeckPart);
    DeathMessageShown = 0;
  }
}

TEST_F(DeathTest, FateDayIsExactlyElevenFiftyNineOnTheThirtiethOfAugust) {
  struct Case {
    int month;
    int day;
    int second;
    bool rescued;
  };
  // One second late or one day early is enough to miss the rescue.
  for (const Case& c : {Case{8, 30, 0, true}, Case{8, 30, 1, false}, Case{8, 29, 0, false}}) {
    FakeLocalTime(c.month, c.day, 11, 59, c.second);
    // A case without rescue leaves its ending behind, and IsRescued would then fail for the next
    // one.
    Game.GameEndState = 0;
    DeathMessageShown = 0;
    Die();
    EXPECT_EQ(IsRescued(), c.rescued) << c.day << " :" << c.second;
    EXPECT_EQ(Messages().find("Fate intervenes!") != std::string::npos, c.rescued);
  }
}

TEST_F(DeathTest, ACollapsingDungeonCannotBeCheatedEvenByResurrection) {
  Wear(kNeckPart, kAmuletOfResurrection, 2);
  Turn.DeathCannotBeSaved = 1;
  Die();
  EXPECT_FALSE(IsRescued());
  EXPECT_EQ(Game.GameEndState, 2);
  // The amulet is not used up when the death cannot be prevented.
  EXPECT_NE(GetItemAtBodyPart(kNeckPart), nullptr);
}

TEST_F(DeathTest, TheDarkNecromancerNeedsToughnessAboveNine) {
  Game.Identity.classIndex = kNecromancer;
  Game.Vitals.level = kMaxPCLevel;
  for (int toughness : {10, 9}) {
    Game.Attributes.base[kToughness] = toughness;
    Game.GameEndState = 0;
    Die();
    EXPECT_EQ(IsRescued(), toughness == 10) << toughness;
    if (toughness == 10) {
      // The rescue costs 5 points of toughness and raises the hit point divisor from 1 to 2.
      EXPECT_EQ(Game.Attributes.base[kToughness], 5);
      EXPECT_EQ(Game.Vitals.hitPointDivisor, 2);
    }
    Messages();
  }
}

TEST_F(DeathTest, OnlyAChaoticChaosKnightPastLevelElevenGetsGifts) {
  Game.Identity.classIndex = kChaosKnight;
  struct Case {
    int alignment;
    int level;
    bool gifts;
  };
  for (const Case& c : {Case{0, 30, false}, Case{-2000, 11, false}, Case{-2000, 50, true}}) {
    Game.Misc.alignment = c.alignment;
    Game.Vitals.level = static_cast<int16_t>(c.level);
    // Every bonus starts at 1, so the zero sum below shows that the check wipes old gifts even
    // when it grants none.
    Game.Bonuses = {1, 1, 1, 1, 1, 1, 1};
    CheckPCDeath();
    const PCBonusBytes& b = Game.Bonuses;
    EXPECT_EQ(b.weaponSkillBonus > 0 && b.damageBonus > 0 && b.pvBonus >= 4, c.gifts) << c.level;
    if (!c.gifts) {
      EXPECT_EQ(b.speedBonus + b.strengthBonus + b.dexterityBonus + b.toughnessBonus, 0);
    }
  }
  // Without corruption the attribute gifts are drawn from 0..1.
  Game.Vitals.level = 25;
  // The gifts are drawn anew by each check, so one draw would say little about the range. Class
  // and alignment still stand from the last case.
  for (int draw = 0; draw < 20; ++draw) {
    CheckPCDeath();
    EXPECT_LE(Game.Bonuses.strengthBonus, 1);
    EXPECT_LE(Game.Bonuses.toughnessBonus, 1);
  }
}

}  // namespace
}  // namespace varn
