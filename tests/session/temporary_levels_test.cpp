// Temporary level files: what a file holds, reading one back, the stops
// when a file is not the one the game state expects, the start-up purge,
// and which levels a saved game carries.
#include "session/temporary_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/folders.h"
#include "monsters/monster_creation.h"
#include "state/game_state.h"
#include "session/integrity_constants.h"
#include "tests/session/new_game_fixture.h"
#include "tests/support/death_test.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/world_layout.h"

namespace varn {
namespace {

using test::LiteralPattern;
using test::NewGameTest;
using test::QuietFailure;
using test::ReadFileText;
using test::WriteFileText;

std::string LevelFile(const std::string& name) { return GetPathSlot(ProcessFolder) + "/" + name; }

// Dungeon level 4 of the main dungeon, built and populated, as the current
// level.
class TemporaryLevelsTest : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    BuildNewGameWorld();
    Game.CurrentLevelRow = 4;
    Game.CurrentLevelColumn = 0;
    BuildLevel();
    PopulateLevel(4);
    CurrentLevelInfo().check_value = 1234;
  }
};

TEST_F(TemporaryLevelsTest, AFileHoldsItsMaskedSlotAndCheckValueAndReadsBackTheSameLevel) {
  std::string error;
  ASSERT_TRUE(SaveTemporaryLevel(&error)) << error;
  const std::string first = ReadFileText(LevelFile("varn_tdl04_0"));
  ASSERT_GT(first.size(), 16u);
  EXPECT_EQ(first.substr(0, 8), std::string("LEVL\x01\x00\x00\x00", 8));
  EXPECT_EQ(static_cast<uint8_t>(first[8]), 4 ^ LevelPositionMasks[0]);
  EXPECT_EQ(static_cast<uint8_t>(first[9]), 0 ^ LevelPositionMasks[1]);
  EXPECT_EQ(first.substr(10, 2), std::string("\xd2\x04", 2));

  ASSERT_TRUE(LoadTemporaryLevel(&error)) << error;
  EXPECT_NE(CurrentLevelInfo().check_value, 1234);
  // Written again, the level is the same; only the new check value and the
  // checksum that covers it differ.
  ASSERT_TRUE(SaveTemporaryLevel(&error)) << error;
  const std::string second = ReadFileText(LevelFile("varn_tdl04_0"));
  ASSERT_EQ(second.size(), first.size());
  EXPECT_EQ(second.substr(12, second.size() - 16), first.substr(12, first.size() - 16));
}

using TemporaryLevelsDeathTest = TemporaryLevelsTest;

TEST_F(TemporaryLevelsDeathTest, AFileOfAnotherStateOrWithAlteredBytesStopsTheProgram) {
  struct Case {
    const char* what;
    void (*spoil)(const std::string& path);
    const char* told;  // the end of the report, which wraps the message
  };
  const Case cases[] = {
      {"the game state has moved on since the file was written",
       [](const std::string&) { CurrentLevelInfo().check_value = 99; },
       "[TLL: MDL>4-4, SDL>0-0, TC>1234-99]."},
      {"the stored checksum, the file's last byte, is altered: every chunk still reads",
       [](const std::string& path) {
         std::string bytes = ReadFileText(path);
         bytes.back() = static_cast<char>(bytes.back() ^ 0x5a);
         WriteFileText(path, bytes);
       },
       "Could not verify the temporary level data for"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The stop of the case before removed the process's folder.
    ASSERT_EQ(MakeDirectory(GetPathSlot(ProcessFolder)), 0);
    CurrentLevelInfo().check_value = 1234;
    std::string error;
    ASSERT_TRUE(SaveTemporaryLevel(&error)) << error;
    c.spoil(LevelFile("varn_tdl04_0"));
    EXPECT_EXIT((QuietFailure(), LoadTemporaryLevel()), testing::ExitedWithCode(1),
                LiteralPattern(c.told));
  }
}

TEST_F(TemporaryLevelsTest, ThePurgeRemovesTheFilesOfLevelSlotsAndNothingElse) {
  const std::vector<std::string> slots = {"varn_tdl04_0", "varn_tdl00_0", "varn_tdl50_99"};
  const std::vector<std::string> others = {"varn_tdl4_0", "varn_tdl51_0", "varn_tdl04_100",
                                           "varn_tdl04_0x", "notes.txt"};
  for (const auto& name : slots) WriteFileText(LevelFile(name), "level");
  for (const auto& name : others) WriteFileText(LevelFile(name), "other");
  PurgeTemporaryLevelFiles();
  std::vector<std::string> left = FolderEntries(GetPathSlot(ProcessFolder));
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = others;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

TEST_F(TemporaryLevelsTest, ASavedGameCarriesKeptLevelsAndANeverKeptOneOnlyWhileItIsCurrent) {
  Game.LevelKeptTable[3][0] = 1;
  Game.LevelKeptTable[0][2] = 1;
  LevelInfoAt(6, 1).Kind = 65;
  struct Case {
    int row;
    int column;
    bool carried;
  };
  const Case cases[] = {
      {3, 0, true},    // kept
      {0, 2, false},   // row 0 never is
      {5, 0, false},   // neither kept nor current
      {6, 1, false},   // a kind never kept, not the current level
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLevelInSavedGame(c.row, c.column), c.carried) << c.row << "/" << c.column;
  }
  Game.CurrentLevelRow = 6;
  Game.CurrentLevelColumn = 1;
  EXPECT_TRUE(IsLevelInSavedGame(6, 1));
}

}  // namespace
}  // namespace varn
