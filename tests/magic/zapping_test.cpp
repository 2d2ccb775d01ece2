// Zapping: the command's charge rules (an empty wand, the wrenched last
// charge, aborts), the hand question, the squares a wand reaches, and the
// wand kinds whose effect depends on the level, the status or the player's
// answer.
#include "magic/zapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "character/experience.h"
#include "character/hit_points.h"
#include "character/status.h"
#include "core/direction_prompt.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "state/item_flags.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "magic/consumables.h"
#include "magic/wand_effects.h"
#include "monsters/monster_definition.h"
#include "state/item_states.h"
#include "state/monster_flags.h"
#include "state/game_state.h"
#include "tests/magic/blast_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// Zaps wands through the full command and through the effect alone, and checks messages, charges,
// time taken and the PC's state. Zap types the keys ahead, runs ZapCommand on a wand from the pack
// or the hands, and reports whether the action took time; ZapLoose skips the choice of item and
// zaps a wand the test owns. Keys are consumed in the order of the questions: item, hand where
// asked, then direction or amount. Charge rules that depend on luck are tried repeatedly until the
// rare outcome appears.
constexpr int kSnowStormCastleKind = 100;

// Taken from the prompt's own keys instead of a literal, so tests follow a change of keys as long
// as the PC's own square stays at index 4.
std::string OwnSquareKey() { return DirectionPromptKeys(true)[4]; }

class ZapTest : public test::BlastTest {
 protected:
  static std::unique_ptr<Item> Wand(int kind, int charges, int status = kUncursedStatus) {
    std::unique_ptr<Item> item = NewItem();
    item->id = kind;
    item->status = status;
    item->pieces = 1;
    item->charges = charges;
    item->known = 1;
    return item;
  }

  // The pack takes over the wand, so the returned pointer is borrowed and ends with the pack
  // entry. It is read from the last entry, where the new wand is expected.
  static Item* Pack(int kind, int charges, int status = kUncursedStatus) {
    AddItemToBackpack(Wand(kind, charges, status));
    return GetBackpackItem(BackpackEntryCount() - 1);
  }

  // The command with the keys typed; whether it took time.
  static bool Zap(const std::string& keys) {
    Type(keys);
    // Set to 1 beforehand, so a result of false means the command itself cleared it.
    Game.PCActionTookTime = 1;
    ZapCommand();
    return Game.PCActionTookTime != 0;
  }

  // One zap of a wand that is not carried, with the keys typed.
  static void ZapLoose(Item* wand, const std::string& keys) {
    Type(keys);
    // The effect receives a copy beside the wand itself; the tests look for spent charges on the
    // original.
    const std::unique_ptr<Item> copy = CopyItem(wand);
    ZapWandEffect(wand, copy.get(), kBackpackSource);
  }

  static void GivePCHitPoints(int hit_points) {
    // The bonus moves by the gap between the wanted and the present maximum: from a maximum of 20,
    // asking for 5000 adds 4980. The current hit points follow, so the PC starts unhurt.
    Game.Vitals.hitPointBonus += hit_points - GetPCMaxHitPoints();
    Game.Vitals.hitPoints = hit_points;
  }
};

// ---- Charges ------------------------------------------------------------------------------

TEST_F(ZapTest, AnEmptyWandWithoutLuckDoesNothingButShowsItsCharges) {
  AddPCIntrinsics(kDoomed);  // bad luck: no charge is ever wrenched
  Pack(kWandOfLight, 0);
  EXPECT_TRUE(Zap("a"));
  EXPECT_TRUE(Contains(Messages(), "Nothing happens."));
  ASSERT_EQ(BackpackEntryCount(), 1);
  const Item* wand = GetBackpackItem(0);
  EXPECT_EQ(wand->charges, 0);
  // Even a failed zap teaches the PC how many charges the wand holds.
  EXPECT_NE(wand->flags & kItemChargesKnown, 0u);
}

TEST_F(ZapTest, AWrenchedLastChargeUsesTheWandUpEvenWhenTheDirectionIsAborted) {
  Pack(kWandOfMagicMissiles, 0);
  // Without luck one try in 25 wrenches the charge; each failure keeps the
  // wand, and the abort key typed for the direction stays unread.
  for (int tries = 0; tries < 400; ++tries) {
    const bool took_time = Zap("az");
    const std::string text = Messages();
    if (Contains(text, "You manage to wrench a final charge from the wand!")) {
      // The abort gives the time back but not the wand: the wrenched charge has already used it
      // up.
      EXPECT_FALSE(took_time);
      EXPECT_EQ(BackpackEntryCount(), 0);
      EXPECT_EQ(FinalChargeWrenched, 1);
      return;
    }
    ASSERT_TRUE(Contains(text, "Nothing happens.")) << text;
    ASSERT_EQ(BackpackEntryCount(), 1);
    // After a failure the z is still waiting and would be taken as the first answer of the next
    // zap.
    test::command_keys.clear();
  }
  FAIL() << "no charge was wrenched";
}

TEST_F(ZapTest, AWrenchedChargeOfAWandWithoutDirectionIsSpentAndTheWandGone) {
  for (int tries = 0; tries < 400; ++tries) {
    Pack(kWandOfLight, 0);
    EXPECT_TRUE(Zap("a"));
    if (Contains(Messages(), "Suddenly it seems to get brighter.")) {
      EXPECT_EQ(BackpackEntryCount(), 0);
      return;
    }
    ASSERT_EQ(BackpackEntryCount(), 1);
    // The failed wand is removed because the next round packs a new one; the key a and the count
    // of 1 rely on a single entry.
    DeleteItemFromBackpack(GetBackpackItem(0));
  }
  FAIL() << "no charge was wrenched";
}

TEST_F(ZapTest, TheLastChargeLeavesTheWandAtZero) {
  Pack(kWandOfLight, 1);
  EXPECT_TRUE(Zap("a"));
  ASSERT_EQ(BackpackEntryCount(), 1);
  // An ordinary last charge goes from 1 to 0 and the wand stays in the pack, unlike a wrenched
  // one.
  EXPECT_EQ(GetBackpackItem(0)->charges, 0);
}

TEST_F(ZapTest, AnAbortedDirectionCostsNeitherTimeNorCharge) {
  Pack(kWandOfMagicMissiles, 3);
  EXPECT_FALSE(Zap("az"));
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->charges, 3);
}

TEST_F(ZapTest, RefusalsTakeNoTime) {
  // No keys are typed, as the refusal has to come before any question is asked.
  EXPECT_FALSE(Zap(""));
  EXPECT_TRUE(Contains(Messages(), "You don't own any wands (or other charged items for that)."));
  Pack(kWandOfLight, 3);
  AddPCConfusion(10);
  EXPECT_FALSE(CanZap());
  EXPECT_FALSE(Zap(""));
  EXPECT_TRUE(Contains(Messages(), "You are not able to hold any wand firmly enough to use it."));
  EXPECT_EQ(GetBackpackItem(0)->charges, 3);
}

// Even a zap that kills the PC gives the wand back before the game ends.
TEST_F(ZapTest, TheWandIsBackWhenItsZapKillsThePC) {
  Pack(kWandOfDeath, 3);
  // The first key picks the wand and the second aims it at the PC's own square.
  EXPECT_TRUE(Zap("a" + OwnSquareKey()));
  EXPECT_LE(Game.Vitals.hitPoints, 0);
  ASSERT_EQ(BackpackEntryCount(), 1);
  // One charge is spent, 3 to 2, so the wand that returns is the one zapped and not an untouched
  // copy.
  EXPECT_EQ(GetBackpackItem(0)->charges, 2);
}

// ---- Hands ---------------------------------------------------------------------------------

TEST_F(ZapTest, ReadyWandsInBothHandsAskWhichHand) {
  PutItemAtBodyPart(kRightHandPart, Wand(kWandOfLight, 3));
  PutItemAtBodyPart(kLeftHandPart, Wand(kWandOfLight, 5));
  // The y accepts a wielded item and the l picks the left hand, so the left wand drops from 5 to 4
  // while the right keeps its 3.
  EXPECT_TRUE(Zap("yl"));
  EXPECT_EQ(QuestionWindow->title, "Zap wand in hand");
  std::string question;
  for (const std::string& line : QuestionWindow->lines) question += line + "\n";
  EXPECT_TRUE(Contains(question, "[L] left hand or")) << question;
  EXPECT_EQ(GetItemAtBodyPart(kLeftHandPart)->charges, 4);
  EXPECT_EQ(GetItemAtBodyPart(kRightHandPart)->charges, 3);
}

TEST_F(ZapTest, ARechargingItemInOneHandLeavesTheOtherWithoutAQuestion) {
  int staff_kind = -1;
  // The first rechargeable kind in the item table will do, so the test depends on no particular
  // staff.
  for (int kind = 0; kind < kItemKindCount && staff_kind < 0; ++kind) {
    if (TypeHasKindFlag(kind, kKindFlagRechargeable) != 0) staff_kind = kind;
  }
  ASSERT_GE(staff_kind, 0);
  std::unique_ptr<Item> staff = Wand(staff_kind, 0);
  // The end of recharging lies 1000 ahead of the present, which keeps the right hand's item from
  // being ready.
  staff->recharge_end_time = Game.CurrentPointInTime + 1000;
  PutItemAtBodyPart(kRightHandPart, std::move(staff));
  PutItemAtBodyPart(kLeftHandPart, Wand(kWandOfLight, 3));
  // Just one key is typed: with a single ready item there must be no second question, and the left
  // wand goes from 3 to 2.
  EXPECT_TRUE(Zap("y"));
  std::string question;
  for (const std::string& line : QuestionWindow->lines) question += line + "\n";
  EXPECT_TRUE(Contains(question, "zap an item you wield")) << question;
  EXPECT_EQ(GetItemAtBodyPart(kLeftHandPart)->charges, 2);
}

// ---- The wands' reach and effects ------------------------------------------------------------

TEST_F(ZapTest, AWandReachesTheLinesThroughThePCAndItsNeighbours) {
  Pack(kWandOfLight, 3);
  struct Case {
    int dx;
    int dy;
    bool reached;
  };
  // A square is reached when one offset is 0 or both are equally large: (3,3) and (0,-9) qualify,
  // while (2,1) and (-3,1) lie between the lines.
  for (const Case& c : {Case{2, 1, false}, Case{3, 3, true}, Case{0, -9, true}, Case{1, -1, true},
                        Case{-4, 0, true}, Case{-3, 1, false}}) {
    EXPECT_EQ(CanZapAt(Game.Vitals.x + c.dx, Game.Vitals.y + c.dy), c.reached) << c.dx << "," << c.dy;
  }
}

TEST_F(ZapTest, TheSnowStormSmothersTheWandOfFireForFreeButNotTheFireballs) {
  SetLevelKind(kSnowStormCastleKind);
  std::unique_ptr<Item> fire = Wand(kWandOfFire, 3);
  // The empty key string means that the storm has to stop the wand before a direction is asked
  // for.
  ZapLoose(fire.get(), "");
  EXPECT_EQ(fire->charges, 3);
  EXPECT_TRUE(Contains(Messages(), "A small smoke cloud rises from this wand"));
  std::unique_ptr<Item> fireballs = Wand(kWandOfFireballs, 3);
  ZapLoose(fireballs.get(), "");
  EXPECT_EQ(fireballs->charges, 2);
  EXPECT_TRUE(Contains(Messages(), "A huge smoke cloud erupts from this wand"));
}

TEST_F(ZapTest, LightningAtOneselfHurtsLessFromABlessedWand) {
  // Thirty blessed zaps cost at most 360 and thirty cursed ones at most 1080, so 5000 hit points
  // outlast the 1440 and no loss is cut short by death.
  GivePCHitPoints(5000);
  int blessed_most = 0;
  // Starts above the 36 that 6d6 can reach, so the first cursed loss replaces it.
  int cursed_least = 1000;
  for (int i = 0; i < 30; ++i) {
    for (int status : {kBlessedStatus, kCursedStatus}) {
      std::unique_ptr<Item> wand = Wand(kWandOfLightning, 3, status);
      const int before = Game.Vitals.hitPoints;
      ZapLoose(wand.get(), OwnSquareKey());
      const int loss = before - Game.Vitals.hitPoints;
      if (status == kBlessedStatus) blessed_most = std::max(blessed_most, loss);
      if (status == kCursedStatus) cursed_least = std::min(cursed_least, loss);
    }
  }
  // Level 1: 2d6 blessed, 6d6 cursed.
  EXPECT_LE(blessed_most, 12);
  // Blessed losses run from 2 to 12 and cursed ones from 6 to 36. The ranges overlap, so each is
  // held to its own bound instead of being compared with the other.
  EXPECT_GE(cursed_least, 6);
  EXPECT_TRUE(Contains(Messages(), "You zap yourself with a bolt of lightning!"));
}

TEST_F(ZapTest, FarSlayingRefusesAnEnergyOutsideThePowerPoints) {
  Game.PowerPoints.powerPointBase = 5;
  SetPCPowerPoints(5);
  std::unique_ptr<Item> wand = Wand(kWandOfFarSlaying, 3);
  // An energy of 0 is typed and confirmed; the refusal must cost neither a charge nor a power
  // point.
  ZapLoose(wand.get(), "0\n");
  EXPECT_TRUE(Contains(Messages(), "This does not seem to work."));
  EXPECT_EQ(wand->charges, 3);
  EXPECT_EQ(GetPCPowerPoints(), 5);
  SetPCPowerPoints(0);
  // With no power points left the wand refuses before asking for an energy, hence no keys.
  ZapLoose(wand.get(), "");
  EXPECT_TRUE(Contains(Messages(), "You don't seem to be able to activate this wand."));
  EXPECT_EQ(wand->charges, 3);
}

TEST_F(ZapTest, TrapDetectionCountsTheTrapsFound) {
  std::unique_ptr<Item> wand = Wand(kWandOfTrapDetection, 5, kBlessedStatus);
  ZapLoose(wand.get(), "");
  EXPECT_TRUE(Contains(Messages(), "You sense nothing special."));
  PlaceFeature(22, 5, kFeatureHiddenTrap);
  ZapLoose(wand.get(), "");
  EXPECT_TRUE(Contains(Messages(), "You detect a trap."));
  PlaceFeature(23, 5, kFeatureHiddenTrap);
  // Two new traps are added, so the plural is due whether or not the one already detected counts
  // again.
  PlaceFeature(24, 6, kFeatureHiddenTrap);
  ZapLoose(wand.get(), "");
  EXPECT_TRUE(Contains(Messages(), "You detect some traps."));
  // Three zaps take 5 charges to 2, so the one that sensed nothing was charged as well.
  EXPECT_EQ(wand->charges, 2);
}

TEST_F(ZapTest, ZazedFeelsTheInsectsOfTheLevel) {
  const int insect = test::KillTest::KindWith(
      [](const MonsterDefinition& kind) { return (kind.flags & kMonsterFlagInsect) != 0; });
  std::unique_ptr<Item> wand = Wand(kWandOfPelloran, 20);
  ZapLoose(wand.get(), "");
  EXPECT_TRUE(Contains(Messages(), "The wand reaffirms you with a soothing hum."));
  // Ten insects stand on every second square of row 3, from x 11 to 29, so no two share a square.
  for (int i = 0; i < 10; ++i) Make(insect, 11 + 2 * i, 3);
  ZapLoose(wand.get(), "");
  EXPECT_TRUE(Contains(Messages(), "You feel as if you are in deep kimmshee!"));
  // Both zaps cost a charge, 20 to 18, whether insects were there or not.
  EXPECT_EQ(wand->charges, 18);
}

}  // namespace
}  // namespace varn
