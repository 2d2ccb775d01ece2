// Character logs and screenshots from a game in a real terminal: where they
// go, how a second one is numbered, an unknown section letter, and what the
// screenshot holds.
#include <gtest/gtest.h>

#include <unistd.h>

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
  // Below the message row the screen stays as it is while the screenshot
  // is taken: the map's rows and the status lines.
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
  bool pc_row = false;
  bool moves_row = false;
  for (const std::string& row : rows) {
    if (row.empty()) continue;
    EXPECT_TRUE(Contains(screenshot, "\n" + row + "\n")) << row << "\n" << screenshot;
    pc_row = pc_row || Contains(row, "@");
    moves_row = moves_row || Contains(row, "M: ");
  }
  EXPECT_TRUE(pc_row && moves_row) << "the rows read lack the map or the status line";
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
