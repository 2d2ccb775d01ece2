// The real game told to end in the middle of play (a closed terminal, a
// termination request): it ends in order and leaves nothing behind in
// memory.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// What the sanitizers wrote into the folder (a hung-up terminal takes
// nothing more).
std::string ReportsIn(const std::string& folder) {
  std::string reports;
  if (DIR* entries = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(entries)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") reports += ReadFileText(folder + "/" + name);
    }
    closedir(entries);
  }
  return reports;
}

// The piles of a level belong to the level's map: a program told to end
// while one lies on the floor frees it on its way out.
class EndsWithItemsOnTheFloor : public testing::TestWithParam<int> {};

TEST_P(EndsWithItemsOnTheFloor, LeakNothing) {
  TempHome home;
  const std::string reports = home.root() + "/reports";
  ASSERT_EQ(mkdir(reports.c_str(), 0700), 0);
  Terminal term(home, {.environment = {{"ASAN_OPTIONS", "log_path=" + reports + "/asan"}}});
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  ASSERT_TRUE(GoDownTheTunnel(term));
  term.SendText("d");
  ASSERT_TRUE(term.WaitForText("Items that can be dropped"));
  // Whatever the kit put first.
  term.SendText("a");
  ASSERT_TRUE(term.WaitForText("You drop "));
  if (GetParam() == SIGHUP) {
    term.HangUp();
  } else {
    term.SendSignal(GetParam());
  }
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
  EXPECT_EQ(ReportsIn(reports), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, EndsWithItemsOnTheFloor, testing::Values(SIGHUP, SIGTERM),
                         [](const testing::TestParamInfo<int>& signal_info) {
                           return std::string(signal_info.param == SIGHUP ? "HangUp" : "Termination");
                         });

}  // namespace
}  // namespace varn::test
