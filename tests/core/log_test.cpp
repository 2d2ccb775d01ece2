/*
 * Checks that opening the log moves older logs to numbered copies and that lines carry a UTC stamp
 * and a padded level. Each test makes a temporary home, then calls SetUpUserFolders, and reads the
 * files back after CloseLogFile, which itself adds closing lines.
 */
#include "core/log.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/folders.h"
#include "tests/support/patterns.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::TempHome;
using test::WriteFileText;

// Each file starts with its own text, so a shift in the wrong order would show as a repeated one.
// "run 0" ends in varn.log.1 and "run 8" in varn.log.9, while "run 9" is dropped.
TEST(Log, RotationKeepsNineOlderCopies) {
  TempHome home;
  SetUpUserFolders();
  const std::string log = home.data() + "/varn.log";
  WriteFileText(log, "run 0");
  for (int n = 1; n <= 9; ++n) WriteFileText(log + "." + std::to_string(n), "run " + std::to_string(n));
  OpenLogFile();
  CloseLogFile();
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(ReadFileText(log + "." + std::to_string(n)), "run " + std::to_string(n - 1)) << n;
  }
  EXPECT_FALSE(fs::exists(log + ".10"));
}

TEST(Log, ALoneLogBecomesTheFirstCopy) {
  TempHome home;
  SetUpUserFolders();
  WriteFileText(home.data() + "/varn.log", "previous run\n");
  OpenLogFile();
  CloseLogFile();
  EXPECT_EQ(ReadFileText(home.data() + "/varn.log.1"), "previous run\n");
  // With no copy 1 to move on, the shift must not create a copy 2.
  EXPECT_FALSE(fs::exists(home.data() + "/varn.log.2"));
}

TEST(Log, LinesCarryTheUtcTimeAndAPaddedLevel) {
  TempHome home;
  setenv("TZ", "Asia/Tokyo", 1);  // far east of UTC: a local stamp would differ
  tzset();
  SetUpUserFolders();
  std::time_t before = std::time(nullptr);
  OpenLogFile();
  LogWarning("a %s", "warning");
  LogError("an error");
  CloseLogFile();
  std::string text = ReadFileText(home.data() + "/varn.log");

  std::vector<std::string> match;
  // An assertion, because match[1] is indexed below.
  ASSERT_TRUE(test::FindsMatch(text,
                               "^<(\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2})> INFO  : "
                               "Halvane \\(version 1\\.0\\.0, release 101\\)\n",
                               &match))
      << text;
  std::tm utc{};
  gmtime_r(&before, &utc);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &utc);
  EXPECT_EQ(match[1].substr(0, 10), date);

  // INFO and WARN get one blank so that the colons line up with ERROR.
  EXPECT_NE(text.find("> INFO  : " + std::string(55, '-') + "\n"), std::string::npos);
  EXPECT_NE(text.find("> WARN  : a warning\n"), std::string::npos);
  EXPECT_NE(text.find("> ERROR : an error\n"), std::string::npos);
  // The $ requires the closing rule to be the end of the file.
  EXPECT_TRUE(test::FindsMatch(text, "> INFO  : Closing logfile\n<[^>]*> INFO  : -{55}\n$")) << text;
  unsetenv("TZ");
}

}  // namespace
}  // namespace varn
