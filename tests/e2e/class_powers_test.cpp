// Class powers in the real game: the command that invokes them (Ctrl-x)
// answers a new tutorial Fighter at no cost, and opens the class powers tab
// of a new Mindcrafter on the first dungeon level, which closes at no cost.
// The moves counter of the status line ("M:") tells whether time passed.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kUseClassPower = "\x18";

// The quick hints drawn for the next command (a tutorial game offers every
// one) do not offer the command that was just refused.
TEST(ClassPowers, AFighterBelowTheFirstPowerLevelCannotInvokeAnything) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Gorm"));
  term.SendText(kUseClassPower);
  ASSERT_TRUE(term.WaitForText("You are not yet able to invoke any special abilities."));
  ExpectNoTimePassed(term, 0);
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the next command"));
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_FALSE(Contains(term.GetScreenText(), "class powers")) << term.DescribeScreen();
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

TEST(ClassPowers, AMindcrafterOnTheFirstLevelSeesMindcraftOnTheClassPowersTab) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.profession = "Mindcrafter"}));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(WaitForMoves(term, 0));
  ASSERT_TRUE(GoDownTheTunnel(term));
  ASSERT_TRUE(WaitForMoves(term, 0));
  term.SendText(kUseClassPower);
  ASSERT_TRUE(term.WaitForTexts({"You are able to use mindcraft.", "[M] Select special power",
                                 "[<>] Change menu"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Select special power"));
  ASSERT_TRUE(WaitForMoves(term, 0));
  ExpectNoTimePassed(term, 0);
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
