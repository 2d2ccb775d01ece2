// The player's turn on the first level of a new game, made through the
// new-game fixture (tests/support/new_game.h): the move keys across the
// plains around the tunnel of the wilderness, waiting, the high mountains, the
// question at the area's border, the commands the wilderness refuses,
// and literacy by race and profession. The moves counter of the status
// line ("M:") tells whether time passed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// A new character's status line shows its speed; the dynamic display
// command turns it to the moves counter, without taking time.
void StartOnTheFirstLevel(Terminal& term, const NewCharacter& character = {}) {
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, character));
  ASSERT_TRUE(term.WaitForText("Sp: "));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(WaitForMoves(term, 0));
}

void Quit(Terminal& term) {
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// The tunnel lies on the plains of the north-east corner, with the area's
// border just east of it and a road west: a round through all eight
// directions, south of the tunnel and over plains only, comes back to it
// without touching the border.
TEST(FirstLevel, EveryMoveKeyCrossesThePlainsInOneMoveAndWaitingTakesOne) {
  TempHome home;
  Terminal term(home);
  StartOnTheFirstLevel(term);
  int moves = 0;
  for (char key : std::string("12369847.")) {
    term.SendText(std::string(1, key));
    ASSERT_TRUE(WaitForMoves(term, ++moves)) << key;
  }
  Quit(term);
}

TEST(FirstLevel, TheHighMountainsStopThePCAtNoCost) {
  TempHome home;
  Terminal term(home);
  StartOnTheFirstLevel(term);
  // One row of plains lies between the tunnel and the high mountains north.
  term.SendText("8");
  ASSERT_TRUE(WaitForMoves(term, 1));
  term.SendText("8");
  ASSERT_TRUE(term.WaitForText("These mountains are too high to be scaled without magic."));
  ExpectNoTimePassed(term, 1);
  Quit(term);
}

TEST(FirstLevel, TheBorderAsksAboutLeavingAndANoIsFree) {
  TempHome home;
  Terminal term(home);
  StartOnTheFirstLevel(term);
  term.SendText("6");
  ASSERT_TRUE(term.WaitForText("Do you want to leave the Vuzirara Chain?"));
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTextGone("Do you want to leave the Vuzirara Chain?"));
  ExpectNoTimePassed(term, 0);
  Quit(term);
}

TEST(FirstLevel, DoorsNamesAndOrdersAreNotForTheWilderness) {
  TempHome home;
  Terminal term(home);
  StartOnTheFirstLevel(term);
  for (const char* key : {"o", "n", "\x0f"}) {
    term.SendText(key);
    ASSERT_TRUE(term.WaitForTexts({"Stop!", "Not while in the wilderness."})) << key;
    term.SendText("z");
    ASSERT_TRUE(term.WaitForTextGone("Not while in the wilderness.")) << key;
    ExpectNoTimePassed(term, 0);
  }
  Quit(term);
}

struct LiteracyCase {
  NewCharacter character;
  const char* answer;
};

void PrintTo(const LiteracyCase& c, std::ostream* out) {
  *out << c.character.race << " " << c.character.profession;
}

class FirstLevelLiteracy : public testing::TestWithParam<LiteracyCase> {};

TEST_P(FirstLevelLiteracy, FollowsTheCharactersSkill) {
  TempHome home;
  Terminal term(home);
  StartOnTheFirstLevel(term, GetParam().character);
  term.SendText("L");
  ASSERT_TRUE(term.WaitForTexts({"Check literacy", GetParam().answer}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Check literacy"));
  ExpectNoTimePassed(term, 0);
  Quit(term);
}

INSTANTIATE_TEST_SUITE_P(
    FirstLevel, FirstLevelLiteracy,
    testing::Values(
        LiteracyCase{NewCharacter{.race = "Troll", .profession = "Barbarian"}, "You are illiterate."},
        LiteracyCase{NewCharacter{.race = "Human", .profession = "Wizard"}, "You are literate."}),
    [](const testing::TestParamInfo<LiteracyCase>& param) {
      return param.param.character.profession;
    });

}  // namespace
}  // namespace varn::test
