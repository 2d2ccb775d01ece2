// Log files: their names from the character's name, numbering instead of
// overwriting, and what the final and short logs hold.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/folders.h"
#include "records/game_log.h"
#include "state/game_state.h"
#include "tests/support/temp_home.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Checks how log files are named, numbered and filled, using real files in a temporary start
// folder. SetUp points StartFolder there and names the character Gorm, and the name in Game
// decides the file name that LogFileName and WriteLogFile produce. Most tests clear the game log,
// add to it, then read back either the log text or the written file.
class LogFiles : public testing::Test {
 protected:
  void SetUp() override {
    Game = NewGameState();
    SetPathSlot(StartFolder, home_.start());
    InitGameLog();
    Name("Gorm");
  }
  void TearDown() override {
    FreeGameLog();
    Game = NewGameState();
  }
  static void Name(const char* name) {
    std::snprintf(Game.Identity.name, sizeof Game.Identity.name, "%s", name);
  }
  std::string Start(const std::string& name) const { return home_.start() + "/" + name; }

  TempHome home_;
};

TEST_F(LogFiles, NamesAreAlwaysMappedToEightLowerCaseLettersDigitsOrUnderscores) {
  struct Case {
    const char* name;
    int kind;
    const char* file;
  };
  // Each byte outside letters and digits becomes an underscore and the result is cut to eight:
  // "../../etc/x" gives six underscores and "et". The two bytes of the accented letter give two.
  // Its literal is split because "be" would otherwise be read as more hex digits. The high score
  // dump ignores the name.
  for (const Case& c : {Case{"Gorm", kShortLog, "gorm.slg"},
                        Case{"Gorm", kVerboseLog, "gorm.vlg"},
                        Case{"Gorm", kScreenshotLog, "gorm.ssh"},
                        Case{"Gorm", kFinalLog, "gorm.flg"},
                        Case{"Gorm", kHighscoreDumpLog, "hiscore.doc"},
                        Case{".profile", kShortLog, "_profile.slg"},
                        Case{"..", kFinalLog, "__.flg"},
                        Case{"../../etc/x", kShortLog, "______et.slg"},
                        Case{"Sir Lancelot 2", kVerboseLog, "sir_lanc.vlg"},
                        Case{"\xc3\x9c" "ber", kShortLog, "__ber.slg"}}) {
    Name(c.name);
    EXPECT_EQ(LogFileName(c.kind), c.file) << c.name;
  }
}

TEST_F(LogFiles, ASecondLogTakesTheNextNumberAndNoFileIsOverwritten) {
  // Only number 1 is taken beforehand, so the first log still gets the plain name and the second
  // must skip to 2.
  WriteFileText(Start("gorm1.slg"), "kept\n");
  ClearGameLog(1);
  AddGameLogLine("first   ");
  EXPECT_EQ(WriteLogFile(kShortLog), "gorm.slg");
  ClearGameLog(1);
  AddGameLogLine("second");
  EXPECT_EQ(WriteLogFile(kShortLog), "gorm2.slg");
  EXPECT_EQ(ReadFileText(Start("gorm1.slg")), "kept\n");
  const std::string first = ReadFileText(Start("gorm.slg"));
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(first.rfind("first\n", 0), 0u) << "trailing blanks go";
  EXPECT_TRUE(Contains(first, "                               Playing Time"));
  EXPECT_TRUE(Contains(first, "You played for 0 hours, 0 minutes and 0 seconds."));
  EXPECT_TRUE(Contains(first, "                             Version Information"));
  EXPECT_TRUE(Contains(first, "\nHalvane\nVersion "));
  EXPECT_TRUE(Contains(first, "\nLinux ELF Build: "));
  EXPECT_TRUE(Contains(ReadFileText(Start("gorm2.slg")), "second\n"));
}

TEST_F(LogFiles, PlayingTimeIsSplitIntoHoursMinutesAndSeconds) {
  // 3665 seconds split into 1, 1 and 5, which covers the singular forms as well as the plural.
  Game.PlayingSeconds = 3600 + 60 + 5;
  ClearGameLog(1);
  WritePlayingTimeSection();
  EXPECT_TRUE(Contains(GameLogAsText(), "You played for 1 hour, 1 minute and 5 seconds.\n"));
}

TEST_F(LogFiles, TheFinalLogWritesItsTextAsItStands) {
  // The given text becomes the whole file, with just a line end added and no playing time or
  // version section.
  EXPECT_EQ(WriteLogFile(kFinalLog, "the whole story"), "gorm.flg");
  EXPECT_EQ(ReadFileText(Start("gorm.flg")), "the whole story\n");
  EXPECT_EQ(LastLogFilePath(), "gorm.flg");
}

}  // namespace
}  // namespace varn::test
