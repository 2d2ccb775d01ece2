// Monsters as a player meets them, through the monsters driver
// (tests/drivers/monsters.cpp): a monster put onto a square that another
// monster holds (the report of the internal error, one waiting line after
// the other, then the occupant still on its square and the newcomer gone),
// and the companions screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// The two message rows as one text: a long message wraps at a word.
std::string MessageRows(const Terminal& term) {
  return Squeezed(term.GetRowText(0) + " " + term.GetRowText(1));
}

TerminalOptions Driver(const std::string& scene) {
  return TerminalOptions{.program = DriverProgram("monsters"), .arguments = {scene}};
}

TEST(Monsters, PlacingOnATakenSquareReportsTheClashAndKeepsTheOccupant) {
  TempHome home;
  Terminal term(home, Driver("stack"));
  // Each message, by the parts that show it, in the order they come.
  const std::vector<std::vector<std::string>> messages = {
      {"*** An internal error has occurred!"},
      {"*** Please report this problem to the Halvane team at bugs@halvane.example."},
      {"*** Please also note the following message..."},
      {"Stacking monsters (an orc/1", "with a goblin/0 [10,5]) at (10, 5)",
       "is not allowed (L: 3, 0; LI: -1)."},
      {"*** I'm trying to fix this by simply deleting the orc."},
      {"*** If it's an important monster it still might ruin your game."},
  };
  for (const std::vector<std::string>& parts : messages) {
    ASSERT_TRUE(term.WaitFor(
        [&] {
          std::string rows = MessageRows(term);
          for (const std::string& part : parts) {
            if (!Contains(rows, part)) return false;
          }
          return Contains(rows, "(more)");
        },
        "the message \"" + parts.front() + "\" waiting for a key"));
    term.SendText(" ");
    ASSERT_TRUE(term.WaitFor([&] { return !Contains(MessageRows(term), parts.front()); },
                             "the message \"" + parts.front() + "\" to go"));
  }
  ASSERT_TRUE(term.WaitForText("on the square: the goblin; orc placed: no; live monsters: 1"));
  ASSERT_TRUE(term.WaitForText("press q"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(Monsters, TheCompanionsScreenListsTheWaitingAndThoseOnTheLevel) {
  TempHome home;
  Terminal term(home, Driver("companions"));
  ASSERT_TRUE(term.WaitForText("[Press SPACE to continue]"));
  EXPECT_EQ(term.GetRowText(0), std::string(34, '-') + "Companions " + std::string(28, '-'));
  EXPECT_EQ(term.GetRowText(1), "");
  EXPECT_EQ(term.GetRowText(2), "  a big dog");
  EXPECT_EQ(term.GetRowText(3), "  Ok-Luth, the orc");
  EXPECT_EQ(term.GetRowText(4), "  a wild cat");
  EXPECT_FALSE(Contains(term.GetScreenText(), "goblin")) << "a goblin is no companion";
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("companions shown"));
  ASSERT_TRUE(term.WaitForText("press q"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

}  // namespace
}  // namespace varn::test
