// The high-score lists: where a game enters, the files of the older
// layouts, damaged lists, the lock and its waiting screen, the hall of fame
// and deleting an entry, and many games adding entries at the same moment.
#include "records/highscores.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/folders.h"
#include "core/pager.h"
#include "core/platform.h"
#include "core/scramble.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "records/game_log.h"
#include "records/highscore_screens.h"
#include "records/shared_file_lock.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "tests/support/death_test.h"
#include "tests/support/headless_screen.h"
#include "tests/support/temp_home.h"

namespace varn::test {
namespace {

namespace fs = std::filesystem;

// Drives the high-score list through its public calls and checks its file, its screens and its
// lock. A replay hook takes the keyboard's place: at a key wait it records the screen, lets on_key
// act as another game might, and hands out the next key from this queue. Enter adds an entry and
// Stored reads the list back from disk. The race tests fork children that share one base folder
// and are judged by their exit codes and by what the folder holds afterwards.
std::deque<char> scripted_keys;
// One screen is kept for each key asked for, so the size tells how many times the game waited for
// a key.
std::vector<std::string> screens_at_keys;
void (*on_key)(const std::string& screen) = nullptr;

// Unless text1 is given it is made from the score, and the log text repeats it, so an entry can be
// recognised in the list and in the log viewer.
bool Enter(int64_t score, const std::string& text1 = "") {
  HighscoreEntryValues values;
  values.text1 = text1.empty() ? "Game of " + std::to_string(score) : text1;
  values.text2 = "He quit.";
  values.log = "The log of " + values.text1;
  return AddHighscoreEntry(nullptr, score, values);
}

class Highscores : public testing::Test {
 protected:
  void SetUp() override {
    SetPathSlot(BaseFolder, home_.root());
    Game.GameMode = kGameModeStandard;
    // -1 stands for no place reached; the first test expects it for as long as nothing has
    // entered.
    SetLastHighscoreRank(-1);
    OpenHeadlessScreen(25, 80);
    CreateWindows();
    InitGameLog();
    scripted_keys.clear();
    screens_at_keys.clear();
    on_key = nullptr;
    KeyRecorderHooks replay;
    replay.is_replaying = [] { return true; };
    replay.replay_key = [] {
      const std::string screen = HeadlessScreenText();
      screens_at_keys.push_back(screen);
      // on_key runs after the screen is recorded and before the key is taken, so it can look at
      // the front of the queue to see which key comes next.
      if (on_key != nullptr) on_key(screen);
      // A script that has run out goes on answering 'z', so a further question cannot block the
      // test.
      if (scripted_keys.empty()) return static_cast<int>('z');
      const char key = scripted_keys.front();
      scripted_keys.pop_front();
      return static_cast<int>(key);
    };
    SetKeyRecorderHooks(replay);
    PagerHooks pager;
    // These three hooks connect the pager to the high-score log viewer, which the hall of fame
    // tests reach through the pager's keys.
    pager.game_log_key = HighscoreViewLogKey;
    pager.game_log_hint = HighscoreViewLogHint;
    pager.view_game_log = ViewHighscoreEntryLog;
    SetPagerHooks(pager);
  }
  void TearDown() override {
    SetKeyRecorderHooks({});
    SetPagerHooks({});
    FreeHighscores();
    FreeGameLog();
    FreeWindows();
    CloseScreen();
  }

  static std::string List() { return GetPathSlot(BaseFolder) + "/HISCORES"; }
  static std::string LockPath() { return GetPathSlot(BaseFolder) + "/" + kHighscoreLockName; }

  // The list as it stands in its file: score and text1 of every used place.
  static std::vector<std::pair<int64_t, std::string>> Stored() {
    // The list is read afresh from the file and released before returning, so the result shows
    // what was really written and not what an earlier call left in memory.
    LoadHighscores();
    std::vector<std::pair<int64_t, std::string>> list;
    for (int i = 0; i < kHighscoreEntryCount; ++i) {
      const JsonNode* entry = HighscoreEntryAt(i);
      if (IsHighscoreEntryUsed(entry)) {
        list.emplace_back(JsonGetInt64(entry, "score"), JsonGetStringOr(entry, "text1", ""));
      }
    }
    FreeHighscores();
    return list;
  }

  TempHome home_;
};

// ---- Entering ---------------------------------------------------------------

TEST_F(Highscores, AnEqualScoreGoesAfterItsEqualsAndNothingAtOrBelowZeroEnters) {
  struct Case {
    int mode;
    int64_t score;
    bool entered;
    int rank;
  };
  // The rows build on each other and ranks count from 0. After 50, 50 and 70 the list is 70, 50,
  // 50, so another 50 lands at rank 3. The exploration row is refused and leaves that rank as it
  // was.
  const Case cases[] = {
      {kGameModeStandard, 0, false, -1},       {kGameModeStandard, -5, false, -1},
      {kGameModeStandard, 50, true, 0},        {kGameModeStandard, 50, true, 1},
      {kGameModeStandard, 70, true, 0},        {kGameModeStandard, 50, true, 3},
      {kGameModeExploration, 900, false, 3},
  };
  for (const Case& c : cases) {
    Game.GameMode = c.mode;
    // The row number becomes the entry's name, so g2, g3, g5 in the result proves that equal
    // scores keep the order they came in.
    EXPECT_EQ(Enter(c.score, "g" + std::to_string(&c - cases)), c.entered) << (&c - cases);
    EXPECT_EQ(LastHighscoreRank(), c.rank) << (&c - cases);
  }
  Game.GameMode = kGameModeStandard;
  const std::vector<std::pair<int64_t, std::string>> expected = {
      {70, "g4"}, {50, "g2"}, {50, "g3"}, {50, "g5"}};
  EXPECT_EQ(Stored(), expected);
  EXPECT_FALSE(fs::exists(home_.root() + "/HISCOREX"));
  EXPECT_FALSE(fs::exists(LockPath()));
}

TEST_F(Highscores, AFullListTakesOnlyAHigherScoreAtItsLastPlace) {
  // 1000 down to 901 makes exactly a hundred entries and fills the list.
  for (int score = 1000; score > 900; --score) ASSERT_TRUE(Enter(score));
  // 901 equals the last score and would have to stand behind it, at a place the list does not
  // have, so 902 is the least that enters.
  EXPECT_FALSE(Enter(901));
  EXPECT_EQ(ScoreNeededForHighscore(), 902);
  ASSERT_TRUE(Enter(902, "last"));
  // The new 902 goes behind the older 902 and pushes the 901 out, which makes it rank 99, the
  // hundredth place.
  EXPECT_EQ(LastHighscoreRank(), 99);
  const auto list = Stored();
  ASSERT_EQ(list.size(), 100u);
  EXPECT_EQ(list[98], std::make_pair(int64_t{902}, std::string("Game of 902")));
  EXPECT_EQ(list[99], std::make_pair(int64_t{902}, std::string("last")));
}

// ---- Files ------------------------------------------------------------------

std::string Field(const std::string& text) {
  // The older layouts store text in a fixed 161 bytes, scrambled and filled up with zeros. Longer
  // text is cut and then has no terminator.
  std::string field(161, '\0');
  std::string scrambled = text;
  ScrambleInPlace(scrambled);
  std::memcpy(field.data(), scrambled.data(), std::min<size_t>(161, scrambled.size()));
  return field;
}

std::string LittleEndian(uint64_t value, int bytes) {
  std::string out;
  // The shift binds tighter than the mask, so byte i is moved down and then cut out: 7 in four
  // bytes gives 07 00 00 00.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}

TEST_F(Highscores, OlderFilesConvertAndAreWrittenBackInTheNewLayout) {
  struct Case {
    const char* tag;
    int score_bytes;
    int padding;
    int64_t first_score;
    const char* version;
  };
  // A record takes 8 + 161 + 161 + 6 = 336 bytes in the tagged layout and 4 + 161 + 161 + 2 = 328
  // in the untagged one. The score 5000000000 does not fit in 32 bits, and -1 shows whether the
  // sign survives the widening from four bytes.
  const Case cases[] = {{"HIG1", 8, 6, 5000000000LL, "1.2.0 Pre <= 13"},
                        {"", 4, 2, -1, "1.1.1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::string bytes = c.tag;
    const std::string long_text(200, 'x');  // no terminator within its field
    for (int i = 0; i < kHighscoreEntryCount; ++i) {
      const int64_t score = i == 0 ? c.first_score : 0;
      bytes += LittleEndian(static_cast<uint64_t>(score), c.score_bytes);
      bytes += Field(i == 0 ? long_text : "");
      bytes += Field(i == 0 ? "She died." : "");
      bytes += std::string(static_cast<size_t>(c.padding), '\0');
    }
    WriteFileText(List(), bytes);
    // Adding an entry loads the old file, converts it and writes it back, which is why the tag is
    // checked right after this call.
    ASSERT_TRUE(Enter(7, "new"));
    const std::string written = ReadFileText(List());
    EXPECT_EQ(written.substr(0, 4), "HIG2");
    LoadHighscores();
    const JsonNode* first = HighscoreEntryAt(0);
    const JsonNode* second = HighscoreEntryAt(1);
    // 5000000000 stays ahead of the new 7, while -1 falls behind it, so the converted entry is
    // first in one row and second in the other.
    const bool first_is_old = c.first_score > 7;
    const JsonNode* old = first_is_old ? first : second;
    EXPECT_EQ(JsonGetInt64(old, "score"), c.first_score);
    // A field without a terminator must be read to its full width and not into the next field.
    EXPECT_EQ(JsonGetStringOr(old, "text1", ""), std::string(161, 'x'));
    EXPECT_EQ(JsonGetStringOr(old, "text2", ""), "She died.");
    EXPECT_EQ(JsonGetStringOr(old, "varn_version", ""), c.version);
    EXPECT_TRUE(JsonHasMember(old, "id"));
    EXPECT_EQ(JsonGetStringOr(first_is_old ? second : first, "text1", ""), "new");
    FreeHighscores();
    fs::remove(List());
  }
}

TEST_F(Highscores, AListOfTheAccountlessLayoutMovesIntoTheDefaultAccount) {
  std::string text =
      R"({"version":"1.0","modified":true,"highscores":[{"score":9,"text1":"old","turns":3}]})";
  ScrambleInPlace(text);
  WriteFileText(List(), "HIG2" + text);
  LoadHighscores();
  const JsonNode* root = HighscoreDocumentRoot();
  // The list and its modified flag must leave the root and still be found through the accessors.
  EXPECT_FALSE(JsonHasMember(root, "highscores"));
  EXPECT_FALSE(JsonHasMember(root, "modified"));
  EXPECT_TRUE(IsHighscoreModified());
  EXPECT_EQ(JsonGetStringOr(HighscoreEntryAt(0), "text1", ""), "old");
  EXPECT_EQ(JsonGetInt64(HighscoreEntryAt(0), "score"), 9);
  // The file has one entry, so place 1 is filled in while loading, with -1 for this member.
  EXPECT_EQ(JsonGetInt16(HighscoreEntryAt(1), "challenge_game_week"), -1);
  FreeHighscores();
}

TEST_F(Highscores, ADamagedListIsSetAsideAndANewOneStarts) {
  std::string not_json = "{\"all_accounts\": [";
  ScrambleInPlace(not_json);
  // In order: a good tag with broken JSON, a tagged file far too short, a size that fits neither
  // older layout, and a file shorter than the tag.
  const std::vector<std::string> damaged = {"HIG2" + not_json, "HIG1short",
                                            std::string(1000, 'q'), "HI"};
  for (size_t i = 0; i < damaged.size(); ++i) {
    WriteFileText(List(), damaged[i]);
    ASSERT_TRUE(Enter(10 + static_cast<int64_t>(i)));
    // Files set aside earlier stay where they are, so the names run .bad, .bad1, .bad2, .bad3.
    const std::string bad = List() + (i == 0 ? ".bad" : ".bad" + std::to_string(i));
    ASSERT_TRUE(fs::exists(bad)) << i;
    EXPECT_EQ(ReadFileText(bad), damaged[i]);
    EXPECT_EQ(Stored().size(), 1u) << i;
    fs::remove(List());
  }
}

// ---- The lock ---------------------------------------------------------------

TEST_F(Highscores, ALockOfARunningProcessAsksAfterTwoSecondsAndQEntersNothing) {
  // The parent process is alive for as long as the test runs, so the lock names an owner that
  // cannot be taken for dead.
  WriteFileText(LockPath(), "Locked be thee! (says process " + std::to_string(getppid()) + ")");
  scripted_keys = {'q'};
  EXPECT_FALSE(Enter(100));
  ASSERT_EQ(screens_at_keys.size(), 1u);
  const std::string& question = screens_at_keys[0];
  EXPECT_NE(question.find("The highscore has been locked for a long time (lock file '"),
            std::string::npos)
      << question;
  EXPECT_NE(question.find("[q] quit without saving the highscore"), std::string::npos);
  EXPECT_NE(question.find("[f] force saving the highscore (warning: this might damage your "),
            std::string::npos);
  EXPECT_FALSE(fs::exists(List()));
  // Giving up must leave the other process's lock alone.
  EXPECT_TRUE(fs::exists(LockPath()));
}

TEST_F(Highscores, ForceKeepsALiveOwnersLockAndItsRemovalLetsTheGameGoOn) {
  WriteFileText(LockPath(), "Locked be thee! (says process " + std::to_string(getppid()) + ")");
  // With a living owner, 'f' does not break the lock and the question comes a second time. There
  // on_key removes the file as the owner would, and 'w' goes on waiting until the lock can be had.
  scripted_keys = {'f', 'w'};
  on_key = [](const std::string&) {
    // At the second question the owner finishes.
    if (screens_at_keys.size() == 2) fs::remove(GetPathSlot(BaseFolder) + "/VARN_HS.LCK");
  };
  EXPECT_TRUE(Enter(100));
  ASSERT_EQ(screens_at_keys.size(), 2u);
  EXPECT_TRUE(fs::exists(List()));
  EXPECT_FALSE(fs::exists(LockPath()));
}

TEST_F(Highscores, AStaleLockIsTakenOverWithoutAQuestion) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Waiting for the child also reaps it. Until then its process number would still exist and the
  // lock would not look stale.
  waitpid(child, nullptr, 0);
  WriteFileText(LockPath(), "Locked be thee! (says process " + std::to_string(child) + ")");
  EXPECT_TRUE(Enter(100));
  EXPECT_TRUE(screens_at_keys.empty());
  EXPECT_FALSE(fs::exists(LockPath()));
}

TEST_F(Highscores, AFatalErrorOfTheHolderRemovesTheLock) {
  ASSERT_EQ(LockHighscore(1), 1);
  ASSERT_TRUE(fs::exists(LockPath()));
  FailureHooks hooks;
  hooks.highscore_lock_held = HighscoreLockHeld;
  hooks.release_highscore_lock = UnlockHighscore;
  SetFailureHooks(hooks);
  // The statement runs in a child process. Its removal of the lock file shows here, but its change
  // in memory does not, so this process still counts itself as the holder.
  EXPECT_EXIT((QuietFailure(), FatalError("boom")), testing::ExitedWithCode(1), "boom");
  SetFailureHooks({});
  EXPECT_FALSE(fs::exists(LockPath()));
  UnlockHighscore();  // only the dead child had let go
}

// ---- The hall of fame -------------------------------------------------------

TEST_F(Highscores, TheListOpensThreePlacesAboveThisGamesMarkedEntry) {
  for (int score = 4000; score > 0; score -= 100) ASSERT_TRUE(Enter(score));
  // Ranks count from 0, so 19 is place 20 with 4000 - 19 * 100 = 2100. Three places above it is
  // place 17 with 2400, the first line on the screen.
  SetLastHighscoreRank(19);
  ShowHighscores();
  ASSERT_FALSE(screens_at_keys.empty());
  const std::string& screen = screens_at_keys[0];
  EXPECT_NE(screen.find("STANDARD GAME HALL OF FAME (local)"), std::string::npos) << screen;
  EXPECT_NE(screen.find(" 17       2400 Game of 2400"), std::string::npos) << screen;
  // The blanks on both sides keep this from matching digits inside a score.
  EXPECT_EQ(screen.find(" 16 "), std::string::npos) << screen;
  EXPECT_NE(screen.find(" 20*      2100 Game of 2100"), std::string::npos) << screen;
  EXPECT_NE(screen.find("View game log"), std::string::npos);
}

TEST_F(Highscores, PlaceHundredKeepsTheColumns) {
  for (int score = 1000; score > 900; --score) ASSERT_TRUE(Enter(score));
  ASSERT_EQ(LastHighscoreRank(), 99);
  ShowHighscores();
  ASSERT_FALSE(screens_at_keys.empty());
  const std::string& screen = screens_at_keys[0];
  // The line break in front pins the start of the line: the place is three characters wide, so 99
  // gets a blank before it and 100 fills the column.
  EXPECT_NE(screen.find("\n 99        902 Game of 902"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\n100*       901 Game of 901"), std::string::npos) << screen;
}

TEST_F(Highscores, AnEmptyListShowsTheHeaderAndOffersNoLog) {
  LoadHighscores();  // starts the list's file
  FreeHighscores();
  ShowHighscores();
  ASSERT_FALSE(screens_at_keys.empty());
  const std::string& screen = screens_at_keys[0];
  EXPECT_NE(screen.find("Pos   Score    The gory details..."), std::string::npos) << screen;
  EXPECT_NE(screen.find("--- ---------- -------------------"), std::string::npos);
  EXPECT_EQ(screen.find("View game log"), std::string::npos);
  EXPECT_EQ(CountShownHighscores(), 0);
}

TEST_F(Highscores, DeletingPlaceOneKeepsItsIdAndAnEntryAddedMeanwhile) {
  for (int score = 50; score > 0; score -= 10) ASSERT_TRUE(Enter(score));
  LoadHighscores();
  // The id is copied out as a string because releasing the list takes its nodes away.
  const std::string first_id = JsonGetStringOr(HighscoreEntryAt(0), "id", "");
  FreeHighscores();
  // 'v', '1' and Enter open the log of place 1, 'D' and 'y' ask for the deletion and confirm it,
  // and 'z' leaves.
  scripted_keys = {'v', '1', '\n', 'D', 'y', 'z'};
  // The check for 'y' at the front of the queue picks the moment when the question is open and
  // unanswered. The entry added then survives just if the deletion reads the list again after the
  // answer and does not write back the copy it was showing.
  on_key = [](const std::string& screen) {
    // Another game enters while the question is open.
    if (screen.find("delete this highscore") != std::string::npos && scripted_keys.front() == 'y') {
      Enter(5, "meanwhile");
    }
  };
  ShowHighscores();
  bool log_shown = false;
  for (const std::string& screen : screens_at_keys) {
    log_shown = log_shown || (screen.find("Game Log") != std::string::npos &&
                              screen.find("The log of Game of 50") != std::string::npos);
  }
  EXPECT_TRUE(log_shown);
  const std::vector<std::pair<int64_t, std::string>> expected = {
      {40, "Game of 40"}, {30, "Game of 30"}, {20, "Game of 20"}, {10, "Game of 10"},
      {5, "meanwhile"}};
  EXPECT_EQ(Stored(), expected);
  LoadHighscores();
  ASSERT_EQ(DeletedHighscoreIds()->children().size(), 1u);
  // The deleted entry's id is kept in a list of its own, and it must be the id that place 1 had
  // before.
  EXPECT_EQ(DeletedHighscoreIds()->children()[0]->text(), first_id);
  FreeHighscores();
}

// ---- Many games at once -----------------------------------------------------

// Each child enters its scores and ends with 0 when all were entered.
void RunChildren(int children, int entries, int first_score) {
  std::vector<pid_t> pids;
  for (int child = 0; child < children; ++child) {
    const pid_t pid = fork();
    if (pid == 0) {
      bool all = true;
      for (int i = 0; i < entries; ++i) {
        // Scores do not overlap: with 12 entries from 1 up, child 0 enters 1 to 12 and child 1
        // enters 13 to 24. Enter stands before the &&, so one failure does not skip the later
        // entries.
        all = Enter(first_score + child * entries + i) && all;
      }
      _exit(all ? 0 : 1);
    }
    pids.push_back(pid);
  }
  for (pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

// The many flushed writes go to a folder in memory where there is one.
class MemoryFolder {
 public:
  MemoryFolder() {
    // mkdtemp writes the finished name into this array, so it cannot be a constant string. Without
    // such a folder path_ stays empty and the base folder remains the one SetUp chose.
    char name[] = "/dev/shm/varn-hs-XXXXXX";
    if (fs::exists("/dev/shm") && mkdtemp(name) != nullptr) path_ = name;
    if (!path_.empty()) SetPathSlot(BaseFolder, path_);
  }
  ~MemoryFolder() {
    // The folder slot is not put back, so it names the removed folder until the next SetUp sets
    // it.
    if (!path_.empty()) fs::remove_all(path_);
  }

 private:
  std::string path_;
};

// Eight games enter twelve scores each into one list at the same moment.
// An insertion that read or wrote its list outside the lock would lose
// entries in any such round: each takes milliseconds to read and write the
// list, so the eight overlap all the time. The rarer races of the lock
// itself are given their many chances by the test after this one.
TEST_F(Highscores, EightGamesAddingAtOnceLoseNoEntry) {
  MemoryFolder memory;
  // Set before the fork, so each child starts with its own full copy of the script.
  scripted_keys.assign(1000, 'w');  // a long wait is waited out
  RunChildren(8, 12, 1);
  const auto list = Stored();
  // 8 * 12 = 96 stays below the hundred places, so a missing entry cannot be put down to a full
  // list.
  ASSERT_EQ(list.size(), 96u);
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; }));
  LoadHighscores();
  std::set<std::string> ids;
  for (int i = 0; i < 96; ++i) ids.insert(JsonGetStringOr(HighscoreEntryAt(i), "id", ""));
  FreeHighscores();
  // Forked children begin with the same memory, so ids made from inherited state alone would
  // repeat between them.
  EXPECT_EQ(ids.size(), 96u);
  EXPECT_FALSE(fs::exists(LockPath()));
}

// Each child takes the lock `times` times. Inside, it creates a marker that
// must not exist yet (a second holder would find it), adds one to a count
// kept in a small file written the way the lists are, and removes the
// marker before it lets go. It ends with 0 when every turn went right.
void TakeTurnsUnderTheLock(int children, int times) {
  const std::string marker = GetPathSlot(BaseFolder) + "/inside";
  std::vector<pid_t> pids;
  for (int child = 0; child < children; ++child) {
    const pid_t pid = fork();
    if (pid == 0) {
      for (int turn = 0; turn < times; ++turn) {
        // The exit codes tell the failures apart in the message below: 2 for no lock, 3 for no
        // marker, 4 for a count that could not be written.
        if (LockHighscore(1) != 1) _exit(2);
        // O_EXCL makes the check and the creation one step, so a second holder inside at that
        // moment cannot slip past.
        const int inside = open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (inside < 0) _exit(3);
        close(inside);
        // Reading, adding and writing are separate steps. Two holders at once could read the same
        // number, and the total would fall short.
        const int count = std::stoi(ReadFileText(GetPathSlot(BaseFolder) + "/COUNT"));
        if (!ReplaceBaseFolderFile("COUNT", std::to_string(count + 1))) _exit(4);
        // The marker must go before the lock does, or the next holder would find it and report a
        // clash that never took place.
        unlink(marker.c_str());
        UnlockHighscore();
      }
      _exit(0);
    }
    pids.push_back(pid);
  }
  for (pid_t pid : pids) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
}

// The lock's own race, two games creating it at once, is rarer: eight games
// that hold it only for a moment crowd it all the time, 768 turns in all. A
// lock made by a test for the file followed by its creation lets two in
// within most single rounds of 96 turns.
TEST_F(Highscores, EightGamesNeverHoldTheLockTogether) {
  MemoryFolder memory;
  scripted_keys.assign(1000, 'w');
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    // The children read this file before they write it, so it must hold a number from the start. 8
    // * 12 turns bring it to 96.
    WriteFileText(GetPathSlot(BaseFolder) + "/COUNT", "0");
    TakeTurnsUnderTheLock(8, 12);
    EXPECT_EQ(ReadFileText(GetPathSlot(BaseFolder) + "/COUNT"), "96");
    EXPECT_FALSE(fs::exists(LockPath()));
  }
}

TEST_F(Highscores, AGameKilledWhileWritingLeavesTheOldListAndItsLockIsTakenOver) {
  ASSERT_TRUE(Enter(500, "kept"));
  const std::string before = ReadFileText(List());
  const pid_t pid = fork();
  if (pid == 0) {
    LockHighscore(1);
    // The half-written text goes to a temporary name with the child's process number, as a write
    // cut short would leave it.
    WriteFileText(GetPathSlot(BaseFolder) + "/HISCORES." + std::to_string(getpid()) + ".tmp",
                  "HIG2 half");
    // SIGKILL cannot be caught, so no cleanup runs and the lock file stays behind.
    kill(getpid(), SIGKILL);
  }
  waitpid(pid, nullptr, 0);
  EXPECT_EQ(ReadFileText(List()), before);
  ASSERT_TRUE(fs::exists(LockPath()));
  scripted_keys.assign(10, 'q');  // a question would give up
  // Three games meet the dead owner's lock together, and one that had to ask would give up and
  // exit with 1. Their three entries and the kept one make four.
  RunChildren(3, 1, 1);
  EXPECT_EQ(Stored().size(), 4u);
  EXPECT_FALSE(fs::exists(LockPath()));
}

}  // namespace
}  // namespace varn::test
