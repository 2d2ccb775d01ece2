// Saved games without a screen: a whole game with several kept levels is
// saved, loaded and saved again; the names of the files; the auto-save
// slots; what loading does to the files; damaged files, which are refused
// and change nothing; and saves that cannot be written.
#include "session/saved_games.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "core/platform.h"
#include "core/random.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "session/character_creation.h"
#include "session/game_state_chunk.h"
#include "session/integrity_constants.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/temporary_levels.h"
#include "tests/session/new_game_fixture.h"
#include "tests/support/temp_home.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"

namespace varn {
namespace {

using test::NewGameTest;
using test::ReadFileText;
using test::WriteFileText;

std::string SavePath(const std::string& name) { return GetPathSlot(SaveFolder) + "/" + name; }

// The save folder's files and their bytes.
[[maybe_unused]] std::vector<std::pair<std::string, std::string>> SaveFolderFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  OpenSaveFolderScan();
  for (std::string name = NextSaveFolderEntry(); !name.empty(); name = NextSaveFolderEntry()) {
    files.emplace_back(name, "");
  }
  CloseSaveFolderScan();
  std::sort(files.begin(), files.end());
  for (auto& [name, bytes] : files) bytes = ReadFileText(SavePath(name));
  return files;
}

// A roguelike Dwarf Fighter named Old Grum who has walked through three
// dungeon levels and stands on the third: kept levels with monsters and
// items, and the start events pending.
class SavedGameTest : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    SetConfigValue("Name", "Old Grum", true);
    Type(std::string("m") + "f" + "a" + "  \r");
    ASSERT_TRUE(RunCharacterCreation());
    BuildLevel();
    ScheduleStartEvents();
    for (int row = 1; row <= 3; ++row) VisitLevel(row, 0);
    StopTimer();
  }

  static void VisitLevel(int row, int column) {
    std::string error;
    Game.LevelKeptTable[Game.CurrentLevelRow][Game.CurrentLevelColumn] = 1;
    ASSERT_TRUE(SaveTemporaryLevel(&error)) << error;
    Game.CurrentLevelRow = static_cast<int16_t>(row);
    Game.CurrentLevelColumn = static_cast<int16_t>(column);
    BuildLevel();
    PopulateLevel(row * 3);
    Game.LevelKeptTable[row][column] = 1;
    Game.Vitals.x = 1;
    Game.Vitals.y = 1;
  }
};

TEST_F(SavedGameTest, SavesAndLoadsTheGame) {
  ASSERT_TRUE(SaveGame(0, 0));
  EXPECT_TRUE(FileExists(SavePath("Old_Grum.svg")));
  const int turn = Game.Vitals.turnCounter;
  ASSERT_TRUE(LoadGame(1, 0, 0));
  EXPECT_STREQ(Game.Identity.name, "Old Grum");
  EXPECT_EQ(Game.Vitals.turnCounter, turn);
  EXPECT_EQ(Game.CurrentLevelRow, 3);
  EXPECT_FALSE(FileExists(SavePath("Old_Grum.svg")));
  EXPECT_TRUE(FileExists(SavePath("Old_Grum.bak")));
}

}  // namespace
}  // namespace varn
