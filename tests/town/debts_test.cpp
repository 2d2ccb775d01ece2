// Paying the shopkeeper: the stored debt by a typed amount, a keeper too
// dazed to take money, everything at once, and the guild's claim both ways,
// including a claim the guild owes the PC.
#include <gtest/gtest.h>

#include "character/background.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "monsters/monster_values.h"
#include "records/game_log.h"
#include "tests/support/text_checks.h"
#include "tests/town/town_fixture.h"
#include "town/debts.h"
#include "town/shop_prices.h"

namespace varn::test {
namespace {

class Debts : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    Floor(38, 8, 42, 12);
    keeper_ = Keeper(kHuman, 41, 10);
    CurrentLevelInfo().shop_account = 1000;
  }

  // An unpaid ware in the backpack; its price.
  static int64_t CarryWare() {
    std::unique_ptr<Item> ware = Plain(kDagger);
    ware->unpaid = 1;
    const int64_t price = ItemShopPrice(ware.get());
    AddItemToBackpack(std::move(ware));
    return price;
  }

  Monster* keeper_ = nullptr;
};

TEST_F(Debts, TheStoredDebtIsPaidByTheAmountTyped) {
  Game.ShopDebt = 300;
  GiveGold(500);
  Type("0\n");
  PayShopDebt(keeper_);
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "You owe the merchants guild 300 gold pieces.")) << said;
  EXPECT_TRUE(Contains(said, "Very funny.")) << said;
  EXPECT_EQ(Gold(), 500);
  EXPECT_EQ(Game.ShopDebt, 300);

  Type("100\n");
  PayShopDebt(keeper_);
  EXPECT_TRUE(Contains(Messages(), "Fine."));
  EXPECT_EQ(Gold(), 400);
  EXPECT_EQ(Game.ShopDebt, 200);

  Type("\n");  // the whole debt
  PayShopDebt(keeper_);
  said = Messages();
  EXPECT_TRUE(Contains(said, "You owe the merchants guild 200 gold pieces.")) << said;
  EXPECT_TRUE(Contains(said, "Wonderful.")) << said;
  EXPECT_EQ(Gold(), 200);
  EXPECT_EQ(Game.ShopDebt, 0);
}

TEST_F(Debts, MoreThanTheGoldCarriedIsRefused) {
  Game.ShopDebt = 300;
  GiveGold(50);
  Type("\n");
  PayShopDebt(keeper_);
  EXPECT_TRUE(Contains(Messages(), "Very funny."));
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(Game.ShopDebt, 300);
}

// Confused keepers refuse eight times in nine, stunned ones three in four.
TEST_F(Debts, AStunnedKeeperTakesMoneyOneTimeInFour) {
  Game.ShopDebt = 300;
  GiveGold(500);
  StunMonster(keeper_, 10000);
  ASSERT_TRUE(IsMonsterStunned(keeper_));
  bool digit = true;
  AnswerWith([&digit] {
    digit = !digit;
    return static_cast<int>(digit ? '\n' : '0');
  });
  int accepted = 0;
  int refused = 0;
  for (int k = 0; k < 400; ++k) {
    PayForItem();
    const std::string said = Messages();
    if (Contains(said, "Very funny.")) ++accepted;
    if (Contains(said, "seems to be too confused to focus on your money!")) ++refused;
  }
  EXPECT_EQ(accepted + refused, 400);
  EXPECT_GT(accepted, 60);
  EXPECT_LT(accepted, 140);
  EXPECT_EQ(Gold(), 500);
}

TEST_F(Debts, PayingEverythingClearsTheWaresAndTheDebt) {
  const int64_t price = CarryWare();
  Game.ShopDebt = 40;
  GiveGold(price + 100);
  PayAllDebts();
  EXPECT_EQ(Gold(), 60);
  EXPECT_EQ(Game.ShopDebt, 0);
  EXPECT_EQ(UnpaidCarriedItemsPrice(), 0);
  EXPECT_EQ(CurrentLevelInfo().shop_account, 1000 + price);
}

TEST_F(Debts, TooLittleGoldPaysNothing) {
  const int64_t price = CarryWare();
  GiveGold(price - 1);
  PayAllDebts();
  EXPECT_TRUE(Contains(Messages(), Format("You do not have enough money to pay the %lld gold pieces you owe.",
                                          static_cast<long long>(price))));
  EXPECT_EQ(Gold(), price - 1);
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

// The guild's claim on the PC is not gold the PC can pay off: paying
// everything pays the wares and leaves the claim for the guild's refund.
TEST_F(Debts, WhatTheGuildOwesIsNeverTakenFromTheWaresPrice) {
  const int64_t price = CarryWare();
  Game.ShopDebt = -500;
  GiveGold(price + 7);
  PayAllDebts();
  EXPECT_EQ(Gold(), 7);
  EXPECT_EQ(Game.ShopDebt, -500);
  EXPECT_EQ(UnpaidCarriedItemsPrice(), 0);

  // Nothing is owed now: no payment, no time, no gold added.
  Game.PCActionTookTime = 1;
  PayAllDebts();
  EXPECT_TRUE(Contains(Messages(), "You don't have any debts I know of."));
  EXPECT_EQ(Gold(), 7);
  EXPECT_EQ(Game.PCActionTookTime, 0);
}

TEST_F(Debts, TheGuildRefundsWhatItOwesOnceAndTheLifeSummarySaysSo) {
  Game.ShopDebt = -500;
  GiveGold(10);
  TalkAboutGuildDebt(keeper_);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "The guild seems to owe ye money, as I heard.")) << said;
  EXPECT_TRUE(Contains(said, "hands you 500 gold pieces.")) << said;
  EXPECT_EQ(Gold(), 510);
  EXPECT_EQ(Game.ShopDebt, 0);
  EXPECT_EQ(GuildDebtSettled(), 1);

  TalkAboutGuildDebt(keeper_);
  EXPECT_EQ(Gold(), 510);

  InitGameLog();
  WriteAchievementLines();
  EXPECT_TRUE(Contains(GameLogAsText(), "got the traders guild to owe him money."));
  FreeGameLog();
}

TEST_F(Debts, TheGuildsClaimIsPaidAsFarAsTheGoldGoes) {
  Game.ShopDebt = 300;
  GiveGold(200);
  Type("y");
  TalkAboutGuildDebt(keeper_);
  std::string said = Messages();
  EXPECT_TRUE(Contains(said, "Ye owe 300 gold pieces to the merchants' guild.")) << said;
  EXPECT_TRUE(Contains(said, "You pay 200 gold pieces of the 300 gold pieces you owe.")) << said;
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Game.ShopDebt, 100);

  Type("n");
  TalkAboutGuildDebt(keeper_);
  said = Messages();
  EXPECT_TRUE(Contains(said, "Ye won't be allowed to enter before ye pay yer debts!")) << said;
  EXPECT_EQ(Game.ShopDebt, 100);
}

}  // namespace
}  // namespace varn::test
