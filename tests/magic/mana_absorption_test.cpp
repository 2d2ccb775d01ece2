// The mana-absorbing corruption: which items it drains, what a drained wand
// and a drained staff keep, what the PC gains for each status, that a huge
// stack cannot overflow the gain, and that picking a wand up drains it.
#include "magic/mana_absorption.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "character/experience.h"
#include "commands/pick_up.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "items/identification.h"
#include "items/item_ageing.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

// Each test starts with the draining corruption and a power base of 10, so a gain can be read off
// as the difference from 10.
class ManaAbsorption : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    GiveCorruption(kManaBatteryCorruption);
    Game.PowerPoints.powerPointBase = 10;
  }

  static std::unique_ptr<Item> Charged(int kind, int status, int charges, int64_t pieces = 1) {
    // The item is built field by field, so a test decides its status, charges and pieces itself.
    // The count is 64 bits wide for the sake of the huge stack.
    std::unique_ptr<Item> item = NewItem();
    item->id = kind;
    item->status = status;
    item->charges = charges;
    item->pieces = pieces;
    item->known = 1;
    item->active_until = -1;
    return item;
  }
};

TEST_F(ManaAbsorption, AChargedWandIsDrainedAndPaysByItsStatus) {
  struct Case {
    int status;
    int gain;
  };
  // The gain for one wand equals its status number and does not depend on the three charges, which
  // are lost in each case, even where nothing is gained.
  for (const Case& c : {Case{2, 2}, Case{1, 1}, Case{0, 0}}) {
    // Set back in each round, since the gains would otherwise add up from case to case.
    Game.PowerPoints.powerPointBase = 10;
    std::unique_ptr<Item> wand = Charged(kWandOfLightning, c.status, 3);
    ASSERT_TRUE(CanAbsorbItemMana(wand.get()));
    AbsorbItemMana(wand.get(), kBackpackSource);
    EXPECT_TRUE(Contains(Messages(), "You absorb the mana contained in the")) << c.status;
    EXPECT_EQ(wand->charges, 0);
    EXPECT_EQ(Game.PowerPoints.powerPointBase, 10 + c.gain) << c.status;
    EXPECT_FALSE(CanAbsorbItemMana(wand.get())) << "nothing left to drain";
  }
}

TEST_F(ManaAbsorption, OnlyTheCorruptionDrainsAndNeverAnArtifact) {
  // The artifact is tried while the corruption is still active, so its kept charges are due to its
  // being an artifact. Only then is the corruption taken away for the ordinary wand.
  std::unique_ptr<Item> artifact = Charged(kWandOfPelloran, 2, 5);
  AbsorbItemMana(artifact.get(), kBackpackSource);
  EXPECT_EQ(artifact->charges, 5);
  Game.Corruption.corruptionMask = 0;
  std::unique_ptr<Item> wand = Charged(kWandOfLightning, 2, 5);
  EXPECT_FALSE(CanAbsorbItemMana(wand.get()));
  AbsorbItemMana(wand.get(), kBackpackSource);
  EXPECT_EQ(wand->charges, 5);
  EXPECT_EQ(Game.PowerPoints.powerPointBase, 10);
  EXPECT_EQ(Messages(), "");
}

TEST_F(ManaAbsorption, ACursedStaffRestartsItsRechargeFiveTimesOverWithoutPower) {
  std::unique_ptr<Item> staff = Charged(kStaffOfStrength, 0, 0);
  // The staff has 0 charges and can still be drained: what counts for it is that it is not
  // recharging.
  ASSERT_TRUE(CanAbsorbItemMana(staff.get()));
  AbsorbItemMana(staff.get(), kBackpackSource);
  // With a recharge time of 100, for example, the new span would be 5 * 2 * 100 = 1000 turns.
  EXPECT_EQ(staff->recharge_end_turn - staff->recharge_start_turn, 5 * 2 * ItemRechargeTime(staff.get()));
  EXPECT_EQ(Game.PowerPoints.powerPointBase, 10);
  // Recharging now, it has nothing more to give.
  EXPECT_FALSE(CanAbsorbItemMana(staff.get()));
}

TEST_F(ManaAbsorption, AHugeStackRaisesTheMaximumOnlyTo9999) {
  // At 2 points a piece, 2^40 wands are worth 2^41 points. Cut to 32 bits that would be 0, so the
  // gain has to be limited to the maximum before it is narrowed.
  std::unique_ptr<Item> wands = Charged(kWandOfLightning, 2, 1, int64_t{1} << 40);
  AbsorbItemMana(wands.get(), kBackpackSource);
  EXPECT_EQ(Game.PowerPoints.powerPointBase, 9999);
}

TEST_F(ManaAbsorption, PickingUpAChargedWandDrainsIt) {
  AddItemAt(20, 5, Charged(kWandOfLightning, 2, 4));
  ItemListNode* square = GetItemListAt(20, 5);
  // The test never calls AbsorbItemMana itself; picking up has to do it. One wand of status 2
  // raises the base from 10 to 12, whatever its 4 charges.
  PickUpItemFromPCSquare(square, GetListItem(square, 0), 1);
  ASSERT_EQ(BackpackEntryCount(), 1);
  EXPECT_EQ(GetBackpackItem(0)->charges, 0);
  EXPECT_EQ(Game.PowerPoints.powerPointBase, 12);
  EXPECT_TRUE(Contains(Messages(), "You absorb the mana contained in the"));
}

}  // namespace
}  // namespace varn
