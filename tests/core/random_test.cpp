/*
 * Pins down the two generators behind Random, an LCG and an RC4-style stream, and the dice
 * functions that draw from them. The LCG mode flag decides which generator Random uses, while
 * LcgRandom and RandomNumber address one directly. Both generators keep their state between calls,
 * so the fixture resets them around each of its tests, and the exact values hold only for draws
 * made in the order written. Dice results are made exact with one-sided dice or by replaying the
 * same LCG seed. Malformed dice end the process and therefore run in a child.
 */
#include "core/random.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/folders.h"
#include "tests/support/death_test.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

// Every test starts from the generator state the program starts with: LCG
// reset and off, RC4-style indices at 0.
class RandomTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetRandomGeneratorState();
    ResetLcg();
    RandomGeneratorState fresh;
    SetRandomGeneratorState(fresh);
  }
  // The LCG gets a plain reset, while the RC4-style generator gets back the state it had before
  // the test.
  void TearDown() override {
    ResetLcg();
    SetRandomGeneratorState(saved_);
  }

  // Random answers from the LCG, started at `seed`.
  static void UseLcg(uint64_t seed) {
    // The seed only fixes where the sequence starts. The mode flag is what sends Random, and with
    // it the dice, to the LCG.
    SeedLcg(seed);
    SetLcgMode(1);
  }

  RandomGeneratorState saved_;
};

TEST_F(RandomTest, LcgGivesTheKnownSequenceAfterReset) {
  // The largest range shows the raw step values |r| themselves.
  const std::vector<int> raw = {16838, 1507104382, 1773787262, 446118804, 686229173, 1173460476};
  for (int value : raw) EXPECT_EQ(LcgRandom(2147483647), value);

  ResetLcg();
  // These are the raw values above modulo 1000: 16838 gives 838 and 1507104382 gives 382. The
  // reset is needed to start again from the first step.
  const std::vector<int> in_thousand = {838, 382, 262, 804, 173, 476};
  for (int value : in_thousand) EXPECT_EQ(LcgRandom(1000), value);

  // A negative range keeps the sign of the raw value (the third, fourth and
  // fifth raw values are negative).
  ResetLcg();
  // The third raw value is -1773787262. Like a C++ remainder, the result takes the sign of the
  // value and not of the range: -262.
  const std::vector<int> signed_values = {838, 382, -262, -804, -173, 476};
  for (int value : signed_values) EXPECT_EQ(LcgRandom(-1000), value);
}

TEST_F(RandomTest, LcgRangeZeroGivesZeroWithoutAStep) {
  EXPECT_EQ(LcgRandom(0), 0);
  EXPECT_EQ(LcgRandom(1000), 838);  // still the first step
}

TEST_F(RandomTest, ModeFlagChoosesTheGenerator) {
  SetLcgMode(1);
  EXPECT_TRUE(IsLcgModeOn());
  EXPECT_EQ(Random(1000), 838);
  EXPECT_EQ(Random(0), 0);
  // The second raw value, so Random(0) in LCG mode took no step either.
  EXPECT_EQ(Random(1000), 382);

  ResetLcg();
  EXPECT_FALSE(IsLcgModeOn());
  SeedRandom(0);
  // Range 0 means something else here: the RC4-style generator returns all 32 bits. The cast is
  // needed because a value above 0x7FFFFFFF comes back as a negative int.
  EXPECT_EQ(static_cast<uint32_t>(Random(0)), 0x8918DE00u);
  EXPECT_EQ(LcgRandom(1000), 838);  // the RC4-style draw left the LCG alone
}

TEST_F(RandomTest, Rc4GivesTheKnownValuesForSeedsZeroAndOne) {
  SeedRandom(0);
  EXPECT_EQ(static_cast<uint32_t>(RandomNumber(0)), 0x8918DE00u);
  EXPECT_EQ(static_cast<uint32_t>(RandomNumber(0)), 0x5D37A341u);
  EXPECT_EQ(static_cast<uint32_t>(RandomNumber(0)), 0x1E068A3Au);

  // Seeding leaves the indices where the three draws moved them, so they must go back to 0 for
  // seed 1 to give its known values.
  SetRandomGeneratorState(RandomGeneratorState{});
  SeedRandom(1);
  EXPECT_EQ(static_cast<uint32_t>(RandomNumber(0)), 0x35655301u);
  EXPECT_EQ(static_cast<uint32_t>(RandomNumber(0)), 0xFE0064FBu);
  EXPECT_EQ(static_cast<uint32_t>(RandomNumber(0)), 0x74CA3AA8u);
  EXPECT_EQ(GetRandomGeneratorState().seed, 1u);
}

TEST_F(RandomTest, Rc4RangesTakeTheValueModuloTheRangeAsUnsigned) {
  SeedRandom(0);
  // 0x8918DE00 is 2300108288, which leaves 288; read as a signed number it would leave a negative
  // remainder.
  EXPECT_EQ(RandomNumber(1000), static_cast<int>(0x8918DE00u % 1000u));
  // As unsigned, -7 is 4294967289. The drawn value is smaller than that and comes back unchanged.
  EXPECT_EQ(RandomNumber(-7), static_cast<int>(0x5D37A341u % static_cast<uint32_t>(-7)));
  EXPECT_EQ(RandomNumber(1), 0);
}

TEST_F(RandomTest, SeedingKeepsTheIndices) {
  SeedRandom(0);
  RandomNumber(0);
  RandomGeneratorState after_draw = GetRandomGeneratorState();
  // One 32-bit value uses four bytes of the stream, and each byte moves the index by one.
  EXPECT_EQ(after_draw.output_index, 4);

  SeedRandom(0);
  RandomGeneratorState reseeded = GetRandomGeneratorState();
  EXPECT_EQ(reseeded.output_index, after_draw.output_index);
  EXPECT_EQ(reseeded.mixing_index, after_draw.mixing_index);
  // The same key from other indices is another stream.
  EXPECT_NE(static_cast<uint32_t>(RandomNumber(0)), 0x8918DE00u);
}

TEST_F(RandomTest, RangeOneIsAlwaysZeroWithBothGenerators) {
  SeedRandom(12345);
  for (int k = 0; k < 200; ++k) ASSERT_EQ(Random(1), 0);
  UseLcg(987654321);
  for (int k = 0; k < 200; ++k) ASSERT_EQ(Random(1), 0);
}

TEST_F(RandomTest, DrawsStayInRange) {
  SeedRandom(20261214);
  for (int k = 0; k < 2000; ++k) {
    int value = Random(37);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 37);
  }
}

TEST_F(RandomTest, SeedRandomGeneratorUsesTheTestSeedReadOnce) {
  // The last argument 0 keeps a seed already set in the environment, so the expected seed is read
  // back instead of being assumed.
  setenv("VARN_TEST_SEED", "20261214", 0);
  const uint32_t seed = static_cast<uint32_t>(std::strtoul(std::getenv("VARN_TEST_SEED"), nullptr, 10));
  SeedRandomGenerator();
  RandomGeneratorState seeded = GetRandomGeneratorState();
  EXPECT_EQ(seeded.seed, seed);

  SetRandomGeneratorState(RandomGeneratorState{});
  SeedRandom(seed);
  EXPECT_EQ(GetRandomGeneratorState().permutation, seeded.permutation);

  // A later change of the environment does not reach the generator.
  std::string kept = std::getenv("VARN_TEST_SEED");
  // The old value was copied into a string first, because setenv may invalidate the pointer that
  // getenv returned.
  setenv("VARN_TEST_SEED", "7", 1);
  SeedRandomGenerator();
  EXPECT_EQ(GetRandomGeneratorState().seed, seed);
  setenv("VARN_TEST_SEED", kept.c_str(), 1);
}

TEST_F(RandomTest, RollDiceReadsEveryAcceptedForm) {
  struct Case {
    const char* dice;
    int expected;
  };
  // One-sided dice make the result exact.
  const Case cases[] = {
      {"", 0},      {"5", 5},     {"2d1+3", 5},  {"3d1-1", 2}, {"4d1", 4},
      {"2d1+", 2},  {"d6", 0},    {"d6+2", 2},   {"0d6", 0},   {"0d6-3", -3},
      {"12", 12},   {"10d1+10", 20},
  };
  for (const Case& c : cases) EXPECT_EQ(RollDice(std::string(c.dice)), c.expected) << c.dice;
  EXPECT_EQ(RollDice("%dd%d", 0, 6), 0);
  // The printf-style form fills in its numbers first, giving 2d1+3.
  EXPECT_EQ(RollDice("%dd%d+%d", 2, 1, 3), 5);
}

TEST_F(RandomTest, RollDiceRollsEachDieThroughRandomInOrder) {
  UseLcg(4242);
  int rolled = RollDice("3d6+2");
  // Seeding again replays the same draws, so the sum can be built by hand: each die is a draw from
  // 0 to 5 plus 1, and the 2 is added once.
  UseLcg(4242);
  int expected = 2;
  for (int k = 0; k < 3; ++k) expected += LcgRandom(6) + 1;
  EXPECT_EQ(rolled, expected);

  UseLcg(99);
  int summed = RollDiceSum(4, 10);
  UseLcg(99);
  EXPECT_EQ(summed, RollDice("4d10"));
  EXPECT_EQ(RollDiceSum(0, 10), 0);
  EXPECT_EQ(RollDiceSum(-2, 10), 0);
}

TEST_F(RandomTest, RollOpenEndedSumsRollsUpToTheCap) {
  struct Case {
    uint64_t lcg_seed;
    std::vector<int> premise;  // the first LcgRandom(sides) values of the seed
    int sides;
    int cap;
    int expected;
  };
  const Case cases[] = {
      {2244, {19, 19, 6}, 20, 120, 47},  // 20, 20, 7: the third roll is not the highest
      {473, {19, 19}, 20, 30, 30},       // 20, 20 passes the cap: held at it
      {5, {5}, 6, 5, 5},                 // a first 6 already reaches a cap of 5
      {8, {6}, 20, 120, 7},              // no highest face, no second roll
  };
  for (const Case& c : cases) {
    SeedLcg(c.lcg_seed);
    // Checks that the seed still yields the rolls the case was built on, so a changed LCG fails
    // here and not as a puzzling total. These draws use up the sequence, hence the second seeding
    // below.
    for (int value : c.premise) ASSERT_EQ(LcgRandom(c.sides), value);
    UseLcg(c.lcg_seed);
    EXPECT_EQ(RollOpenEnded(c.sides, c.cap), c.expected) << c.lcg_seed;
  }
}

TEST_F(RandomTest, RollOpenEndedWithoutCapDrawsNothing) {
  SetLcgMode(1);
  EXPECT_EQ(RollOpenEnded(20, 0), 0);
  EXPECT_EQ(RollOpenEnded(20, -5), 0);
  EXPECT_EQ(RollOpenEnded(0, 10), 0);
  // Still the first LCG value, so none of the three calls drew.
  EXPECT_EQ(LcgRandom(1000), 838);
}

using test::QuietFailure;

struct MalformedDice {
  const char* dice;
  // A regular expression, hence the escapes. The number in it is not a position: '*' is the fourth
  // character of 1d6*2 and is reported with 2.
  const char* message;
};

class MalformedDiceDeathTest : public testing::TestWithParam<MalformedDice> {};

TEST_P(MalformedDiceDeathTest, StopWithTheRuleThatWasBroken) {
  test::TempHome home;
  SetUpUserFolders();
  // QuietFailure must run before the roll, which ends the child. If RollDice returned normally,
  // the exit check would fail.
  EXPECT_EXIT((QuietFailure(), RollDice(std::string(GetParam().dice))), testing::ExitedWithCode(1),
              GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    RandomDeathTest, MalformedDiceDeathTest,
    testing::Values(MalformedDice{"3D6", "Illegal die roll format '3D6' \\(<D>, 1\\)\\."},
                    MalformedDice{"1d6*2", "Illegal die roll format '1d6\\*2' \\(<\\*>, 2\\)\\."},
                    MalformedDice{"1d6+x", "Illegal die roll format '1d6\\+x' \\(<x>, 3\\)\\."},
                    MalformedDice{"-2", "Illegal die roll format '-2' \\(<->, 1\\)\\."}));

}  // namespace
}  // namespace varn
