// Dipping and the recipes display in the real game: a new tutorial Fighter
// on the first dungeon level carries no potion and knows no alchemy, so
// '!' and 'R' each answer with one line and take no time.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

struct FreeAnswer {
  const char* name;
  const char* key;
  const char* answer;
};

void PrintTo(const FreeAnswer& c, std::ostream* out) { *out << c.name; }

class DipAndRecipes : public testing::TestWithParam<FreeAnswer> {};

TEST_P(DipAndRecipes, AnswerAtNoCost) {
  const FreeAnswer& c = GetParam();
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Tester"));
  ASSERT_TRUE(GoDownTheTunnel(term));
  const int before = StatusLineMoves(term.GetScreenText());
  term.SendText(c.key);
  ASSERT_TRUE(term.WaitForText(c.answer)) << term.DescribeScreen();
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_EQ(StatusLineMoves(term.GetScreenText()), before) << term.DescribeScreen();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DipAndRecipes,
    testing::Values(FreeAnswer{"Dip", "!", "You need something suitable to be able to dip items into it."},
                    FreeAnswer{"Recipes", "R", "You don't know any recipes yet."}),
    [](const testing::TestParamInfo<FreeAnswer>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace varn::test
