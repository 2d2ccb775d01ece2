// The talk command in a tutorial game: refused in the wilderness, and on
// the first dungeon level the direction question, talking to oneself, an
// empty square and an aborted question, none of which takes time. In a
// loaded game in the borderland settlement, the answer of the only one
// beside the PC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Under the seed of the search: a new tutorial character is refused a talk
// on the wilderness map and goes down to the first dungeon level, where
// nobody may stand near the stairs for the talks there to find no partner.
void RefusedAboveAndDown(SeedTry& attempt) {
  Terminal& term = attempt.term;
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "0 moves"));

  term.SendText("C");
  ASSERT_TRUE(term.WaitForTexts({"Stop!", "Not while in the wilderness."}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Not while in the wilderness."));
  ExpectNoTimePassed(term, 0);

  ASSERT_TRUE(GoDownTheTunnel(term));
  PassOverAMonsterNear(attempt, 2);
}

TEST(Talking, RefusedInTheWildernessAndFreeWithoutAPartnerBelow) {
  SeededGame game;
  ASSERT_TRUE(StartSeededGame({.what = "a first dungeon level with nobody near its stairs",
                               .reach = RefusedAboveAndDown},
                              &game));
  Terminal& term = game.term();
  const int moves = ShownMoves(term);

  term.SendText("C");
  ASSERT_TRUE(term.WaitForText("Talk to someone"));
  term.SendText(".");
  ASSERT_TRUE(term.WaitForText("Talking to yourself again?"));
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the next command"));

  // North of the arrival square, where nobody stands.
  term.SendText("C");
  ASSERT_TRUE(term.WaitForText("Talk to someone"));
  term.SendText("8");
  ASSERT_TRUE(term.WaitForText("There is nobody to talk to."));
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the next command"));

  term.SendText("C");
  ASSERT_TRUE(term.WaitForText("Talk to someone"));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone("Talk to someone"));
  ExpectNoTimePassed(term, moves);

  // The next command is read as usual.
  term.SendText(".");
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == moves + 1; }, "one move more"));
}

// The child is the only one beside the PC, so the talk asks no direction;
// a direction typed after C all the same, as for a talk that asks one, is
// not taken for the key that closes the child's bubble unread.
TEST(Talking, ADirectionTypedAheadLeavesTheOnlyPartnersAnswerStanding) {
  TempHome home;
  ASSERT_TRUE(WriteSceneSave(home, DriverProgram("village_save"), {"settlement"}, true));
  Terminal term(home, {.arguments = {"-l", "Yorva"}});
  ASSERT_TRUE(ReachLoadedGame(term, "Yorva")) << term.DescribeScreen();

  const std::vector<std::string> answers = {"Gee, are you an adventurer?", "Got any candy?",
                                            "scaring me!"};
  auto bubble_shown = [&] {
    const std::string words = BoxWords(term.GetScreenText());
    if (!Contains(words, "child screams") || !Contains(words, "[Z] Exit")) return false;
    for (const std::string& answer : answers) {
      if (Contains(words, answer)) return true;
    }
    return false;
  };
  term.SendText("C6");
  ASSERT_TRUE(term.WaitFor(bubble_shown, "the child's answer")) << term.DescribeScreen();
  // The bubble waits for a key typed while it stands.
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  EXPECT_TRUE(bubble_shown()) << term.DescribeScreen();
  term.SendText("z");
  ASSERT_TRUE(term.WaitFor([&] { return !bubble_shown() && WaitsForACommand(term); },
                           "the next command"))
      << term.DescribeScreen();
}

}  // namespace
}  // namespace varn::test
