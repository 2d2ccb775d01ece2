// The player's turn on a small fixed level, through the player-turn driver
// (tests/drivers/player_turn.cpp), which runs the game's own turn loop:
// steps into walls and off the map, doors and darkness, renaming, quitting,
// saving and the pause menu, the information commands, unknown keys and the
// tactic commands. The moves counter of the status line ("M:") tells whether
// time passed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "core/version.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// The arguments set up the level and the PC before the first turn; an empty list keeps the
// driver's own setup.
TerminalOptions Driver(const std::vector<std::string>& arguments) {
  return TerminalOptions{.program = DriverProgram("player_turn"), .arguments = arguments};
}

// The first screen stands once the status lines are drawn.
void Start(Terminal& term) { ASSERT_TRUE(WaitForMoves(term, 0)); }

// The key is sent once from the place and condition that the arguments give; moves is what the
// counter must show afterwards, with 0 for a key that costs no time.
struct StepCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* key;
  const char* message;
  int moves;
};

// GoogleTest finds this by its name and parameter types, and so prints a failing case by its name
// instead of the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class Steps : public testing::TestWithParam<StepCase> {};

TEST_P(Steps, ASeenObstacleCostsNothingAnUnsteadyOrBlindBumpATurn) {
  const StepCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(c.arguments));
  Start(term);
  term.SendText(c.key);
  ASSERT_TRUE(term.WaitForText(c.message));
  // The counter already shows 0 before the key, so waiting for 0 would prove nothing; a free key
  // needs the check that time stood still.
  if (c.moves == 0) {
    ExpectNoTimePassed(term, 0);
  } else {
    ASSERT_TRUE(WaitForMoves(term, c.moves));
  }
  QuitDriverGame(term);
}

// Positions are column, then row: from 3,5 the key 4 bumps into the wall at 2,5. That same bump is
// free when the wall is seen and costs one move when the PC is blind.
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
  // The door asks what to do with it; SPACE opens it. Even great strength
  // may find it stuck: each try takes a turn, and the next bump asks again.
  int moves = 0;
  bool opened = false;
  // Ten tries bound the loop, since a stuck door is a matter of chance; the assertion after it
  // tells a door that stayed shut from one that opened.
  for (int tries = 0; tries < 10 && !opened; ++tries) {
    term.SendText("6");
    ASSERT_TRUE(term.WaitForTexts({"You found a door.", "Do you want to", "[o] open the door",
                                   "SPACE to open, Z to abort]:"}));
    term.SendText(" ");
    // Either message ends the try. Waiting for the opening alone would fail on a stuck door.
    ASSERT_TRUE(term.WaitFor(
        [&] {
          const std::string row = term.GetRowText(0);
          return Contains(row, "You open the door.") || Contains(row, "The door is stuck.");
        },
        "the door opened or stuck"));
    opened = Contains(term.GetRowText(0), "You open the door.");
    // The counter rises by one for each try, stuck or not. If the third try opens the door, moves
    // is 3, and the two steps that follow must bring it to 4 and 5.
    ASSERT_TRUE(WaitForMoves(term, ++moves));
  }
  ASSERT_TRUE(opened) << term.DescribeScreen();
  // The PC still stands at 29,5 after opening the door, so this step only enters the doorway; the
  // next one leads into the dark.
  term.SendText("6");
  ASSERT_TRUE(WaitForMoves(term, moves + 1));
  term.SendText("6");
  ASSERT_TRUE(term.WaitForText("You have moved into a dark place. It's pitch black here."));
  ASSERT_TRUE(WaitForMoves(term, moves + 2));
  QuitDriverGame(term);
}

// Works on a PC still called Tessaly and returns as soon as the name is sent, so the caller has to
// wait for the answer, be it acceptance or refusal.
void Rename(Terminal& term, const std::string& name) {
  term.SendText("n");
  ASSERT_TRUE(term.WaitForText("Move the cursor to the desired position and press [SPACE]."));
  // The map cursor starts on the PC.
  term.SendText(" ");
  // The message stops at a (more), which has to be passed before the question about renaming comes
  // up.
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
  // The old name must be gone as well, which shows that the status line was drawn anew.
  ASSERT_TRUE(term.WaitForTexts({"So be it.", "Brannoc"}, {"Tessaly"}));
  ExpectNoTimePassed(term, 0);
  QuitDriverGame(term);
}

TEST(PlayerTurn, ANameWhoseSaveFileExistsIsRefused) {
  TempHome home;
  // The folders are made by hand because the save has to be there before the game starts. mkdir
  // makes one level at a time, so the data folder comes first.
  const std::string folder = home.data() + "/savedg";
  ::mkdir(home.data().c_str(), 0700);
  ::mkdir(folder.c_str(), 0700);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // driver starts. Its text is no real save: the name alone brings the refusal.
  std::ofstream(folder + "/Grimbold.svg") << "a saved game";
  Terminal term(home, Driver({}));
  Start(term);
  Rename(term, "Grimbold");
  ASSERT_TRUE(term.WaitForText("This name is already in use by another incarnation."));
  EXPECT_TRUE(Contains(term.GetScreenText(), "Tessaly"));
  QuitDriverGame(term);
}

TEST(PlayerTurn, QuittingAnsweredNoIsFree) {
  TempHome home;
  Terminal term(home, Driver({}));
  Start(term);
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("quit the game?"));
  term.SendText("n");
  // The question has to leave the screen first, so that the check for passed time looks at the
  // game after the answer.
  ASSERT_TRUE(term.WaitForTextGone("quit the game?"));
  ExpectNoTimePassed(term, 0);
  QuitDriverGame(term);
}

TEST(PlayerTurn, SavingWritesTheGameAndEndsIt) {
  TempHome home;
  Terminal term(home, Driver({}));
  Start(term);
  term.SendText("S");
  ASSERT_TRUE(term.WaitForText("save the game?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("Game over: end state 4"));
  // The file is named after the PC and is read only once the end state shows, when the saving is
  // over. Its first four bytes must be VARN.
  EXPECT_EQ(ReadFileText(home.data() + "/savedg/Tessaly.svg").substr(0, 4), "VARN");
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(PlayerTurn, InformationCommandsTakeNoTime) {
  TempHome home;
  Terminal term(home, Driver({}));
  Start(term);
  term.SendText("V");
  ASSERT_TRUE(term.WaitForTexts({"Current version", "Halvane (version " VARN_VERSION ", release 101)"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone("Current version"));
  term.SendText("x");
  ASSERT_TRUE(term.WaitForTexts({"You are still at level one.", "Level  2:", "Level 41:"}));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTextGone("You are still at level one."));
  term.SendText(":t");
  ASSERT_TRUE(term.WaitForText("What kind of information should be displayed?"));
  // This choice puts the speed where the moves counter stood, so the counter has to be brought
  // back before the end of the test.
  term.SendText("2");
  ASSERT_TRUE(term.WaitForText("The dynamic display now shows the speed of your character."));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("Sp: "));
  term.SendText(":S");
  ASSERT_TRUE(term.WaitForText("current=0)"));
  // The 7 is not kept as typed: the prompt shows 50 when it is opened again. The bare Enter
  // afterwards closes it without a new number.
  term.SendText("7\r");
  ASSERT_TRUE(term.WaitForTextGone("current=0)"));
  term.SendText(":S");
  ASSERT_TRUE(term.WaitForText("current=50)"));
  term.SendText("\r");
  ASSERT_TRUE(term.WaitForTextGone("current=50)"));
  // Needed because the dynamic display still shows the speed; the check for passed time reads the
  // moves counter.
  ASSERT_TRUE(ShowMovesCounter(term));
  ExpectNoTimePassed(term, 0);
  QuitDriverGame(term);
}

TEST(PlayerTurn, UnknownKeysAreNamedOnlyWhenTheOptionAsks) {
  // Each setting gets a home and a game of its own, so nothing carries over from the first round.
  for (bool shown : {true, false}) {
    TempHome home;
    Terminal term(home, Driver({std::string("option=Show_Unknown_Commands=") +
                                (shown ? "true" : "false")}));
    Start(term);
    term.SendText("y");
    if (shown) {
      ASSERT_TRUE(term.WaitForText("Unknown command 'y', press ? for help."));
    } else {
      // A missing message can be judged only after the game has dealt with the key and waits for
      // the next one; an earlier look would pass too easily.
      ASSERT_TRUE(term.WaitUntilAwaitingKey());
      EXPECT_FALSE(Contains(term.GetScreenText(), "Unknown command")) << term.DescribeScreen();
    }
    ExpectNoTimePassed(term, 0);
    QuitDriverGame(term);
  }
}

// The tactic menu and the seven tactic keys, each with its first default key:
// every one names the tactic it set, and none takes time.
TEST(PlayerTurn, TacticCommandsNameTheNewTacticAndTakeNoTime) {
  TempHome home;
  Terminal term(home, Driver({}));
  Start(term);
  term.SendText("T");
  ASSERT_TRUE(term.WaitForTexts({"Change tactics", "Select your tactic for combat:", "[-] Normal",
                                 "[7] Coward", "Your choice [123567, Z to abort]?"}));
  term.SendText("5");
  ASSERT_TRUE(term.WaitForText("Current tactic: Defensive ("));
  // These are the sequences a terminal sends for F1 to F7; the numbers go from 15 to 17 because 16
  // is left out in that scheme. Each tactic differs from the one set just before it, so an old
  // message cannot pass for the new one.
  const struct {
    const char* keys;
    const char* tactic;
  } keys[] = {{"\x1bOP", "Berserker"},        {"\x1bOQ", "Very aggressive"},
              {"\x1bOR", "Aggressive"},       {"\x1bOS", "Normal"},
              {"\x1b[15~", "Defensive"},      {"\x1b[17~", "Very defensive"},
              {"\x1b[18~", "Coward"}};
  for (const auto& key : keys) {
    term.SendText(key.keys);
    // The words before the name and the bracket after it pin the whole name, so that "Very
    // defensive" is not taken for "Defensive".
    ASSERT_TRUE(term.WaitForText(std::string("Current tactic: ") + key.tactic + " ("))
        << key.tactic;
  }
  ExpectNoTimePassed(term, 0);
  QuitDriverGame(term);
}

}  // namespace
}  // namespace varn::test
