// What the keeper of an attended shop says on the message line when a ware
// is taken up, drunk, used or stolen: quoted words that end on their own
// mark end the sentence, with no period after the closing quote.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/pick_up.h"
#include "core/configuration.h"
#include "data/item_kinds.h"
#include "items/identification.h"
#include "items/item_list.h"
#include "items/use_item.h"
#include "magic/drinking.h"
#include "monsters/monster_list.h"
#include "tests/commands/command_fixture.h"
#include "town/shop_watch.h"

namespace varn {
namespace {

using test::Stack;

// The PC stands at (20, 5) in the fixture's room, which each case makes a
// shop with its keeper at (25, 5) in sight.
class ShopkeeperSpeech : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    Game.Misc.capacityBase = 1000;  // room for the wares taken up
    SetConfigValue("Hide_Speech_Bubbles", "true", true);
  }

  static std::unique_ptr<Item> Ware(int kind) {
    std::unique_ptr<Item> ware = Stack(kind, 1);
    ware->unpaid = 1;
    return ware;
  }

  static void TakeUpWare(int kind) {
    AddItemAt(20, 5, Ware(kind));
    PickUpItemFromPCSquare(GetItemListAt(20, 5), GetListItem(GetItemListAt(20, 5), 0), 1);
  }
};

TEST_F(ShopkeeperSpeech, WordsEndingOnTheirOwnMarkEndTheSentence) {
  struct Row {
    const char* name;
    void (*act)();
    const char* lead;   // ends with the opening quote
    const char* words;  // null: any of the keeper's remarks
  };
  const Row rows[] = {
      {"a later ware taken up",
       [] {
         TakeUpWare(kDagger);  // the first remark is spoken through the speech path
         ClearCapturedMessages();
         TakeUpWare(kIronRation);
       },
       " mumbles: \"", nullptr},
      {"a theft seen", [] { RaiseShopAlarm(); }, " yells: \"", "Stop, ye thief!"},
      {"an unpaid potion drunk",
       [] { EXPECT_TRUE(ShopForbidsDrinking(Ware(kPotionOfHealing).get())); }, " booms: \"",
       "DO NOT TRY THIS AGAIN!"},
      {"an unpaid ware used",
       [] {
         AddItemToBackpack(Ware(kPotionOfWater));
         SetPreselectedItem(GetBackpackItem(0), kBackpackSource);
         UseItemCommand(1, -1, 49);
         ClearPreselectedItem();
       },
       " roars: \"", "Don't toy around with the wares!"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DeleteAllMonsters();
    ASSERT_NE(OpenShop(), nullptr);
    ASSERT_TRUE(IsShopAttended());
    ClearCapturedMessages();
    row.act();
    const std::string messages = Messages();
    const size_t lead = messages.find(row.lead);
    ASSERT_NE(lead, std::string::npos) << messages;
    const size_t open = lead + std::string(row.lead).size();
    const size_t close = messages.find('"', open);
    ASSERT_NE(close, std::string::npos) << messages;
    const std::string words = messages.substr(open, close - open);
    if (row.words != nullptr) {
      EXPECT_EQ(words, row.words);
    }
    ASSERT_FALSE(words.empty());
    EXPECT_NE(std::string(".!?").find(words.back()), std::string::npos) << words;
    EXPECT_NE(messages[close + 1], '.') << messages;
  }
}

}  // namespace
}  // namespace varn
