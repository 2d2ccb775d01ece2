// Picking up: the crushing weight that stops the automatic pick-up, the
// whole stack taken unasked by a PC with no free capacity, the stack cut to
// what the PC can carry, which kinds the option Auto_Pickup wants, and the
// switch command with and without an option value.
#include "commands/pick_up.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/burden_hunger_speed.h"
#include "core/configuration.h"
#include "core/windows.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "session/game_state.h"
#include "tests/commands/command_fixture.h"

namespace varn {
namespace {

using test::CommandTest;
using test::InfoBoxText;
using test::PiecesOfKind;
using test::Stack;

constexpr int kDaggerKind = 0;
constexpr int kIronRationKind = 21;
constexpr int kArrowKind = 51;
constexpr int kRockKind = 53;
constexpr int kHugeRockKind = 580;
constexpr int kRubyKind = 392;

class PickUp : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Game.Misc.capacityBase = 1000;  // Strength 10 adds nothing: a capacity of 1000
    Game.AutoPickupSwitch = 1;
    ASSERT_EQ(GetPCCarryingCapacity(), 1000);
  }
  static ItemListNode* Square() { return GetItemListAt(20, 5); }
};

TEST_F(PickUp, ACrushingItemIsRefusedAndStopsTheAutomaticPickUp) {
  SetConfigValue("Auto_Pickup", "o(", true);
  AddItemAt(20, 5, Stack(kDaggerKind, 1));
  // 5500 carried already: one huge rock more would crush, the dagger would not.
  AddItemToBackpack(Stack(kHugeRockKind, 5));
  AddItemToBackpack(Stack(kDaggerKind, 50));
  AddItemAt(20, 5, Stack(kHugeRockKind, 1));
  AutoPickUp();
  const std::string messages = Messages();
  EXPECT_NE(messages.find("Picking up the huge rock would crush you terminally!"), std::string::npos) << messages;
  EXPECT_NE(messages.find("You abort your attempt."), std::string::npos) << messages;
  // The dagger, wanted as well and next in line, stays where it lies.
  EXPECT_EQ(PiecesOfKind(Square(), kDaggerKind), 1);
  EXPECT_EQ(PiecesOfKind(Square(), kHugeRockKind), 1);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kDaggerKind), 50);
}

TEST_F(PickUp, WithNoFreeCapacityTheWholeStackIsTakenUnasked) {
  AddItemToBackpack(Stack(kHugeRockKind, 2));  // 2000: twice the capacity, nothing free
  ASSERT_LE(GetPCFreeCarryingCapacity(), 0);
  AddItemAt(20, 5, Stack(kArrowKind, 40));
  EXPECT_EQ(PickUpItemFromPCSquare(Square(), GetListItem(Square(), 0), 1), kPickedUpAll);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kArrowKind), 40);
  EXPECT_FALSE(HasItemsAt(20, 5));
}

TEST_F(PickUp, ATooHeavyStackIsCutToTheNumberAskedFor) {
  std::unique_ptr<Item> probe = Stack(kIronRationKind, 1);
  const int64_t one = ItemWeight(probe.get());
  ASSERT_GT(one, 0);
  // Room for exactly ten rations.
  AddItemToBackpack(Stack(kHugeRockKind, 1));
  AddItemToBackpack(Stack(kDaggerKind, (1000 - 10 * one) / ItemWeight(Stack(kDaggerKind, 1).get())));
  const int64_t free_capacity = GetPCFreeCarryingCapacity();
  ASSERT_GE(free_capacity / one, 10);
  ASSERT_LT(free_capacity / one, 30);
  AddItemAt(20, 5, Stack(kIronRationKind, 30));
  Type("4\n");
  EXPECT_EQ(PickUpItemFromPCSquare(Square(), GetListItem(Square(), 0), 1), kPickedUpPart);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kIronRationKind), 4);
  EXPECT_EQ(PiecesOfKind(Square(), kIronRationKind), 26);
}

TEST_F(PickUp, TheOptionNamesKindsByGlyphAndRocksByO) {
  struct Case {
    const char* option;
    int kind;
    bool wanted;
  };
  const Case cases[] = {
      {"o", kRockKind, true},  {"o", kHugeRockKind, true}, {"*", kRockKind, false},
      {"*", kRubyKind, true},   {"o", kDaggerKind, false},  {"(%", kDaggerKind, true},
      {"(%", kIronRationKind, true}, {"", kDaggerKind, false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Item> item = Stack(c.kind, 1);
    EXPECT_EQ(IsWantedByAutoPickup(item.get(), c.option), c.wanted) << c.option << " " << c.kind;
  }
}

TEST_F(PickUp, AutoPickupOTakesRocksAndHugeRocksAndLeavesTheRest) {
  SetConfigValue("Auto_Pickup", "o", true);
  AddItemAt(20, 5, Stack(kDaggerKind, 1));
  AddItemAt(20, 5, Stack(kRockKind, 3));
  AddItemAt(20, 5, Stack(kHugeRockKind, 1));
  // Without a launcher rocks may be thrown: each kind is offered for the
  // missile slot first, and declined.
  Type("nn");
  AutoPickUp();
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kRockKind), 3);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kHugeRockKind), 1);
  EXPECT_EQ(PiecesOfKind(Square(), kDaggerKind), 1);
  EXPECT_EQ(CountListEntries(Square()), 1);
}

TEST_F(PickUp, NothingIsTakenWhileTheSwitchIsOff) {
  SetConfigValue("Auto_Pickup", "o", true);
  Game.AutoPickupSwitch = 0;
  AddItemAt(20, 5, Stack(kRockKind, 3));
  AutoPickUp();
  EXPECT_EQ(PiecesOfKind(Square(), kRockKind), 3);
  EXPECT_TRUE(BackpackIsEmpty());
}

TEST_F(PickUp, TheSwitchWithAnOptionFlipsAndTakesNoTime) {
  SetConfigValue("Auto_Pickup", "$", true);
  Type("\x01z");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Game.AutoPickupSwitch, 0);
  EXPECT_NE(InfoBoxText().find("The 'Auto_Pickup' feature is now turned off."), std::string::npos) << InfoBoxText();
}

TEST_F(PickUp, TheSwitchWithoutAnOptionOpensTheOptionsFirst) {
  SetConfigValue("Auto_Pickup", "", true);
  Game.AutoPickupSwitch = 0;
  // The options menu opens at Auto_Pickup; it is left unchanged with z,
  // then the box that follows is closed with z.
  Type("\x01zz");
  EXPECT_FALSE(PlayTurn());
  EXPECT_EQ(Game.AutoPickupSwitch, 0);
  EXPECT_NE(InfoBoxText().find("You need to configure 'Auto_Pickup' via the"), std::string::npos)
      << InfoBoxText();
}

}  // namespace
}  // namespace varn
