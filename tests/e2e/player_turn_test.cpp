// The player's turn on a small fixed level, through the player-turn driver
// (tests/drivers/player_turn.cpp), which runs the game's own turn loop:
// steps into walls and off the map, doors and darkness, renaming, quitting,
// saving and the pause menu, the information commands, unknown keys and the
// answer of every command that comes with a later part of the game. The
// moves counter of the status line ("M:") tells whether time passed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

TerminalOptions Driver(const std::vector<std::string>& arguments) {
  return TerminalOptions{.program = DriverProgram("player_turn"), .arguments = arguments};
}

// The first screen stands once the status lines are drawn.
void Start(Terminal& term) { ASSERT_TRUE(WaitForMoves(term, 0)); }

void QuitGame(Terminal& term) {
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("quit the game?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("Game over: end state 3"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

struct StepCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* key;
  const char* message;
  int moves;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class Steps : public testing::TestWithParam<StepCase> {};

TEST_P(Steps, ASeenObstacleCostsNothingAnUnsteadyOrBlindBumpATurn) {
  const StepCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(c.arguments));
  Start(term);
  term.SendText(c.key);
  ASSERT_TRUE(term.WaitForText(c.message));
  if (c.moves == 0) {
    ExpectNoTimePassed(term, 0);
  } else {
    ASSERT_TRUE(WaitForMoves(term, c.moves));
  }
  QuitGame(term);
}

INSTANTIATE_TEST_SUITE_P(
    Level, Steps,
    testing::Values(
        StepCase{"SeenWall", {"at=3,5"}, "4", "Ouch! You run into the wall.", 0},
        StepCase{"PermanentRock", {"at=9,4"}, "6", "Bonk! Ugh! You squarely hit the wall.", 0},
        StepCase{"OffTheMap", {"at=0,14"}, "4", "Impossible.", 1},
        StepCase{"UnseenWall", {"at=3,5", "cond=blind"}, "4", "Ouch! You run into the wall.", 1},
        StepCase{"Confused", {"at=20,12", "cond=confused"}, "6", "Ouch! You run into the wall.", 1},
        StepCase{"Stunned", {"at=20,12", "cond=stunned"}, "6", "Ouch! You run into the wall.", 1},
        StepCase{"NoDoorNear", {}, "o", "What door?", 0}),
    [](const testing::TestParamInfo<StepCase>& param) { return std::string(param.param.name); });

TEST(PlayerTurn, ABumpOpensTheDoorAndTheNextStepsLeadIntoTheDark) {
  TempHome home;
  Terminal term(home, Driver({"at=29,5", "str=99"}));
  Start(term);
  term.SendText("6");
  // The door asks what to do with it; SPACE opens it.
  ASSERT_TRUE(term.WaitForTexts({"You found a door.", "Do you want to", "[o] open the door",
                                 "SPACE to open, Z to abort]:"}));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("You open the door."));
  ASSERT_TRUE(WaitForMoves(term, 1));
  term.SendText("6");
  ASSERT_TRUE(WaitForMoves(term, 2));
  term.SendText("6");
  ASSERT_TRUE(term.WaitForText("You have moved into a dark place. It's pitch black here."));
  ASSERT_TRUE(WaitForMoves(term, 3));
  QuitGame(term);
}

void Rename(Terminal& term, const std::string& name) {
  term.SendText("n");
  ASSERT_TRUE(term.WaitForText("Move the cursor to the desired position and press [SPACE]."));
  // The map cursor starts on the PC.
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({"This ugly monster is already named \"Tessaly\".", "(more)"}));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("rename yourself?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("Enter your new name:"));
  term.SendText(name + "\r");
}

TEST(PlayerTurn, RenamingThePCShowsTheNewNameOnTheStatusLine) {
  TempHome home;
  Terminal term(home, Driver({}));
  Start(term);
  Rename(term, "Brannoc");
  ASSERT_TRUE(term.WaitForTexts({"So be it.", "Brannoc"}, {"Tessaly"}));
  ExpectNoTimePassed(term, 0);
  QuitGame(term);
}

TEST(PlayerTurn, ANameWhoseSaveFileExistsIsRefused) {
  TempHome home;
  const std::string folder = home.data() + "/savedg";
  ::mkdir(home.data().c_str(), 0700);
  ::mkdir(folder.c_str(), 0700);
  std::ofstream(folder + "/Grimbold.svg") << "a saved game";
  Terminal term(home, Driver({}));
  Start(term);
  Rename(term, "Grimbold");
  ASSERT_TRUE(term.WaitForText("This name is already in use by another incarnation."));
  EXPECT_TRUE(Contains(term.GetScreenText(), "Tessaly"));
  QuitGame(term);
}

TEST(PlayerTurn, QuittingAnsweredNoIsFree) {
  TempHome home;
  Terminal term(home, Driver({}));
  Start(term);
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("quit the game?"));
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTextGone("quit the game?"));
  ExpectNoTimePassed(term, 0);
  QuitGame(term);
}

TEST(PlayerTurn, SavingWritesTheGameAndEndsIt) {
  TempHome home;
  Terminal term(home, Driver({}));
  Start(term);
  term.SendText("S");
  ASSERT_TRUE(term.WaitForText("save the game?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("Game over: end state 4"));
  EXPECT_EQ(ReadFileText(home.data() + "/savedg/Tessaly.svg").substr(0, 4), "VARN");
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(PlayerTurn, InformationCommandsTakeNoTime) {
  TempHome home;
  Terminal term(home, Driver({}));
  Start(term);
  term.SendText("V");
  ASSERT_TRUE(term.WaitForTexts({"Current version", "Halvane (version 1.0.0, release 101)"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Current version"));
  term.SendText("x");
  ASSERT_TRUE(term.WaitForTexts({"You are still at level one.", "Level  2:", "Level 41:"}));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTextGone("You are still at level one."));
  term.SendText(":t");
  ASSERT_TRUE(term.WaitForText("What kind of information should be displayed?"));
  term.SendText("2");
  ASSERT_TRUE(term.WaitForText("The dynamic display now shows the speed of your character."));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("Sp: "));
  term.SendText(":S");
  ASSERT_TRUE(term.WaitForText("current=0)"));
  term.SendText("7\r");
  ASSERT_TRUE(term.WaitForTextGone("current=0)"));
  term.SendText(":S");
  ASSERT_TRUE(term.WaitForText("current=50)"));
  term.SendText("\r");
  ASSERT_TRUE(term.WaitForTextGone("current=50)"));
  ASSERT_TRUE(ShowMovesCounter(term));
  ExpectNoTimePassed(term, 0);
  QuitGame(term);
}

TEST(PlayerTurn, UnknownKeysAreNamedOnlyWhenTheOptionAsks) {
  for (bool shown : {true, false}) {
    TempHome home;
    Terminal term(home, Driver({std::string("option=Show_Unknown_Commands=") +
                                (shown ? "true" : "false")}));
    Start(term);
    term.SendText("y");
    if (shown) {
      ASSERT_TRUE(term.WaitForText("Unknown command 'y', press ? for help."));
    } else {
      ASSERT_TRUE(term.WaitForQuiet());
      EXPECT_FALSE(Contains(term.GetScreenText(), "Unknown command")) << term.DescribeScreen();
    }
    ExpectNoTimePassed(term, 0);
    QuitGame(term);
  }
}

struct LaterCommand {
  const char* keys;  // the command's standard key, as the terminal sends it
  const char* description;
};

void PrintTo(const LaterCommand& c, std::ostream* out) { *out << c.description; }

class LaterCommands : public testing::TestWithParam<LaterCommand> {};

TEST_P(LaterCommands, AnswerOneLineAndTakeNoTime) {
  const LaterCommand& c = GetParam();
  TempHome home;
  Terminal term(home, Driver({}));
  Start(term);
  term.SendText(c.keys);
  ASSERT_TRUE(term.WaitForText(std::string("Not available in this version yet: ") + c.description +
                               "."));
  ExpectNoTimePassed(term, 0);
  QuitGame(term);
}

// Every command of a later part of the game with its first default key.
INSTANTIATE_TEST_SUITE_P(
    Keymap, LaterCommands,
    testing::Values(
        LaterCommand{"T", "Change tactic"},
        LaterCommand{"\x1bOP", "Set tactics to 'berserker'"},
        LaterCommand{"\x1bOQ", "Set tactics to 'very aggressive'"},
        LaterCommand{"\x1bOR", "Set tactics to 'aggressive'"},
        LaterCommand{"\x1bOS", "Set tactics to 'normal'"},
        LaterCommand{"\x1b[15~", "Set tactics to 'defensive'"},
        LaterCommand{"\x1b[17~", "Set tactics to 'very defensive'"},
        LaterCommand{"\x1b[18~", "Set tactics to 'coward'"}),
    [](const testing::TestParamInfo<LaterCommand>& param) {
      std::string name;
      for (const char* c = param.param.description; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

}  // namespace
}  // namespace varn::test
