// The short conversations: the innkeeper's ale and rumours, the cat lord's
// reward and revenge, the mystic who always leaves, freed prisoners, the
// casino guard's nudge and the beggar's fortune.
#include "town/short_dialogues.h"

#include <gtest/gtest.h>

#include <string>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/genders.h"
#include "state/pc_record.h"
#include "data/short_dialogue_lines.h"
#include "items/equipment.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "state/game_state.h"
#include "town/shop_prices.h"
#include "town/shops.h"
#include "tests/town/talk_fixture.h"
#include "world/level_grid.h"

namespace varn {
namespace {

using test::Contains;

constexpr int64_t kLawfulAlignment = 2000;
constexpr int64_t kChaoticAlignment = -2000;

class ShortDialoguesTest : public test::TalkTest {
 protected:
  // No gold stack in the backpack counts as 0, so a test can compare amounts without checking the
  // pointer first.
  static int64_t CarriedGold() {
    const Item* gold = GetBackpackGold();
    return gold != nullptr ? gold->pieces : 0;
  }
};

TEST_F(ShortDialoguesTest, SixAlesTellTheRumoursInOrderAndTheSeventhAFortune) {
  Monster* innkeeper = Neighbour(kDwarvenInnkeeper, kAttitudePeaceful);
  // One piece pays for one ale. With six rumours the loop leaves 7 - 6 = 1 piece, which buys the
  // seventh ale below.
  AddItemToBackpack(test::Stack(kGoldPiece, 7));
  for (int ale = 0; ale < kInnRumourCount; ++ale) {
    // The answer is typed ahead because the talk reads it before it returns.
    Type("y");
    TalkToDwarvenInnkeeper(innkeeper);
    EXPECT_TRUE(Contains(Messages(), InnRumourTable[ale])) << ale;
    EXPECT_EQ(Game.InnRumourIndex, ale + 1);
  }
  EXPECT_EQ(CarriedGold(), 1);
  EXPECT_GT(Game.Misc.alcohol, 0);

  Type("y");
  TalkToDwarvenInnkeeper(innkeeper);
  const std::string seventh = Messages();
  // This works because Messages() hands out just the text since its last call, so the rumours read
  // in the loop are no longer in it.
  for (const char* rumour : InnRumourTable) EXPECT_FALSE(Contains(seventh, rumour));
  EXPECT_TRUE(Contains(seventh, "Hast ye heard? ") || Contains(seventh, "Didst ye know? "));
  // The index stays at the table's length, one past the last rumour, so further ales must not
  // count it on.
  EXPECT_EQ(Game.InnRumourIndex, kInnRumourCount);
  // The last gold piece went with its stack.
  EXPECT_EQ(GetBackpackGold(), nullptr);

  Type("y");
  TalkToDwarvenInnkeeper(innkeeper);
  EXPECT_TRUE(Contains(Messages(), "Then earn some gold for ye drinks!"));
  Type("n");
  TalkToDwarvenInnkeeper(innkeeper);
  EXPECT_FALSE(Contains(Messages(), "Then earn"));
}

TEST_F(ShortDialoguesTest, TheCatLordAvengesThirtySlainFelines) {
  Monster* cat_lord = Neighbour(kCatLord, kAttitudePeaceful);
  Game.FelinesKilledCount = 30;
  // Both values are taken before the talk, which raises them on this same monster.
  const int max_hit_points = cat_lord->max_hit_points;
  const int levels = cat_lord->gained_levels;
  TalkToCatLord(cat_lord);
  EXPECT_TRUE(Contains(Messages(), "I'll revenge my children!!!"));
  EXPECT_EQ(cat_lord->attitude, kAttitudeAggravated);
  // 30 for the felines, 20 more from the empowerment, which stops at 20.
  EXPECT_EQ(cat_lord->gained_levels, levels + 30 + 20);
  EXPECT_GE(cat_lord->max_hit_points, max_hit_points + 600 + 20);
  EXPECT_EQ(Game.CatLordGiftGiven, 0);
}

TEST_F(ShortDialoguesTest, TheCatLordLeavesHisRingToThoseWhoSparedCats) {
  Monster* cat_lord = Neighbour(kCatLord, kAttitudeFriendly);
  // Nothing here sets FelinesKilledCount, so the gift rests on the count the fixture starts with.
  TalkToCatLord(cat_lord);
  EXPECT_TRUE(Contains(Messages(), "Nothing but a tiny ring is left of him."));
  // The talk takes the cat lord off the level, so from here on the test looks at his square and no
  // longer uses the pointer.
  EXPECT_EQ(GetMonsterAt(kEastX, kEastY), nullptr);
  EXPECT_NE(FindItemOfTypeAt(kRingOfTheMasterCat, kEastX, kEastY), nullptr);
  EXPECT_EQ(Game.CatLordGiftGiven, 1);
}

TEST_F(ShortDialoguesTest, TheMysticLeavesAfterEveryConversation) {
  struct Case {
    int64_t alignment;
    int attitude;
    int alarm;
    const char* words;
    bool axe;
  };
  // The second and third rows differ from the last in one condition each, the alarm or the
  // attitude, and that alone costs the PC the axe. The row with the axe has to stay last: the
  // backpack is not emptied between rows, so an axe won earlier would still be found by the rows
  // after it.
  for (const Case& c : {Case{kChaoticAlignment, kAttitudePeaceful, 0, "It wasn't you", false},
                        Case{kLawfulAlignment, kAttitudePeaceful, 1, "Ye art doomed!", false},
                        Case{kLawfulAlignment, kAttitudeStandard, 0, "Ye art doomed!", false},
                        Case{kLawfulAlignment, kAttitudePeaceful, 0, "Wield this axe", true}}) {
    Game.Misc.alignment = c.alignment;
    CurrentLevelInfo().alarm_raised = c.alarm;
    TalkToDwarvenMystic(Neighbour(kDwarvenMystic, c.attitude));
    const std::string text = Messages();
    EXPECT_TRUE(Contains(text, c.words)) << text;
    EXPECT_TRUE(Contains(text, "Suddenly the dwarven mystic is gone.")) << text;
    EXPECT_EQ(GetMonsterAt(kEastX, kEastY), nullptr);
    // The count is checked first so that entry 0 is not read from an empty backpack.
    const bool has_axe = BackpackEntryCount() > 0 && GetBackpackItem(0)->id == kDwarvenRuneAxe;
    EXPECT_EQ(has_axe, c.axe) << text;
  }
}

TEST_F(ShortDialoguesTest, APeacefulFreedPrisonerPledgesHisSword) {
  Monster* prisoner = Neighbour(kSwordsman, kAttitudePeaceful);
  prisoner->special_role = 3;
  TalkToMonster(prisoner);
  EXPECT_TRUE(Contains(Messages(), "I pledge my sword to you"));
  EXPECT_EQ(prisoner->attitude, kAttitudeCompanion);
  // The same call now meets a companion, so the pledge of the first talk gives way to the greeting
  // of a man already in service.
  TalkToMonster(prisoner);
  EXPECT_TRUE(Contains(Messages(), "My sword is at your service!"));
}

TEST_F(ShortDialoguesTest, TheCasinoGuardNudgesOnlyWinnersTowardsTheGiftShop) {
  Monster* guard = Neighbour(kBigCasinoGuard, kAttitudePeaceful);
  // The cheapest gift: the guard's nudge needs half its price in winnings.
  CurrentLevelInfo().price_percentage = 100;
  AddItemAt(50, 5, test::Stack(kRingOfIce, 1));
  const int64_t cheapest = ItemShopPrice(FindItemOfTypeAt(kRingOfIce, 50, 5));
  // Below 4 the "just under half" case would be no win at all. At 4 the stakes become 1000 + 4 - 2
  // + 1 = 1003 against winnings of 1004, a win of 1 where half the price is 2; at 3 the win would
  // be 0.
  ASSERT_GE(cheapest, 4);
  Game.Vitals.CasinoWinnings = 1000 + cheapest;
  Game.Vitals.CasinoStakes = 1000 + cheapest;
  TalkToBigCasinoGuard(guard);
  EXPECT_TRUE(Contains(Messages(), "Me's just standing over here and watching ze traffic, mylord."));

  Game.Vitals.CasinoStakes = 1000 + cheapest - cheapest / 2 + 1;  // won just under half
  TalkToBigCasinoGuard(guard);
  EXPECT_TRUE(Contains(Messages(), "watching ze traffic"));
  // Now the win is the full price of the ring, well past the half that the nudge needs.
  Game.Vitals.CasinoStakes = 1000;
  TalkToBigCasinoGuard(guard);
  std::string text = Messages();
  EXPECT_TRUE(Contains(text, "getta see all ze nice gifts in us shop, mylord!")) << text;
  EXPECT_FALSE(Contains(text, "buy some more")) << text;
  Game.Vitals.GiftShopSpending = 1;
  Game.Identity.gender = kFemale;
  TalkToBigCasinoGuard(guard);
  text = Messages();
  EXPECT_TRUE(Contains(text, "us shop, mylady! Why don't ye buy some more of dem?")) << text;
}

TEST_F(ShortDialoguesTest, TheBeggarTellsOneFortuneForEveryGift) {
  Monster* beggar = Neighbour(kBeggar, kAttitudePeaceful);
  TalkToBeggar(beggar);
  EXPECT_TRUE(Contains(Messages(), "Pleassse, some money, pleeaasssse."));
  for (int gift = 0; gift < 6; ++gift) {
    // The flag stands for a gift just received. The talk clears it along with telling the fortune,
    // so it has to be set again before the next round.
    beggar->flags |= kMonsterOneTimeEvent;
    TalkToBeggar(beggar);
    EXPECT_TRUE(Contains(Messages(), "Heed the following, me friend..."));
    EXPECT_EQ(beggar->flags & kMonsterOneTimeEvent, 0u);
  }
  // His potion comes once at most.
  const Item* booze = FindItemOfTypeAt(kPotionOfBooze, kEastX, kEastY);
  // The potion must have come within the six gifts. The test stops here if it did not, since its
  // status is read below.
  ASSERT_NE(booze, nullptr);
  EXPECT_EQ(CountItemsAt(kEastX, kEastY), 1);
  EXPECT_EQ(booze->status, 0);
}

}  // namespace
}  // namespace varn
