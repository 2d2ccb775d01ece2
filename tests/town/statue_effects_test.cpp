/*
 * Checks what magic statues do when the PC waits or prays on their square, and in which state that
 * leaves them. The tests share one pattern: place a statue of some kind under the PC, act, read
 * the messages, and then sort the statue into ready, recharging, spent or gone through
 * StatueState(). Praying takes two calls in a fixed order, first PrayAtSpecialStatue() and then
 * PrayAtStatue(), whose result tells whether the statue took the prayer or left it to the god. The
 * level's statue, the PC and the messages are shared state, so tests that try several kinds remove
 * the old statue before placing the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/alignment.h"
#include "character/chaos_powers.h"
#include "character/status.h"
#include "data/item_kinds.h"
#include "items/item_list.h"
#include "tests/support/text_checks.h"
#include "tests/town/statue_fixture.h"
#include "town/statue_prayer.h"
#include "town/statue_waiting.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

using StatueWaitTest = StatueTest;
using StatuePrayerTest = StatueTest;

// What a statue of each kind is afterwards: ready, recharging, spent or gone.
enum class After { kReady, kRecharging, kSpent, kGone };

// The order of the questions matters. A missing statue is recognised by its kind before its other
// values are looked at, and the recharge value separates the last two states only once the statue
// is known to be used: -1 means it will not recover.
After StatueState() {
  if (CurrentStatueKind() == -1) return After::kGone;
  if (StatueSpent() == 0) return After::kReady;
  return StatueRecharge() == -1 ? After::kSpent : After::kRecharging;
}

TEST_F(StatueWaitTest, EachKindLeavesItsStatueAsItShould) {
  struct Case {
    int kind;
    const char* message;
    After after;
  };
  const Case cases[] = {
      {33, "You feel happy and content.", After::kReady},
      {53, "", After::kReady},  // looks on and does nothing
      {15, "You feel bloated!", After::kRecharging},
      {24, "You feel cozy!", After::kRecharging},
      {92, "You speed up.", After::kSpent},
      {142, "You feel protected!", After::kSpent},
      {117, "You feel friendly.", After::kGone},
      {218, "You no longer feel afraid of the dark.", After::kReady},
      {42, "", After::kSpent},  // nothing to read without Literacy, no question
      {125, "", After::kReady},  // no gold to take
      {256, "You reach for the gem.", After::kGone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Starts the row from fresh statue tables and an empty statue record, so that one kind cannot
    // leave its state to the next.
    InitializeMagicStatues();
    RemoveMagicStatue();
    StatueUnderPC(c.kind);
    WaitAtStatue();
    EXPECT_TRUE(Contains(Messages(), c.message));
    EXPECT_EQ(StatueState(), c.after);
    EXPECT_EQ(StatusRedrawFlags.all, 1);
  }
}

TEST_F(StatueWaitTest, OnlyTheStatuesOwnSquareCounts) {
  StatueUnderPC(33);
  PlacePC(21, 5);
  WaitAtStatue();
  EXPECT_EQ(Messages(), "");
  PlacePC(20, 5);
  WaitAtStatue();
  WaitAtStatue();
  // Kind 33 stays ready, so both waits are answered. The messages pile up, joined by a space,
  // until they are read.
  EXPECT_EQ(Messages(), "You feel happy and content. You feel happy and content.");
}

TEST_F(StatueWaitTest, QuickeningRechargesByItsBonusOrIsSpent) {
  StatueUnderPC(13);
  WaitAtStatue();
  const int bonus = Game.PCSpeedModifierWord;
  // The test stops here without a bonus, because the recharge bounds below are worked out from it.
  ASSERT_GE(bonus, 1);
  EXPECT_LE(bonus, (6 + 5) * 2);
  EXPECT_EQ(Messages(), "You quicken!");
  EXPECT_EQ(StatueSpent(), 1);
  // The recharge is 1000 for each point of the bonus plus 1 to 10 more: a bonus of 7 gives 7001 to
  // 7010.
  EXPECT_GE(StatueRecharge() - 1000 * bonus, 1);
  EXPECT_LE(StatueRecharge() - 1000 * bonus, 10);

  RemoveMagicStatue();
  // Clears the first statue's bonus, so that the check below sees what kind 254 gives by itself.
  // That kind is spent for good where kind 13 recovers.
  Game.PCSpeedModifierWord = 0;
  StatueUnderPC(254);
  WaitAtStatue();
  EXPECT_GE(Game.PCSpeedModifierWord, 1);
  EXPECT_EQ(Messages(), "You feel quickened!");
  EXPECT_EQ(StatueState(), After::kSpent);
}

TEST_F(StatueWaitTest, ConfusionComesAndGoesOnEveryOtherWait) {
  StatueUnderPC(129);
  WaitAtStatue();
  EXPECT_TRUE(IsPCConfused());
  EXPECT_EQ(Messages(), "You feel confused.");
  // The second wait finds the PC confused and takes the confusion away again. This needs a statue
  // that stays ready after both waits.
  WaitAtStatue();
  EXPECT_FALSE(IsPCConfused());
  EXPECT_EQ(Messages(), "Your mind clears.");
  EXPECT_EQ(StatueState(), After::kReady);
}

TEST_F(StatueWaitTest, ClimbingTopplesTheStatueUnlessDeclined) {
  StatueUnderPC(249);
  Type("n");
  WaitAtStatue();
  EXPECT_EQ(StatueState(), After::kReady);

  // The refusal left the same statue standing, so it can be climbed now without being placed
  // again.
  Type("y");
  WaitAtStatue();
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "The statue topples to the ground!")) << text;
  EXPECT_EQ(StatueState(), After::kGone);
  EXPECT_EQ(GetFeature(Game.Vitals.x, Game.Vitals.y), kFeatureNone);
  EXPECT_EQ(PiecesOfKind(GetItemListAt(Game.Vitals.x, Game.Vitals.y), kRock), 3);
  // Toppling also clears the kind's entry in the availability table, besides turning the statue
  // into three rocks on its square.
  EXPECT_EQ(StatueAvailabilityTable[249], 0);
}

TEST_F(StatueWaitTest, StarvingPCIsBlessedNotFed) {
  Game.Misc.nutrition = -400;
  StatueUnderPC(242);
  WaitAtStatue();
  EXPECT_EQ(Messages(), "You feel invigorated.");
  EXPECT_TRUE(IsPCBlessed());
  // The blessing replaces the meal, so the nutrition must not have moved at all from -400.
  EXPECT_EQ(Game.Misc.nutrition, -400);
}

TEST_F(StatueWaitTest, CompanionsNeedAFreeSquareButTheStatueIsSpentAnyway) {
  ClearLevel();
  // Just the PC's own square gets a floor, which leaves a companion nowhere to stand.
  Floor(20, 5, 20, 5);
  PlacePC(20, 5);
  Game.Misc.alignment = -2000;  // chaotic: the elf would come as a companion
  for (int kind : {147, 39}) {
    SCOPED_TRACE(kind);
    StatueUnderPC(kind);
    WaitAtStatue();
    // An empty list is a head with nothing after it, so no companion has arrived; the statue is
    // spent even so.
    EXPECT_EQ(MonsterListHead()->next, nullptr);
    EXPECT_EQ(StatueState(), After::kSpent);
    RemoveMagicStatue();
  }
}

TEST_F(StatuePrayerTest, SpecialStatueActsOnceAndThePrayerGoesOn) {
  StatueUnderPC(84);
  // Taken before the prayer, so that the gain of 1000 can be measured, and measured again to show
  // that the second prayer adds nothing.
  const int64_t favour = GetGodFavor(1);
  PrayAtSpecialStatue();
  // A result of 0 means that the statue did not take the prayer for itself, so it still goes on to
  // the god.
  EXPECT_EQ(PrayAtStatue(), 0);
  EXPECT_EQ(Messages(), "Your prayers are heard.");
  EXPECT_EQ(GetGodFavor(1), favour + 1000);
  EXPECT_EQ(StatueState(), After::kSpent);
  PrayAtSpecialStatue();
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(GetGodFavor(1), favour + 1000);
}

TEST_F(StatuePrayerTest, AnsweringStatueTakesThePrayerWhileReady) {
  struct Case {
    int kind;
    const char* message;
    After after;
  };
  const Case cases[] = {
      {61, "", After::kReady},
      {127, "The statue laughs at you.", After::kReady},
      {115, "You feel as if something terrifying will be watching over you in the wilderness.",
       After::kReady},
      {2, "You speed up.", After::kSpent},
      {18, "You feel slightly more satiated.", After::kRecharging},
      {207, "", After::kSpent},
      {116, "*FOOLISH MORTAL! I'M NOT HERE TO BRING BACK TO LIFE YOUR PETRIFIED RATLING FRIENDS*",
       After::kGone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    InitializeMagicStatues();
    RemoveMagicStatue();
    StatueUnderPC(c.kind);
    for (int prayer = 0; prayer < 2; ++prayer) {
      // Has to be read before praying, since the prayer itself may change the state. A ready
      // statue returns 1; on the second round a recharging, spent or missing one returns 0.
      const bool ready = StatueState() == After::kReady;
      PrayAtSpecialStatue();
      EXPECT_EQ(PrayAtStatue(), ready ? 1 : 0);
      const std::string text = Messages();
      if (ready) {
        EXPECT_TRUE(Contains(text, c.message)) << text;
      }
      // The expected state is the same after both rounds, so a prayer that the statue ignores must
      // not alter it either.
      EXPECT_EQ(StatueState(), c.after);
    }
  }
  // Next to the statue the god hears the prayer.
  InitializeMagicStatues();
  RemoveMagicStatue();
  StatueUnderPC(61);
  PlacePC(21, 5);
  EXPECT_EQ(PrayAtStatue(), 0);
}

TEST_F(StatuePrayerTest, NoHerbsNoGreeningAndTheStatueStays) {
  CurrentLevelInfo().Kind = kLevelKindWilderness;
  StatueUnderPC(261);
  // The statue takes both prayers and stays ready, so a failed greening does not use it up.
  for (int prayer = 0; prayer < 2; ++prayer) {
    EXPECT_EQ(PrayAtStatue(), 1);
    EXPECT_EQ(Messages(), "You sense a disturbance in the balance of nature!");
    EXPECT_EQ(StatueState(), After::kReady);
  }
}

TEST_F(StatuePrayerTest, GiftsComeAsTheStatueSays) {
  StatueUnderPC(133);
  PrayAtStatue();
  // The first node of the list is an empty head, so the gift is the item after it.
  const Item* lute = GetItemListAt(Game.Vitals.x, Game.Vitals.y)->next->item;
  EXPECT_EQ(lute->id, kLute);
  EXPECT_EQ(lute->status, 2);
  EXPECT_EQ(std::string(lute->note), std::string(kStatueLuteNote));
  // Clears the square before the next gift. The lute must not be used after this.
  DeleteItemListAt(Game.Vitals.x, Game.Vitals.y);

  RemoveMagicStatue();
  StatueUnderPC(14);
  PrayAtStatue();
  const int64_t gold = PiecesOfKind(GetItemListAt(Game.Vitals.x, Game.Vitals.y), kGoldPiece);
  // The gold is rolled from 5000 up to 9999.
  EXPECT_GE(gold, 5000);
  EXPECT_LT(gold, 10000);

  // The weapon is drawn as if deeper; the level's own depth comes back.
  RemoveMagicStatue();
  StatueUnderPC(212);
  AddPCIntrinsics(kCursed | kDoomed);
  // With the depth set to a known 1, a level left at the deeper value used for the draw would fail
  // the comparison after the prayer.
  CurrentLevelInfo().DungeonLevel = 1;
  PrayAtStatue();
  EXPECT_EQ(CurrentLevelInfo().DungeonLevel, 1);
  EXPECT_TRUE(Contains(Messages(), "Suddenly an item is lying on the ground."));
}

}  // namespace
}  // namespace varn::test
