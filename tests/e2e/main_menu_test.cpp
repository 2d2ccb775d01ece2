// The way from the program's start to its main menu and back out, as a
// player walks it.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/version.h"
#include "tests/support/game_screens.h"
#include "tests/support/patterns.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

// Runs the real program in a terminal, sends it keys and waits for texts on the screen before
// going on. Each test has its own TempHome, so a start finds only what earlier starts in the same
// test left there. The ends are told apart by exit status: 2 after "q" in the main menu, 1 after a
// signal, and some non-zero code when the input is closed. What the program leaves in its data
// folder, the log and tmpdat, is checked only after WaitForExit, when nothing can still be writing
// to it.
size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(MainMenu, NormalStartShowsTitleProgressAndMenusThenQuits) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(term.WaitForText("Halvane (version " VARN_VERSION ")"));
  ASSERT_TRUE(term.WaitForText("--- Play the Game --- Credits ---"));
  // The progress lines flash by on the row above the last; every text that
  // row showed is recovered from what was drawn.
  const std::vector<std::string> progress = {
      "Initializing debug mode",
      "Initializing message buffer",
      "Initializing interaction event infrastructure",
      "Initializing game logging",
      "Initializing game options",
      "Initializing save file handler",
      "Initializing spell system",
      "Initializing mapper",
      "Initializing monster list",
      "Initializing boss monster list",
      "Initializing monster memory",
      "Initializing inventory structure",
      "Initializing magical statues",
      "Initializing religion data",
      "Initializing item list",
      "Initializing chaos powers",
      "Initializing weapon skills",
      "Initializing monster inventories",
      "Initializing hint system",
      "Initializing tracking system",
      "Initializing statistics",
      "Initializing chat texts",
      "Initializing process control",
      "Initializing the keymap",
      "Setting up achievements file",
  };
  // Rows count from 0, so on a screen of 25 rows and 80 columns the last is 24 and the progress
  // row is 23.
  std::vector<std::string> shown = RowHistory(term.GetRawOutput(), 25, 80, 23);
  size_t position = 0;
  for (const std::string& line : progress) {
    // The brackets and the full stop make only a completely drawn line match, as in "[Initializing
    // mapper.]".
    const std::string framed = "[" + line + ".]";
    // The search starts at the row where the previous line was found, so a line shown too early is
    // not found and counts as out of order.
    auto found = std::find_if(shown.begin() + static_cast<long>(position), shown.end(),
                              [&](const std::string& row) { return row.find(framed) != std::string::npos; });
    EXPECT_NE(found, shown.end()) << "missing or out of order: " << framed;
    // A missing line leaves the position alone; moving it to the end would make every later line
    // fail too.
    if (found != shown.end()) position = static_cast<size_t>(found - shown.begin());
  }

  ASSERT_TRUE(ReachMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  EXPECT_NE(term.GetPrintedText().find("Till next time, adventurer!"), std::string::npos)
      << term.GetPrintedText();
  std::string log = ReadFileText(home.data() + "/varn.log");
  // The closing line must be followed by one that ends in 55 dashes, and nothing may come after
  // that.
  EXPECT_TRUE(FindsMatch(log, "INFO  : Closing logfile\n[^\n]*INFO  : -{55}\n$")) << log;
  // is_empty throws when the path does not exist, so the folder itself must still be there.
  EXPECT_TRUE(fs::is_empty(home.data() + "/tmpdat"));
}

TEST(MainMenu, StartMenuLeadsToCreditsTitleOrOn) {
  TempHome home;
  Terminal term(home);
  const std::string title = "Halvane (version " VARN_VERSION ")";
  const std::string start_menu = "--- Play the Game --- Credits ---";
  ASSERT_TRUE(term.WaitForTexts({title, start_menu}));
  term.SendText("c");
  ASSERT_TRUE(term.WaitForTexts({"Team VARN", "More detailed credits", "Oriel Vantasse"}, {title}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({title, start_menu}, {"Team VARN"}));
  // 's' draws the title screen anew (the screen is cleared and every line
  // written again), and the start menu stays.
  const size_t drawn = CountOf(term.GetRawOutput(), title);
  term.SendText("s");
  // The title is on the screen already, so waiting for its text would succeed at once. Only a
  // higher count in the raw output proves a new drawing: with 2 before the key, it takes a third.
  ASSERT_TRUE(term.WaitFor([&] { return CountOf(term.GetRawOutput(), title) > drawn; },
                           "the title to be drawn again"));
  ASSERT_TRUE(term.WaitForTexts({title, start_menu}));
  term.SendText("x");  // not a key of the start menu
  term.SendText("Q");  // leads on like P and SPACE
  ASSERT_TRUE(term.WaitForText(kSystemMessageTitle));
}

TEST(MainMenu, EveryViewerReturnsToTheMenu) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  struct Case {
    const char* key;
    const char* shows;
    const char* leave;
  };
  // The fresh home holds no saved game, which is why "l" ends in the notice.
  const Case cases[] = {
      {"m", "In-Game Manual", "z"},
      {"f", "readme1st.txt Mini-FAQ", "z"},
      {"o", "The Postcard Quest", "z"},
      {"c", "Team VARN", "z"},
      {"h", "HALL OF FAME (local)", "z"},
      {"t", "Choose a gender for your character", "-"},
      {"r", "Choose a gender for your character", "-"},
      {"l", "Sorry, but there are no saved games available.", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    term.SendText(c.key);
    ASSERT_TRUE(term.WaitForText(c.shows));
    term.SendText(c.leave);
    // The viewer's text must be gone before the next key: "t" and "r" show the same question, and
    // a leftover from "t" would pass for the answer to "r".
    ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {c.shows}));
  }
  // Keys the menu does not list are ignored, and 'a' and 'e' show the menu
  // again: the menu still takes its own keys after them.
  for (const char* key : {"x", "Q", "a", "e"}) term.SendText(key);
  term.SendText("c");
  ASSERT_TRUE(term.WaitForTexts({"Team VARN"}, {kMainMenuText}));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTexts({kMainMenuText, kMainMenuPrompt}, {"Team VARN"}));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

TEST(MainMenu, OnlyTheFirstStartShowsTheFirstStartNotice) {
  TempHome home;
  {
    // The inner block ends the first program before the second starts on the same home.
    Terminal term(home);
    ASSERT_TRUE(term.WaitForText("Play the Game"));
    term.SendText(" ");
    ASSERT_TRUE(term.WaitForTexts({kSystemMessageTitle, "first time"}));
    ASSERT_TRUE(ContinueToMainMenu(term));
    term.SendText("q");
    EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
  }
  // The system-message window would stand before the news.
  Terminal term(home);
  ASSERT_TRUE(term.WaitForText("Play the Game"));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTexts({kNewsTitle}, {"System Message"}));
}

// The parameter is true for a hang-up of the terminal and false for SIGTERM.
class MainMenuEnd : public ::testing::TestWithParam<bool> {};

TEST_P(MainMenuEnd, TerminationAndHangUpEndTheProgramInOrder) {
  const bool hang_up = GetParam();
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  if (hang_up) {
    term.HangUp();
  } else {
    term.SendSignal(SIGTERM);
  }
  // A normal exit with 1 shows that the program handled the signal; the default action would have
  // killed it without an exit code.
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  // After a hang-up there is no terminal left whose screen could be restored.
  if (!hang_up) {
    EXPECT_FALSE(term.IsOnAlternateScreen());
  }
  EXPECT_TRUE(fs::is_empty(home.data() + "/tmpdat"));
  EXPECT_NE(ReadFileText(home.data() + "/varn.log").find("ended by signal"), std::string::npos);
}

std::string EndName(const ::testing::TestParamInfo<bool>& end) {
  return end.param ? "HangUp" : "Termination";
}

// Bool() gives false and then true, so the tests end in "/Termination" and "/HangUp".
INSTANTIATE_TEST_SUITE_P(MainMenu, MainMenuEnd, ::testing::Bool(), EndName);

TEST(MainMenu, AClosedInputEndsTheProgramInOrder) {
  TempHome home;
  TerminalOptions options;
  options.close_stdin = true;
  Terminal term(home, options);
  ExitStatus status = term.WaitForExit();
  // The exact code is left open, but death by a signal does not count as an orderly end.
  EXPECT_EQ(status.kind, ExitStatus::Kind::kExited);
  EXPECT_NE(status.value, 0);
  EXPECT_TRUE(fs::is_empty(home.data() + "/tmpdat"));
}

}  // namespace
}  // namespace varn::test
