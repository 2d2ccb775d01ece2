// Pools: the colour of a square, drying up, what a statue's drink does in
// place of the outcomes that need water, and the rules that protect the PC.
#include "town/pools.h"

#include <gtest/gtest.h>

#include <string>

#include "data/item_kinds.h"
#include "state/pc_record.h"
#include "character/status.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "tests/support/text_checks.h"

namespace varn {
namespace {

using test::Contains;

constexpr uint32_t kLevelFlagPools = 0x20;

// Puts a pool at (20, 5) and raises the level's pool flag, the two things a drying pool takes
// away. The tests pass the same square to CarryOutPoolOutcome.
class PoolTest : public test::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    PlaceFeature(20, 5, kFeaturePool);
    SetLevelFlag(kLevelFlagPools);
  }
};

// Index, name and colour code are checked separately, because the name and the code are both
// looked up from the index.
TEST_F(PoolTest, ASquareTakesItsColourFromItsPosition) {
  EXPECT_EQ(PoolColorIndex(0, 0), 0);
  EXPECT_EQ(PoolColorName(0, 0), "green");
  EXPECT_EQ(PoolColor(0, 0), 2);
  // (7x + 13y) mod 15: (1, 0) is row 7, (0, 1) row 13, (3, 2) row 47 mod 15 = 2.
  EXPECT_EQ(PoolColorName(1, 0), "muddy");
  EXPECT_EQ(PoolColorName(0, 1), "milky");
  EXPECT_EQ(PoolColorName(3, 2), "white");
  EXPECT_EQ(PoolColor(0, 1), 15);
  // Two pools share a colour exactly when the index agrees.
  EXPECT_EQ(PoolColorName(15, 0), PoolColorName(0, 0));
  // 7 * -1 = -7, which must wrap to 8. The plain C++ remainder would stay at -7 and fall outside
  // the table of colours.
  EXPECT_EQ(PoolColorIndex(-1, 0), 8);

  PlaceFeature(15, 5, kFeaturePool);  // (105 + 65) mod 15 = 5
  PlacePC(15, 5);
  // Empties the message buffer, so that only the description of the pool is examined.
  Messages();
  DescribeFeatureAt(15, 5);
  EXPECT_TRUE(Contains(Messages(), "You see a yellow pool.")) << PoolColorName(15, 5);
}

TEST_F(PoolTest, APoolThatDriesUpLeavesTheLevelWithoutPools) {
  PlaceFeature(25, 5, kFeaturePool);  // another pool stays, the flag goes all the same
  for (int outcome : {15, 28, 44, 49}) {
    // The round before removed both the feature and the flag, so both are put back.
    PlaceFeature(20, 5, kFeaturePool);
    SetLevelFlag(kLevelFlagPools);
    // The last argument tells a drink from a real pool (1) from a statue's drink (0), which has no
    // pool to change.
    CarryOutPoolOutcome(outcome, 20, 5, 1);
    EXPECT_TRUE(Contains(Messages(), "Nothing happens. The pool suddenly dries up.")) << outcome;
    EXPECT_EQ(GetFeature(20, 5), 0) << outcome;
    EXPECT_EQ(HasLevelFlag(kLevelFlagPools), 0u) << outcome;
  }
  EXPECT_EQ(GetFeature(25, 5), kFeaturePool);
}

// A statue's drink: no pool to dry up or to hold snakes, vipers, an
// elemental or a frog. A doomed PC, so that no outcome asks for a wish.
TEST_F(PoolTest, AStatuesDrinkNeverRemovesAFeatureOrSummons) {
  struct Row {
    int outcome;
    const char* text;
  };
  // The outcomes 15, 28, 44 and 49 dry up a real pool in the test above, and 42 brings the frog.
  // Here they must fall back on feeling bad or on corruption.
  const Row rows[] = {
      {10, "You age!"},
      {11, "You age!"},
      {15, "You feel very very bad."},
      {16, "You feel very very bad."},
      {28, "You feel very very bad."},
      {44, "You feel very very bad."},
      {49, "You feel very very bad."},
      {36, "You feel corrupted!"},
      {40, "You feel corrupted!"},
      {41, "You feel corrupted!"},
      {42, "You feel corrupted!"},
      {43, "You feel corrupted!"},
  };
  for (const Row& row : rows) {
    // Doom and an empty corruption record are set afresh in each round, since an earlier outcome
    // may have changed them.
    AddPCIntrinsics(kDoomed);
    Game.Corruption = {};
    CarryOutPoolOutcome(row.outcome, 20, 5, 0);
    EXPECT_TRUE(Contains(Messages(), row.text)) << row.outcome;
  }
  // Tries the other outcomes as well, whatever their text. The ASSERTs stop at the first failure,
  // because a lost pool or a summoned monster would carry over into the following rounds.
  for (int outcome = 0; outcome < kPoolOutcomeCount; ++outcome) {
    if (outcome == 50) continue;  // a doomed PC's pack is scattered: not the water's doing
    AddPCIntrinsics(kDoomed);
    Game.Corruption = {};
    CarryOutPoolOutcome(outcome, 20, 5, 0);
    ASSERT_EQ(GetFeature(20, 5), kFeaturePool) << outcome;
    ASSERT_EQ(GetLiveMonsterCount(), 0) << outcome;
    ASSERT_NE(HasLevelFlag(kLevelFlagPools), 0u) << outcome;
  }
}

TEST_F(PoolTest, ADoomedPCNeverWishes) {
  AddPCIntrinsics(kDoomed);
  // Drinks repeatedly, so that a single draw of chance does not decide the test.
  for (int drink = 0; drink < 20; ++drink) {
    CarryOutPoolOutcome(16, 20, 5, 1);
    ASSERT_TRUE(Contains(Messages(), "You feel very very bad.")) << drink;
  }
  // No "What do you wish for?" was asked: the script of keys is empty.
}

// Class and level are both needed: an assassin is protected at 40 but not at 39, and a fighter not
// even at 50.
TEST_F(PoolTest, OnlyAMasterAssassinShrugsOffThePoison) {
  struct Row {
    int class_index;
    int level;
    bool poisoned;
  };
  for (const Row& row :
       {Row{kAssassin, 40, false}, Row{kAssassin, 39, true}, Row{kFighter, 50, true}}) {
    Game.Identity.classIndex = row.class_index;
    Game.Vitals.level = static_cast<int16_t>(row.level);
    // Clears the poison of the previous row. Without this the fighter would already be poisoned by
    // the assassin's drink at level 39, and his row would prove nothing.
    Game.Misc.poisonInterval = 0;
    Game.Misc.poisonDamage = 0;
    CarryOutPoolOutcome(3, 20, 5, 1);
    const std::string text = Messages();
    EXPECT_EQ(IsPCPoisoned(), row.poisoned) << row.class_index << " " << row.level;
    EXPECT_EQ(Contains(text, "Urgh! Poison!"), row.poisoned) << text;
    EXPECT_EQ(Contains(text, "The liquid tastes bitter."), !row.poisoned) << text;
  }
}

TEST_F(PoolTest, IntrinsicsComeAndGoByWhatThePCHasOfItsOwn) {
  CarryOutPoolOutcome(17, 20, 5, 1);
  EXPECT_TRUE(Contains(Messages(), "You feel cool."));
  EXPECT_TRUE(PCHasOwnOrInnateIntrinsic(kFireResistance));
  // The same outcome works as a switch: it grants fire resistance to a PC who lacks it and takes
  // it from one who has it.
  CarryOutPoolOutcome(17, 20, 5, 1);
  EXPECT_TRUE(Contains(Messages(), "You sweat."));
  EXPECT_FALSE(PCHasOwnOrInnateIntrinsic(kFireResistance));
  // Petrification resistance counts as paralysis resistance; the loss takes both.
  AddPCIntrinsics(kPetrificationResistance);
  // Only petrification resistance was added, yet the outcome takes the branch for losing paralysis
  // resistance. Granting it instead would leave a flag set in the check below.
  CarryOutPoolOutcome(33, 20, 5, 1);
  EXPECT_TRUE(Contains(Messages(), "You feel inflexible."));
  EXPECT_EQ(Game.Misc.PCIntrinsicFlags & (kParalysisResistance | kPetrificationResistance), 0u);
}

struct FrogCase {
  // Becomes the last part of the test's name, so it must be unique and may hold only letters,
  // digits and underscores.
  const char* name;
  int gender;
  bool deaf;
  const char* first;
  const char* last;
  bool golden_ball;
};

// Adds the parameter to PoolTest, so each case starts with a fresh pool and flag.
class FrogTest : public PoolTest, public testing::WithParamInterface<FrogCase> {};

TEST_P(FrogTest, TheFrogAnswersThePCsGenderAndHearing) {
  const FrogCase& frog = GetParam();
  Game.Identity.gender = frog.gender;
  if (frog.deaf) Game.StatusCounters.deafness = 50;
  SetConfigValue("Hide_Speech_Bubbles", "true", true);
  const int hit_points = Game.Vitals.hitPoints;
  CarryOutPoolOutcome(42, 20, 5, 1);
  const std::string text = Messages();
  EXPECT_TRUE(Contains(text, "A small frog pops up.")) << text;
  EXPECT_TRUE(Contains(text, frog.first)) << text;
  EXPECT_TRUE(Contains(text, frog.last)) << text;
  // The ball is looked for on the square of the pool, and its absence is checked for the other
  // three cases too.
  EXPECT_EQ(test::PiecesOfKind(GetItemListAt(20, 5), kGoldenBall), frog.golden_ball ? 1 : 0);
  // Taken from the text and compared with the loss of hit points, so damage without the message
  // fails as surely as the message without damage.
  const bool exploded = Contains(text, "The frog explodes in a small fireball!");
  EXPECT_EQ(Game.Vitals.hitPoints < hit_points, exploded);
}

// Gender 1 and 0, each with and without hearing. Only the princess who hears gets the ball, and
// only the deaf prince is burnt.
INSTANTIATE_TEST_SUITE_P(
    Pools, FrogTest,
    testing::Values(FrogCase{"Princess", 1, false, "Well met, beautiful princess.",
                             "Then it disappears into the pool.", true},
                    FrogCase{"DeafPrincess", 1, true, "The frog longingly watches you.",
                             "Then it jumps back into the pool.", false},
                    FrogCase{"Prince", 0, false, "Ye are the boring kind, aren't ye?",
                             "The frog disappears into the pool.", false},
                    FrogCase{"DeafPrince", 0, true, "The frog regards you with curiosity.",
                             "The frog explodes in a small fireball!", false}),
    [](const testing::TestParamInfo<FrogCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace varn
