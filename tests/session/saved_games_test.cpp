// Saved games without a screen: a whole game with several kept levels is
// saved, loaded and saved again; the names of the files; the auto-save
// slots; what loading does to the files (and to a crash save beside them);
// damaged files, which are refused and change nothing; saves that cannot be
// written; the recovery at start-up; and the lock of a game in play.
#include "session/saved_games.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "state/level_change_words.h"
#include "core/folders.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "session/character_creation.h"
#include "session/game_lock.h"
#include "session/game_options.h"
#include "session/game_state_chunk.h"
#include "session/integrity_constants.h"
#include "session/interaction_events.h"
#include "session/main_menu.h"
#include "session/save_checksum.h"
#include "session/startup.h"
#include "session/temporary_levels.h"
#include "state/turn_flags.h"
#include "tests/session/new_game_fixture.h"
#include "tests/session/old_save_layout.h"
#include "tests/support/temp_home.h"
#include "tests/support/text_checks.h"
#include "town/quests.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn {
namespace {

using test::IsTrailerAt;
using test::NewGameTest;
using test::ReadFileText;
using test::WriteFileText;
using test::Contains;

std::string SavePath(const std::string& name) { return GetPathSlot(SaveFolder) + "/" + name; }

// The save folder's files and their bytes.
std::vector<std::pair<std::string, std::string>> SaveFolderFiles() {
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
    Type(std::string("m") + "f" + "a" + " " + test::kTalentMenus + " \r");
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

// A save written before the GEXT chunk kept its words in rows of PLYR.
// Loaded, the words are where they belong now; saved again, the game is
// the same as if it had been saved in today's layout, and of PLYR only the
// rows those saves filled with the words (66 and 68) have changed.
TEST_F(SavedGameTest, ASaveFromBeforeTheExtensionChunkLoadsAndSavesAgain) {
  Quests().TinyGirlQuestState = 3;
  Quests().UnicornQuestState = 4;
  Quests().DragonRewardCountdown = 25;
  // A newcomer's world opens the unassuming cave from the start.
  Quests().UnassumingCaveOpened = 1;
  HerbGrowthInterval() = 300;
  // Such a save knew no words beyond those rows, so none of the new game's
  // draws for the later words (the keepers' names) can come back from it.
  Game.ShopkeeperNameSeed = 0;
  ASSERT_TRUE(SaveGame(0, 0));
  const std::string today = ReadFileText(SavePath("Old_Grum.svg"));
  const std::string old = test::OldSaveLayout(
      today, {{"TinyGirlQuestState", 7},
              {"UnicornQuestState", 22},
              {"UnassumingCaveOpened", 32},
              {"DragonRewardCountdown", 41}});
  ASSERT_FALSE(old.empty());
  ASSERT_EQ(old.compare(8 + kGameStateChunkBytes, 4, "GDSD"), 0);
  WriteFileText(SavePath("Old_Grum.svg"), old);
  Quests().TinyGirlQuestState = 0;
  Quests().UnicornQuestState = 0;
  Quests().DragonRewardCountdown = -1;
  Quests().UnassumingCaveOpened = 0;
  HerbGrowthInterval() = 1000;

  ASSERT_TRUE(LoadGame(0, 0, 0));
  EXPECT_EQ(LastChecksumCheckFailed, 0);
  EXPECT_EQ(Game.SaveTamperedFlag, 0);
  EXPECT_EQ(Quests().TinyGirlQuestState, 3);
  EXPECT_EQ(Quests().UnicornQuestState, 4);
  EXPECT_EQ(Quests().DragonRewardCountdown, 25);
  EXPECT_EQ(Quests().UnassumingCaveOpened, 1);
  EXPECT_EQ(HerbGrowthInterval(), 300);
  StopTimer();
  ASSERT_TRUE(SaveGame(1, 0));
  const std::string again = ReadFileText(SavePath("Old_Grum.bak"));
  EXPECT_TRUE(SameGameSaved(today, again));
  const size_t row66 = 8 + test::kRow66At;
  const size_t row68 = 8 + test::kRow68At;
  for (size_t at = 8; at < 8 + kGameStateChunkBytes; ++at) {
    if (old[at] == again[at] || IsCheckValueByte(at)) continue;
    EXPECT_TRUE((at >= row66 && at < row66 + 4) || (at >= row68 && at < row68 + test::kRow68Bytes))
        << "PLYR differs at byte " << at;
  }
}

// A save made while the words of row 68 went by name in the GEXT chunk:
// loaded, they are in their slots; saved again, the game is as if it had
// been saved in today's layout.
TEST_F(SavedGameTest, ASaveThatKeptRow68ByNameLoadsAndSavesAgain) {
  Quests().ArenaFightsWon = 20;
  Quests().DovadQuestState = 3;
  Quests().ThievesGuildState = 3;
  Quests().OldCroneQuestState = 2;
  ASSERT_TRUE(SaveGame(0, 0));
  const std::string today = ReadFileText(SavePath("Old_Grum.svg"));
  const std::string named = test::NamedRow68Layout(today);
  ASSERT_FALSE(named.empty());
  WriteFileText(SavePath("Old_Grum.svg"), named);
  Quests().ArenaFightsWon = -1;
  Quests().DovadQuestState = 0;
  Quests().ThievesGuildState = 0;
  Quests().OldCroneQuestState = -1;

  ASSERT_TRUE(LoadGame(0, 0, 0));
  EXPECT_EQ(LastChecksumCheckFailed, 0);
  EXPECT_EQ(Game.SaveTamperedFlag, 0);
  EXPECT_EQ(Quests().ArenaFightsWon, 20);
  EXPECT_EQ(Quests().DovadQuestState, 3);
  EXPECT_EQ(Quests().ThievesGuildState, 3);
  EXPECT_EQ(Quests().OldCroneQuestState, 2);
  StopTimer();
  ASSERT_TRUE(SaveGame(1, 0));
  EXPECT_TRUE(SameGameSaved(today, ReadFileText(SavePath("Old_Grum.bak"))));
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

// A walk saved with the game goes on after loading, unless its words would
// make the turn run another command or step off the map.
TEST_F(SavedGameTest, ALoadedWalkGoesOnOnlyWhenItCan) {
  struct Case {
    int command;
    int target_x;
    bool goes_on;
  };
  for (const Case& c : {Case{44, -1, true}, Case{53, -1, false}, Case{109, 900, false}}) {
    PCWalk().WalkActive = 1;
    PCWalk().WalkCommand = c.command;
    PCWalk().WalkTargetX = c.target_x;
    PCWalk().WalkTargetY = 2;
    ASSERT_TRUE(SaveGame(0, 0));
    Turn.CurrentCommand = kNoCommand;
    ASSERT_TRUE(LoadGame(0, 0, 0));
    StopTimer();
    EXPECT_EQ(PCWalk().WalkActive, c.goes_on ? 1 : 0) << c.command;
    EXPECT_EQ(PCWalk().WalkCommand, c.goes_on ? c.command : kNoCommand) << c.command;
    EXPECT_EQ(Turn.CurrentCommand, c.goes_on ? c.command : kNoCommand) << c.command;
  }
}

int CountMonsters() {
  int count = 0;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) ++count;
  return count;
}

TEST(SaveFileNames, TheBaseNameIsCutAtTheDotCleanedAndCutToEight) {
  const std::pair<const char*, const char*> cases[] = {
      {"Old Grum", "Old_Grum"},   {"Stonebreaker", "Stonebre"}, {"Orc.Tusk", "Orc"},
      {".Hidden", ""},            {"A-b c", "A_b_c"},           {"Ann", "Ann"},
      // Only the first 23 characters count: the dot comes too late to cut.
      {"Abcdefghijklmnopqrstuvwxyz.q", "Abcdefgh"},
  };
  for (const auto& [name, base] : cases) EXPECT_EQ(SaveFileBaseName(name), base) << name;
  EXPECT_EQ(BackupSaveFileName("Orc.Tusk"), "Orc.bak");
  EXPECT_EQ(EmergencySaveFileName("Old Grum"), "Old_Grum.emg");
  EXPECT_EQ(AutoSaveFileName("Old Grum", 4), "Old_Grum.au5");
}

TEST_F(SavedGameTest, TheAutoSaveSlotsTurnAcrossTheGamesOfOneRun) {
  while (AutoSaveSlot() != 0) NextAutoSaveSlot();
  std::vector<std::string> names;
  for (int save = 0; save < 6; ++save) {
    names.push_back(CurrentAutoSaveFileName());
    NextAutoSaveSlot();
    // Another game of the run, with the same name, takes the next slot.
    RestartSubsystems(0);
    SetCharacterName("Old Grum");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Old_Grum.au1", "Old_Grum.au2", "Old_Grum.au3",
                                             "Old_Grum.au4", "Old_Grum.au5", "Old_Grum.au1"}));
}

TEST_F(SavedGameTest, AnAutoSaveReloadsTheGameFromItsSlot) {
  while (AutoSaveSlot() != 0) NextAutoSaveSlot();
  const int turn = Game.Vitals.turnCounter = 77;
  ASSERT_TRUE(SaveGame(1, 1));
  ASSERT_TRUE(LoadGame(0, 1, 1));
  EXPECT_EQ(Game.Vitals.turnCounter, turn);
  EXPECT_TRUE(FileExists(SavePath("Old_Grum.au1")));
  EXPECT_FALSE(FileExists(SavePath("Old_Grum.svg")));
  EXPECT_FALSE(FileExists(SavePath("Old_Grum.bak")));
}

TEST_F(SavedGameTest, ALoadThatConsumesLeavesOnlyTheBackupUnlessTheGameGoesOn) {
  for (int goes_on : {0, 1}) {
    SCOPED_TRACE(goes_on);
    Game.GameOptions[kGameOptionContinueAfterSave] = goes_on;
    DeleteSaveFile("Old_Grum.bak");
    ASSERT_TRUE(SaveGame(0, 0));
    const std::string saved = ReadFileText(SavePath("Old_Grum.svg"));
    ASSERT_TRUE(LoadGame(1, 0, 0));
    EXPECT_EQ(FileExists(SavePath("Old_Grum.svg")), goes_on == 1);
    EXPECT_EQ(ReadFileText(SavePath(goes_on == 1 ? "Old_Grum.svg" : "Old_Grum.bak")), saved);
  }
}

TEST_F(SavedGameTest, AGameSavedOnASmallerScreenIsPlayedAtItsSize) {
  ASSERT_TRUE(SaveGame(0, 0));
  MapWidth = 100;
  MapHeight = 30;
  ASSERT_TRUE(LoadGame(1, 0, 0));
  EXPECT_EQ(MapWidth, 80);
  EXPECT_EQ(MapHeight, 25);
  EXPECT_EQ(CurrentMap.allocated_width, 80);
  EXPECT_EQ(MapSquareCount(), 80 * 20);
}

// A save that cannot be written: the old file stays, no temporary file is
// left, the player is told, and the game in memory is as before.
TEST_F(SavedGameTest, ASaveThatCannotBeWrittenKeepsTheOldFileAndTheGame) {
  ASSERT_TRUE(SaveGame(0, 0));
  const std::string old_save = ReadFileText(SavePath("Old_Grum.svg"));
  const std::string temporary =
      SavePath(".Old_Grum.svg." + std::to_string(getpid()) + ".tmp");
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::function<void()> mend;
    std::string message;
  };
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  const std::string folder = ShownFileName(GetPathSlot(SaveFolder));
  const Case cases[] = {
      {"no file can be made", [&] { mkdir(temporary.c_str(), 0700); },
       [&] { rmdir(temporary.c_str()); },
       "Couldn't open the save game '" + ShownFileName("Old_Grum.svg") + "'! [SA] (" + folder +
           ": Is a directory)"},
      {"the disk fills part-way",
       [&] {
         signal(SIGXFSZ, SIG_IGN);
         rlimit limit = old_limit;
         limit.rlim_cur = 1 << 20;
         setrlimit(RLIMIT_FSIZE, &limit);
       },
       [&] {
         setrlimit(RLIMIT_FSIZE, &old_limit);
         signal(SIGXFSZ, SIG_DFL);
       },
       "Couldn't save the game... what a shame! [SA] (" + folder + ": File too large)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearCapturedMessages();
    const int save_count = Game.SaveCount;
    const int monsters = CountMonsters();
    c.spoil();
    EXPECT_FALSE(SaveGame(0, 0));
    c.mend();
    EXPECT_NE(GetCapturedMessages().find(c.message), std::string::npos) << GetCapturedMessages();
    EXPECT_EQ(ReadFileText(SavePath("Old_Grum.svg")), old_save);
    EXPECT_FALSE(FileExists(temporary));
    EXPECT_EQ(Game.SaveCount, save_count);
    EXPECT_EQ(CountMonsters(), monsters);
    EXPECT_EQ(Game.CurrentLevelRow, 3);
  }
  // Play goes on, and the next save is whole.
  ASSERT_TRUE(SaveGame(0, 0));
  ASSERT_TRUE(LoadGame(1, 0, 0));
}

// A link planted at the name the save is written under before it replaces
// the old one: the link goes, the file it pointed to stays as it was.
TEST_F(SavedGameTest, ALinkAtTheSavesTemporaryNameLeavesItsTargetAlone) {
  const std::string target = GetPathSlot(DataFolder) + "/not_a_save";
  WriteFileText(target, "not the game's");
  const std::string temporary =
      SavePath(".Old_Grum.svg." + std::to_string(getpid()) + ".tmp");
  ASSERT_EQ(symlink(target.c_str(), temporary.c_str()), 0);
  ASSERT_TRUE(SaveGame(0, 0));
  EXPECT_EQ(ReadFileText(target), "not the game's");
  EXPECT_FALSE(FileExists(temporary));
  struct stat status {};
  ASSERT_EQ(lstat(SavePath("Old_Grum.svg").c_str(), &status), 0);
  EXPECT_TRUE(S_ISREG(status.st_mode));
  ASSERT_TRUE(LoadGame(1, 0, 0));
}

TEST_F(SavedGameTest, AnAlteredTrailerMarksTheGameForGood) {
  ASSERT_TRUE(SaveGame(0, 0));
  std::string bytes = ReadFileText(SavePath("Old_Grum.svg"));
  const size_t trailer = bytes.find("GIVD") - kChecksumTrailerSize;
  ASSERT_TRUE(IsTrailerAt(bytes, trailer));
  bytes[trailer] = static_cast<char>(bytes[trailer] ^ 0x40);
  WriteFileText(SavePath("Old_Grum.svg"), bytes);
  ASSERT_TRUE(LoadGame(1, 0, 0));
  EXPECT_EQ(Game.SaveTamperedFlag, 1);

  ASSERT_TRUE(SaveGame(0, 0));
  bytes = ReadFileText(SavePath("Old_Grum.svg"));
  const std::string markers = bytes.substr(bytes.size() - kChecksumTrailerSize);
  int marked_trailers = 0;
  for (size_t at = bytes.find(markers.substr(0, 16)); at != std::string::npos;
       at = bytes.find(markers.substr(0, 16), at + 1)) {
    EXPECT_EQ(bytes.substr(at + 16, 4), std::string(4, '\0'));
    ++marked_trailers;
  }
  // Three group trailers, one per kept level (four), and the final one.
  EXPECT_EQ(marked_trailers, 8);
  ASSERT_TRUE(LoadGame(1, 0, 0));
  EXPECT_EQ(Game.SaveTamperedFlag, 1);
  EXPECT_EQ(LastChecksumCheckFailed, 1);
}

TEST_F(SavedGameTest, ARefusedLoadChangesNoFileAndLeavesAFreshGame) {
  ASSERT_TRUE(SaveGame(0, 0));
  std::string bytes = ReadFileText(SavePath("Old_Grum.svg"));
  bytes.resize(bytes.find("ALVL") + 1000);
  WriteFileText(SavePath("Old_Grum.svg"), bytes);
  const auto files = SaveFolderFiles();
  Type(" ");  // the notice
  EXPECT_FALSE(LoadGame(1, 0, 0));
  EXPECT_EQ(SaveFolderFiles(), files);
  EXPECT_EQ(Game.Identity.race, -1);
  EXPECT_EQ(GameWasRestored, 0);
  for (int row = 0; row < 4; ++row) {
    EXPECT_FALSE(FileExists(GetPathSlot(ProcessFolder) + "/" + TemporaryLevelFileName(row, 0)));
  }
}

TEST_F(SavedGameTest, TheCrashSaveWritesItsOwnFileAndOnlyWhenItMay) {
  ASSERT_TRUE(SaveGame(0, 0));
  ASSERT_TRUE(SaveGame(1, 0));
  const std::string save = ReadFileText(SavePath("Old_Grum.svg"));
  const std::string backup = ReadFileText(SavePath("Old_Grum.bak"));
  // Nothing while a save (both marks) or a load (the level file mark) runs.
  for (bool save_mark : {true, false}) {
    SaveOperationScope running(save_mark);
    EXPECT_FALSE(EmergencySaveGame());
  }
  EXPECT_FALSE(FileExists(SavePath("Old_Grum.emg")));
  EXPECT_TRUE(EmergencySaveGame());
  EXPECT_TRUE(FileExists(SavePath("Old_Grum.emg")));
  EXPECT_EQ(ReadFileText(SavePath("Old_Grum.svg")), save);
  EXPECT_EQ(ReadFileText(SavePath("Old_Grum.bak")), backup);
  DeleteSaveFile("Old_Grum.emg");
  MarkLevelFileCheckFailed();
  EXPECT_FALSE(EmergencySaveGame());
  EXPECT_FALSE(FileExists(SavePath("Old_Grum.emg")));
}

// Another program that plays a game: it takes the lock of the character
// and holds it until End, when it ends as a killed program would, leaving
// its lock file behind.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& character_name) {
    int ready[2];
    int quit[2];
    if (pipe(ready) != 0 || pipe(quit) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(quit[1]);
      const char held = TakeGameLock(character_name, nullptr) ? 1 : 0;
      char byte = 0;
      if (write(ready[1], &held, 1) == 1) (void)!read(quit[0], &byte, 1);
      _exit(0);
    }
    close(ready[1]);
    close(quit[0]);
    quit_ = quit[1];
    char held = 0;
    held_ = read(ready[0], &held, 1) == 1 && held == 1;
    close(ready[0]);
  }
  ~OtherProgram() { End(); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  void End() {
    if (quit_ < 0) return;
    close(quit_);
    quit_ = -1;
    waitpid(pid_, nullptr, 0);
  }
  bool held() const { return held_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int quit_ = -1;
  bool held_ = false;
};

std::string LogText() { return ReadFileText(GetPathSlot(DataFolder) + "/varn.log"); }

// Saves that no game could have written: each is refused with its reason,
// and no file of the save folder changes (a load that went through would
// leave the save as the character's backup).
TEST_F(SavedGameTest, AnImpossibleSaveIsRefusedWithItsReasonAndKept) {
  ASSERT_TRUE(SaveGame(0, 0));
  const std::string saved = ReadFileText(SavePath("Old_Grum.svg"));
  const std::string version_1("\x01\0\0\0", 4);
  // Where a chunk's fields begin, after its tag and version.
  auto body = [&](const char* tag) { return saved.find(tag + version_1) + 8; };
  auto put = [&](size_t at, const std::string& bytes) {
    return std::string(saved).replace(at, bytes.size(), bytes);
  };
  constexpr size_t kNameAt = 16;
  struct Case {
    const char* what;
    std::string bytes;
    std::string reason;
  };
  const Case cases[] = {
      // The item serial counter is the first word of GITD.
      {"the item serials at their top", put(body("GITD"), std::string("\xff\xff\xff\x7f", 4)),
       "The item serial counter stands at 2147483647, where no game can bring it."},
      {"the item serials below their start", put(body("GITD"), std::string("\xfe\xff\xff\xff", 4)),
       "The item serial counter stands at -2, where no game can bring it."},
      {"no name", put(kNameAt, std::string(1, '\0')), "The saved character has no name."},
      {"a name that begins with a dot", put(kNameAt, "."),
       "The saved character's name begins with '.' and names no file."},
      {"cut inside a skill", saved.substr(0, body("PCSK") + 6), "The file ends inside the skills."},
      {"cut inside the equipment", saved.substr(0, body("GIVD") + 2), "The file ends inside the equipment."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileText(SavePath("Old_Grum.svg"), c.bytes);
    const auto files = SaveFolderFiles();
    const size_t logged = LogText().size();
    Type(" ");  // the notice
    EXPECT_FALSE(LoadGame(1, 0, 0));
    EXPECT_EQ(SaveFolderFiles(), files);
    EXPECT_TRUE(Contains(LogText().substr(logged), "Couldn't load the game! [LA] " + c.reason))
        << LogText().substr(logged);
    SetCharacterName("Old Grum");
  }
}

// A save cut short is refused with a reason and kept: here a few
// bytes into the fields of each kind of chunk (where it first begins), and
// inside the trailer. A load reads some 4 MB before most chunks, so one cut
// a chunk.
TEST_F(SavedGameTest, ASaveCutShortInAnyChunkIsRefusedWithAReason) {
  ASSERT_TRUE(SaveGame(0, 0));
  const std::string saved = ReadFileText(SavePath("Old_Grum.svg"));
  // A chunk begins with four capitals and a small version word.
  auto is_tag = [&](size_t at) {
    for (size_t k = 0; k < 4; ++k) {
      if (saved[at + k] < 'A' || saved[at + k] > 'Z') return false;
    }
    return static_cast<unsigned char>(saved[at + 4]) < 64 && saved.compare(at + 5, 3, std::string(3, '\0')) == 0;
  };
  std::map<std::string, size_t> chunks;
  for (size_t at = 0; at + 8 <= saved.size(); ++at) {
    if (is_tag(at)) chunks.emplace(saved.substr(at, 4), at);
  }
  for (const char* tag : {"PLYR", "GIVD", "PCSK", "GITD", "LVNF", "ALVL"}) ASSERT_EQ(chunks.count(tag), 1u) << tag;
  std::vector<size_t> cuts = {saved.size() - 1};
  for (const auto& [tag, at] : chunks) cuts.push_back(at + 13);
  for (size_t cut : cuts) {
    SCOPED_TRACE(testing::Message() << "cut after " << cut << " bytes");
    WriteFileText(SavePath("Old_Grum.svg"), saved.substr(0, cut));
    const size_t logged = LogText().size();
    Type(" ");  // the notice
    EXPECT_FALSE(LoadGame(1, 0, 0));
    const std::string log = LogText().substr(logged);
    constexpr const char* kRefused = "Couldn't load the game! [LA]";
    const size_t refusal = log.find(kRefused);
    ASSERT_NE(refusal, std::string::npos) << log;
    const size_t after = refusal + std::string(kRefused).size();
    const std::string reason = log.substr(after, log.find('\n', after) - after);
    EXPECT_NE(reason.find_first_not_of(' '), std::string::npos) << log;
    EXPECT_EQ(ReadFileText(SavePath("Old_Grum.svg")).size(), cut);
    SetCharacterName("Old Grum");
  }
}

// A consumed game becomes the save again by a rename, which needs no room:
// it is recovered on a full disk (a limit of 1 MB on every file written),
// where a copy of its 4.7 MB could not be made.
TEST_F(SavedGameTest, StartUpRecoversAConsumedGameByRenamingEvenOnAFullDisk) {
  ASSERT_TRUE(SaveGame(0, 0));
  ASSERT_TRUE(LoadGame(1, 0, 0));
  const std::string backup = ReadFileText(SavePath("Old_Grum.bak"));
  WriteFileText(SavePath("Broken.bak"), "not a saved game");
  WriteFileText(SavePath("Kept.bak"), backup);
  WriteFileText(SavePath("Kept.svg"), "the newer game");
  WriteFileText(SavePath("Played.bak"), backup);
  ASSERT_EQ(mkfifo(SavePath("Pipe.bak").c_str(), 0600), 0);
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string leftover = ".Old_Grum.svg." + std::to_string(ended) + ".tmp";
  const std::string own = ".Old_Grum.au1." + std::to_string(getppid()) + ".tmp";
  WriteFileText(SavePath(leftover), "half a save");
  WriteFileText(SavePath(own), "a save of a running process");
  OtherProgram other("Played");
  ASSERT_TRUE(other.held());
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit limit = old_limit;
  limit.rlim_cur = 1 << 20;
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limit);
  RecoverSaveGames();
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(ReadFileText(SavePath("Old_Grum.svg")), backup);
  EXPECT_FALSE(FileExists(SavePath("Old_Grum.bak")));
  EXPECT_FALSE(FileExists(SavePath("Broken.svg")));
  EXPECT_FALSE(FileExists(SavePath("Pipe.svg")));
  EXPECT_EQ(ReadFileText(SavePath("Kept.svg")), "the newer game");
  // The backup of a game another program plays is that game's.
  EXPECT_FALSE(FileExists(SavePath("Played.svg")));
  EXPECT_TRUE(FileExists(SavePath("Played.bak")));
  EXPECT_FALSE(FileExists(SavePath(leftover)));
  EXPECT_TRUE(FileExists(SavePath(own)));
  EXPECT_TRUE(Contains(LogText(), "Recovering save game 'Old_Grum.svg' from 'Old_Grum.bak'"));
}

// Sets when a file of the save folder was last written.
void SetWritten(const std::string& name, time_t seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, SavePath(name).c_str(), times, 0), 0) << name;
}

// The save and a crash save are two branches of one character: once either
// is loaded only the newer stays, the backup being the loaded game's.
TEST_F(SavedGameTest, OfTheSaveAndTheCrashSaveOnlyTheNewerStays) {
  ASSERT_TRUE(SaveGame(0, 0));
  const std::string saved = ReadFileText(SavePath("Old_Grum.svg"));
  const int saved_turn = Game.Vitals.turnCounter;
  Game.Vitals.turnCounter += 50;
  ASSERT_TRUE(EmergencySaveGame());
  const std::string crashed = ReadFileText(SavePath("Old_Grum.emg"));
  using Files = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    const char* loaded;
    time_t save_written;
    time_t crash_written;
    int turn;
    Files left;
  };
  const Case cases[] = {
      {"a newer crash save", "Old_Grum.emg", 1000, 2000, saved_turn + 50, {{"Old_Grum.bak", crashed}}},
      {"an older crash save", "Old_Grum.emg", 2000, 1000, saved_turn + 50, {{"Old_Grum.svg", saved}}},
      {"the save, crash save older", "Old_Grum.svg", 2000, 1000, saved_turn, {{"Old_Grum.bak", saved}}},
      {"the save, crash save newer", "Old_Grum.svg", 1000, 2000, saved_turn,
       {{"Old_Grum.bak", saved}, {"Old_Grum.emg", crashed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, bytes] : SaveFolderFiles()) DeleteSaveFile(name);
    WriteFileText(SavePath("Old_Grum.svg"), saved);
    WriteFileText(SavePath("Old_Grum.emg"), crashed);
    SetWritten("Old_Grum.svg", c.save_written);
    SetWritten("Old_Grum.emg", c.crash_written);
    SetCharacterName("Old Grum");
    ASSERT_TRUE(LoadSaveFolderGame(c.loaded));
    EXPECT_EQ(Game.Vitals.turnCounter, c.turn);
    ReleaseGameLock();
    EXPECT_EQ(SaveFolderFiles(), c.left);
  }
  // A save of the game in play is newer than any crash save of it.
  WriteFileText(SavePath("Old_Grum.emg"), crashed);
  ASSERT_TRUE(SaveGame(0, 0));
  EXPECT_FALSE(FileExists(SavePath("Old_Grum.emg")));
}

// A load by name (-l, the option Name) takes the save, or the only copy.
TEST_F(SavedGameTest, ALoadByNameFindsTheSaveOrItsOnlyCopy) {
  const struct {
    std::vector<const char*> files;
    const char* found;
  } cases[] = {
      {{"Old_Grum.svg", "Old_Grum.emg", "Old_Grum.bak"}, "Old_Grum.svg"},
      {{"Old_Grum.emg", "Old_Grum.bak"}, "Old_Grum.emg"},
      {{"Old_Grum.bak"}, "Old_Grum.bak"},
      {{"Old_Gru.svg", "Old_Grum.au1"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.found);
    for (const auto& [name, bytes] : SaveFolderFiles()) DeleteSaveFile(name);
    for (const char* file : c.files) WriteFileText(SavePath(file), "VARN");
    EXPECT_EQ(FindCharacterSaveFile(), c.found);
  }
}

// One character is played by one program at a time; the lock of a program
// that has ended holds nothing and is taken over.
TEST_F(SavedGameTest, AGameInPlayElsewhereIsNotLoadedTwice) {
  ASSERT_TRUE(SaveGame(0, 0));
  OtherProgram other("Old Grum");
  ASSERT_TRUE(other.held());
  const auto files = SaveFolderFiles();
  EXPECT_TRUE(IsSaveBaseNameInUse("Old Grum"));
  Type(" ");  // the notice
  EXPECT_FALSE(LoadGame(1, 0, 0));
  EXPECT_EQ(SaveFolderFiles(), files);
  EXPECT_TRUE(Contains(LogText(), "The game of 'Old Grum' is in play elsewhere (process " +
                                      std::to_string(other.pid()) + ")."));
  {
    // A new character of a name in play, with no file of its own yet.
    OtherProgram young("Young");
    ASSERT_TRUE(young.held());
    EXPECT_TRUE(IsSaveBaseNameInUse("Young"));
    young.End();
    EXPECT_FALSE(IsSaveBaseNameInUse("Young"));
  }
  other.End();
  EXPECT_TRUE(FileExists(SavePath("Old_Grum.lck")));
  SetCharacterName("Old Grum");
  ASSERT_TRUE(LoadGame(1, 0, 0));
  EXPECT_EQ(ReadFileText(SavePath("Old_Grum.lck")), std::to_string(getpid()) + "\n");
  ReleaseGameLock();
  EXPECT_FALSE(FileExists(SavePath("Old_Grum.lck")));
}

// A name that begins with '.' gives an empty base: no ".svg" is written,
// and none is looked for.
TEST_F(SavedGameTest, ANameThatBeginsWithADotNamesNoFile) {
  SetCharacterName(".Grum");
  const int save_count = Game.SaveCount;
  ClearCapturedMessages();
  EXPECT_FALSE(SaveGame(0, 0));
  EXPECT_NE(GetCapturedMessages().find("Couldn't save the game... what a shame! [SA]"), std::string::npos);
  EXPECT_EQ(Game.SaveCount, save_count);
  EXPECT_TRUE(SaveFolderFiles().empty());
  EXPECT_FALSE(SaveFileExists());
  Type(" ");  // the notice
  EXPECT_FALSE(LoadGame(1, 0, 0));
}

class SaveFolderTest : public NewGameTest {};

TEST_F(SaveFolderTest, RenamingASaveFileNeverReplacesAnother) {
  WriteFileText(SavePath("Old_Grum.au2"), "old");
  WriteFileText(SavePath("Young.au2"), "young");
  RenameSaveFile("Old_Grum.au2", "Young.au2");
  RenameSaveFile("Missing.au3", "Young.au3");
  EXPECT_EQ(ReadFileText(SavePath("Old_Grum.au2")), "old");
  EXPECT_EQ(ReadFileText(SavePath("Young.au2")), "young");
  EXPECT_FALSE(FileExists(SavePath("Young.au3")));
  RenameSaveFile("Old_Grum.au2", "Elder.au2");
  EXPECT_EQ(ReadFileText(SavePath("Elder.au2")), "old");
  EXPECT_FALSE(FileExists(SavePath("Old_Grum.au2")));
  WriteFileText(SavePath("Scribe.txt"), "notes");
  EXPECT_TRUE(IsSaveBaseNameInUse("Young"));
  EXPECT_FALSE(IsSaveBaseNameInUse("Youngster"));
  EXPECT_FALSE(IsSaveBaseNameInUse("Scribe"));
  EXPECT_FALSE(IsSaveBaseNameInUse(".au2"));
}

// -l makes the name it is given a character's name as the name prompt makes
// a typed one ('.' and '%' become blanks, the first 12 characters kept, the
// blanks around trimmed, the first letter capitalised), and loads that
// character's save or none.
TEST_F(SaveFolderTest, TheNameGivenWithMinusLIsTheSaveNameThePromptMakes) {
  for (const char* file : {"Dora.svg", "Dora_bak.svg", "Stonebre.svg"}) {
    WriteFileText(SavePath(file), "VARN");
  }
  const struct {
    const char* given;
    const char* name;
    const char* file;
  } cases[] = {
      {"Dora.bak", "Dora bak", "Dora_bak.svg"},
      {"Dora.svg", "Dora svg", ""},
      {"Dora%bak", "Dora bak", "Dora_bak.svg"},
      {"  dora bak. ", "Dora bak", "Dora_bak.svg"},
      {"dora", "Dora", "Dora.svg"},
      {".Dora", "Dora", "Dora.svg"},
      {"Stonebreaker the Great", "Stonebreaker", "Stonebre.svg"},
      {"Nobody", "Nobody", ""},
      {"...", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    SetPendingCharacterName(c.given);
    EXPECT_EQ(PendingCharacterSaveFile(), c.file);
    EXPECT_STREQ(Game.Identity.name, c.name);
  }
  ResetGameFlowState();
}

}  // namespace
}  // namespace varn
