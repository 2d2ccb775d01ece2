// The end of a game in a real terminal: the end-of-game menu for each kind
// of ending (through its driver, which gives a game any ending at once; the
// late-game cases play the ways to several of them), the farewell of a
// saved game, and a quit that is entered into the high scores.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kMapEntry = "[m] see the complete map of the current level,";

struct EndMenuCase {
  int state;
  int stopped;
  int kind;
  const char* picture;  // a line of the picture above the menu
  const char* title;
  const char* messages_entry;
  bool map_offered;
  const char* keys;  // a key the menu ignores, or none, then the way out
  int result;
  // Leaving writes the final log by itself (victories and the unusual
  // deaths) into the start-up folder and says where.
  bool log_written;
};

class EndMenu : public testing::TestWithParam<EndMenuCase> {};

TEST_P(EndMenu, ShowsTheEndingsPictureAndEntriesAndLeavesByItsKey) {
  const EndMenuCase& c = GetParam();
  TempHome home;
  Terminal term(home, {.program = DriverProgram("end_menu"),
                       .arguments = {std::to_string(c.state), std::to_string(c.stopped),
                                     std::to_string(c.kind)}});
  ASSERT_TRUE(term.WaitForTexts({c.picture, std::string(c.title) + ", do you want to",
                                 c.messages_entry, "[s] show the game summary,",
                                 "[e] exit to the main menu or", "[q] quit the game?"}));
  EXPECT_EQ(Contains(term.GetScreenText(), kMapEntry), c.map_offered) << term.DescribeScreen();
  for (int row = 0; row < term.rows(); ++row) EXPECT_LE(term.GetRowText(row).size(), 80u);
  term.SendText(c.keys);
  if (c.log_written) {
    ASSERT_TRUE(term.WaitForText("Final log written to '"));
    term.SendText(" ");
  }
  ASSERT_TRUE(term.WaitForText("menu result " + std::to_string(c.result)));
  EXPECT_EQ(access((home.start() + "/gorm.flg").c_str(), F_OK) == 0, c.log_written);
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

constexpr const char* kSun = "-- O --";
constexpr const char* kGravestone = "_____";  // its roof: a picture keeps its underscores
constexpr const char* kMountains = "/  \\/    \\";

INSTANTIATE_TEST_SUITE_P(
    Endings, EndMenu,
    testing::Values(
        EndMenuCase{11, 0, -1, kSun, "You won",
                    "[d] display the last messages before your victory,", true, "e", 0, true},
        EndMenuCase{1, 1, 30, kSun, "You won",
                    "[d] display the last messages before your great victory,", true, "L", 2, true},
        EndMenuCase{1, 0, 24, kMountains, "You quit",
                    "[d] display the last messages before your voyage back home,", false, "mq",
                    3, false},
        EndMenuCase{3, 0, 65, kMountains, "You quit",
                    "[d] display the last messages before your quitting,", true, "E", 0, false},
        EndMenuCase{14, 0, 128, kGravestone, "You are dead",
                    "[d] display the last messages before your death,", true, "l", 2, true},
        EndMenuCase{2, 0, 37, kGravestone, "You are dead",
                    "[d] display the last messages before your death,", false, "Mx e", 0, false}));

// A saved game is only bid farewell, in its race's words, and keeps its
// file: no summary, no high scores, no end menu.
TEST(GameEnd, ASavedDwarfIsBidAxesHighAndKeepsTheSave) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.race = "Dwarf", .name = "Gorm"}));
  term.SendText("S");
  ASSERT_TRUE(term.WaitForText("Really save the game? [y/N]"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForTexts({"Axes high!", "[Press SPACE to continue]"}));
  EXPECT_FALSE(Contains(term.GetScreenText(), kSummaryTitle));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}));
  EXPECT_EQ(access((home.data() + "/savedg/Gorm.svg").c_str(), F_OK), 0);
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

// With Quitters_Allowed a quit is entered like a death: the hall of fame
// follows the summary with the game marked at place 1, and its stored game
// log, which begins with the screenshot of the map, opens with 'V', the key
// the list's hint shows. The end menu's 'f' writes the final log, and the
// command line's -S dumps the list with the game in it.
TEST(GameEnd, AnAllowedQuitIsEnteredIntoTheHallOfFame) {
  TempHome home;
  {
    Terminal first(home);
    ASSERT_TRUE(ReachMainMenu(first));
    first.SendText("q");
    ASSERT_EQ(first.WaitForExit(), ExitedWith(2));
  }
  const std::string cfg = home.data() + "/varn.cfg";
  WriteFileText(cfg, ReadFileText(cfg) + "Quitters_Allowed = true\n");
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = "Gorm"}));
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("Really quit the game? [y/N]"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForTexts({"Game Summary for 'Gorm'", "quit prematurely."}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({"HALL OF FAME (", "STANDARD GAME ", "local)",
                                 "Pos   Score    The gory details...", "  1*", "Gorm"}));
  EXPECT_EQ(ReadFileText(home.data() + "/HISCORES").substr(0, 4), "HIG2");
  ASSERT_TRUE(term.WaitForText("[V] View game log"));
  term.SendText("V");
  ASSERT_TRUE(term.WaitForText("Enter the number of the highscore entry: "));
  term.SendText("1\n");
  // The stored log begins with the screenshot of the game's last screen.
  ASSERT_TRUE(term.WaitForTexts({"Game Log", "Screenshot", "@"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({"HALL OF FAME (", "  1*"}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("You quit, do you want to"));
  EXPECT_FALSE(Contains(term.GetScreenText(), "required"));
  term.SendText("f");
  ASSERT_TRUE(term.WaitForText("Final log written to 'gorm.flg' in directory"));
  const std::string final_log = ReadFileText(home.start() + "/gorm.flg");
  for (const char* part : {"Gorm", "Playing Time", "Version Information"}) {
    EXPECT_TRUE(Contains(final_log, part)) << part << "\n" << final_log;
  }
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("You quit, do you want to"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));

  // Outside a game the command line's -S writes the list of the ordinary
  // game ('r' in the main menu), HISCORE; a tutorial enters the standard
  // games' list. Given Gorm's list under that name, the dump holds him.
  std::filesystem::copy_file(home.data() + "/HISCORES", home.data() + "/HISCORE");
  Terminal dump(home, {.arguments = {"-S"}});
  ASSERT_TRUE(dump.WaitForText("Highscore dumped to file 'hiscore.doc' in directory"));
  EXPECT_EQ(dump.WaitForExit(), ExitedWith(0));
  const std::string document = ReadFileText(home.start() + "/hiscore.doc");
  EXPECT_TRUE(Contains(document, "[ HALL OF FAME ]")) << document;
  EXPECT_TRUE(Contains(document, "Gorm")) << document;
}

// Whether the screen's text, read row after row, ends a row with `ending`
// and the row below begins with the wait's dots: a sentence of the waiting
// screen keeps its own single period.
bool DotsBelow(const Terminal& term, const std::string& ending) {
  std::string text;
  for (int row = 0; row + 1 < term.rows(); ++row) {
    text += term.GetRowText(row);
    if (text.ends_with(ending) && term.GetRowText(row + 1).starts_with(".")) return true;
  }
  return false;
}

// Answers the long-wait question with `key` until the sentence that follows
// it stands with a dot below it, and keeps the screen that showed it in
// `shown`. A machine so busy that the harness misses the dots before the
// next question clears them gets another question. The game waits for the
// lock, not for a key, meanwhile: the dots are read as the wait sees them.
::testing::AssertionResult AnswerAndSeeDotsBelow(Terminal& term, const char* key,
                                                 const std::string& ending, std::string& shown) {
  for (int question = 0; question < 3; ++question) {
    term.SendText(key);
    if (!term.WaitForTextGone("[q] quit without loading the highscore")) break;
    bool dots = false;
    const bool ready = term.WaitFor(
        [&] {
          dots = DotsBelow(term, ending);
          shown = term.GetScreenText();
          return dots || Contains(shown, "[q] quit without loading the highscore");
        },
        "the sentence with a dot below it, or the next question");
    if (ready && dots) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no dot below \"" << ending << "\"\n"
                                       << term.DescribeScreen();
}

// A game that finds the list locked by a running game waits, says so, asks
// after a long wait, and goes on the moment the lock is gone. Forcing keeps
// the lock of a game that still runs. The dots of the wait start below each
// sentence.
TEST(GameEnd, AWaitForAnotherGamesLockShowsTheLockAndEndsWhenItGoes) {
  TempHome home;
  std::filesystem::create_directories(home.data());
  const std::string lock = home.data() + "/VARN_HS.LCK";
  WriteFileText(lock, "Locked be thee! (says process " + std::to_string(getpid()) + ")");
  Terminal term(home, {.arguments = {"-s"}});
  // The sentence runs over the screen's edge; a dot follows every half second.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return ContainsWrapped(term.GetScreenText(),
                               "Please stand by... the highscore is currently in use by another "
                               "process (lock file '" +
                                   lock + "').") &&
               DotsBelow(term, "VARN_HS.LCK').");
      },
      "the waiting text and a dot below it"));
  ASSERT_TRUE(term.WaitForTexts({"The highscore has been locked for a long time",
                                 "[q] quit without loading the highscore"}));
  std::string shown;
  ASSERT_TRUE(AnswerAndSeeDotsBelow(term, "f", "stays.", shown));
  EXPECT_TRUE(Contains(shown, "The process " + std::to_string(getpid()))) << shown;
  ASSERT_TRUE(term.WaitForText("[q] quit without loading the highscore"));
  ASSERT_TRUE(AnswerAndSeeDotsBelow(term, "w", "another process.", shown));
  EXPECT_TRUE(std::filesystem::exists(lock));
  std::filesystem::remove(lock);
  ASSERT_TRUE(term.WaitForText("HALL OF FAME (local)"));
  term.SendText("z");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_FALSE(std::filesystem::exists(lock));
}

// Giving up the wait dumps nothing, and says so.
TEST(GameEnd, ADumpGivenUpWhileTheListIsLockedWritesNoFile) {
  TempHome home;
  std::filesystem::create_directories(home.data());
  const std::string lock = home.data() + "/VARN_HS.LCK";
  WriteFileText(lock, "Locked be thee! (says process " + std::to_string(getpid()) + ")");
  Terminal term(home, {.arguments = {"-S"}});
  ASSERT_TRUE(term.WaitForText("[q] quit without loading the highscore"));
  term.SendText("q");
  ASSERT_TRUE(term.WaitForText("Highscore not dumped."));
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_TRUE(std::filesystem::exists(lock));
  EXPECT_FALSE(std::filesystem::exists(home.start() + "/hiscore.doc"));
}

// Once a game has ended, a hang-up (or a failure) has nothing left to
// save: a crash save then would bring the finished character back.
TEST(GameEnd, AHangUpAtTheEndMenuLeavesNoCrashSave) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't', .name = "Gorm"}));
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("Really quit the game? [y/N]"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText(kSummaryTitle));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForText("You quit, do you want to"));
  term.HangUp();
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  EXPECT_NE(access((home.data() + "/savedg/Gorm.emg").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace varn::test
