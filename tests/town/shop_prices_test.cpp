// What shops ask and offer: the price of a plain potion through the steps
// that change it, the special wares, the tampered save, the values a level
// file may bring, and the saturation of huge stacks.
#include <gtest/gtest.h>

#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/monster_kinds.h"
#include "items/item_list.h"
#include "monsters/companions.h"
#include "monsters/kill_credit.h"
#include "monsters/monster_death.h"
#include "state/genders.h"
#include "tests/support/text_checks.h"
#include "town/quests.h"
#include "tests/town/town_fixture.h"
#include "town/shop_prices.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

constexpr int kMistElf = 10;
constexpr int kDwarf = 5;
constexpr int kRatling = 11;

class ShopPrices : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    potion_ = Plain(kPotionOfBlindness);
    ASSERT_EQ(ItemValue(potion_.get()), 30);
  }
  std::unique_ptr<Item> potion_;
};

void SetAppearance(int value) {
  Game.Identity.gender = kFemale;
  Game.Attributes.base[kAppearance] = value;
  Game.Attributes.potential[kAppearance] = value;
}

// The level's shopkeeper, made once and given the race asked for.
void KeeperOfRace(int race) {
  int x = -1;
  int y = -1;
  Monster* keeper = FindShopkeeper(&x, &y);
  if (keeper == nullptr) keeper = TownTest::Keeper(kHuman, 5, 5);
  keeper->base_kind = -2 - race;
}

// The potion on dungeon level 1 at price level 100: 30 x 35 = 1050, then
// x 96 / 100 for the level: 1008; the keeper offers 30 x 1500 / 100 = 450,
// unless the cap of 7 / 10 of the price (divided by surcharge steps + 1)
// is lower.
TEST_F(ShopPrices, EveryStepOfThePriceAndTheOffer) {
  struct Case {
    const char* name;
    void (*set)();
    int64_t price;
    int64_t offer;
  };
  // The cases with a keeper come last: he stays once made.
  const Case cases[] = {
      {"plain", [] {}, 1008, 450},
      // 1008 + 1008 x 140 / 100; the cap, 2419 x 7 / 10 / 3 = 564, stays
      // above the offer.
      {"two surcharge steps", [] { CurrentLevelInfo().surcharge_steps = 2; }, 2419, 450},
      // Price level 70: 735 x 96 / 100 = 705, and the cap of 493 binds the
      // offer of 642; with two steps 1692, and a cap of 1184 / 3.
      {"low price level", [] { CurrentLevelInfo().price_level = 70; }, 705, 493},
      {"low price level, two steps",
       [] {
         CurrentLevelInfo().price_level = 70;
         CurrentLevelInfo().surcharge_steps = 2;
       },
       1692, 394},
      {"casino, female of Appearance 35",
       [] {
         SetLevel(kLevelKindFlashyLights, 1);
         SetAppearance(35);
       },
       16128, 450},
      // Half the price; the offer of 675 meets the cap of 352.
      {"female of Appearance 35", [] { SetAppearance(35); }, 504, 352},
      {"female of Appearance 60", [] { SetAppearance(60); }, 504, 352},
      {"female of Appearance 5", [] { SetAppearance(5); }, 1259, 405},
      {"tampered save", [] { Game.SaveTamperedFlag = 1; }, 100800, 22},
      // Values no level file should hold are read as the nearest allowed.
      {"price level 0", [] { CurrentLevelInfo().price_level = 0; }, 705, 493},
      {"surcharge -5", [] { CurrentLevelInfo().surcharge_steps = -5; }, 1008, 450},
      {"surcharge 127", [] { CurrentLevelInfo().surcharge_steps = 127; }, 71568, 450},
      {"Mist Elf at a human keeper",
       [] {
         Game.Identity.race = kMistElf;
         KeeperOfRace(kHuman);
       },
       2016, 45},
      {"Mist Elf at a Ratling keeper",
       [] {
         Game.Identity.race = kMistElf;
         KeeperOfRace(kRatling);
       },
       1108, 405},
      {"human at a dwarven keeper", [] { KeeperOfRace(kDwarf); }, 1209, 360},
      {"keeper of no race", [] { KeeperOfRace(38); }, 1008, 450},
  };
  Floor(4, 4, 6, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel(-1, 1);
    Game.Identity.race = kHuman;
    Game.Identity.gender = kMale;
    Game.Attributes.base[kAppearance] = 10;
    Game.Attributes.potential[kAppearance] = 10;
    Game.SaveTamperedFlag = 0;
    c.set();
    EXPECT_EQ(ItemShopPrice(potion_.get()), c.price);
    EXPECT_EQ(ShopOfferPrice(potion_.get()), c.offer);
  }
}

// Killing Zuduviz makes the PC head of the thieves guild in deed: in the
// outlaw village a member pays three times the price and its head twice.
TEST_F(ShopPrices, ThePCWhoKillsZuduvizHeadsTheThievesGuildAndPaysItsHeadsPrice) {
  Quests().ThievesGuildState = 2;
  Quests().ThievesGuildMember = 1;
  SetLevel(kLevelKindOutlawVillage, 1);
  EXPECT_EQ(ItemShopPrice(potion_.get()), 3 * 1008);

  Floor(40, 12, 42, 12);
  Monster* zuduviz = CreateMonster(kMasterThief);
  SetMonsterName(zuduviz, "Zuduviz");
  ASSERT_EQ(PlaceMonster(41, 12, zuduviz), zuduviz);
  PCKilledMonster(zuduviz);
  KillMonsterAt(41, 12);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "makes you the new head of the thieves guild.")) << said;
  EXPECT_EQ(Quests().ThievesGuildState, kThievesGuildHeadedByPC);
  EXPECT_EQ(ItemShopPrice(potion_.get()), 2 * 1008);
}

TEST_F(ShopPrices, AStackCostsItsPiecesAndTheCheapestWareStillOneEach) {
  potion_->pieces = 3;
  EXPECT_EQ(ItemShopPrice(potion_.get()), 3 * 1008);
  EXPECT_EQ(ShopOfferPrice(potion_.get()), 3 * 450);
  // A missile worth 1 is priced 35 / 20 = 1, then 1 x 96 / 100 = 0 for
  // the level, and offered 15 / 30 = 0: still one gold piece each.
  std::unique_ptr<Item> item;
  for (int kind = kClub; kind < kItemKindCount && item == nullptr; ++kind) {
    if (GetItemDefinition(kind).category != kCategoryMissiles || WeaponSkillOfType(kind) == 17) continue;
    std::unique_ptr<Item> candidate = Plain(kind, 4);
    if (ItemValue(candidate.get()) == 1) item = std::move(candidate);
  }
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(ItemShopPrice(item.get()), 4);
  EXPECT_EQ(ShopOfferPrice(item.get()), 4);
}

TEST_F(ShopPrices, TheAmuletOfResurrectionHasItsOwnPriceWhateverTheStack) {
  std::unique_ptr<Item> amulet = Plain(kAmuletOfResurrection, 2);
  Game.SaveTamperedFlag = 1;
  EXPECT_EQ(ItemShopPrice(amulet.get()), 90169);
  EXPECT_EQ(ShopOfferPrice(amulet.get()), 90168);
}

TEST_F(ShopPrices, HugeStacksSaturateInsteadOfOverflowing) {
  potion_->pieces = 9000000000000000000LL;
  Game.SaveTamperedFlag = 1;
  CurrentLevelInfo().surcharge_steps = 100;
  CurrentLevelInfo().price_percentage = 2000000000;
  EXPECT_EQ(ItemShopPrice(potion_.get()), kMostShopPrice);
  EXPECT_EQ(ShopOfferPrice(potion_.get()), kMostShopPrice);
}

TEST_F(ShopPrices, AMerchantPaysLessAsHeRises) {
  Game.Identity.classIndex = kMerchant;
  const int levels[] = {1, 5, 6, 17, 18, 31, 32, 50};
  const int percents[] = {100, 100, 80, 80, 60, 60, 40, 40};
  for (int k = 0; k < 8; ++k) {
    Game.Vitals.level = levels[k];
    EXPECT_EQ(MerchantPricePercent(), percents[k]) << levels[k];
  }
  Game.Vitals.level = 6;
  // 1008 x 3 / 4 = 756, x 80 / 100 = 604; the offer of 450 x 4 / 3 = 600
  // meets the cap of 422.
  EXPECT_EQ(ItemShopPrice(potion_.get()), 604);
  EXPECT_EQ(ShopOfferPrice(potion_.get()), 422);
  Game.Identity.classIndex = kFighter;
  EXPECT_EQ(MerchantPricePercent(), 100);
}

}  // namespace
}  // namespace varn::test
