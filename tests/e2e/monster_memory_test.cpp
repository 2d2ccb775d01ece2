// The recall command in the real game: '&' asks what to remember, and "me"
// or the character's own name, in any case, shows the character's page,
// which Z leaves at no cost. A kind the character has not met is unknown.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

constexpr const char* kGormsTitle = "<<<<<--- Gorm (@) --->>>>>";

// '&' and the query; the page, or the box, comes up.
void Recall(Terminal& term, const std::string& query) {
  term.SendText("&");
  ASSERT_TRUE(term.WaitForText("What do you want to remember"));
  term.SendText(query + "\r");
}

TEST(MonsterMemory, MeAndTheOwnNameShowTheCharactersPageAtNoCost) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartTutorialFighterCountingMoves(term, "Gorm"));
  term.SendText("&");
  ASSERT_TRUE(term.WaitForText("What do you want to remember?"));
  term.SendText("me\r");
  for (const std::string query : {"", "ME", "gorm"}) {
    SCOPED_TRACE(query);
    if (!query.empty()) Recall(term, query);
    ASSERT_TRUE(term.WaitForTexts({kGormsTitle, "A novice human fighter.", "[Z] - Exit"}));
    term.SendText("Z");
    ASSERT_TRUE(term.WaitForTextGone(kGormsTitle));
    ASSERT_TRUE(term.WaitUntilAwaitingKey());
    EXPECT_EQ(StatusValue(term, "M: "), 0) << term.DescribeScreen();
  }

  // The tutorial's first level has not shown a goblin.
  Recall(term, "goblin");
  ASSERT_TRUE(term.WaitForText("You don't know anything about that."));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("You don't know anything about that."));

  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
