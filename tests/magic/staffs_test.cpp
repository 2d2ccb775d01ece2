// Staffs and the other rechargeable items: a staff that still recharges
// only hums, a ready one acts and then recharges (twice as long from the
// backpack as from a hand), and the rows with a question, a lasting word or
// a summoned servant do what they say.
#include "magic/staffs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "character/player_character.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/magic/blast_fixture.h"
#include "tests/support/text_checks.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {


using test::Contains;

// Zaps staffs and other rechargeable items straight through ZapStaffEffect, without the command
// that picks the item. Staff builds a loose item owned by the test, and Zap passes it on with a
// copy made beforehand and the slot it is said to come from, by default the backpack. The tests
// then read the messages, the level around the PC at (20, 5), and the item's recharge and activity
// times. A zapped item recharges, so a test that needs another effect builds a new one.
class StaffTest : public test::BlastTest {
 protected:
  // A known staff of the kind and status, held by the test as the zap holds
  // the item it took out of its slot.
  static std::unique_ptr<Item> Staff(int kind, int status) {
    std::unique_ptr<Item> staff = NewItem();
    staff->id = kind;
    staff->status = status;
    staff->pieces = 1;
    staff->known = 1;
    staff->active_until = -1;
    return staff;
  }

  static int Zap(Item* staff, int slot = kBackpackSource) {
    // The copy is taken before the effect runs, so it keeps the item as it was while the zap
    // changes the original. It lives only until the call returns.
    const std::unique_ptr<Item> copy = CopyItem(staff);
    return ZapStaffEffect(staff, copy.get(), slot);
  }

  static void MakeTough() {
    Game.Vitals.hitPointBonus += 5000;
    // The maximum is read after the bonus is raised, so that the PC is filled up to the new value.
    Game.Vitals.hitPoints = GetPCMaxHitPoints();
  }
};

TEST_F(StaffTest, ARechargingStaffOnlyHumsAndKeepsItsRecharge) {
  std::unique_ptr<Item> staff = Staff(kStaffOfNourishment, kUncursedStatus);
  EXPECT_EQ(Zap(staff.get()), 0);
  EXPECT_EQ(Game.Misc.nutrition, 1500);
  EXPECT_TRUE(IsItemRecharging(staff.get()));
  // Drops the first zap's messages, so that the texts checked below come from the second and
  // third.
  Messages();
  const int32_t ready_turn = staff->recharge_end_turn;
  const int64_t ready_time = staff->recharge_end_time;
  Game.Vitals.turnCounter += 10;
  // Both clocks move on by ten turns, at 1000 units of time a turn. A zap that wrongly restarted
  // the recharge would then give later end values than those kept above.
  Game.CurrentPointInTime += 10'000;
  for (const bool deaf : {false, true}) {
    Game.StatusCounters.deafness = deaf ? 5 : 0;
    EXPECT_EQ(Zap(staff.get()), 0);
    const std::string said = Messages();
    EXPECT_TRUE(Contains(said, deaf ? "vibrates for a split-second but nothing else happens!"
                                    : "hums for a split-second but nothing else happens!"))
        << said;
    EXPECT_EQ(Game.Misc.nutrition, 1500);
    EXPECT_EQ(staff->recharge_end_turn, ready_turn);
    EXPECT_EQ(staff->recharge_end_time, ready_time);
  }
}

TEST_F(StaffTest, TheRechargeFromTheBackpackIsTwiceThatFromAHand) {
  for (const int slot : {kBackpackSource, kRightHandPart, kLeftHandPart}) {
    std::unique_ptr<Item> staff = Staff(kStaffOfNourishment, kCursedStatus);
    Zap(staff.get(), slot);
    // With a recharge time of 50, for example, the backpack would give 100 turns and 100,000 units
    // of time, and either hand 50 and 50,000.
    const int64_t turns = ItemRechargeTime(staff.get()) * (slot == kBackpackSource ? 2 : 1);
    EXPECT_EQ(staff->recharge_end_turn - staff->recharge_start_turn, turns) << slot;
    EXPECT_EQ(staff->recharge_end_time - staff->recharge_start_time, turns * 1000) << slot;
  }
}

TEST_F(StaffTest, AMinorVolcanoAtTheOwnSquareTurnsItToMagmaUnderThePC) {
  MakeTough();
  std::unique_ptr<Item> staff = Staff(kStaffOfMinorVolcanoSummoning, kUncursedStatus);
  // The direction 5 is the PC's own square, so the magma appears under the PC, who needs the extra
  // hit points.
  Type("5");
  Zap(staff.get(), kRightHandPart);
  EXPECT_EQ(GetTile(20, 5), kTileMagma);
  EXPECT_NE(HasLevelFlag(kLevelFlagMagma), 0u);
  // The caller took the staff out of the hand and still owns it; the effect must not put it back
  // itself.
  EXPECT_EQ(GetItemAtBodyPart(kRightHandPart), nullptr) << "the staff went back to the zap";
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Magma floods the area!")) << said;
  EXPECT_TRUE(Contains(said, "paddle through the searing stream of magma!")) << said;
  EXPECT_TRUE(IsItemRecharging(staff.get()));

  // An aborted direction still starts the recharge.
  std::unique_ptr<Item> aborted = Staff(kStaffOfMinorVolcanoSummoning, kUncursedStatus);
  Type("z");
  Zap(aborted.get());
  EXPECT_TRUE(IsItemRecharging(aborted.get()));
  // The square next to the PC is still floor, so the aborted zap made no magma there.
  EXPECT_EQ(GetTile(21, 5), kTileRoomFloor);

  // On an icy level the magma freezes at the tip of the staff.
  SetLevelKind(kLevelKindIcy);
  std::unique_ptr<Item> frozen = Staff(kStaffOfMinorVolcanoSummoning, kUncursedStatus);
  Messages();
  Type("6");
  // The direction 6 aims at (21, 5), the square checked next, which has to stay floor.
  Zap(frozen.get());
  EXPECT_EQ(GetTile(21, 5), kTileRoomFloor);
  EXPECT_TRUE(Contains(Messages(), "Then it sputters and the effect is over..."));
}

TEST_F(StaffTest, DampeningDisturbsTheManaFlowUntilTheTurnSaysItIsBackToNormal) {
  Game.Vitals.turnCounter = 100;
  std::unique_ptr<Item> staff = Staff(kStaffOfDampening, kCursedStatus);
  Zap(staff.get());
  EXPECT_EQ(Messages(), "You sense a disruption in the mana flow of Redizizi!");
  // From turn 100 the cursed staff disturbs the flow for 2 to 7 turns, so the end lies between 102
  // and 107.
  EXPECT_GE(Game.ManaFlowDisturbedUntil, 102);
  EXPECT_LE(Game.ManaFlowDisturbedUntil, 107);
  EXPECT_TRUE(WasItemTypeIdentified(kStaffOfDampening));
  Type("c");
  PlayTurn();
  // This turn is played at 100, before the earliest possible end, so the message would come too
  // soon.
  EXPECT_FALSE(Contains(Messages(), "back to normal"));
  // Setting the counter to the end saves playing the turns between, and the next turn has to
  // report it.
  Game.Vitals.turnCounter = Game.ManaFlowDisturbedUntil;
  Type("c");
  PlayTurn();
  EXPECT_TRUE(Contains(Messages(), "You sense that the mana flow of Redizizi is back to normal again!"));
}

TEST_F(StaffTest, LevitationFromTheBackpackOnlyHoversYetTheStaffIsActive) {
  struct Case {
    int slot;
    const char* said;
  };
  for (const Case& c : {Case{kBackpackSource, "For a brief moment you hover in the air!"},
                        Case{kLeftHandPart, "You start to float a few inches above the ground!"}}) {
    std::unique_ptr<Item> staff = Staff(kStaffOfLevitation, kCursedStatus);
    Zap(staff.get(), c.slot);
    EXPECT_EQ(Messages(), c.said);
    // Asked for both slots, since the message for the backpack alone would suggest that nothing
    // lasting had happened.
    EXPECT_TRUE(IsItemActive(staff.get())) << c.slot;
    EXPECT_LE(staff->active_until, Game.CurrentPointInTime + 10'000) << "1d10 turns when cursed";
  }
}

TEST_F(StaffTest, TheHeartSummonsACompanionOnlyWhileTheManaLasts) {
  // Blessed, no servant yet: the cost is 1, and cost + 1 must stay below
  // the base Mana.
  Game.Attributes.base[kMana] = 2;
  std::unique_ptr<Item> heart = Staff(kHeartOfVelmara, kBlessedStatus);
  Zap(heart.get());
  EXPECT_EQ(Messages(), "Nothing happens...");
  EXPECT_EQ(Game.HeartServantCount, 0);

  Game.Attributes.base[kMana] = 3;
  // A new heart is used, so that no recharge from the failed try can stand in the way.
  heart = Staff(kHeartOfVelmara, kBlessedStatus);
  Zap(heart.get());
  EXPECT_TRUE(Contains(Messages(), "drains a part of your soul in order to summon a loyal servant from the "
                                   "core of Redizizi!"));
  EXPECT_EQ(Game.HeartServantCount, 1);
  EXPECT_EQ(Game.Attributes.base[kMana], 2);
  int servants = 0;
  // The servant may appear on any square around the PC, so all nine are searched and exactly one
  // must hold it.
  for (int x = 19; x <= 21; ++x) {
    for (int y = 4; y <= 6; ++y) {
      const Monster* servant = GetMonsterAt(x, y);
      if (servant == nullptr) continue;
      ++servants;
      EXPECT_EQ(servant->type, kFireElemental);
      EXPECT_EQ(servant->attitude, kAttitudeCompanion);
    }
  }
  EXPECT_EQ(servants, 1);
}

TEST_F(StaffTest, TheHornGivesOnTheWildernessAndDropsElsewhere) {
  std::unique_ptr<Item> horn = Staff(kHornOfPlenty, kUncursedStatus);
  Zap(horn.get());
  EXPECT_TRUE(Contains(Messages(), "Lots of tasty things drop from the"));
  EXPECT_GE(CountItemStacksAt(20, 5), 1);
  EXPECT_EQ(BackpackEntryCount(), 0);

  // The first horn's food is cleared away, so that only what the cursed horn drops is checked.
  DeleteItemListAt(20, 5);
  horn = Staff(kHornOfPlenty, kCursedStatus);
  Zap(horn.get());
  ItemListNode* pile = GetItemListAt(20, 5);
  // An empty pile passes too: the test limits which kinds a cursed horn drops, not how many.
  for (int n = 0; pile != nullptr && n < CountListEntries(pile); ++n) {
    const int kind = GetListItem(pile, n)->id;
    EXPECT_TRUE(kind == kApple || kind == kPlantSeed || kind == kPieceOfRawMeat) << kind;
  }

  DeleteItemListAt(20, 5);
  SetLevelKind(kLevelKindWilderness);
  horn = Staff(kHornOfPlenty, kBlessedStatus);
  Zap(horn.get());
  EXPECT_TRUE(Contains(Messages(), "You are showered with delicious stuff from the"));
  EXPECT_FALSE(HasItemsAt(20, 5));
  // Equal foods can share one entry, so six of them ensure no more than a single entry.
  EXPECT_GE(BackpackEntryCount(), 1) << "at least the six random foods";
}

TEST_F(StaffTest, TheCornucopiaSatesToAtLeast1875) {
  // The horn adds 1500 but never ends below 1875: 100 + 1500 = 1600 is raised to 1875, while 1000
  // + 1500 = 2500 stands.
  for (const auto& [before, after] : {std::pair{100, 1875}, std::pair{1000, 2500}}) {
    Game.Misc.nutrition = before;
    std::unique_ptr<Item> horn = Staff(kCornucopia, kUncursedStatus);
    Zap(horn.get());
    EXPECT_EQ(Messages(), "You feel instantly satiated!");
    EXPECT_EQ(Game.Misc.nutrition, after);
  }
}

TEST_F(StaffTest, SensingTrapsRevealsHiddenTrapsOrHumsWithoutAny) {
  std::unique_ptr<Item> staff = Staff(kStaffOfSensingTraps, kBlessedStatus);
  Zap(staff.get());
  EXPECT_EQ(Messages(), "Except for a brief humming you notice nothing.");
  // A zap that shows nothing must not give away what the staff is.
  EXPECT_FALSE(WasItemTypeIdentified(kStaffOfSensingTraps));

  for (int x = 12; x <= 16; ++x) PlaceFeature(x, 3, kFeatureHiddenTrap);
  staff = Staff(kStaffOfSensingTraps, kBlessedStatus);
  Zap(staff.get());
  EXPECT_TRUE(Contains(Messages(), "You learn about"));
  int known = 0;
  for (int x = 12; x <= 16; ++x) known += GetFeature(x, 3) == kFeatureKnownTrap ? 1 : 0;
  // One revealed trap out of the five is enough, as the staff need not find them all.
  EXPECT_GE(known, 1);
  EXPECT_TRUE(WasItemTypeIdentified(kStaffOfSensingTraps));
}

}  // namespace
}  // namespace varn
