// The status stage of the monster turn: poison that hurts or kills, sleep
// and paralysis that hold (a negative timer for good), webs, the timers'
// messages, bleeding, regeneration, companions that desert only out of
// sight with their loyalty used up, and companions waiting on another level.
#include "monsters/monster_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/monster_kinds.h"
#include "monsters/companions.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/quest_record.h"
#include "tests/monsters/turn_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

using MonsterStatus = MonsterTurnTest;

// Both cases take a dose of 3 in a single status stage: 20 hit points leave 17 and the stage
// returns 0, so the orc may still act, while 3 hit points leave none and the stage returns 1.
TEST_F(MonsterStatus, PoisonHurtsThenWearsOffOrKills) {
  SeenFloor(1, 1, 20, 8);
  PutPC(3, 5);
  struct Case {
    int hit_points;
    int strength;
    int interval;
    const char* message;
    bool dies;
  };
  for (Case c : {Case{20, 3, 1, "The orc cringes in pain!", false},
                 Case{3, 3, 1, "The orc drops dead!", true}}) {
    SCOPED_TRACE(c.message);
    Monster* orc = Ready(kOrcMonster, 6, 5, kAttitudePeaceful);
    Wait(orc);
    orc->hit_points = c.hit_points;
    orc->poison_strength = c.strength;
    // An interval of 1 makes the poison bite in the one call the test makes, whatever the turn
    // counter holds.
    orc->poison_interval = c.interval;
    orc->status_bits |= kMonsterStatusPoison;
    // The serial is kept because the orc may be gone after the stage; looking it up by number
    // avoids reading a dead monster through the old pointer.
    const int serial = orc->serial;
    EXPECT_EQ(MonsterStatusStage(orc), c.dies ? 1 : 0);
    EXPECT_TRUE(Contains(Messages(), c.message));
    EXPECT_EQ(FindMonsterBySerial(serial) == nullptr, c.dies);
    // Only a surviving orc may be read. It is then removed so that the next case finds the square
    // free.
    if (!c.dies) {
      EXPECT_EQ(orc->hit_points, c.hit_points - c.strength);
      DeleteMonsterAt(6, 5);
    }
  }
}

// The first sight of Keethrax is news the village druid answers.
TEST_F(MonsterStatus, TheFirstSightOfKeethraxFindsHimForTheDruid) {
  SeenFloor(1, 1, 20, 8);
  PutPC(3, 5);
  Monster* keethrax = Make(kBlackDruid, 6, 5);
  // A single status stage with Keethrax in view is enough to record both the meeting and the
  // druid's quest stage.
  MonsterStatusStage(keethrax);
  EXPECT_EQ(Game.Quests.BlackDruidMet, 1);
  EXPECT_EQ(Game.Quests.DruidQuestStage, kDruidKeethraxFound);
}

// The turn counter stands at a multiple of the interval in both halves, first 31 and then 62 = 2 *
// 31. The first stage takes the strength from 5 to 4 and leaves the interval alone.
TEST_F(MonsterStatus, ALongDoseIntervalOnlyLosesStrength) {
  Floor(1, 1, 20, 8);
  Monster* orc = Ready(kOrcMonster, 6, 5, kAttitudePeaceful);
  orc->hit_points = orc->max_hit_points = 1000;
  orc->poison_strength = 5;
  orc->poison_interval = 31;
  orc->status_bits |= kMonsterStatusPoison;
  Game.Vitals.turnCounter = 31;
  MonsterStatusStage(orc);
  EXPECT_EQ(orc->poison_interval, 31);
  EXPECT_EQ(orc->poison_strength, 4);
  orc->poison_strength = 1;
  Game.Vitals.turnCounter = 62;
  // The counter stays at 62 through the loop. Up to 20 stages are allowed, so the test does not
  // demand that the last point of strength goes at the first one.
  for (int i = 0; i < 20 && orc->poison_strength > 0; ++i) MonsterStatusStage(orc);
  EXPECT_EQ(orc->poison_strength, 0);
  // When the strength reaches 0 the interval and the status bit must go with it, or the orc would
  // still count as poisoned.
  EXPECT_EQ(orc->poison_interval, 0);
  EXPECT_EQ(orc->status_bits & kMonsterStatusPoison, 0u);
}

TEST_F(MonsterStatus, SleepHoldsUntilItsTimerRunsOutAndANegativeOneForGood) {
  SeenFloor(1, 1, 20, 8);
  Monster* orc = Ready(kOrcMonster, 6, 5, kAttitudePeaceful);
  Wait(orc);
  // The timer and its status bit are set together, as they are in the other tests here; waking
  // must clear the bit as well as run the timer out.
  orc->sleep_timer = -1;
  orc->status_bits |= kMonsterStatusSleep;
  // A negative timer is not counted down: after 100 lost turns it is still -1 and no waking has
  // been told.
  for (int turn = 0; turn < 100; ++turn) ASSERT_EQ(MonsterStatusStage(orc), 1);
  EXPECT_EQ(orc->sleep_timer, -1);
  EXPECT_FALSE(Contains(Messages(), "wakes up"));
  // A timer of 2 costs two turns. The second call runs it out and tells the waking, yet still
  // returns 1; the orc acts again from the third call on.
  orc->sleep_timer = 2;
  EXPECT_EQ(MonsterStatusStage(orc), 1);
  EXPECT_EQ(MonsterStatusStage(orc), 1);
  EXPECT_TRUE(Contains(Messages(), "The orc wakes up!"));
  EXPECT_EQ(orc->status_bits & kMonsterStatusSleep, 0u);
  EXPECT_EQ(MonsterStatusStage(orc), 0) << "awake, it acts";
}

TEST_F(MonsterStatus, TimersTellTheirEnds) {
  SeenFloor(1, 1, 20, 8);
  struct Case {
    const char* name;
    // A pointer to the member lets one loop body set and read a different timer for each case.
    int32_t Monster::*timer;
    uint32_t bit;
    const char* running;
    const char* ended;
  };
  const std::vector<Case> cases = {
      {"blind", &Monster::blindness_timer, kMonsterStatusBlindness,
       "The orc staggers around aimlessly.", "The orc suddenly seems to be able to see again."},
      {"stunned", &Monster::stun_timer, kMonsterStatusStun, "The orc is staggering.",
       "The orc regains control over his movements."},
      {"confused", &Monster::confusion_timer, kMonsterStatusConfusion,
       "The orc seems to be confused.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Monster* orc = Ready(kOrcMonster, 6, 5, kAttitudePeaceful);
    Wait(orc);
    // From 1 the timer runs out within a single stage, so the text for the running state and the
    // text for its end both come from the same call.
    orc->*c.timer = 1;
    orc->status_bits |= c.bit;
    MonsterStatusStage(orc);
    // The messages are taken once and kept, so that both checks read the same text.
    std::string said = Messages();
    EXPECT_TRUE(Contains(said, c.running));
    EXPECT_TRUE(Contains(said, c.ended));
    EXPECT_EQ(orc->*c.timer, 0);
    EXPECT_EQ(orc->status_bits & c.bit, 0u);
    DeleteMonsterAt(6, 5);
  }
}

TEST_F(MonsterStatus, AMonsterInAWebStrugglesUntilItBreaksFree) {
  SeenFloor(1, 1, 20, 8);
  Monster* orc = Ready(kOrcMonster, 6, 5, kAttitudePeaceful);
  Wait(orc);
  // Some webs give way at once: the orc is caught again until it struggled.
  std::string said;
  // A web that tears at once may never give the struggling message, so up to 50 webs are tried
  // until one has held long enough to show it.
  for (int web = 0; web < 50 && !Contains(said, "struggling"); ++web) {
    // A web is held in three places: the feature on the square, the monster's StuckInWeb and its
    // status bit. All three are set here, and all three must be clear once the orc is free.
    PlaceFeature(6, 5, kFeatureWeb);
    orc->StuckInWeb = 1;
    orc->status_bits |= kMonsterStatusWeb;
    for (int turn = 0; turn < 500 && orc->StuckInWeb != 0; ++turn) {
      int over = MonsterStatusStage(orc);
      // The result is judged by the state after the call: the turn on which the orc tears loose
      // returns 0, so that turn is not lost.
      EXPECT_EQ(over, orc->StuckInWeb != 0 ? 1 : 0) << "a held monster loses its turn";
    }
    said += Messages();
    // An orc still held after 500 turns ends the test here, before another web is laid on it.
    ASSERT_EQ(orc->StuckInWeb, 0);
    EXPECT_EQ(GetFeature(6, 5), 0) << "the torn web is gone";
    EXPECT_EQ(orc->status_bits & kMonsterStatusWeb, 0u);
  }
  EXPECT_TRUE(Contains(said, "The orc is struggling against a large web holding him!"));
  EXPECT_TRUE(Contains(said, "The orc breaks free of the webs holding him!"));
}

TEST_F(MonsterStatus, CompanionsDesertOnlyOutOfSightWithTheirLoyaltyUsedUp) {
  Floor(1, 1, 30, 8);
  PutPC(3, 5);
  // Charisma stays at 1 for all cases, so they differ only in profession, loyalty and distance.
  Game.Attributes.base[kCharisma] = 1;
  struct Case {
    const char* name;
    int profession;
    int loyalty;
    bool in_sight;
    bool deserts;
  };
  const std::vector<Case> cases = {
      {"out of sight, no loyalty left", kFighter, 0, false, true},
      {"loyal", kFighter, 1000, false, false},
      {"in sight", kFighter, 0, true, false},
      {"a Bard's", kBard, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The Bard's case matches the first one but for the profession, so the profession alone must
    // keep the dog from deserting.
    Game.Identity.classIndex = c.profession;
    // The dog's sight reaches eight squares; far beyond lies out of sight.
    Monster* dog = Ready(kBigDog, c.in_sight ? 5 : 28, 5, kAttitudeCompanion);
    SetMajorMonsterAction(dog, kMonsterActionFollow, kTargetPC, kNoLimit);
    SetMinorMonsterAction(dog, kMonsterActionGoTo, kTargetPC, kNoLimit);
    dog->loyalty = c.loyalty;
    // Desertion need not come on the first turn, so the loop runs until the attitude changes. A
    // dog that should stay must hold out for all 20000 turns.
    for (int turn = 0; turn < 20000 && dog->attitude == kAttitudeCompanion; ++turn) {
      MonsterStatusStage(dog);
    }
    EXPECT_EQ(dog->attitude == kAttitudeStandard, c.deserts);
    if (c.deserts) {
      // A deserter turns to the standard attitude and has its action marked as changed, and the PC
      // gets a message although the dog is out of sight.
      EXPECT_EQ(dog->ActionChanged, 1);
      EXPECT_TRUE(Contains(Messages(), "You feel a change of mind in a being close to you."));
    }
    // The dog is removed by its own coordinates rather than by the square it was placed on.
    DeleteMonsterAt(dog->x, dog->y);
  }
}

TEST_F(MonsterStatus, BleedingDrainsTheMonsterAndMayStop) {
  SeenFloor(1, 1, 20, 8);
  Monster* orc = Ready(kOrcMonster, 6, 5, kAttitudePeaceful);
  Wait(orc);
  // With 1000 hit points and at most 500 turns at one point each, the orc cannot bleed to death
  // before the loop ends.
  orc->hit_points = orc->max_hit_points = 1000;
  orc->bleeding = 1;
  orc->status_bits |= kMonsterStatusBleeding;
  orc->flags |= kMonsterWoundedByPC;
  int turns = 0;
  while (orc->bleeding > 0 && turns < 500) {
    MonsterStatusStage(orc);
    ++turns;
  }
  EXPECT_EQ(orc->bleeding, 0);
  // Each stage costs one hit point, the one on which the bleeding stops included: if it stops
  // after 12 stages, 988 are left.
  EXPECT_EQ(orc->hit_points, 1000 - turns);
  EXPECT_EQ(orc->status_bits & kMonsterStatusBleeding, 0u);
  // The mark of the PC's wound goes when the bleeding ends, so a later death is not laid to that
  // wound.
  EXPECT_EQ(orc->flags & kMonsterWoundedByPC, 0u);
}

TEST_F(MonsterStatus, AWaitingCompanionLosesItsTurn) {
  Floor(1, 1, 20, 8);
  Monster* dog = Ready(kBigDog, 6, 5, kAttitudeCompanion);
  SetMinorMonsterAction(dog, kMonsterActionWait, kTargetNone, kNoLimit);
  EXPECT_EQ(MonsterStatusStage(dog), 1);
  // The same wait with a limit of 5 lets the stage return 0; only the wait without a limit costs
  // the turn here.
  SetMinorMonsterAction(dog, kMonsterActionWait, kTargetNone, 5);
  EXPECT_EQ(MonsterStatusStage(dog), 0);
}

// A companion waiting on another level, in the first companion slot.
Monster* WaitingCompanion(int type) {
  Monster* monster = CreateMonster(type);
  // A new monster starts among the live monsters of the level. It is unlinked and taken out of the
  // live count, so that afterwards the companion table is what holds it.
  UnlinkMonster(monster);
  DecrementLiveMonsterCount();
  monster->attitude = kAttitudeCompanion;
  monster->hit_points = monster->max_hit_points = 1000;
  AddCompanion(monster);
  return monster;
}

// The search goes on one character past each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Off the map time still passes: the timers run down turn by turn, the poison
// bites, and each kind of news comes once however many turns pass at once.
TEST_F(MonsterStatus, AWaitingCompanionsTimersRunOnWithNewsOncePerUpdate) {
  Monster* dog = WaitingCompanion(kBigDog);
  dog->sleep_timer = 3;
  dog->stun_timer = 40;
  dog->poison_strength = 1;
  dog->poison_interval = 1;
  dog->status_bits |= kMonsterStatusSleep | kMonsterStatusStun | kMonsterStatusPoison;
  // One turn takes one off each timer: sleep goes from 3 to 2 and stun from 40 to 39.
  UpdateWaitingCompanions(1);
  EXPECT_EQ(dog->sleep_timer, 2);
  EXPECT_EQ(dog->stun_timer, 39);
  std::string said = Messages();
  EXPECT_EQ(Occurrences(said, "big dog cringes in pain!"), 1) << said;
  EXPECT_EQ(Occurrences(said, "big dog is staggering."), 1) << said;

  // Thirty turns in one update outlast the 2 turns of sleep left, while stun goes from 39 to 39 -
  // 30 = 9 and is still reported only once.
  UpdateWaitingCompanions(30);
  said = Messages();
  EXPECT_EQ(dog->sleep_timer, 0);
  EXPECT_EQ(dog->status_bits & kMonsterStatusSleep, 0u);
  EXPECT_EQ(Occurrences(said, "big dog wakes up!"), 1) << said;
  EXPECT_EQ(Occurrences(said, "big dog is staggering."), 1) << said;
  EXPECT_EQ(dog->stun_timer, 9);
  // At most one, not exactly one: the poison may have worn off before this update, and then there
  // is no pain to tell.
  EXPECT_LE(Occurrences(said, "cringes in pain!"), 1) << said;
  EXPECT_LT(dog->hit_points, 1000);
  EXPECT_EQ(CompanionTable.slots[0].monster, dog);
}

// A companion that bleeds to death on another level leaves its slot; the
// kill is the PC's only when the PC alone wounded it.
TEST_F(MonsterStatus, AWaitingCompanionThatBleedsToDeathLeavesItsSlot) {
  for (bool by_pc : {false, true}) {
    SCOPED_TRACE(by_pc);
    Monster* dog = WaitingCompanion(kBigDog);
    dog->hit_points = 5;
    // Bleeding of 10 against 5 hit points kills within one turn.
    dog->bleeding = 10;
    dog->status_bits |= kMonsterStatusBleeding;
    if (by_pc) dog->flags |= kMonsterWoundedByPC;
    // A reference into the table for the current level, cleared in each pass so that the count
    // shows this death alone.
    int32_t& kills = Game.KillCountTable[Game.CurrentLevelRow][Game.CurrentLevelColumn];
    kills = 0;
    // UpdateMonsterStatus reports the death and counts the kill but leaves the monster in place,
    // which is why the dog can be given hit points again below.
    EXPECT_EQ(UpdateMonsterStatus(dog, 1), 1);
    EXPECT_EQ(kills, by_pc ? 1 : 0);
    // Cleared so that the collapse checked below must come from the second death, the one through
    // UpdateWaitingCompanions.
    ClearCapturedMessages();
    dog->hit_points = 5;
    UpdateWaitingCompanions(1);
    EXPECT_TRUE(Contains(Messages(), "big dog suddenly collapses!"));
    // Here the companion table lets go of the dog, so the pointer is not used again after this
    // update.
    EXPECT_EQ(CompanionTable.slots[0].monster, nullptr);
    EXPECT_EQ(CompanionTable.count, 0);
  }
}

}  // namespace
}  // namespace varn::test
