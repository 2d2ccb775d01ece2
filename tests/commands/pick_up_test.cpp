// Picking up: the crushing weight that stops the automatic pick-up, the
// whole stack taken unasked by a PC with no free capacity, the stack cut to
// what the PC can carry, which kinds the option Auto_Pickup wants, and the
// switch command with and without an option value, the wares the automatic
// pick-up takes in a shop, and the keeper's remark on a ware taken up in his
// shop.
#include "commands/pick_up.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/burden_hunger_speed.h"
#include "core/configuration.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/shop_tables.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "town/shop_watch.h"
#include "world/level_grid.h"
#include "world/rooms.h"

namespace varn {
namespace {

using test::CommandTest;
using test::InfoBoxText;
using test::PiecesOfKind;
using test::Stack;

class PickUp : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Game.Misc.capacityBase = 1000;  // Strength 10 adds nothing: a capacity of 1000
    Game.AutoPickupSwitch = 1;
    ASSERT_EQ(GetPCCarryingCapacity(), 1000);
  }
  static ItemListNode* Square() { return GetItemListAt(20, 5); }

  static void PutWare(int kind, bool unpaid) {
    std::unique_ptr<Item> ware = Stack(kind, 1);
    ware->unpaid = unpaid ? 1 : 0;
    AddItemAt(20, 5, std::move(ware));
  }

  // Whether the text holds a keeper's remark in double quotes.
  static bool HoldsRemark(const std::string& text) {
    for (const char* remark : ShopkeeperRemarkTable) {
      if (text.find(std::string("\"") + remark + "\"") != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(PickUp, ACrushingItemIsRefusedAndStopsTheAutomaticPickUp) {
  SetConfigValue("Auto_Pickup", "o(", true);
  AddItemAt(20, 5, Stack(kDagger, 1));
  // 5500 carried already: one huge rock more would crush, the dagger would not.
  AddItemToBackpack(Stack(kHugeRock, 5));
  AddItemToBackpack(Stack(kDagger, 50));
  AddItemAt(20, 5, Stack(kHugeRock, 1));
  AutoPickUp();
  const std::string messages = Messages();
  EXPECT_NE(messages.find("Picking up the huge rock would crush you terminally!"), std::string::npos) << messages;
  EXPECT_NE(messages.find("You abort your attempt."), std::string::npos) << messages;
  // The dagger, wanted as well and next in line, stays where it lies.
  EXPECT_EQ(PiecesOfKind(Square(), kDagger), 1);
  EXPECT_EQ(PiecesOfKind(Square(), kHugeRock), 1);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kDagger), 50);
}

TEST_F(PickUp, WithNoFreeCapacityTheWholeStackIsTakenUnasked) {
  AddItemToBackpack(Stack(kHugeRock, 2));  // 2000: twice the capacity, nothing free
  ASSERT_LE(GetPCFreeCarryingCapacity(), 0);
  AddItemAt(20, 5, Stack(kArrow, 40));
  EXPECT_EQ(PickUpItemFromPCSquare(Square(), GetListItem(Square(), 0), 1), kPickedUpAll);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kArrow), 40);
  EXPECT_FALSE(HasItemsAt(20, 5));
}

TEST_F(PickUp, ATooHeavyStackIsCutToTheNumberAskedFor) {
  std::unique_ptr<Item> probe = Stack(kIronRation, 1);
  const int64_t one = ItemWeight(probe.get());
  ASSERT_GT(one, 0);
  // Room for exactly ten rations.
  AddItemToBackpack(Stack(kHugeRock, 1));
  AddItemToBackpack(Stack(kDagger, (1000 - 10 * one) / ItemWeight(Stack(kDagger, 1).get())));
  const int64_t free_capacity = GetPCFreeCarryingCapacity();
  ASSERT_GE(free_capacity / one, 10);
  ASSERT_LT(free_capacity / one, 30);
  AddItemAt(20, 5, Stack(kIronRation, 30));
  Type("4\n");
  EXPECT_EQ(PickUpItemFromPCSquare(Square(), GetListItem(Square(), 0), 1), kPickedUpPart);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kIronRation), 4);
  EXPECT_EQ(PiecesOfKind(Square(), kIronRation), 26);
}

TEST_F(PickUp, TheOptionNamesKindsByGlyphAndRocksByO) {
  struct Case {
    const char* option;
    int kind;
    bool wanted;
  };
  const Case cases[] = {
      {"o", kRock, true},  {"o", kHugeRock, true}, {"*", kRock, false},
      {"*", kRuby, true},   {"o", kDagger, false},  {"(%", kDagger, true},
      {"(%", kIronRation, true}, {"", kDagger, false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Item> item = Stack(c.kind, 1);
    EXPECT_EQ(IsWantedByAutoPickup(item.get(), c.option), c.wanted) << c.option << " " << c.kind;
  }
}

TEST_F(PickUp, AutoPickupOTakesRocksAndHugeRocksAndLeavesTheRest) {
  SetConfigValue("Auto_Pickup", "o", true);
  AddItemAt(20, 5, Stack(kDagger, 1));
  AddItemAt(20, 5, Stack(kRock, 3));
  AddItemAt(20, 5, Stack(kHugeRock, 1));
  // Without a launcher rocks may be thrown: each kind is offered for the
  // missile slot first, and declined.
  Type("nn");
  AutoPickUp();
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kRock), 3);
  EXPECT_EQ(PiecesOfKind(GetBackpack(), kHugeRock), 1);
  EXPECT_EQ(PiecesOfKind(Square(), kDagger), 1);
  EXPECT_EQ(CountListEntries(Square()), 1);
}

TEST_F(PickUp, NothingIsTakenWhileTheSwitchIsOff) {
  SetConfigValue("Auto_Pickup", "o", true);
  Game.AutoPickupSwitch = 0;
  AddItemAt(20, 5, Stack(kRock, 3));
  AutoPickUp();
  EXPECT_EQ(PiecesOfKind(Square(), kRock), 3);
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

// The options menu's help for Auto_Pickup tells what a step onto a shop's
// wares does: they are taken like any other item, as unpaid wares.
TEST_F(PickUp, TheAutoPickupHelpTellsThatAShopsWaresAreTakenUnpaid) {
  SetConfigValue("Auto_Pickup", "(", true);
  SetConfigValue("Hide_Speech_Bubbles", "true", true);  // the keeper names the price
  ASSERT_NE(OpenShop(), nullptr);
  ASSERT_TRUE(IsShopAttended());
  PutWare(kDagger, true);
  AutoPickUp();
  const Item* taken = GetBackpack() != nullptr ? GetListItem(GetBackpack(), 0) : nullptr;
  ASSERT_NE(taken, nullptr) << Messages();
  EXPECT_EQ(taken->id, kDagger);
  EXPECT_EQ(taken->unpaid, 1);
  const std::string help = OptionDefinitionTable[FindOption("Auto_Pickup")].description;
  EXPECT_NE(help.find("in a shop"), std::string::npos) << help;
  EXPECT_NE(help.find("unpaid"), std::string::npos) << help;
}

TEST_F(PickUp, TheKeeperSpeaksUpAtTheFirstWareTakenAndMumblesAfterwards) {
  constexpr uint32_t kHasRemarked = 0x400000;
  struct Case {
    bool deaf;
    const char* first;  // who speaks at the first ware
    const char* later;  // and at every later one
  };
  const Case cases[] = {{false, nullptr, nullptr},
                        {true, "A voice in your head mumbles: \"", "A voice in your mind mumbles: \""}};
  SetConfigValue("Hide_Speech_Bubbles", "true", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deaf ? "deaf" : "hearing");
    DeleteAllMonsters();
    Monster* keeper = OpenShop();
    ASSERT_NE(keeper, nullptr);
    ASSERT_TRUE(IsShopAttended());
    Game.StatusCounters.deafness = c.deaf ? 100 : 0;
    const std::string keeper_speaks = CapitalizeFirst(GetMonsterSubjectName(keeper)) + " mumbles: \"";
    const std::string first = c.first != nullptr ? c.first : keeper_speaks;
    const std::string later = c.later != nullptr ? c.later : keeper_speaks;

    // A ware already paid for says nothing.
    PutWare(kIronRation, false);
    EXPECT_EQ(PickUpItemFromPCSquare(Square(), GetListItem(Square(), 0), 1), kPickedUpAll);
    std::string messages = Messages();
    EXPECT_EQ(messages.find("mumbles"), std::string::npos) << messages;
    EXPECT_FALSE(IsMonsterExtraFlagSet(keeper, kHasRemarked));

    PutWare(kDagger, true);
    EXPECT_EQ(PickUpItemFromPCSquare(Square(), GetListItem(Square(), 0), 1), kPickedUpAll);
    messages = Messages();
    EXPECT_NE(messages.find(first), std::string::npos) << messages;
    EXPECT_TRUE(HoldsRemark(messages)) << messages;
    EXPECT_TRUE(IsMonsterExtraFlagSet(keeper, kHasRemarked));

    for (int ware = 0; ware < 2; ++ware) {
      PutWare(kIronRation, true);
      EXPECT_EQ(PickUpItemFromPCSquare(Square(), GetListItem(Square(), 0), 1), kPickedUpAll);
      messages = Messages();
      const size_t at = messages.find(later);
      ASSERT_NE(at, std::string::npos) << messages;
      EXPECT_TRUE(HoldsRemark(messages)) << messages;
      // Every remark ends on its own mark: no period follows the quote.
      EXPECT_EQ(messages.find("\".", at), std::string::npos) << messages;
    }
  }
}

}  // namespace
}  // namespace varn
