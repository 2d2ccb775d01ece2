// The traders and hirelings: snack prices and stock, the climbing set's
// price, what a hireling asks, and the guild hall's guards.
#include "town/traders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "character/status.h"
#include "core/directions.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "monsters/monster_experience.h"
#include "state/game_state.h"
#include "tests/support/text_checks.h"
#include "tests/town/trainer_fixture.h"

namespace varn {
namespace {

using test::Contains;

class TradersTest : public test::TrainerTest {};

TEST(RatlingSnacks, CharismaSetsThePriceButNeverBelowOne) {
  EXPECT_EQ(RatlingSnackPrice(1, 15), 1);  // 120 / 125 rounds to 0
  EXPECT_EQ(RatlingSnackPrice(4, 15), 3);  // 480 / 125
  EXPECT_EQ(RatlingSnackPrice(5, 10), 5);
  EXPECT_EQ(RatlingSnackPrice(4, 99), 2);
}

TEST_F(TradersTest, TheTraderSellsNoMoreThanHisStockAndNeverFromANegativeRow) {
  Monster* trader = Partner(kRatlingTrader);
  // A negative serial still picks a row: -3 mod 5 is row 2, the fat worm.
  trader->serial = -3;
  trader->trader_stock = 2;
  GiveGold(100);
  Type("y5\n");
  TalkToRatlingTrader(trader);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "fat worm for meager 1 gold piece?")) << said;
  EXPECT_TRUE(Contains(said, "I've but 2 left!")) << said;
  EXPECT_EQ(CarriedGold(), 98);
  EXPECT_EQ(test::PiecesOfKind(GetBackpack(), kFatWorm), 2);
  EXPECT_EQ(trader->trader_stock, 0);
}

TEST_F(TradersTest, TheStockIsClampedBeforeTheGoldIsCounted) {
  Monster* trader = Partner(kRatlingTrader);
  trader->serial = 0;  // fried bat, 4 x 120 / 120 = 4 gold at Charisma 10
  trader->trader_stock = 1;
  GiveGold(8);
  Type("y2\n");
  TalkToRatlingTrader(trader);
  const std::string said = Messages();
  EXPECT_TRUE(Contains(said, "I've but 1 left!")) << said;
  EXPECT_FALSE(Contains(said, "sssteal sssome more")) << said;
  EXPECT_EQ(CarriedGold(), 4);
}

TEST_F(TradersTest, TheDealerTakesEveryPieceOfARichPurse) {
  Monster* dealer = Partner(kRatlingDealer);
  GiveGold(80000);
  Type("yy");
  TalkToRatlingDealer(dealer);
  EXPECT_TRUE(Contains(Messages(), "It will cossst ya 80000 gold piecess!"));
  EXPECT_EQ(CarriedGold(), 0);
  ASSERT_EQ(test::PiecesOfKind(GetBackpack(), kClimbingSet), 1);

  // A poorer one is asked the lowest price and cannot pay it.
  GiveGold(49999);
  Type("yy");
  TalkToRatlingDealer(dealer);
  EXPECT_TRUE(Contains(Messages(), "Ya need to earn ssome more money."));
  EXPECT_EQ(CarriedGold(), 49999);
}

TEST_F(TradersTest, AHirelingNeverCostsLessThanItsKillExperience) {
  Monster* hireling = Partner(kGoblin);
  hireling->group = 9;
  hireling->gender = Game.Identity.gender;
  const int64_t kill_experience = GetKillExperience(hireling);
  // An ordinary PC pays five times the kill experience, more for the
  // distance between their alignments.
  const int64_t plain = HirelingPrice(hireling);
  EXPECT_GE(plain, 5 * kill_experience);
  // A charming, fortunate, haggling PC would pay less than the floor.
  Game.Attributes.base[kCharisma] = 99;
  Game.Misc.PCIntrinsicFlags |= kFateSmiles | kLucky;
  EXPECT_EQ(HirelingPrice(hireling), kill_experience);

  GiveGold(kill_experience);
  Type("y");
  TalkToHireling(hireling);
  EXPECT_TRUE(Contains(Messages(), "At your service!"));
  EXPECT_EQ(hireling->attitude, kAttitudeCompanion);
  EXPECT_EQ(CarriedGold(), 0);
}

class GuildHallTest : public test::TrainerTest {
 protected:
  static int GuardColumn() { return BoxLeft() + 75; }
  static int GuardsPosted() {
    int guards = 0;
    for (int row = 5; row <= 13; ++row) {
      const Monster* monster = GetMonsterAt(GuardColumn(), BoxTop() + row);
      if (monster != nullptr && monster->type == kEterniumGolem && monster->group == 11) ++guards;
    }
    return guards;
  }
};

TEST_F(GuildHallTest, AnOpenClaimPostsGuardsOnFreeSquaresAndASettledOneSendsThemAway) {
  const int x = GuardColumn();
  // The column's last square is rock, one holds the PC, one another monster.
  Floor(x - 1, BoxTop() + 5, x, BoxTop() + 12);
  PlacePC(x, BoxTop() + 6);
  Monster* wyrm = Partner(kGreatGrayWyrm, x - 1, BoxTop() + 6);
  Monster* goblin = Partner(kGoblin, x, BoxTop() + 8);
  Game.ShopDebt = 500;
  GuardGuildHall(wyrm, false);
  EXPECT_TRUE(Contains(Messages(), "Debtors don't leave these halls"));
  EXPECT_EQ(GuardsPosted(), 6);
  EXPECT_EQ(GetMonsterAt(x, BoxTop() + 8), goblin);
  EXPECT_EQ(GetMonsterAt(x, BoxTop() + 6), nullptr);
  const Monster* guard = GetMonsterAt(x, BoxTop() + 5);
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(guard->attitude, kAttitudePeaceful);
  EXPECT_EQ(MonsterOwnName(guard).rfind("DEBT-", 0), 0u) << MonsterOwnName(guard);

  Game.ShopDebt = 0;
  GuardGuildHall(wyrm, false);
  EXPECT_TRUE(Contains(Messages(), "Well done... we are looking forward"));
  EXPECT_EQ(GuardsPosted(), 0);
  EXPECT_EQ(GetMonsterAt(x, BoxTop() + 8), goblin);
}

}  // namespace
}  // namespace varn
