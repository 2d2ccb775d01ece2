// The casino's machines: stakes by square, the pay tables, the corruption a
// long visit costs, and the big guard at the gift shop's exit.
#include <gtest/gtest.h>

#include <vector>

#include "character/chaos_powers.h"
#include "core/keymap.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "tests/support/text_checks.h"
#include "tests/town/town_fixture.h"
#include "town/gambling.h"
#include "town/shop_prices.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

// A seed whose first three draws of 18 are the pictures asked for.
uint32_t SeedDrawing(int s1, int s2, int s3) {
  // The draws are joined by &&, so a seed is dropped at its first wrong picture. Three draws of 18
  // give 18 * 18 * 18 = 5832 combinations, far fewer than the seeds tried. The search leaves the
  // generator advanced, so a caller has to seed it again with the result before playing.
  for (uint32_t seed = 1; seed < 2000000; ++seed) {
    SeedRandomAfresh(seed);
    if (Random(18) == s1 && Random(18) == s2 && Random(18) == s3) return seed;
  }
  ADD_FAILURE() << "no seed draws " << s1 << " " << s2 << " " << s3;
  return 1;
}

// Adds up the gold stacks on a square; an empty square gives 0. The item check passes over nodes
// that hold none, as the head of a list does: elsewhere the first real item is reached through
// next.
int64_t GoldOnSquare(int x, int y) {
  int64_t pieces = 0;
  for (ItemListNode* node = GetItemListAt(x, y); node != nullptr; node = node->next) {
    if (node->item != nullptr && node->item->id == kGoldPiece) pieces += node->item->pieces;
  }
  return pieces;
}

class Gambling : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    SetLevel(kLevelKindFlashyLights, 1);
    Floor(1, 1, 78, 18);
    PlaceFeature(40, 10, kFeatureMachine);
    stake_ = SlotMachineStake(40, 10);
  }
  int64_t stake_ = 0;
};

TEST_F(Gambling, StakesRunFromOneToTwentyFour) {
  EXPECT_EQ(SlotMachineStake(0, 0), 1);
  EXPECT_EQ(SlotMachineStake(40, 10), 15);
  // The bounds are checked on each square, the top value once at the end, so 24 has to be reached
  // somewhere and not merely respected.
  int64_t most = 0;
  for (int x = 0; x < 200; ++x) {
    for (int y = 0; y < 100; ++y) {
      EXPECT_GE(SlotMachineStake(x, y), 1);
      most = std::max(most, SlotMachineStake(x, y));
    }
  }
  EXPECT_EQ(most, 24);
  EXPECT_EQ(SlotSymbolName(0), "a kobold");
  EXPECT_EQ(SlotSymbolName(6), "an ettin");
  EXPECT_EQ(SlotSymbolName(17), "an ancient dragon");
}

TEST_F(Gambling, ThePayTable) {
  struct Case {
    int s1, s2, s3;
    int64_t factor;  // of the stake
    const char* sound;
  };
  // The factors follow the picture's number plus one: squared for a pair, (9 + 1)^2 = 100, and
  // cubed for three alike, (17 + 1)^3 = 5832. A pair of picture 0 gives 1, which just returns the
  // stake. The pair need not be adjacent, as 0, 5, 0 shows.
  const Case cases[] = {
      {17, 17, 17, 5832, "Ding!"},
      {0, 5, 0, 1, "Dong!"},
      {9, 9, 2, 100, "Dong!"},
      {0, 1, 2, 0, "The machine continues to glow in happy colors."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s1 * 10000 + c.s2 * 100 + c.s3);
    // Gold won in the row before would be counted again by GoldOnSquare.
    if (GetItemListAt(40, 10) != nullptr) DeleteItemListAt(40, 10);
    PlaceFeature(40, 10, kFeatureMachine);
    // Fresh equipment empties the purse, so that the 100 pieces given below are the whole of
    // Gold().
    FreeEquipment();
    InitializeEquipment();
    GiveGold(100);
    Game.Vitals.CasinoStakes = 0;
    Game.Vitals.CasinoWinnings = 0;
    const uint32_t seed = SeedDrawing(c.s1, c.s2, c.s3);
    SeedRandomAfresh(seed);
    // Queued before the call, this declines another game; a second stake would spoil the sums
    // below.
    Type("n");
    PlaySlotMachine();
    const std::string said = Messages();
    EXPECT_TRUE(Contains(said, c.sound)) << said;
    const int64_t won = stake_ * c.factor;
    EXPECT_EQ(GoldOnSquare(40, 10), won);
    // A prize lands on the machine's square and not in the purse, so the purse shrinks by the
    // stake even after a win.
    EXPECT_EQ(Gold(), 100 - stake_);
    EXPECT_EQ(Game.Vitals.CasinoStakes, stake_);
    EXPECT_EQ(Game.Vitals.CasinoWinnings, won);
    if (won > 0) {
      EXPECT_TRUE(Contains(said, Format("You win %lld gold piece", static_cast<long long>(won)))) << said;
    }
  }
}

TEST_F(Gambling, TheSecondAndFourthGamesCostACorruptionPointEach) {
  GiveGold(1000);
  std::vector<int64_t> points_at_question;
  int asked = 0;
  // The question comes after a game, so entry k holds the points after game k + 1. Three times yes
  // and then no make four games.
  AnswerWith([&] {
    points_at_question.push_back(Game.Corruption.corruptionPoints);
    return static_cast<int>(++asked < 4 ? 'y' : 'n');
  });
  PlaySlotMachine();
  ASSERT_EQ(points_at_question.size(), 4u);
  EXPECT_EQ(points_at_question[0], 0);
  EXPECT_GT(points_at_question[1], 0);
  EXPECT_EQ(points_at_question[2], points_at_question[1]);
  EXPECT_GT(points_at_question[3], points_at_question[2]);
}

TEST_F(Gambling, WithoutEnoughGoldNoGameIsPlayed) {
  // One piece short, 14 where the stake is 15, pins the edge of the check.
  GiveGold(stake_ - 1);
  PlaySlotMachine();
  EXPECT_TRUE(Contains(Messages(), "You don't have enough money to insert the required amount into the machine."));
  EXPECT_EQ(Gold(), stake_ - 1);
  EXPECT_EQ(Game.Vitals.CasinoStakes, 0);
}

// The casino map of 80 columns: the guard's side square (42, 1), the
// blocking square (40, 2), and the gift shop from column 43 on.
TEST_F(Gambling, TheGuardBlocksWhileThePCLeavesWithTooMuchOfTheCasinosGold) {
  Monster* guard = CreateMonster(kBigCasinoGuard);
  ASSERT_EQ(PlaceMonster(42, 1, guard), guard);
  AddItemAt(50, 5, Plain(kDagger));
  const int64_t cheapest = ItemShopPrice(GetItemListAt(50, 5)->next->item);
  PCVitals& v = Game.Vitals;
  struct Case {
    int64_t stakes, winnings, spending;
    bool blocked;
  };
  // The guard blocks when winnings less stakes reach the cheapest price and less than half of that
  // profit was spent. With a price of 100, a profit of 100 blocks and 99 does not; spending 50 of
  // it opens the way, 49 does not.
  const Case cases[] = {
      {1000, 1000 + cheapest, 0, true},
      {1000, 999 + cheapest, 0, false},
      {1000, 1000 + cheapest, cheapest / 2, false},
      {1000, 1000 + cheapest, cheapest / 2 - 1, true},
      {1000, 1000 + cheapest * 3, cheapest, true},
      {1000, 1000 + cheapest * 3, cheapest * 3 / 2, false},
  };
  // One guard serves the whole table, so the rows also test his walk back to the side square after
  // a block.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spending);
    v.CasinoStakes = c.stakes;
    v.CasinoWinnings = c.winnings;
    v.GiftShopSpending = c.spending;
    CasinoGuardUpdate();
    EXPECT_EQ(GetMonsterAt(40, 2) == guard, c.blocked);
    EXPECT_EQ(GetMonsterAt(42, 1) == guard, !c.blocked);
  }
}

}  // namespace
}  // namespace varn::test
