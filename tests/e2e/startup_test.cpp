// A plain start of the program: the folders and files it leaves behind, and
// the places where it must refuse to run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/message_colors.h"
#include "tests/support/game_screens.h"
#include "tests/support/patterns.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

// Keeps the nine permission bits and drops the file type, so a directory with mode 040700 gives
// 0700. The struct starts zeroed and the result of stat is not looked at: a path that cannot be
// read gives 0, which fails the comparison with 0700.
mode_t ModeOf(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 0777;
}

TEST(Startup, FirstRunSetsUpTheDataFolder) {
  TempHome home;
  // The run has to end before the checks below, which look for the log's closing lines and an
  // emptied tmpdat.
  EXPECT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  const std::string data = home.data();
  for (const std::string& folder : {data, data + "/tmpdat", data + "/savedg"}) {
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_EQ(ModeOf(folder), 0700u) << folder;
  }
  // The explicit length keeps the three zero bytes; without it the string would end after \x01.
  EXPECT_EQ(ReadFileText(data + "/varn.ver"), std::string("\x01\x00\x00\x00", 4));
  EXPECT_TRUE(ReadFileText(data + "/varn.msg")
                  .starts_with(kMessageColorsVersionLine));
  std::string log = ReadFileText(data + "/varn.log");
  EXPECT_TRUE(FindsMatch(log,
                         "^<[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}> INFO  : "
                         "Halvane \\(version 1\\.0\\.0, release 101\\)\n"))
      << log;
  EXPECT_TRUE(FindsMatch(log, "INFO  : Closing logfile\n[^\n]*INFO  : -{55}\n$")) << log;
  // The per-process folder is gone at the end.
  EXPECT_TRUE(fs::is_empty(data + "/tmpdat"));
}

TEST(Startup, ARunKeepsTheLogsOfNineEarlierRuns) {
  TempHome home;
  fs::create_directories(home.data());
  const std::string log = home.data() + "/varn.log";
  WriteFileText(log, "run 0\n");
  // Each old log holds its own number, so the text tells afterwards which file moved where.
  for (int n = 1; n <= 9; ++n) WriteFileText(log + "." + std::to_string(n), "run " + std::to_string(n) + "\n");
  EXPECT_EQ(RunToMainMenuAndQuit(home), ExitedWith(2));
  for (int n = 1; n <= 9; ++n) {
    // Every log moves up by one: "run 0" from varn.log ends in .1 and "run 8" in .9, while "run 9"
    // is dropped.
    EXPECT_EQ(ReadFileText(log + "." + std::to_string(n)), "run " + std::to_string(n - 1) + "\n") << n;
  }
  EXPECT_FALSE(fs::exists(log + ".10"));
  // The match is anchored at the start, so a new log appended to "run 0" would fail.
  EXPECT_TRUE(FindsMatch(ReadFileText(log), "^<[^>]*> INFO  : Halvane \\(version"));
}

// One case: prepare changes the disk under the home, the terminal options or both, and message is
// a part of the text expected in the output.
struct Refusal {
  const char* name;
  void (*prepare)(const TempHome&, TerminalOptions&);
  std::string message;
};

const Refusal kRefusals[] = {
    {"StartedInsideTmpdat",
     [](const TempHome& h, TerminalOptions& o) {
       fs::create_directories(h.data() + "/tmpdat");
       o.directory = h.data() + "/tmpdat";
     },
     "VARN must be started from a directory other than"},
    {"AFileWhereTheDataFolderBelongs",
     [](const TempHome& h, TerminalOptions&) { WriteFileText(h.data(), "x"); },
     "Couldn't create data file directory"},
    {"AHomeFolderThatDoesNotExist",
     [](const TempHome& h, TerminalOptions& o) { o.home = h.root() + "/gone/home"; },
     "Couldn't create data file directory"},
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, RefusesToRunWhereItCannot) {
  const Refusal& c = GetParam();
  TempHome home;
  TerminalOptions options;
  // Must come before the Terminal is built, which takes the options and the home as prepare left
  // them.
  c.prepare(home, options);
  Terminal term(home, options);
  ASSERT_TRUE(term.WaitForPrintedText("[Press ENTER to continue]"));
  EXPECT_NE(term.GetPrintedText().find(c.message), std::string::npos) << term.GetPrintedText();
  term.SendKey(Key::kEnter);
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
}

// The name ends the test's full name, as in
// Startup/Refusals.RefusesToRunWhereItCannot/StartedInsideTmpdat, so it must be unique and hold
// only letters, digits and underscores.
std::string RefusalName(const ::testing::TestParamInfo<Refusal>& refusal) {
  return refusal.param.name;
}

INSTANTIATE_TEST_SUITE_P(Startup, Refusals, ::testing::ValuesIn(kRefusals), RefusalName);

}  // namespace
}  // namespace varn::test
