// A new character asks for its god's name, cannot pray in the wilderness,
// prays on the first dungeon level and finds no altar to sacrifice on.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

// Closes the box on the screen and waits for the next command.
::testing::AssertionResult CloseBox(Terminal& term, const std::string& text) {
  term.SendText("z");
  if (!term.WaitFor([&] { return term.GetScreenText().find(text) == std::string::npos; }, "the box to close")) {
    return ::testing::AssertionFailure() << term.DescribeScreen();
  }
  return PassMessagesUntilACommand(term);
}

TEST(Prayer, ATutorialCharacterPraysAndFindsNoAltar) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  ASSERT_TRUE(PassMessagesUntilACommand(term));

  term.SendText(":g");
  ASSERT_TRUE(term.WaitForText("The name of your deity is")) << term.DescribeScreen();
  EXPECT_TRUE(term.WaitForText("Your beliefs"));
  ASSERT_TRUE(CloseBox(term, "The name of your deity is"));

  term.SendText("_");
  ASSERT_TRUE(term.WaitForText("Not while in the wilderness.")) << term.DescribeScreen();
  ASSERT_TRUE(CloseBox(term, "Not while in the wilderness."));

  ASSERT_TRUE(GoDownTheTunnel(term));

  term.SendText("_");
  ASSERT_TRUE(term.WaitForText("You pray to")) << term.DescribeScreen();
  // The prayer's messages may end with a "(more)" before the god answers.
  std::string box;
  while (box.empty()) {
    std::string screen;
    ASSERT_TRUE(term.WaitFor(
        [&] {
          screen = term.GetScreenText();
          for (const char* title : {"reacted...", "There is silence..."}) {
            if (screen.find(title) != std::string::npos) box = title;
          }
          return !box.empty() || WaitsAtMore(term);
        },
        "the god's answer"))
        << term.DescribeScreen();
    if (box.empty()) {
      term.SendText(" ");
      ASSERT_TRUE(term.WaitFor([&] { return term.GetScreenText() != screen; }, "the next line"));
    }
  }
  ASSERT_TRUE(CloseBox(term, box));

  term.SendText("O");
  ASSERT_TRUE(term.WaitForText("You need to find an altar to make a proper sacrifice."))
      << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
