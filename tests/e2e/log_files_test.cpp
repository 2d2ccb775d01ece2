// Character logs and screenshots from a game in a real terminal: where they
// go, how a second one is numbered, an unknown section letter, and what the
// screenshot holds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

::testing::AssertionResult WriteLog(Terminal& term, const char* key, const std::string& said) {
  term.SendText(key);
  if (!term.WaitForText(said)) {
    return ::testing::AssertionFailure() << "no \"" << said << "\"\n" << term.DescribeScreen();
  }
  if (!WaitsForACommand(term)) term.SendText(" ");
  return PassMessagesUntilACommand(term);
}

TEST(LogFiles, ShortLogsAreNumberedAndTheScreenshotIsWritten) {
  TempHome home;
  ASSERT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  const std::string cfg = home.data() + "/varn.cfg";
  WriteFileText(cfg, ReadFileText(cfg) + "Short_Log_Format = zd\n");
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.name = "Gorm"}));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(WriteLog(term, "(", "Short log written to 'gorm.slg'"));
  ASSERT_TRUE(WriteLog(term, "(", "Short log written to 'gorm1.slg'"));
  // Below the message row the map and the status lines stay as they are
  // while the screenshot is taken.
  std::vector<std::string> rows;
  for (int row = 1; row < term.rows(); ++row) rows.push_back(term.GetRowText(row));
  ASSERT_TRUE(WriteLog(term, "[", "Screenshot written to 'gorm.ssh'"));
  const std::string log = ReadFileText(home.start() + "/gorm.slg");
  EXPECT_TRUE(Contains(log, "*************************************\n"
                            "***** Unknown log option: 'z'. *****\n"
                            "*************************************\n"));
  EXPECT_TRUE(Contains(log, "Playing Time"));
  EXPECT_TRUE(Exists(home.start() + "/gorm1.slg"));
  const std::string screenshot = ReadFileText(home.start() + "/gorm.ssh");
  EXPECT_TRUE(Contains(screenshot, "Screenshot\n")) << screenshot;
  // The map's rows around the character and both status lines.
  std::vector<std::string> wanted;
  for (size_t row = 0; row < rows.size(); ++row) {
    if (Contains(rows[row], "@")) {
      const size_t last = std::min(row + 1, rows.size() - 1);
      for (size_t near = row == 0 ? 0 : row - 1; near <= last; ++near) wanted.push_back(rows[near]);
    }
    if (Contains(rows[row], "St:") || Contains(rows[row], "DV/PV:")) wanted.push_back(rows[row]);
  }
  ASSERT_EQ(wanted.size(), 5u) << term.DescribeScreen();
  for (const std::string& row : wanted) {
    EXPECT_TRUE(Contains(screenshot, "\n" + row + "\n")) << row << "\n" << screenshot;
  }
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
