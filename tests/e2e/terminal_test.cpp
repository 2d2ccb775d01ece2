// The terminal layer, the colours and the screen text in a real terminal:
// what the screen driver (tests/drivers/screen.cpp) and the game draw, the
// keys and lines they read, and how they leave the terminal when the window
// is resized, closed or the program is told to end.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kTooSmall = "VARN requires at least a 25x80 screen to run on.";
constexpr const char* kLineMode = "terminal left in line mode";
constexpr char kControlC = 3;

// The pseudo-terminal as a fresh one is set, which is how every way out of
// the game must leave it: line mode, flow control, the signal keys and
// Ctrl+C as the interrupt character.
::testing::AssertionResult TerminalLeftAsFound(const Terminal& term) {
  termios modes{};
  if (!term.GetTerminalModes(&modes)) return ::testing::AssertionFailure() << "no terminal";
  std::string wrong;
  if ((modes.c_lflag & ICANON) == 0 || (modes.c_lflag & ECHO) == 0) wrong += " no line mode;";
  if ((modes.c_iflag & IXON) == 0) wrong += " no flow control;";
  if ((modes.c_lflag & ISIG) == 0) wrong += " no signal keys;";
  if (modes.c_cc[VINTR] != kControlC) wrong += " interrupt character " + std::to_string(modes.c_cc[VINTR]) + ";";
  if (wrong.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the terminal was left with" << wrong;
}

TerminalOptions Driver(std::vector<std::string> arguments, int rows = 25, int columns = 80) {
  TerminalOptions options;
  options.program = DriverProgram("screen");
  options.arguments = std::move(arguments);
  options.rows = rows;
  options.columns = columns;
  return options;
}

// Quits a driver scene that waits for q, and checks it ended normally.
void Quit(Terminal& term) {
  ASSERT_TRUE(term.WaitForText("press q"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_TRUE(Contains(term.GetPrintedText(), kLineMode)) << term.GetPrintedText();
}

struct Size {
  int rows;
  int columns;
};

std::string SizeText(const Size& size) {
  return std::to_string(size.columns) + "x" + std::to_string(size.rows);
}

std::string SizeName(const ::testing::TestParamInfo<Size>& size) { return SizeText(size.param); }

class SmallTerminals : public ::testing::TestWithParam<Size> {};
class LargeEnoughTerminals : public ::testing::TestWithParam<Size> {};

TEST_P(SmallTerminals, AreRefusedAfterTheScreenCloses) {
  const Size size = GetParam();
  TempHome home;
  Terminal term(home, Driver({"wait"}, size.rows, size.columns));
  ASSERT_TRUE(term.WaitForPrintedText("[Press ENTER to continue]"));
  EXPECT_FALSE(term.IsOnAlternateScreen());
  EXPECT_TRUE(Contains(term.GetPrintedText(), kTooSmall)) << term.GetPrintedText();
  term.SendKey(Key::kEnter);
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  EXPECT_TRUE(Contains(term.GetPrintedText(), kLineMode)) << term.GetPrintedText();
}

TEST_P(LargeEnoughTerminals, AreTaken) {
  const Size size = GetParam();
  TempHome home;
  Terminal term(home, Driver({"wait"}, size.rows, size.columns));
  ASSERT_TRUE(term.WaitForText("waiting"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(TerminalScreen, SmallTerminals,
                         ::testing::Values(Size{24, 80}, Size{25, 79}), SizeName);
INSTANTIATE_TEST_SUITE_P(TerminalScreen, LargeEnoughTerminals,
                         ::testing::Values(Size{25, 80}, Size{40, 140}), SizeName);

TEST(TerminalScreen, TerminalThatCannotBeSetUpStopsThroughTheFailurePath) {
  TempHome home;
  TerminalOptions options = Driver({"wait"});
  options.term = "no-such-terminal";
  Terminal term(home, options);
  // A terminal type the system does not know is the environment's problem:
  // one notice, one Enter, no bug report.
  ASSERT_TRUE(term.WaitForPrintedText("[Press ENTER to continue]"));
  const std::string printed = Squeezed(term.GetPrintedText());
  EXPECT_TRUE(Contains(printed, "VARN session aborted due to an external problem.")) << printed;
  EXPECT_TRUE(Contains(printed, "Could not install ncurses for the terminal type "
                                "'no-such-terminal'.")) << printed;
  term.SendKey(Key::kEnter);
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
}

class GameOnSmallTerminals : public ::testing::TestWithParam<Size> {};

TEST_P(GameOnSmallTerminals, AreRefused) {
  const Size size = GetParam();
  TempHome home;
  TerminalOptions options;
  options.rows = size.rows;
  options.columns = size.columns;
  Terminal term(home, options);
  ASSERT_TRUE(term.WaitForPrintedText("[Press ENTER to continue]"));
  EXPECT_FALSE(term.IsOnAlternateScreen());
  EXPECT_TRUE(Contains(term.GetPrintedText(), kTooSmall)) << term.GetPrintedText();
  term.SendKey(Key::kEnter);
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  EXPECT_TRUE(TerminalLeftAsFound(term));
}

INSTANTIATE_TEST_SUITE_P(TerminalScreen, GameOnSmallTerminals,
                         ::testing::Values(Size{24, 80}, Size{25, 79}), SizeName);

// Row 0 shows the sixteen colours, row 1 the same in inverse video.
::testing::AssertionResult WaitForColourRows(Terminal& term) {
  return term.WaitFor(
      [&] {
        return term.GetRowText(0) == "ABCDEFGHIJKLMNOP" && term.GetRowText(1) == "ABCDEFGHIJKLMNOP";
      },
      "the two rows of colours");
}

TEST(TerminalScreen, ColoursReachTheScreen) {
  // The curses colour of each game colour; 8..15 are drawn bold.
  const int curses_color[16] = {0, 4, 2, 6, 1, 5, 3, 7, 0, 4, 2, 6, 1, 5, 3, 7};
  TempHome home;
  Terminal term(home, Driver({"colors"}));
  ASSERT_TRUE(WaitForColourRows(term));
  for (int color = 0; color < 16; ++color) {
    SCOPED_TRACE(color);
    ScreenCell plain = term.GetCell(0, color);
    ScreenCell inverse = term.GetCell(1, color);
    EXPECT_EQ(plain.bold, color >= 8);
    EXPECT_EQ(inverse.bold, color >= 8);
    if (color != 0) {  // colour 0 on black is the terminal's own default pair
      EXPECT_EQ(plain.foreground, curses_color[color]);
      EXPECT_EQ(plain.background, 0);
    }
    // On light gray; light gray itself shows black there.
    EXPECT_EQ(inverse.foreground, color == 7 ? 0 : curses_color[color]);
    EXPECT_EQ(inverse.background, 7);
  }
  Quit(term);
}

TEST(TerminalScreen, MonochromeShowsNoColours) {
  TempHome home;
  Terminal term(home, Driver({"colors", "-m"}));
  ASSERT_TRUE(WaitForColourRows(term));
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 16; ++column) {
      ScreenCell cell = term.GetCell(row, column);
      EXPECT_EQ(cell.foreground, kDefaultColour) << row << "," << column;
      EXPECT_EQ(cell.background, kDefaultColour) << row << "," << column;
      EXPECT_FALSE(cell.bold) << row << "," << column;
      EXPECT_FALSE(cell.reverse) << row << "," << column;
    }
  }
  Quit(term);
}

struct ProgressCase {
  Size size;
  bool monochrome;
};

class ProgressLines : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressLines, AreCentredTwoRowsAboveTheBottom) {
  const ProgressCase& c = GetParam();
  const std::string line = "[Initializing debug mode.]";
  TempHome home;
  std::vector<std::string> arguments = {"progress"};
  if (c.monochrome) arguments.push_back("-m");
  Terminal term(home, Driver(arguments, c.size.rows, c.size.columns));
  const int row = c.size.rows - 2;
  const int column = (c.size.columns - static_cast<int>(line.size())) / 2;
  ASSERT_TRUE(term.WaitForRowText(row, std::string(static_cast<size_t>(column), ' ') + line));
  ScreenCell bracket = term.GetCell(row, column);
  ScreenCell letter = term.GetCell(row, column + 1);
  ScreenCell stop = term.GetCell(row, column + static_cast<int>(line.size()) - 2);
  if (c.monochrome) {
    for (const ScreenCell& cell : {bracket, letter, stop}) {
      EXPECT_EQ(cell.foreground, kDefaultColour);
      EXPECT_FALSE(cell.bold);
    }
  } else {
    EXPECT_EQ(bracket.foreground, 3);  // brown
    EXPECT_FALSE(bracket.bold);
    EXPECT_EQ(letter.foreground, 3);  // yellow: brown drawn bold
    EXPECT_TRUE(letter.bold);
    EXPECT_EQ(stop.foreground, 3);
    EXPECT_TRUE(stop.bold);
  }
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("cleared"));
  ASSERT_TRUE(term.WaitForRowText(row, ""));
  Quit(term);
}

std::string ProgressName(const ::testing::TestParamInfo<ProgressCase>& c) {
  return SizeText(c.param.size) + (c.param.monochrome ? "_monochrome" : "");
}

INSTANTIATE_TEST_SUITE_P(TerminalScreen, ProgressLines,
                         ::testing::Values(ProgressCase{{25, 80}, false}, ProgressCase{{30, 100}, false},
                                           ProgressCase{{25, 80}, true}),
                         ProgressName);

TEST(TerminalScreen, TitleIsFramedByDashes) {
  TempHome home;
  Terminal term(home, Driver({"title"}));
  ASSERT_TRUE(term.WaitForRowText(0, std::string(37, '-') + "Test" + std::string(37, '-')));
  Quit(term);
}

TEST(TerminalScreen, PagingPausesNearTheBottomAndKeepsTheMargin) {
  TempHome home;
  Terminal term(home, Driver({"paging"}));
  // Lines 1 to 21 from row 2 on, an empty row, the prompt on the last row.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        for (int line = 1; line <= 21; ++line) {
          if (term.GetRowText(line + 1) != "    line " + std::to_string(line)) return false;
        }
        return term.GetRowText(23).empty() &&
               term.GetRowText(24) == std::string(52, ' ') + "[Press SPACE to continue]";
      },
      "the first 21 lines and the prompt below them"));
  term.SendText("x");  // not a key of the prompt
  term.SendText(" ");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        for (int line = 22; line <= 40; ++line) {
          if (term.GetRowText(line - 22) != "    line " + std::to_string(line)) return false;
        }
        return true;
      },
      "lines 22 to 40 from the top"));
  Quit(term);
}

TEST(TerminalInput, KeysArriveAsKeyNotation) {
  TempHome home;
  Terminal term(home, Driver({"keys"}));
  ASSERT_TRUE(term.WaitForText("keys:"));
  struct Case {
    std::function<void()> press;
    const char* shown;
  };
  const Case cases[] = {
      {[&] { term.SendText("a"); }, "key a"},
      {[&] { term.SendKey(Key::kUp); }, "key \\U"},
      {[&] { term.SendKey(Key::kLeft); }, "key \\L"},
      {[&] { term.SendKey(Key::kF1); }, "key \\1"},
      {[&] { term.SendKey(Key::kEnter); }, "key \\n"},
      {[&] { term.SendText(" "); }, "key \\S"},
      {[&] { term.SendText("\x01"); }, "key \\Ca"},
  };
  int row = 1;
  for (const Case& c : cases) {
    c.press();
    ASSERT_TRUE(term.WaitFor([&] { return term.GetRowText(row) == c.shown; }, c.shown));
    ++row;
  }
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(TerminalInput, YesNoQuestionsTakeEnterAndSpaceAsTheDefault) {
  TempHome home;
  Terminal term(home, Driver({"questions"}));
  ASSERT_TRUE(term.WaitForText("Really quit? [Y/n]"));
  term.SendText("x");  // not an answer
  term.SendKey(Key::kEnter);
  ASSERT_TRUE(term.WaitForText("really: yes"));
  ASSERT_TRUE(term.WaitForText("Do you want to leave the town? [y/N]"));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({"want: no"}, {"Do you want to"}));
  Quit(term);
}

TEST(TerminalInput, YesNoQuestionsTakeTheirKeys) {
  TempHome home;
  Terminal term(home, Driver({"questions"}));
  ASSERT_TRUE(term.WaitForText("Really quit? [Y/n]"));
  term.SendText("n");
  ASSERT_TRUE(term.WaitForText("really: no"));
  ASSERT_TRUE(term.WaitForText("[y/N]"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForText("want: yes"));
  Quit(term);
}

TEST(TerminalInput, TypedLinesAreTrimmedEditableAndBounded) {
  TempHome home;
  Terminal term(home, Driver({"input"}));
  ASSERT_TRUE(term.WaitForText("Name:"));
  term.SendText("  a\tb  ");
  ASSERT_TRUE(term.WaitForText("Name:   a"));
  term.SendKey(Key::kEnter);
  ASSERT_TRUE(term.WaitForText("read [a b]"));

  // Backspace takes a letter back; a resize in the middle keeps the line.
  term.SendText("abcx");
  ASSERT_TRUE(term.WaitForText("Name: abcx"));
  term.SendKey(Key::kBackspace);
  term.Resize(30, 100);
  term.SendText("d");
  term.SendKey(Key::kEnter);
  ASSERT_TRUE(term.WaitForText("read [abcd]"));

  // At most 12 characters go in.
  term.Resize(25, 80);
  term.SendText("abcdefghijklmnop");
  term.SendKey(Key::kEnter);
  ASSERT_TRUE(term.WaitForText("read [abcdefghijkl]"));

  // A number above the maximum is changed, and the player is told.
  ASSERT_TRUE(term.WaitForText("Number:"));
  term.SendText("999");
  term.SendKey(Key::kEnter);
  ASSERT_TRUE(term.WaitForText("Your input was changed to 300."));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("number 300"));
  Quit(term);
}

TEST(TerminalScreen, SavedGameFromALargerScreenIsRefused) {
  TempHome home;
  Terminal term(home, Driver({"gdsd", "25", "100"}));
  ASSERT_TRUE(term.WaitForPrintedText("[Press ENTER to continue]"));
  EXPECT_TRUE(Contains(Squeezed(term.GetPrintedText()),
                       "This saved game requires at least a 100 x 25 size screen!"))
      << term.GetPrintedText();
  term.SendKey(Key::kEnter);
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
}

TEST(TerminalScreen, SavedGameFromASmallerScreenIsTaken) {
  TempHome home;
  Terminal term(home, Driver({"gdsd", "25", "80"}, 30, 100));
  ASSERT_TRUE(term.WaitForText("loaded 80x25"));
  Quit(term);
}

TEST(TerminalLifetime, ResizesNeverEndAKeyWait) {
  TempHome home;
  Terminal term(home, Driver({"wait"}));
  ASSERT_TRUE(term.WaitForText("waiting"));
  term.Resize(40, 120);
  term.Resize(20, 60);
  term.Resize(25, 80);
  term.SendText("a");
  ASSERT_TRUE(term.WaitForText("got a"));
  EXPECT_TRUE(term.IsRunning());
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_TRUE(Contains(term.GetPrintedText(), kLineMode)) << term.GetPrintedText();
}

TEST(TerminalLifetime, TerminationRequestEndsTheProgramInOrder) {
  TempHome home;
  Terminal term(home, Driver({"wait"}));
  ASSERT_TRUE(term.WaitForText("waiting"));
  term.SendSignal(SIGTERM);
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  const std::string printed = term.GetPrintedText();
  EXPECT_TRUE(Contains(printed, "The session was ended by signal 15.")) << printed;
  EXPECT_TRUE(Contains(printed, kLineMode)) << printed;
}

class VanishedTerminal : public ::testing::TestWithParam<bool> {};

TEST_P(VanishedTerminal, EndsTheProgramInOrder) {
  const bool close_stdin = GetParam();
  TempHome home;
  TerminalOptions options = Driver({"wait"});
  options.close_stdin = close_stdin;
  Terminal term(home, options);
  if (!close_stdin) {
    ASSERT_TRUE(term.WaitForText("waiting"));
    term.HangUp();
  }
  // Not a busy loop, not a signal death: the orderly end with status 1.
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  std::string log = ReadFileText(home.data() + "/varn.log");
  EXPECT_TRUE(Contains(log, "The session was ended by signal 1.")) << log;
}

std::string VanishedName(const ::testing::TestParamInfo<bool>& closed) {
  return closed.param ? "ClosedInput" : "HangUp";
}

INSTANTIATE_TEST_SUITE_P(TerminalLifetime, VanishedTerminal, ::testing::Bool(), VanishedName);

// ---- The game's control keys ------------------------------------------------

TEST(TerminalKeys, ControlKeysReachTheGameAndTheTerminalIsGivenBack) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  // While the game runs the terminal neither stops at Ctrl+S nor interrupts
  // at Ctrl+C; Ctrl+Z still suspends.
  termios modes{};
  ASSERT_TRUE(term.GetTerminalModes(&modes));
  EXPECT_EQ(modes.c_iflag & IXON, 0u);
  EXPECT_EQ(modes.c_cc[VINTR], _POSIX_VDISABLE);
  EXPECT_NE(modes.c_lflag & ISIG, 0u);
  term.SendText("\x13");  // swap position with a monster: asks with whom
  ASSERT_TRUE(term.WaitForText("Swap position with someone else"));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone("Swap position with someone else"));
  term.SendText("\x03");  // the challenge game's set-up
  ASSERT_TRUE(term.WaitForTexts(
      {"[You only can use this command when you actually are playing a challenge", "game.]"}));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  EXPECT_TRUE(TerminalLeftAsFound(term));
}

class TerminationSignals : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignals, GiveTheTerminalBack) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  term.SendSignal(GetParam());
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  EXPECT_TRUE(TerminalLeftAsFound(term));
}

INSTANTIATE_TEST_SUITE_P(TerminalKeys, TerminationSignals, ::testing::Values(SIGHUP, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& signal) {
                           return std::string("SIG") + sigabbrev_np(signal.param);
                         });

// ---- Resizing the window ------------------------------------------------------

// Ctrl+S, the swap command, asks with whom to swap.
constexpr const char* kSwapAnswer = "Swap position with someone else";
constexpr const char* kGameTooLarge = "This game requires at least a 100 x 30 size screen!";

// Where the PC stands on the screen, {-1, -1} when nowhere.
ScreenPosition FindPC(const Terminal& term) {
  for (int row = 0; row < term.rows(); ++row) {
    const size_t column = term.GetRowText(row).find('@');
    if (column != std::string::npos) return {row, static_cast<int>(column)};
  }
  return {-1, -1};
}

// The first status line, which begins with the PC's name, stands on `row`.
::testing::AssertionResult WaitForStatusRow(Terminal& term, int row) {
  return term.WaitFor([&] { return term.GetRowText(row).starts_with(NewCharacter{}.name); },
                      "the status line on row " + std::to_string(row));
}

// A window too small for the game names what it needs until the game fits
// again; then the game goes on as it stood and answers a key.
void WaitOutSmallWindow(Terminal& term, Size small, const char* notice, int status_row) {
  const Size size{term.rows(), term.columns()};
  const ScreenPosition pc = FindPC(term);
  term.Resize(small.rows, small.columns);
  ASSERT_TRUE(term.WaitForText(notice));
  term.Resize(size.rows, size.columns);
  ASSERT_TRUE(term.WaitForTextGone(notice));
  ASSERT_TRUE(WaitForStatusRow(term, status_row));
  // The screen is drawn again in steps: the PC's square may come after the
  // status lines.
  EXPECT_TRUE(term.WaitFor([&] { return FindPC(term) == pc; }, "the PC where it stood"));
  term.SendText("\x13");
  ASSERT_TRUE(term.WaitForText(kSwapAnswer));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone(kSwapAnswer));
}

TEST(TerminalResize, GameKeepsItsScreenInALargerWindowAndWaitsOutASmallerOne) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(WaitForStatusRow(term, 22));
  const ScreenPosition pc = FindPC(term);
  ASSERT_NE(pc.row, -1) << term.DescribeScreen();

  // The game's 80x25 stay as they are, in the window's top left corner: a
  // full redraw (the highlight mode key) leaves the status lines above the
  // condition line, and nothing below the game's last row.
  term.Resize(30, 100);
  // The swap question after the redraw shows that the redraw is done.
  term.SendText("H\x13");
  ASSERT_TRUE(term.WaitForText(kSwapAnswer));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone(kSwapAnswer));
  ASSERT_TRUE(WaitForStatusRow(term, 22));
  EXPECT_EQ(FindPC(term), pc) << term.DescribeScreen();
  for (int row = 25; row < 30; ++row) EXPECT_EQ(term.GetRowText(row), "") << term.DescribeScreen();

  // Back to 80x25, and one row fewer.
  term.Resize(25, 80);
  WaitOutSmallWindow(term, {24, 80}, kTooSmall, 22);
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

TEST(TerminalResize, MenuTakesTheNewSizeAndANewGameIsPlayedAtIt) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  // The menu outlasts a window too small for any game, and is shown again.
  term.Resize(20, 60);
  ASSERT_TRUE(term.WaitForText(kTooSmall));
  term.Resize(30, 100);
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {kTooSmall}));

  // Made in the larger window, the game is 100x30: its status lines stand
  // on the window's rows 27 and 28.
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(WaitForStatusRow(term, 27));
  // An 80x25 window is enough for a menu, but not for this game.
  WaitOutSmallWindow(term, {25, 80}, kGameTooLarge, 27);
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
