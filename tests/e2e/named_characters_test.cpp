// A character with a name of its own, on the player's-turn driver's level:
// Grusk, an angry goblin beside a PC of one hit point, booms a line, strikes
// and kills. His name's apposition marker becomes a comma wherever his
// sentence goes on: in the speech bubble's title, on the message line when
// the blow's words follow his name as a message of their own, and in the
// high-score entry's sentence, where the place follows the death's
// description.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kGameOver = "Game over: end state";

TEST(NamedCharacters, TheirNamesTakeTheCommaWhereTheSentenceGoesOn) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("player_turn"),
                       .arguments = {"monster=0,6,5,a", "named=6,5,Grusk", "say=6,5", "hp=1"}});
  ASSERT_TRUE(term.WaitForTexts({">>  Grusk, the goblin, booms...  <<", "\"Stand and fight!\""}));
  EXPECT_TRUE(term.WaitForRow(0, "Grusk, the goblin, booms: \"Stand and fight!\""));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTextGone("booms..."));

  // The PC waits until the goblin has killed it; every blow on the way is
  // told.
  std::string messages;
  for (int turn = 0; turn < 20 && !Contains(term.GetScreenText(), kGameOver); ++turn) {
    ASSERT_TRUE(PlayTurn(term, ".", StatusValue(term, "M: "), kGameOver, &messages));
  }
  ASSERT_TRUE(term.WaitForText(kGameOver));
  EXPECT_TRUE(Contains(messages, "Grusk, the goblin, hits you for ")) << messages;
  EXPECT_FALSE(Contains(messages, "Grusk, the goblin hits")) << messages;
  EXPECT_FALSE(Contains(messages, "Grusk, the goblin misses")) << messages;
  EXPECT_TRUE(term.WaitForRow(2, "ending: She was killed by Grusk, the goblin, "));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

}  // namespace
}  // namespace varn::test
