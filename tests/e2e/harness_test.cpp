// The terminal harness proved on small shell programs (and on the game's
// version option), so that later end-to-end tests can trust what it reports.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

using std::chrono::milliseconds;

TerminalOptions Shell(const std::string& script, std::vector<std::string> arguments = {}) {
  TerminalOptions options;
  options.program = "/bin/sh";
  options.arguments = {"-c", script, "sh"};
  options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
  return options;
}

// A shell loop that stays until it is stopped, after saying it is ready.
constexpr const char* kIdleLoop = "while :; do sleep 0.05; done";

TEST(TerminalHarness, GivesTheProgramItsOwnEnvironment) {
  TempHome home;
  // A leaked COLUMNS would override the terminal's size in ncurses.
  const char* old_columns = std::getenv("COLUMNS");
  const std::string saved_columns = old_columns != nullptr ? old_columns : "";
  setenv("COLUMNS", "132", 1);
  Terminal term(home, Shell("printf '[%s]\\n' \"$HOME\" \"$TERM\" \"${VARN_TEST_SEED-unset}\" "
                            "\"$(pwd -P)\" \"${COLUMNS-unset}\""));
  if (old_columns != nullptr) {
    setenv("COLUMNS", saved_columns.c_str(), 1);
  } else {
    unsetenv("COLUMNS");
  }
  ASSERT_EQ(term.WaitForExit(), ExitedWith(0));
  const char* seed = std::getenv("VARN_TEST_SEED");
  const std::vector<std::string> expected = {
      home.home(), "xterm", seed != nullptr ? seed : "unset",
      std::filesystem::canonical(home.start()).string(), "unset"};
  // A folder's path wraps at the terminal's edge wherever its length puts it.
  const std::string printed = term.GetPrintedText();
  size_t position = 0;
  for (const std::string& value : expected) {
    position = FindWrapped(printed, "[" + value + "]", position);
    ASSERT_NE(position, std::string::npos) << value << "\n" << printed;
  }
}

// A repeat of the last character (as ncurses writes a run of one
// character) that ends one column short of the row's end leaves the last
// column to the character after it, whether the repeat comes in one read or
// is cut off between two.
TEST(TerminalHarness, ARepeatEndingBeforeTheLastColumnLeavesItToTheNextCharacter) {
  for (const char* script : {"printf 'a\\033[78bz'", "printf 'a\\033[7'; sleep 0.2; printf '8bz'"}) {
    SCOPED_TRACE(script);
    TempHome home;
    Terminal term(home, Shell(script));
    ASSERT_EQ(term.WaitForExit(), ExitedWith(0));
    EXPECT_EQ(term.GetRowText(0), std::string(79, 'a') + "z");
    EXPECT_EQ(term.GetRowText(1), "");
  }
}

// A text is found however the terminal or the program wrapped it: a line
// end reads as a blank or, inside a cut word, as nothing; a blank that is
// not at a line end must be where the text has one.
TEST(TerminalHarness, FindsWrappedTextWhereverItsRowsEnd) {
  struct Case {
    const char* text;
    const char* part;
    bool found;
  };
  const Case cases[] = {
      {"in '/tmp/var\nn-test/home' (Permission", "in '/tmp/varn-test/home' (Permission", true},
      {"the file\n                        is not", "the file is not", true},
      {"the   file is", "the file is", true},
      {"the fileis not", "the file is not", false},
      {"the fi le", "the file", false},
      {"the file", "the file is", false},
      {"", "the", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContainsWrapped(c.text, c.part), c.found) << c.text << " / " << c.part;
  }
  // A path longer than a row, as a terminal wraps it.
  const std::string folder = "/" + std::string(100, 'f');
  TempHome home;
  Terminal term(home, Shell("printf 'Data directory: %s/home.\\n' " + folder));
  ASSERT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_FALSE(Contains(term.GetPrintedText(), folder));
  EXPECT_TRUE(ContainsWrapped(term.GetPrintedText(), "Data directory: " + folder + "/home."));
  EXPECT_EQ(FindWrapped(term.GetPrintedText(), folder, 10), 16u);
}

TEST(TerminalHarness, ClosesStandardInputOnRequest) {
  for (bool close_stdin : {false, true}) {
    SCOPED_TRACE(close_stdin ? "closed" : "open");
    TempHome home;
    TerminalOptions options = Shell("if [ -t 0 ]; then echo stdin-tty; else echo stdin-none; fi");
    options.close_stdin = close_stdin;
    Terminal term(home, options);
    EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
    EXPECT_EQ(term.GetPrintedText(), close_stdin ? "stdin-none" : "stdin-tty");
  }
}

TEST(TerminalHarness, DecodesColoursAttributesAndCursor) {
  TempHome home;
  Terminal term(home, Shell("printf '\\033[31mR\\033[1;44mB\\033[0;7mV\\033[0m\\033[92mG\\033[0m"
                            "\\342\\226\\210\\033[5;10Hx'"));
  ASSERT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_EQ(term.GetRowText(0), "RBVG\u2588");
  EXPECT_EQ(term.GetRowText(4), "         x");
  EXPECT_EQ(term.GetCursor(), (ScreenPosition{4, 10}));

  struct Expected {
    int column;
    std::string text;
    int foreground;
    int background;
    bool bold;
    bool reverse;
  };
  const Expected cases[] = {
      {0, "R", 1, kDefaultColour, false, false},
      {1, "B", 1, 4, true, false},
      {2, "V", kDefaultColour, kDefaultColour, false, true},
      {3, "G", 10, kDefaultColour, false, false},
      {4, "\u2588", kDefaultColour, kDefaultColour, false, false},
      {5, " ", kDefaultColour, kDefaultColour, false, false},
  };
  for (const Expected& want : cases) {
    SCOPED_TRACE("column " + std::to_string(want.column));
    const ScreenCell cell = term.GetCell(0, want.column);
    EXPECT_EQ(cell.text, want.text);
    EXPECT_EQ(cell.foreground, want.foreground);
    EXPECT_EQ(cell.background, want.background);
    EXPECT_EQ(cell.bold, want.bold);
    EXPECT_EQ(cell.reverse, want.reverse);
  }
}

// Lines that scroll away and the normal screen make up the printed text;
// what a full-screen program draws on the alternate screen does not.
TEST(TerminalHarness, KeepsPrintedTextAcrossScrollingAndTheAlternateScreen) {
  TempHome home;
  Terminal term(home, Shell("i=1; while [ $i -le 40 ]; do echo \"line $i\"; i=$((i+1)); done;"
                            "tput smcup; tput cup 3 5; tput setaf 3; tput bold; printf inside;"
                            "tput sgr0; read -r reply; tput rmcup; echo \"after $reply\""));
  ASSERT_TRUE(term.WaitForText("inside"));
  EXPECT_TRUE(term.IsOnAlternateScreen());
  EXPECT_EQ(term.GetRowText(3), "     inside");
  const ScreenCell cell = term.GetCell(3, 5);
  EXPECT_EQ(cell.foreground, 3);
  EXPECT_TRUE(cell.bold);

  std::string lines;
  for (int i = 1; i <= 40; ++i) lines += "line " + std::to_string(i) + "\n";
  lines.pop_back();
  EXPECT_EQ(term.GetPrintedText(), lines);

  term.SendText("ok");
  term.SendKey(Key::kEnter);
  ASSERT_TRUE(term.WaitForPrintedText("after ok"));
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_FALSE(term.IsOnAlternateScreen());
  EXPECT_EQ(term.GetPrintedText(), lines + "\nafter ok");
}

// The program reads the raw bytes of one key and shows them in hex; with
// "keypad" it first switches the terminal to application keys as ncurses'
// keypad mode does.
struct KeyCase {
  Key key;
  bool keypad_mode;
  std::string bytes;
};

class KeyEncodings : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyEncodings, SendsKeysAsTheTerminalEncodesThem) {
  const KeyCase& key_case = GetParam();
  const std::string count = std::to_string((key_case.bytes.size() + 1) / 3);
  TempHome home;
  Terminal term(home, Shell("stty raw -echo; [ \"$1\" = keypad ] && tput smkx;"
                            "printf 'ready\\r\\n'; head -c \"$2\" | od -An -tx1",
                            {key_case.keypad_mode ? "keypad" : "plain", count}));
  ASSERT_TRUE(term.WaitForText("ready"));
  term.SendKey(key_case.key);
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
  EXPECT_EQ(term.GetRowText(1), " " + key_case.bytes);
}

INSTANTIATE_TEST_SUITE_P(TerminalHarness, KeyEncodings,
                         ::testing::Values(KeyCase{Key::kEnter, false, "0d"},
                                           KeyCase{Key::kEscape, false, "1b"},
                                           KeyCase{Key::kBackspace, false, "7f"},
                                           KeyCase{Key::kUp, false, "1b 5b 41"},
                                           KeyCase{Key::kUp, true, "1b 4f 41"},
                                           KeyCase{Key::kLeft, true, "1b 4f 44"},
                                           KeyCase{Key::kHome, true, "1b 4f 48"},
                                           KeyCase{Key::kPageDown, true, "1b 5b 36 7e"},
                                           KeyCase{Key::kF1, false, "1b 4f 50"},
                                           KeyCase{Key::kF5, false, "1b 5b 31 35 7e"},
                                           KeyCase{Key::kF12, false, "1b 5b 32 34 7e"},
                                           KeyCase{Key::kKeypad8, true, "1b 4f 78"}));

TEST(TerminalHarness, ResizeReachesTheProgram) {
  TempHome home;
  TerminalOptions options = Shell(std::string("trap 'stty size' WINCH; stty size;") + kIdleLoop);
  options.rows = 10;
  options.columns = 40;
  Terminal term(home, options);
  ASSERT_TRUE(term.WaitForText("10 40"));
  term.Resize(30, 100);
  ASSERT_TRUE(term.WaitForText("30 100"));
  EXPECT_EQ(term.rows(), 30);
  EXPECT_EQ(term.columns(), 100);
  term.SendText(std::string(95, 'w'));  // echoed, and fits the wider row
  ASSERT_TRUE(term.WaitForText(std::string(95, 'w')));
}

TEST(TerminalHarness, ReportsHowTheProgramEnded) {
  struct EndCase {
    const char* script;
    ExitStatus status;
  };
  const EndCase cases[] = {
      {"exit 0", ExitedWith(0)},
      {"exit 3", ExitedWith(3)},
      {"kill -KILL $$", KilledBy(SIGKILL)},
  };
  for (const EndCase& end_case : cases) {
    SCOPED_TRACE(end_case.script);
    TempHome home;
    Terminal term(home, Shell(end_case.script));
    EXPECT_EQ(term.WaitForExit(), end_case.status);
    EXPECT_FALSE(term.IsRunning());
  }
}

TEST(TerminalHarness, DeliversSignalsAndHangUps) {
  TempHome home;
  Terminal terminated(home, Shell(std::string("trap 'echo got-term; exit 7' TERM; echo ready;") +
                                  kIdleLoop));
  ASSERT_TRUE(terminated.WaitForText("ready"));
  terminated.SendSignal(SIGTERM);
  EXPECT_TRUE(terminated.WaitForText("got-term"));
  EXPECT_EQ(terminated.WaitForExit(), ExitedWith(7));

  Terminal hung_up(home, Shell(std::string("echo ready;") + kIdleLoop));
  ASSERT_TRUE(hung_up.WaitForText("ready"));
  hung_up.HangUp();
  EXPECT_EQ(hung_up.WaitForExit(), KilledBy(SIGHUP));
  EXPECT_EQ(hung_up.GetRowText(0), "ready");
}

// A wait never hangs a test, and its failure shows what was on the screen.
TEST(TerminalHarness, FailedWaitsShowTheScreen) {
  TempHome home;
  Terminal sleeper(home, Shell(std::string("printf 'visible text';") + kIdleLoop));
  ASSERT_TRUE(sleeper.WaitForText("visible"));
  ASSERT_TRUE(sleeper.WaitForQuiet(milliseconds(100)));
  const ::testing::AssertionResult missing = sleeper.WaitForText("absent", milliseconds(200));
  EXPECT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("Timed out"), std::string::npos);
  EXPECT_NE(std::string(missing.message()).find("  0 |visible text"), std::string::npos)
      << missing.message();
  EXPECT_NONFATAL_FAILURE(sleeper.WaitForExit(milliseconds(200)), "still running");

  // A program that has ended cannot show the text any more: no need to wait.
  Terminal ended(home, Shell("printf gone; exit 4"));
  const ::testing::AssertionResult too_late = ended.WaitForText("never");
  EXPECT_FALSE(too_late);
  EXPECT_NE(std::string(too_late.message()).find("The program exited with code 4 after"),
            std::string::npos)
      << too_late.message();
}

// A read outside a wait sees all the program draws before it next waits for
// a key, however late it draws it: each line here comes a while after the
// one before, the last just before the key wait.
TEST(TerminalHarness, ReadsWaitUntilTheProgramWaitsForAKey) {
  TempHome home;
  Terminal term(home, Shell("printf 'first\\n'; sleep 0.3; printf 'second\\n'; read -r reply;"
                            "printf 'got %s\\n' \"$reply\"; sleep 0.3; printf 'late\\n'; read -r reply;"
                            "sleep 0.3; printf 'last\\n'; read -r reply"));
  ASSERT_TRUE(term.WaitForText("first"));
  EXPECT_EQ(term.GetRowText(1), "second");
  EXPECT_TRUE(term.CheckTextAbsent("third"));

  // An absence is checked once the program has drawn all the key brings.
  term.SendText("x\r");
  ASSERT_TRUE(term.WaitForText("got x"));
  const ::testing::AssertionResult absent = term.CheckTextAbsent("late");
  EXPECT_FALSE(absent);
  EXPECT_TRUE(Contains(absent.message(), "\"late\" is on the screen")) << absent.message();

  // The wait alone, without a read: the screen as it stands holds the line.
  term.SendText("y\r");
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  // live: the screen as the wait left it, not as a read would settle it
  EXPECT_TRUE(Contains(term.DescribeScreen(), "|last"));
}

// The game waits for a key in a poll of its standard input: the main menu
// is whole at the first read.
TEST(TerminalHarness, ReadsSettleOnTheGamesKeyWait) {
  TempHome home;
  Terminal term(home);
  EXPECT_TRUE(Contains(term.GetScreenText(), "--- Play the Game --- Credits ---"));
}

// A program that never waits for a key fails the read at the options' read
// wait, naming what its processes do, instead of hanging the test.
TEST(TerminalHarness, AReadOfAProgramThatNeverWaitsForAKeyFails) {
  TempHome home;
  TerminalOptions options = Shell(std::string("printf busy;") + kIdleLoop);
  options.read_wait = milliseconds(300);
  Terminal term(home, options);
  ASSERT_TRUE(term.WaitForText("busy"));
  EXPECT_NONFATAL_FAILURE(term.GetScreenText(), "waiting for the program to wait for a key");
  const ::testing::AssertionResult absent = term.CheckTextAbsent("never");
  EXPECT_FALSE(absent);
  EXPECT_TRUE(Contains(absent.message(), "Timed out after")) << absent.message();
  EXPECT_TRUE(Contains(absent.message(), "(sh)")) << absent.message();
}

TEST(TerminalHarness, RunsTheGameBinary) {
  TempHome home;
  Terminal term(home, {.arguments = {"-v"}});
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

}  // namespace
}  // namespace varn::test
