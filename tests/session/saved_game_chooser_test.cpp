// The saved-game chooser's list: which files of the save folder it offers
// (a newer auto-save among them), what it says of each (and of a file it
// cannot load), in what order, and how little of each file it reads. The saves are hard links to one real
// save, so that a folder of a hundred and fifty of them takes the room of
// one; damaged copies are patched at the places the list reads.
#include "session/saved_game_chooser.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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

// The game record as it stands, byte for byte.
std::vector<unsigned char> RecordBytes() {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&Game);
  return std::vector<unsigned char>(bytes, bytes + sizeof Game);
}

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
    Type(std::string("m") + "f" + "a" + " " + test::kTalentMenus + " \r");
    ASSERT_TRUE(RunCharacterCreation());
    BuildLevel();
    ScheduleStartEvents();
    StopTimer();
    Game.Vitals.turnCounter = kSavedTurn;
    ASSERT_TRUE(SaveGame(0, 0));
  }

  static constexpr int kSavedTurn = 1234;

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
  const std::vector<unsigned char> record_before = RecordBytes();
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
    EXPECT_EQ(list[n].turn, kSavedTurn);
    EXPECT_EQ(list[n].damage, "");
  }
  EXPECT_TRUE(list[2].IsCrashSave());
  EXPECT_FALSE(list[3].IsCrashSave());
  EXPECT_EQ(Files(list),
            (std::vector<std::string>{"Long.svg", "Other.svg", "Tester.emg", "Tester.svg"}));
  // The scan's peeks leave no trace in the game record, and the scan
  // touches nothing else of it.
  EXPECT_TRUE(RecordBytes() == record_before);
}

TEST_F(ChooserListTest, ListsNinetyNineOfAHundredAndFiftySaves) {
  for (int n = 1; n < 150; ++n) LinkSave("S" + std::to_string(1000 + n) + ".svg");
  const std::vector<SavedGameEntry> list = ScanSavedGames();
  ASSERT_EQ(list.size(), 99u);
  // All are Tester's: the files decide the order.
  const std::vector<std::string> files = Files(list);
  EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
}

TEST_F(ChooserListTest, MarksTheFilesItCannotLoadWithTheReason) {
  constexpr const char* kNoCharacter = "it describes no possible character";
  struct Bad {
    const char* file;
    size_t at;
    std::string bytes;
    const char* damage;
  };
  const Bad bad[] = {
      {"Header.svg", 0, "XARN", "it holds no saved game"},
      {"Version.svg", 12, std::string("\x20\0\0\0", 4), "its game state is of an unknown version"},
      {"Race.svg", kRaceAt, std::string("\x0c\0\0\0", 4), kNoCharacter},
      {"Race2.svg", kRaceAt, std::string("\xff\xff\xff\xff", 4), kNoCharacter},
      {"Class.svg", kClassAt, std::string("\x16\0\0\0", 4), kNoCharacter},
      {"Gender.svg", kGenderAt, std::string("\x03\0\0\0", 4), kNoCharacter},
      {"Level.svg", kLevelAt, std::string("\x33\0", 2), kNoCharacter},
      {"Level0.svg", kLevelAt, std::string("\0\0", 2), kNoCharacter},
      {"Mode.svg", kModeAt, std::string("\x07\0\0\0", 4), kNoCharacter},
      // A game that could never be saved again.
      {"Nameless.svg", kNameAt, std::string("\0", 1), "its character has no name"},
      {"Dotted.svg", kNameAt, ".Tester", "its character's name begins with '.'"},
  };
  for (const Bad& file : bad) PatchedSave(file.file, {{file.at, file.bytes}});
  const struct {
    const char* file;
    const char* damage;
  } odd[] = {
      {"Empty.svg", "the file is empty"},
      {"Short.svg", "the file ends after 4 bytes"},
      {"Cut.svg", "the file ends after 1000000 bytes"},
      {"Gone.svg", "No such file or directory"},
      {"Folder.svg", "it is not a regular file"},
      {"Pipe.svg", "it is not a regular file"},  // a look at it must not wait for a writer
  };
  WriteFileText(SavePath("Empty.svg"), "");
  WriteFileText(SavePath("Short.svg"), "VARN");
  WriteFileText(SavePath("Cut.svg"), ReadFileText(SavePath("Tester.svg")).substr(0, 1000000));
  ASSERT_EQ(symlink("nowhere", SavePath("Gone.svg").c_str()), 0);
  ASSERT_EQ(mkdir(SavePath("Folder.svg").c_str(), 0700), 0);
  ASSERT_EQ(mkfifo(SavePath("Pipe.svg").c_str(), 0600), 0);
  const std::vector<SavedGameEntry> list = ScanSavedGames();
  ASSERT_EQ(list.size(), std::size(bad) + std::size(odd) + 1);
  auto damage_of = [&list](const std::string& file) {
    for (const SavedGameEntry& entry : list) {
      if (entry.file == file) return entry.name.empty() ? entry.damage : "named " + entry.name;
    }
    return std::string("not listed");
  };
  for (const Bad& file : bad) EXPECT_EQ(damage_of(file.file), file.damage) << file.file;
  for (const auto& file : odd) EXPECT_EQ(damage_of(file.file), file.damage) << file.file;
  EXPECT_EQ(damage_of("Tester.svg"), "named Tester");
}

// A backup is offered where its save is missing (start-up could not put
// it back) or cannot be loaded, and nowhere else.
TEST_F(ChooserListTest, OffersTheBackupOfAMissingOrDamagedSave) {
  LinkSave("Tester.bak");
  WriteFileText(SavePath("Empty.svg"), "");
  LinkSave("Empty.bak");
  LinkSave("Lone.bak");
  const std::vector<SavedGameEntry> list = ScanSavedGames();
  EXPECT_EQ(Files(list), (std::vector<std::string>{"Empty.svg", "Empty.bak", "Lone.bak", "Tester.svg"}));
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].damage, "the file is empty");
  EXPECT_EQ(list[1].name, "Tester");
  EXPECT_EQ(list[1].damage, "");
}

// Sets when a file of the save folder was last written.
void SetWritten(const std::string& name, time_t seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, SavePath(name).c_str(), times, 0), 0) << name;
}

// Of a character's auto-saves the newest that can be loaded is offered, and
// only when it was written after the character's save and backup.
TEST_F(ChooserListTest, OffersTheNewestAutoSaveWrittenAfterTheSaveAndBackup) {
  const std::string saved = ReadFileText(SavePath("Tester.svg"));
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, time_t>> written;  // the copies of the save, and when
    const char* damaged;                                   // a copy that holds no game, or ""
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"the newest of three",
       {{"Tester.svg", 1000}, {"Tester.au1", 2000}, {"Tester.au2", 3000}, {"Tester.au3", 1500}},
       "",
       {"Tester.au2", "Tester.svg"}},
      {"older than the save", {{"Tester.svg", 3000}, {"Tester.au1", 2000}}, "", {"Tester.svg"}},
      {"older than the backup",
       {{"Tester.svg", 1000}, {"Tester.bak", 4000}, {"Tester.au5", 2000}},
       "",
       {"Tester.svg"}},
      {"no save by hand", {{"Tester.au4", 2000}}, "", {"Tester.au4"}},
      {"the newest damaged", {{"Tester.svg", 1000}, {"Tester.au1", 3000}, {"Tester.au2", 2000}},
       "Tester.au1", {"Tester.au2", "Tester.svg"}},
      {"the newest damaged, the next too old",
       {{"Tester.svg", 1000}, {"Tester.au1", 3000}, {"Tester.au2", 500}},
       "Tester.au1",
       {"Tester.svg"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteSaveFile("Tester.svg");
    for (int slot = 0; slot < kAutoSaveSlots; ++slot) DeleteSaveFile(AutoSaveFileName("Tester", slot));
    DeleteSaveFile("Tester.bak");
    for (const auto& [name, seconds] : c.written) {
      WriteFileText(SavePath(name), name == c.damaged ? "VARN" : saved);
      SetWritten(name, seconds);
    }
    const std::vector<SavedGameEntry> list = ScanSavedGames();
    EXPECT_EQ(Files(list), c.listed);
    for (const SavedGameEntry& entry : list) {
      EXPECT_EQ(entry.IsAutoSave(), entry.file != "Tester.svg") << entry.file;
      EXPECT_EQ(entry.damage, "") << entry.file;
      EXPECT_EQ(entry.turn, kSavedTurn) << entry.file;
    }
  }
}

// The bytes the process has read so far, as the system counts them.
long long BytesReadSoFar() {
  const std::string io = ReadFileText("/proc/self/io");
  const size_t at = io.find("rchar: ");
  return at == std::string::npos ? -1 : std::atoll(io.c_str() + at + 7);
}

// Each line takes a few dozen bytes of its file, not the whole 4.7 MB.
TEST_F(ChooserListTest, ReadsOnlyTheBytesItsLinesNeed) {
  for (int n = 1; n < 20; ++n) LinkSave("S" + std::to_string(100 + n) + ".svg");
  const long long before = BytesReadSoFar();
  ASSERT_GE(before, 0);
  ASSERT_EQ(ScanSavedGames().size(), 20u);
  EXPECT_LT(BytesReadSoFar() - before, 20 * 1024);
}

}  // namespace
}  // namespace varn
