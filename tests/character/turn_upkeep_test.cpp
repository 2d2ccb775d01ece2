// The status step after every action: the speed boost and body heat,
// bleeding and regeneration, the counters running out, digestion, poison,
// disease and the temporary attribute boosts.
#include "character/turn_upkeep.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "character/burden_hunger_speed.h"
#include "character/experience.h"
#include "character/status.h"
#include "character/status_upkeep.h"
#include "state/ghost_bonus.h"
#include "state/ending_description.h"
#include "session/new_character.h"
#include "tests/character/pc_fixture.h"

namespace varn::test {
namespace {

// Runs UpdatePCStatusEffects, the status step after an action, on prepared characters and compares
// the state and the messages afterwards. One call makes a single pass on an ordinary level and
// thirty on the wilderness map, so many tables pair level kind -1 with this one. The fixture
// starts from a healthy, well-fed PC standing still, and each test disturbs the fields it is
// about. Several cases share one test and one global Game, so whatever a case may have changed is
// set again before the next call.
constexpr int kWilderness = 24;

// Counts occurrences, since many tests must tell a message said once from one repeated on each of
// thirty passes. The search goes on one character after the last find.
int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class TurnUpkeep : public NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    // A level-1 character's thresholds: the upkeep's level check gains none.
    ComputeExperienceTable();
    Game.Birthday = 0;  // the Raven: no regeneration of the Candle
    // A large maximum leaves room for the losses and gains that the tests measure.
    Game.Vitals.hitPointBonus = 200;
    // One point every second pass: thirty passes give exactly 15, a single pass 0 or 1 depending
    // on the turn.
    Game.Vitals.hitPointRegenInterval = 2;
    Game.Vitals.powerRegenInterval = 5;
    Game.Vitals.hitPoints = GetPCMaxHitPoints();
    Game.Misc.nutrition = 3000;
    Game.Vitals.turnCounter = 100;
    // Equal previous and current positions mean that the PC stood still; a moving PC can digest
    // more.
    Game.Vitals.previousX = Game.Vitals.x;
    Game.Vitals.previousY = Game.Vitals.y;
    SetUpkeepWarningsEnabled(1);
  }

  std::string Messages() { return GetCapturedMessages(); }
};

TEST_F(TurnUpkeep, RegenerationRunsThirtyPassesOnTheWildernessMap) {
  const struct {
    int kind;
    bool wounded;
    int lowest_gain;
    int highest_gain;
  } cases[] = {{kWilderness, true, 15, 15}, {-1, true, 0, 1}, {kWilderness, false, 0, 0}};
  for (const auto& c : cases) {
    SetLevelKind(c.kind);
    const int max = GetPCMaxHitPoints();
    // Half the maximum leaves room for all 15 points, while the unwounded case shows that the
    // maximum is not exceeded.
    Game.Vitals.hitPoints = c.wounded ? max / 2 : max;
    const int before = Game.Vitals.hitPoints;
    UpdatePCStatusEffects();
    EXPECT_GE(Game.Vitals.hitPoints - before, c.lowest_gain) << c.kind;
    EXPECT_LE(Game.Vitals.hitPoints - before, c.highest_gain) << c.kind;
    EXPECT_LE(Game.Vitals.hitPoints, max);
  }
}

TEST_F(TurnUpkeep, ClassPowerTimersRunDownWithThePassesAndStopAtZero) {
  for (int kind : {-1, kWilderness}) {
    SetLevelKind(kind);
    Game.PaladinCureDiseaseTimer = 1000;
    Game.PaladinHealingTouchTimer = 20;
    Game.SanctifyTimer = 1;
    UpdatePCStatusEffects();
    // With thirty passes the timers go from 1000 to 970, and from 20 to 0 and not to -10; with one
    // pass they go to 999 and 19.
    const int passes = kind == kWilderness ? 30 : 1;
    EXPECT_EQ(Game.PaladinCureDiseaseTimer, 1000 - passes) << kind;
    EXPECT_EQ(Game.PaladinHealingTouchTimer, std::max(0, 20 - passes)) << kind;
    EXPECT_EQ(Game.SanctifyTimer, 0) << kind;
  }
}

TEST_F(TurnUpkeep, BleedingSpeaksOncePerActionAndAMasterHealerStopsIt) {
  SetLevelKind(kWilderness);
  Game.Misc.bleeding = 1;
  Game.Attributes.base[kToughness] = 1;
  UpdatePCStatusEffects();
  // Thirty passes bleed, yet the line must appear a single time for the whole action.
  EXPECT_EQ(CountOf(Messages(), "You lose blood!"), 1) << Messages();

  ClearCapturedMessages();
  Game.Identity.classIndex = kHealer;
  Game.Vitals.level = kMaxPCLevel;
  // Refilled after the change of class and level, which may move the maximum. At full hit points
  // no regeneration can hide a loss from bleeding.
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  const int before = Game.Vitals.hitPoints;
  Game.Misc.bleeding = 3;
  UpdatePCStatusEffects();
  EXPECT_EQ(Game.Vitals.hitPoints, before);
  EXPECT_EQ(Game.Misc.bleeding, 0);
  EXPECT_EQ(CountOf(Messages(), "You almost immediately recover from your bleeding wounds."), 1);
}

TEST_F(TurnUpkeep, TheSpeedBoostWearsOffOneStepAPass) {
  const struct {
    int boost;
    int kind;
    int left;
    const char* said;
    // Text that must be absent, so that slowing down and returning to normal cannot both be
    // reported for one action.
    const char* not_said;
  } cases[] = {{1, -1, 0, "Your speed is normal once more.", "slow down"},
               {5, -1, 4, "You slow down somewhat.", "normal once more"},
               {40, kWilderness, 10, "You slow down somewhat.", "normal once more"}};
  for (const auto& c : cases) {
    ClearCapturedMessages();
    SetLevelKind(c.kind);
    Game.PCSpeedModifierWord = c.boost;
    UpdatePCStatusEffects();
    EXPECT_EQ(Game.PCSpeedModifierWord, c.left) << c.boost;
    EXPECT_EQ(CountOf(Messages(), c.said), 1) << Messages();
    EXPECT_EQ(CountOf(Messages(), c.not_said), 0) << Messages();
  }
}

TEST_F(TurnUpkeep, BodyHeatGivesSpeedOnlyToTheColdBlooded) {
  const struct {
    int race;
    int heat;
    // Heat and cold are not symmetrical: 100 gives +5 but -100 costs 10. A small amount still
    // counts for one, as with 10 and -5, and a human gets nothing.
    int bonus;
  } cases[] = {{kDrakeling, 100, 5}, {kDrakeling, 10, 1},    {kDrakeling, 0, 0},
               {kDrakeling, -5, -1}, {kDrakeling, -100, -10}, {kHuman, 100, 0}};
  for (const auto& c : cases) {
    Game.Identity.race = c.race;
    Game.PCBodyHeat = c.heat;
    EXPECT_EQ(GetPCHeatSpeedBonus(), c.bonus) << c.race << " " << c.heat;
  }
}

TEST_F(TurnUpkeep, BodyHeatDriftsTowardsNormalExceptWhereTheLevelKeepsIt) {
  const struct {
    int kind;
    int heat;
    // Heat moves one step towards zero in a pass. Level kind 9 holds warmth but lets cold fade,
    // and kind 94 does the opposite, so each is tried with both signs.
    int after;
  } cases[] = {{-1, 50, 49}, {-1, -50, -49}, {9, 50, 50}, {9, -50, -49}, {94, -50, -50}, {94, 50, 49}};
  Game.Identity.race = kDrakeling;
  for (const auto& c : cases) {
    SetLevelKind(c.kind);
    Game.PCBodyHeat = c.heat;
    UpdatePCStatusEffects();
    EXPECT_EQ(Game.PCBodyHeat, c.after) << c.kind << " " << c.heat;
  }
}

TEST_F(TurnUpkeep, CountersThatRunOutSayTheirEndOnce) {
  struct Case {
    const char* name;
    void (*set)();
    // Text expected exactly once, or null when the case has no such text; not_said works the same
    // way for text that must be absent.
    const char* said;
    const char* not_said;
  };
  // A counter at 1 runs out in this pass and one at 2 goes on, as the two sleep cases show. A
  // counter at -1 stands for a lasting state, which must not report an end.
  const Case cases[] = {
      {"sleeping", [] { Game.StatusCounters.sleep = 2; }, "Zzzzzhhh.", "wake up"},
      {"waking", [] { Game.StatusCounters.sleep = 1; }, "You wake up.", "Zzzzzhhh"},
      {"paralysis", [] { Game.StatusCounters.paralysis = 1; }, "You can move again!", nullptr},
      {"deafness", [] { Game.StatusCounters.deafness = 1; }, "You suddenly can hear again!", nullptr},
      {"plugged ears",
       [] {
         // The deafness ends but the ears are still plugged, so the PC hears no better and is told
         // nothing.
         Game.StatusCounters.deafness = 1;
         Game.StatusFlags.EarsPlugged = 1;
       },
       nullptr, "can hear again"},
      {"blindness", [] { Game.StatusCounters.blindness = 1; }, "You can see again!", nullptr},
      {"stun", [] { Game.StatusCounters.stun = 1; }, "You feel clear again.", nullptr},
      {"stun while confused",
       [] {
         // The PC is still confused when the stun ends, so the weaker message replaces the one
         // about feeling clear.
         Game.StatusCounters.stun = 1;
         Game.StatusCounters.confusion = 20;
       },
       "Your mind clears a little bit.", "feel clear again"},
      {"confusion while stunned",
       [] {
         Game.StatusCounters.confusion = 1;
         Game.StatusCounters.stun = 20;
       },
       "You can think more clearly again.", nullptr},
      {"blessing", [] { Game.StatusCounters.blessing = 1; }, "Your mood darkens.", nullptr},
      {"crowned blessing",
       [] {
         // The crown silences the end of the blessing.
         Game.StatusCounters.blessing = 1;
         Game.PCIsCrowned = 1;
       },
       nullptr, "mood darkens"},
      {"invisibility", [] { Game.StatusCounters.invisibility = 1; },
       "Suddenly you can see yourself again!", nullptr},
      {"alcohol", [] { Game.Misc.alcohol = GetPCDrunkThreshold() + 1; }, "You feel sober again!",
       nullptr},
      {"lasting blindness", [] { Game.StatusCounters.blindness = -1; }, nullptr, "can see again"},
      {"lasting deafness", [] { Game.StatusCounters.deafness = -1; }, nullptr, "can hear again"},
      {"lasting blessing", [] { Game.StatusCounters.blessing = -1; }, nullptr, "mood darkens"},
  };
  for (const Case& c : cases) {
    // Wipes what the previous case left. A crown kept from an earlier case, for example, would
    // silence later blessings.
    Game.StatusCounters = {};
    Game.StatusFlags = {};
    Game.PCIsCrowned = 0;
    Game.Misc.alcohol = 0;
    ClearCapturedMessages();
    c.set();
    UpdatePCStatusEffects();
    if (c.said != nullptr) {
      EXPECT_EQ(CountOf(Messages(), c.said), 1) << c.name << ": " << Messages();
    }
    if (c.not_said != nullptr) {
      EXPECT_EQ(CountOf(Messages(), c.not_said), 0) << c.name << ": " << Messages();
    }
  }
  // Relies on the lasting blessing being the last case: the -1 is neither counted down nor
  // cleared.
  EXPECT_EQ(Game.StatusCounters.blessing, -1);
}

TEST_F(TurnUpkeep, APoisonResistantBeastfighterFightsThePoisonOff) {
  Game.Identity.classIndex = kBeastfighter;
  Game.Misc.PCIntrinsicFlags = kPoisonResistance;
  Game.Attributes.base[kToughness] = 16;
  Game.Misc.poisonInterval = 1;
  Game.Misc.poisonDamage = 3;
  Game.Vitals.hitPoints = GetPCMaxHitPoints();  // no regeneration in between
  const int before = Game.Vitals.hitPoints;
  UpdatePCStatusEffects();
  EXPECT_EQ(Game.Vitals.hitPoints, before - 3);
  EXPECT_EQ(CountOf(Messages(), "You feel the poison coursing through your veins!"), 1);
  // Fighting the poison off lengthens a short interval, here from 1 to 4, so the next damage comes
  // later.
  EXPECT_EQ(Game.Misc.poisonInterval, 4);

  // A long interval is not lengthened: the damage falls a pass at a time.
  SetLevelKind(kWilderness);
  Game.Vitals.turnCounter = 101;
  Game.Misc.poisonInterval = 40;
  Game.Misc.poisonDamage = 3;
  UpdatePCStatusEffects();
  // Three of the thirty passes are enough to take the damage from 3 to 0, and the interval is
  // cleared along with it.
  EXPECT_EQ(Game.Misc.poisonDamage, 0);
  EXPECT_EQ(Game.Misc.poisonInterval, 0);
}

TEST_F(TurnUpkeep, AWildernessTravellerCannotDieOfDisease) {
  SetLevelKind(kWilderness);
  Game.Vitals.turnCounter = 95;
  for (int action = 0; action < 20; ++action) {
    Game.StatusCounters.sickness = 25;
    Game.StatusCounters.sleep = 50;  // the sleeper may choke
    // A low value, about a fifth of the maximum, so that unchecked losses over thirty passes could
    // take the PC below 1.
    Game.Vitals.hitPoints = GetPCMaxHitPoints() / 5 + 1;
    UpdatePCStatusEffects();
    EXPECT_GE(Game.Vitals.hitPoints, 1);
    // Thirty passes may lower the sickness by 2 at most, from 25 to 23.
    EXPECT_GE(Game.StatusCounters.sickness, 23);
    // Steps of 7 take the counter from 95 to 228 over the tests, so the passes start at different
    // points of any effect tied to the turn number.
    Game.Vitals.turnCounter += 7;
  }
}

// Each fit of fever sets the ending afresh, and with it the ghost bonus.
TEST_F(TurnUpkeep, TheBlackFeverLeavesTheGhostBonusAtThree) {
  SetLevelKind(-1);
  SetEndingDescription("was killed by a rat");
  // Placed after the ending is set, because setting an ending resets the bonus.
  AddGhostCreationBonus(5);
  Game.StatusCounters.sickness = 25;
  UpdatePCStatusEffects();
  ASSERT_EQ(GetEndingDescription(), "was wasted away by the terrible black fever");
  // The result is 3 and not 5 + 3 = 8: the fever's own ending discards the earlier bonus.
  EXPECT_EQ(GhostCreationBonus(), 3);
  EXPECT_EQ(GhostKillerKind(), -1);
}

TEST_F(TurnUpkeep, DigestionDependsOnRaceClassMovementAndTheMap) {
  const struct {
    const char* name;
    int race;
    int class_index;
    int turn;
    bool moved;
    int kind;
    // Travelling costs less than thirty single actions would: 16 against 30 for the human and 32
    // against 60 for the troll. Mist elves and monks skip even turns when standing, and for the
    // elf moving adds one point.
    int nutrition_lost;
  } cases[] = {
      {"standing human", kHuman, kFighter, 101, false, -1, 1},
      {"standing mist elf, even turn", kMistElf, kFighter, 100, false, -1, 0},
      {"moving mist elf, even turn", kMistElf, kFighter, 100, true, -1, 1},
      {"standing mist elf, odd turn", kMistElf, kFighter, 101, false, -1, 1},
      {"moving mist elf, odd turn", kMistElf, kFighter, 101, true, -1, 2},
      {"standing troll", kTroll, kFighter, 101, false, -1, 2},
      {"monk, even turn", kHuman, kMonk, 100, false, -1, 0},
      {"monk, odd turn", kHuman, kMonk, 101, false, -1, 1},
      {"human travelling", kHuman, kFighter, 101, false, kWilderness, 16},
      {"troll travelling", kTroll, kFighter, 101, false, kWilderness, 32},
      {"mist elf travelling", kMistElf, kFighter, 100, false, kWilderness, 7},
  };
  for (const auto& c : cases) {
    Game.Identity.race = c.race;
    Game.Identity.classIndex = c.class_index;
    Game.Vitals.turnCounter = c.turn;
    // A previous position one square away makes the PC count as having moved; otherwise the two
    // coincide.
    Game.Vitals.previousX = Game.Vitals.x + (c.moved ? 1 : 0);
    SetLevelKind(c.kind);
    Game.Vitals.hitPoints = GetPCMaxHitPoints();
    Game.Misc.nutrition = 3000;
    UpdatePCStatusEffects();
    EXPECT_EQ(3000 - Game.Misc.nutrition, c.nutrition_lost) << c.name;
  }
}

TEST_F(TurnUpkeep, ABoostWanesAndADrainRecoversSilently) {
  ExperienceBoostsAttribute(nullptr, kStrength);
  EXPECT_EQ(CountOf(Messages(), "You experience a good boost to your strength."), 1);
  // The size of the boost is random, so it is read once here and the later check is made relative
  // to it.
  const int boost = Game.Attributes.temporary[kStrength];
  EXPECT_GE(boost, 2);
  EXPECT_LE(boost, 8);

  Game.Attributes.temporary[kDexterity] = -3;
  // Gives 460, where both attributes are due in the same call, so one step shows the boost and the
  // drain side by side.
  Game.Vitals.turnCounter = 20 * 23;  // a multiple of 20 (strength) and 23 (dexterity)
  ClearCapturedMessages();
  UpdatePCStatusEffects();
  EXPECT_EQ(Game.Attributes.temporary[kStrength], boost - 1);
  EXPECT_EQ(CountOf(Messages(), "You feel your strength waning."), 1);
  // A drain moves up towards zero, from -3 to -2, and unlike the waning boost it does so without a
  // message.
  EXPECT_EQ(Game.Attributes.temporary[kDexterity], -2);
  EXPECT_EQ(CountOf(Messages(), "dexterity"), 0) << Messages();

  ClearCapturedMessages();
  const GameState before = Game;
  // Index 9 names no attribute: the message still comes, with a substitute name, but no temporary
  // value may change.
  ExperienceBoostsAttribute(nullptr, 9);
  EXPECT_EQ(CountOf(Messages(), "You experience a good boost to your illegal attribute."), 1);
  for (int a = 0; a < kAttributeCount; ++a) {
    EXPECT_EQ(Game.Attributes.temporary[a], before.Attributes.temporary[a]);
  }
}

TEST_F(TurnUpkeep, APowerIntervalBelowOneCountsAsOne) {
  // Taken as 1, the interval comes due on each pass, so a single call from empty must restore at
  // least one point.
  Game.Vitals.powerRegenInterval = 0;
  Game.PowerPoints.powerPointBase = 20;
  Game.PowerPoints.powerPoints = 0;
  UpdatePCStatusEffects();
  EXPECT_GE(Game.PowerPoints.powerPoints, 1);
}

}  // namespace
}  // namespace varn::test
