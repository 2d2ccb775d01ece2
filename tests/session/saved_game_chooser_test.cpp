// The saved-game chooser's list: which files of the save folder it offers,
// what it says of each, and in what order. The saves are hard links to one
// real save, so that a folder of a hundred and fifty of them takes the room
// of one; damaged copies are patched at the places the list reads.
#include "session/saved_game_chooser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/platform.h"
#include "session/character_creation.h"
#include "session/interaction_events.h"
#include "session/saved_games.h"
#include "tests/session/new_game_fixture.h"
#include "world/level_builder.h"

namespace varn {
namespace {

using test::ReadFileText;
using test::WriteFileText;

// Where the list's values stand in a saved game (the game state's chunk
// begins at byte 8, the character's name at 16).
constexpr size_t kNameAt = 16;
constexpr size_t kRaceAt = 29;
constexpr size_t kClassAt = 33;
constexpr size_t kGenderAt = 37;
constexpr size_t kLevelAt = 4121084;
constexpr size_t kModeAt = 4761277;

std::string SavePath(const std::string& name) { return GetPathSlot(SaveFolder) + "/" + name; }

std::vector<std::string> Files(const std::vector<SavedGameEntry>& list) {
  std::vector<std::string> files;
  for (const SavedGameEntry& entry : list) files.push_back(entry.file);
  return files;
}

// A roguelike character named Tester, saved once as Tester.svg.
class ChooserListTest : public test::NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    Type(std::string("m") + "f" + "a" + "  \r");
    ASSERT_TRUE(RunCharacterCreation());
    BuildLevel();
    ScheduleStartEvents();
    StopTimer();
    ASSERT_TRUE(SaveGame(0, 0));
  }

  static void LinkSave(const std::string& name) {
    ASSERT_EQ(link(SavePath("Tester.svg").c_str(), SavePath(name).c_str()), 0) << name;
  }

  struct Patch {
    size_t at;
    std::string bytes;
  };
  // A copy of the save with each patch's bytes written over it.
  static void PatchedSave(const std::string& name, const std::vector<Patch>& patches) {
    std::string save = ReadFileText(SavePath("Tester.svg"));
    for (const Patch& patch : patches) {
      ASSERT_LE(patch.at + patch.bytes.size(), save.size());
      save.replace(patch.at, patch.bytes.size(), patch.bytes);
    }
    WriteFileText(SavePath(name), save);
  }
};

TEST_F(ChooserListTest, DescribesEachGameAndListsCrashSavesApart) {
  LinkSave("Tester.emg");
  // Thirteen letters fill the whole name field: the list keeps the twelve a
  // name can have.
  PatchedSave("Long.svg", {{kNameAt, "Abcdefghijklm"}});
  PatchedSave("Other.svg", {{kNameAt, std::string("Other\0", 6)},
                            {kGenderAt, std::string("\x01\0\0\0", 4)},
                            {kLevelAt, std::string("\x07\0", 2)},
                            {kModeAt, std::string("\0\0\0\0", 4)}});
  const std::vector<SavedGameEntry> list = ScanSavedGames();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].name, "Abcdefghijkl");
  EXPECT_EQ(list[1].name, "Other");
  EXPECT_EQ(list[1].description, "a female level 7 high elven Archer");
  EXPECT_EQ(list[1].mode_code, "Tut");
  for (size_t n = 2; n < 4; ++n) {
    EXPECT_EQ(list[n].name, "Tester");
    EXPECT_EQ(list[n].description, "a male level 1 high elven Archer");
    EXPECT_EQ(list[n].mode_code, "Rog");
  }
  EXPECT_EQ(Files(list),
            (std::vector<std::string>{"Long.svg", "Other.svg", "Tester.emg", "Tester.svg"}));
  // The scan's peeks leave no trace in the game record.
  EXPECT_EQ(Game.Identity.name[0], '\0');
}

TEST_F(ChooserListTest, ListsNinetyNineOfAHundredAndFiftySaves) {
  for (int n = 1; n < 150; ++n) LinkSave("S" + std::to_string(1000 + n) + ".svg");
  const std::vector<SavedGameEntry> list = ScanSavedGames();
  ASSERT_EQ(list.size(), 99u);
  // All are Tester's: the files decide the order.
  const std::vector<std::string> files = Files(list);
  EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
}

TEST_F(ChooserListTest, LeavesOutFilesThatHoldNoGameItCouldLoad) {
  struct Bad {
    const char* file;
    size_t at;
    std::string bytes;
  };
  const Bad bad[] = {
      {"Header.svg", 0, "XARN"},
      {"Race.svg", kRaceAt, std::string("\x0c\0\0\0", 4)},
      {"Race2.svg", kRaceAt, std::string("\xff\xff\xff\xff", 4)},
      {"Class.svg", kClassAt, std::string("\x16\0\0\0", 4)},
      {"Gender.svg", kGenderAt, std::string("\x03\0\0\0", 4)},
      {"Level.svg", kLevelAt, std::string("\x33\0", 2)},
      {"Level0.svg", kLevelAt, std::string("\0\0", 2)},
      {"Mode.svg", kModeAt, std::string("\x07\0\0\0", 4)},
  };
  for (const Bad& file : bad) PatchedSave(file.file, {{file.at, file.bytes}});
  WriteFileText(SavePath("Short.svg"), "VARN");
  // One that cannot be opened, and one that cannot be read.
  ASSERT_EQ(symlink("nowhere", SavePath("Gone.svg").c_str()), 0);
  ASSERT_EQ(mkdir(SavePath("Folder.svg").c_str(), 0700), 0);
  const std::vector<SavedGameEntry> list = ScanSavedGames();
  EXPECT_EQ(Files(list), std::vector<std::string>{"Tester.svg"});
}

}  // namespace
}  // namespace varn
