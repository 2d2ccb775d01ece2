// Achievements stay inert: nothing is unlocked, no file is made, the hooks
// change nothing. The unlock step and the list work on the in-memory
// document; the achievements file, its lock and the pop-up work when asked.
// The account is never loaded, so its id is empty.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/json.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/achievements.h"
#include "records/account.h"
#include "records/achievements.h"
#include "state/game_state.h"
#include "tests/support/headless_screen.h"
#include "tests/support/temp_home.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// The count as size_t, so that comparing it with container sizes does not mix signed and unsigned
// numbers.
constexpr size_t kAchievementRows = static_cast<size_t>(kAchievementCount);

// Gives each test its own temporary home and a freshly built document in memory. Most tests here
// change that document through the unlock step or rebuild it from a text, then read it back
// through the JSON helpers or the list text. TearDown drops the document and the account, both of
// which live outside the fixture, so nothing carries over to the next test.
class Achievements : public testing::Test {
 protected:
  void SetUp() override {
    // Both folders point into the temporary home before the set-up runs, so files looked up there
    // are the test's own and not the player's.
    SetPathSlot(BaseFolder, home_.home());
    SetPathSlot(DataFolder, home_.home());
    SetUpAchievements();
  }
  void TearDown() override {
    FinishAchievements();
    FreeAccountData();
  }
  TempHome home_;
};

TEST_F(Achievements, SetUpBuildsTheEmptyDocumentAndWritesNoFile) {
  const JsonNode* account =
      JsonFindMember(JsonFindMember(AchievementsDocument(), "all_accounts"), "___varn_default");
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(JsonGetStringOr(AchievementsDocument(), "version", ""), "1.0");
  EXPECT_FALSE(JsonGetBool(account, "modified"));
  // A locked achievement has its node too: the fresh document holds one for each row of the table.
  EXPECT_EQ(JsonFindMember(account, "achievements")->children().size(), kAchievementRows);
  EXPECT_TRUE(JsonFindMember(account, "data")->children().empty());
  EXPECT_FALSE(FileExists(home_.home() + "/ACHVMNTS"));
  EXPECT_FALSE(FileExists(home_.home() + "/VARN_AC.LCK"));
}

TEST_F(Achievements, HooksChangeNothingAndNothingIsUnlocked) {
  Game = NewGameState();
  // A value other than the default, so that a hook that reset the state would be noticed as well.
  Game.PlayingSeconds = 77;
  const std::string document = JsonEncode(AchievementsDocument());
  // Comparing raw bytes covers each field without naming it. It works because Game is not assigned
  // between the copy and the comparison, so padding bytes stay as they were.
  std::vector<unsigned char> before(sizeof Game);
  std::memcpy(before.data(), &Game, sizeof Game);
  RunAchievementHook("poison_kills");
  RunAchievementHook();
  RunAchievementValueHook("descending_from_current_linfo", 12);
  AchievementCheckpoint();
  EXPECT_EQ(std::memcmp(before.data(), &Game, sizeof Game), 0);
  EXPECT_EQ(JsonEncode(AchievementsDocument()), document);
  EXPECT_EQ(AchievementCount(), kAchievementCount);
  for (int index = 0; index < AchievementCount(); ++index) EXPECT_EQ(IsAchievementUnlocked(index), 0);
  // Game is global, so the marked playing time is cleared for the tests that follow.
  Game = NewGameState();
}

TEST_F(Achievements, EveryRowHasAUniqueIdATitleAndOneSentence) {
  EXPECT_EQ(AchievementId(0), "THROW_AWAY_THE_KEY");
  EXPECT_EQ(AchievementTitle(0), "...And Throw Away The Key");
  EXPECT_EQ(AchievementDescription(51), "Score 10 million points.");
  EXPECT_EQ(AchievementId(82), "VARN_GRANDMASTER");
  // The count is one past the last valid index, and such an index gives an empty id.
  EXPECT_EQ(AchievementId(kAchievementCount), "");
  std::set<std::string> ids;
  for (const Achievement& row : AchievementTable) {
    // A set keeps one copy of equal ids, so its size reaches the number of rows only if no id
    // occurs twice.
    ids.insert(row.id);
    EXPECT_GT(std::strlen(row.title), 0u) << row.id;
    const std::string description = row.description;
    EXPECT_TRUE(description.back() == '.') << row.id;
  }
  EXPECT_EQ(ids.size(), kAchievementRows);
}

TEST_F(Achievements, UnlockingMarksTheDocumentOnceAndTheListCountsIt) {
  EXPECT_TRUE(Contains(AchievementListText(),
                       Format("You have unlocked 0 of %d achievements.\n", kAchievementCount)));
  // The result says whether something changed: true for the first unlock, false for a repeat and
  // false for an index past the end.
  EXPECT_TRUE(UnlockAchievement(51, 1700000000, "2026-12-16"));
  EXPECT_FALSE(UnlockAchievement(51, 1700000001, "2026-12-17"));
  EXPECT_FALSE(UnlockAchievement(kAchievementCount, 1, "never"));
  const JsonNode* account =
      JsonFindMember(JsonFindMember(AchievementsDocument(), "all_accounts"), "___varn_default");
  const JsonNode* scorer = JsonFindMember(JsonFindMember(account, "achievements"), "SCORER");
  EXPECT_TRUE(JsonGetBool(scorer, "unlocked"));
  // The refused repeat came with a timestamp one second later. Finding the first value shows that
  // it did not overwrite the entry, and the date in the list below shows the same.
  EXPECT_EQ(JsonGetInt64(scorer, "timestamp"), 1700000000);
  EXPECT_TRUE(JsonGetBool(account, "modified"));
  const std::string list = AchievementListText();
  EXPECT_TRUE(
      Contains(list, Format("You have unlocked 1 of %d achievements.\n", kAchievementCount)));
  EXPECT_TRUE(Contains(list, "Unlocked on 2026-12-16."));
  EXPECT_TRUE(Contains(list, "<Locked>"));
  EXPECT_EQ(IsAchievementUnlocked(51), 0) << "the game itself still answers no";
}

TEST_F(Achievements, ADocumentTextKeepsItsMembersAndGainsTheMissingOnes) {
  // The text has a single achievement and no version. The unlocked entry must survive while the
  // other rows are filled in around it.
  const std::string text =
      R"({"all_accounts":{"___varn_default":{"achievements":{"SCORER":{"unlocked":true}}}}})";
  CreateAchievementsDocument(&text);
  const JsonNode* account =
      JsonFindMember(JsonFindMember(AchievementsDocument(), "all_accounts"), "___varn_default");
  EXPECT_TRUE(JsonGetBool(JsonFindMember(JsonFindMember(account, "achievements"), "SCORER"),
                          "unlocked"));
  EXPECT_EQ(JsonFindMember(account, "achievements")->children().size(), kAchievementRows);
  const std::string broken = "{not json";
  // Text that does not parse is treated as no text: a new document with its version appears
  // instead of an error.
  CreateAchievementsDocument(&broken);
  EXPECT_EQ(JsonGetStringOr(AchievementsDocument(), "version", ""), "1.0");
}

TEST_F(Achievements, TheAccountIsEmptyUntilLoadedAndSavedForItsOwnerOnly) {
  EXPECT_EQ(GetAccountId(), "");
  EXPECT_FALSE(IsAccountDataLoaded());
  SetAccountId("player-7");
  // Writes the id to a file of its own in the home folder, on one line without a line break.
  SaveAccountData();
  const std::string path = home_.home() + "/varn.acc";
  const std::string saved = ReadFileText(path);
  EXPECT_TRUE(Contains(saved, R"("Account_ID":"player-7")")) << saved;
  EXPECT_TRUE(Contains(saved, R"("Version":"1")")) << saved;
  EXPECT_EQ(saved.find('\n'), std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type. 0600 lets the owner read and write
  // and gives nobody else access.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Forgets the id in memory, so the one found after loading must have come from the file.
  FreeAccountData();
  LoadAccountData();
  EXPECT_EQ(GetAccountId(), "player-7");
  WriteFileText(path, "{broken");
  // Loading a damaged file replaces the id from the earlier load with an empty one instead of
  // keeping it.
  LoadAccountData();
  EXPECT_EQ(GetAccountId(), "");
  EXPECT_EQ(ReadFileText(path), "{broken") << "a damaged file is left for the player";
  DeleteAccountData();
  EXPECT_FALSE(FileExists(path));
}


// ---- The achievements file, its lock and the pop-up --------------------------

std::deque<char> scripted_keys;
// The screen's text at each request for a key, so its size tells how often the game waited for
// one. It stands outside the fixture, like the key queue, because the replay lambdas capture
// nothing.
std::vector<std::string> screens_at_keys;

// Adds a screen without a terminal and a scripted keyboard to the document tests. Keys are
// answered through the recorder's replay hooks, so a question or pop-up runs to its end without a
// player, and the tests inspect afterwards what was on the screen at that moment.
class AchievementsFile : public Achievements {
 protected:
  void SetUp() override {
    Achievements::SetUp();
    OpenHeadlessScreen(25, 80);
    CreateWindows();
    scripted_keys.clear();
    screens_at_keys.clear();
    KeyRecorderHooks replay;
    replay.is_replaying = [] { return true; };
    replay.replay_key = [] {
      // Stored before the key is handed over, so it shows what a player would be looking at when
      // asked.
      screens_at_keys.push_back(HeadlessScreenText());
      // With the script used up, a z answers further requests, which is how the pop-up test gets
      // past its window. The casts make both returns int, as the lambda's deduced return type
      // requires.
      if (scripted_keys.empty()) return static_cast<int>('z');
      const char key = scripted_keys.front();
      scripted_keys.pop_front();
      return static_cast<int>(key);
    };
    SetKeyRecorderHooks(replay);
  }
  void TearDown() override {
    // Taken down in the reverse order of the set-up: hooks, windows, screen and then the base
    // fixture.
    SetKeyRecorderHooks({});
    FreeWindows();
    CloseScreen();
    Achievements::TearDown();
  }
  std::string File() const { return home_.home() + "/ACHVMNTS"; }
  std::string LockFile() const { return home_.home() + "/VARN_AC.LCK"; }
  static bool IsUnlockedIn(const std::string& text, const char* id) {
    // The root owns the whole tree, so it has to stay alive while the member pointers below are
    // used.
    JsonPtr root = JsonDecode(text);
    const JsonNode* account =
        JsonFindMember(JsonFindMember(root.get(), "all_accounts"), "___varn_default");
    return JsonGetBool(JsonFindMember(JsonFindMember(account, "achievements"), id), "unlocked");
  }
};

TEST_F(AchievementsFile, AnUnlockKeepsWhatAnotherGameStoredAndADamagedFileIsSetAside) {
  // Another game unlocked one since this game read the file.
  const std::string other =
      R"({"version":"1.0","all_accounts":{"___varn_default":{"achievements":)"
      R"({"L5":{"unlocked":true,"date":"yesterday"}}}}})";
  // Written after the set-up, so the document in memory knows nothing of L5. Storing has to take
  // in the file as it is now, or the other game's unlock would be lost.
  WriteFileText(File(), other);
  ASSERT_TRUE(StoreUnlockedAchievement(51, 1700000000, "today"));
  std::string stored = ReadFileText(File());
  EXPECT_TRUE(IsUnlockedIn(stored, "SCORER")) << stored;
  EXPECT_TRUE(IsUnlockedIn(stored, "L5")) << stored;
  EXPECT_FALSE(FileExists(LockFile()));
  EXPECT_FALSE(StoreUnlockedAchievement(51, 1700000001, "again")) << "already unlocked";
  // A refused unlock leaves the file exactly as it was, byte for byte.
  EXPECT_EQ(ReadFileText(File()), stored);

  WriteFileText(File(), "{\"all_accounts\": [");
  // The unreadable file is moved aside unchanged under the .bad ending and a new one is started.
  // SCORER is therefore missing from it, although it was stored a moment ago.
  ASSERT_TRUE(StoreUnlockedAchievement(75, 1700000002, "later"));
  EXPECT_EQ(ReadFileText(File() + ".bad"), "{\"all_accounts\": [");
  stored = ReadFileText(File());
  EXPECT_TRUE(IsUnlockedIn(stored, "L20")) << stored;
  EXPECT_FALSE(IsUnlockedIn(stored, "SCORER")) << stored;
  // No key was asked for, so storing neither waited at a lock nor showed a pop-up.
  EXPECT_TRUE(screens_at_keys.empty());
}

TEST_F(AchievementsFile, ALockOfARunningGameSpeaksOfTheAchievementsAndQWritesNothing) {
  // The parent process is alive during the test and is not this process, so its number stands for
  // another running game that holds the lock.
  WriteFileText(LockFile(), "Locked be thee! (says process " + std::to_string(getppid()) + ")");
  scripted_keys = {'q'};
  EXPECT_FALSE(StoreUnlockedAchievement(51, 1700000000, "today"));
  ASSERT_EQ(screens_at_keys.size(), 1u);
  const std::string& question = screens_at_keys[0];
  for (const char* text :
       {"The achievements have been locked for a long time (lock file '",
        "[q] quit without saving the achievements",
        "[f] force saving the achievements (warning: this might damage your achievements"}) {
    EXPECT_TRUE(Contains(question, text)) << text << "\n" << question;
  }
  EXPECT_FALSE(FileExists(File()));
  // Quitting leaves the other game's lock in place as well as writing nothing.
  EXPECT_TRUE(FileExists(LockFile()));

  // The waiting screen before the question, and the lock held by this game.
  screens_at_keys.clear();
  scripted_keys = {'w'};
  // Removes the foreign lock so that this game can take its own and give it back.
  unlink(LockFile().c_str());
  ASSERT_TRUE(LoadAchievementsFile());
  ASSERT_EQ(LockAchievements(0), 1);
  EXPECT_TRUE(AchievementsLockHeld());
  EXPECT_TRUE(IsAchievementsLocked());
  UnlockAchievements();
  EXPECT_FALSE(IsAchievementsLocked());
}

TEST_F(AchievementsFile, ThePopUpFramesTheTitleBesideATrophyAndTheDescription) {
  ShowAchievementUnlocked(51);
  // The pop-up waits for exactly one key, so it stays on the screen until the player answers.
  ASSERT_EQ(screens_at_keys.size(), 1u);
  const std::string& screen = screens_at_keys[0];
  for (const char* text :
       {"Achievement Unlocked!", "Congratulations, you have unlocked the following",
        "achievement:", "--= Scorer =--", "[_____]"}) {
    EXPECT_TRUE(Contains(screen, text)) << text << "\n" << screen;
  }
  // The foot of the trophy and the description in one string prove that they share a screen row.
  EXPECT_TRUE(Contains(screen, "\\_____/  Score 10 million points.")) << screen;
}

}  // namespace
}  // namespace varn::test
