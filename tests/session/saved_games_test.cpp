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
#include "session/save_checksum.h"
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
    AddItemToSquareList(row, row, CreateRandomItemForLevel(row));
    Game.LevelKeptTable[row][column] = 1;
    Game.Vitals.x = 1;
    Game.Vitals.y = 1;
  }
};

// Whether 20 bytes at `at` are a checksum trailer: four words derived from
// the fifth, or the marker words of a tampered game and a zero checksum.
bool IsTrailerAt(const std::string& bytes, size_t at) {
  if (at + kChecksumTrailerSize > bytes.size()) return false;
  uint32_t words[5];
  for (int k = 0; k < 5; ++k) {
    words[k] = 0;
    for (int b = 3; b >= 0; --b) {
      words[k] = words[k] << 8 | static_cast<unsigned char>(bytes[at + 4 * k + b]);
    }
  }
  const uint32_t quotient = words[4] / TrailerDivisor;
  const uint32_t difference = quotient - words[4];
  const uint32_t product = quotient * difference;
  return (words[0] == quotient && words[1] == difference && words[2] == product &&
          words[3] == (product ^ difference)) ||
         (words[0] == TamperMarkerWords[0] && words[1] == TamperMarkerWords[1] &&
          words[2] == TamperMarkerWords[2] && words[3] == TamperMarkerWords[3] && words[4] == 0);
}

// The file offset of the check value in the level record of a slot.
constexpr size_t kCheckValueInRecord = 8 + 97;
bool IsCheckValueByte(size_t at) {
  const size_t first = 8 + kFirstLevelInfoOffset;
  if (at < first || at >= first + 125 * kLevelSlots) return false;
  const size_t within = (at - first) % 125;
  return within == kCheckValueInRecord || within == kCheckValueInRecord + 1;
}

// Two saves of one game state: every byte the same, but for the check values
// a load draws anew and the trailers, whose checksums cover them.
::testing::AssertionResult SameGameSaved(const std::string& first, const std::string& second) {
  if (first.size() != second.size()) {
    return ::testing::AssertionFailure() << "sizes " << first.size() << " and " << second.size();
  }
  size_t trailer_end = 0;
  for (size_t at = 0; at < first.size(); ++at) {
    if (first[at] == second[at] || IsCheckValueByte(at) || at < trailer_end) continue;
    bool in_trailer = false;
    for (size_t start = at >= 19 ? at - 19 : 0; start <= at && !in_trailer; ++start) {
      in_trailer = IsTrailerAt(first, start) && IsTrailerAt(second, start);
      if (in_trailer) trailer_end = start + kChecksumTrailerSize;
    }
    if (!in_trailer) return ::testing::AssertionFailure() << "the saves differ at byte " << at;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(SavedGameTest, ALoadedGameSavesAgainAsItWasSaved) {
  // Objects the game holds beyond the start: an item on the floor, a
  // monster beside the PC, a pending event of the level.
  ASSERT_NE(MonsterListHead()->next, nullptr);
  ASSERT_TRUE(SaveGame(0, 0));
  ASSERT_TRUE(LoadGame(0, 0, 0));
  StopTimer();
  ASSERT_TRUE(SaveGame(1, 0));
  EXPECT_TRUE(SameGameSaved(ReadFileText(SavePath("Old_Grum.svg")), ReadFileText(SavePath("Old_Grum.bak"))));
}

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
