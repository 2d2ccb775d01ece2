// Achievements stay inert: nothing is unlocked, no file is made, the hooks
// change nothing. The unlock step and the list work on the in-memory
// document. The account is never loaded, so its id is empty.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <set>
#include <string>

#include "core/folders.h"
#include "core/json.h"
#include "data/achievements.h"
#include "records/account.h"
#include "records/achievements.h"
#include "session/game_state.h"
#include "tests/support/temp_home.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

class Achievements : public testing::Test {
 protected:
  void SetUp() override {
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
  EXPECT_EQ(JsonFindMember(account, "achievements")->children().size(), 83u);
  EXPECT_TRUE(JsonFindMember(account, "data")->children().empty());
  EXPECT_FALSE(FileExists(home_.home() + "/ACHVMNTS"));
  EXPECT_FALSE(FileExists(home_.home() + "/VARN_AC.LCK"));
}

TEST_F(Achievements, HooksChangeNothingAndNothingIsUnlocked) {
  Game = NewGameState();
  Game.PlayingSeconds = 77;
  const std::string document = JsonEncode(AchievementsDocument());
  std::vector<unsigned char> before(sizeof Game);
  std::memcpy(before.data(), &Game, sizeof Game);
  RunAchievementHook("poison_kills");
  RunAchievementHook();
  RunAchievementValueHook("descending_from_current_linfo", 12);
  AchievementCheckpoint();
  EXPECT_EQ(std::memcmp(before.data(), &Game, sizeof Game), 0);
  EXPECT_EQ(JsonEncode(AchievementsDocument()), document);
  EXPECT_EQ(AchievementCount(), 83);
  for (int index = 0; index < AchievementCount(); ++index) EXPECT_EQ(IsAchievementUnlocked(index), 0);
  Game = NewGameState();
}

TEST_F(Achievements, EveryRowHasAUniqueIdATitleAndOneSentence) {
  EXPECT_EQ(AchievementId(0), "THROW_AWAY_THE_KEY");
  EXPECT_EQ(AchievementTitle(0), "...And Throw Away The Key");
  EXPECT_EQ(AchievementDescription(51), "Score 10 million points.");
  EXPECT_EQ(AchievementId(82), "VARN_GRANDMASTER");
  EXPECT_EQ(AchievementId(83), "");
  std::set<std::string> ids;
  for (const Achievement& row : AchievementTable) {
    ids.insert(row.id);
    EXPECT_GT(std::strlen(row.title), 0u) << row.id;
    const std::string description = row.description;
    EXPECT_TRUE(description.back() == '.') << row.id;
  }
  EXPECT_EQ(ids.size(), 83u);
}

TEST_F(Achievements, UnlockingMarksTheDocumentOnceAndTheListCountsIt) {
  EXPECT_TRUE(Contains(AchievementListText(), "You have unlocked 0 of 83 achievements.\n"));
  EXPECT_TRUE(UnlockAchievement(51, 1700000000, "2026-12-16"));
  EXPECT_FALSE(UnlockAchievement(51, 1700000001, "2026-12-17"));
  EXPECT_FALSE(UnlockAchievement(83, 1, "never"));
  const JsonNode* account =
      JsonFindMember(JsonFindMember(AchievementsDocument(), "all_accounts"), "___varn_default");
  const JsonNode* scorer = JsonFindMember(JsonFindMember(account, "achievements"), "SCORER");
  EXPECT_TRUE(JsonGetBool(scorer, "unlocked"));
  EXPECT_EQ(JsonGetInt64(scorer, "timestamp"), 1700000000);
  EXPECT_TRUE(JsonGetBool(account, "modified"));
  const std::string list = AchievementListText();
  EXPECT_TRUE(Contains(list, "You have unlocked 1 of 83 achievements.\n"));
  EXPECT_TRUE(Contains(list, "Unlocked on 2026-12-16."));
  EXPECT_TRUE(Contains(list, "<Locked>"));
  EXPECT_EQ(IsAchievementUnlocked(51), 0) << "the game itself still answers no";
}

TEST_F(Achievements, ADocumentTextKeepsItsMembersAndGainsTheMissingOnes) {
  const std::string text =
      R"({"all_accounts":{"___varn_default":{"achievements":{"SCORER":{"unlocked":true}}}}})";
  CreateAchievementsDocument(&text);
  const JsonNode* account =
      JsonFindMember(JsonFindMember(AchievementsDocument(), "all_accounts"), "___varn_default");
  EXPECT_TRUE(JsonGetBool(JsonFindMember(JsonFindMember(account, "achievements"), "SCORER"),
                          "unlocked"));
  EXPECT_EQ(JsonFindMember(account, "achievements")->children().size(), 83u);
  const std::string broken = "{not json";
  CreateAchievementsDocument(&broken);
  EXPECT_EQ(JsonGetStringOr(AchievementsDocument(), "version", ""), "1.0");
}

TEST_F(Achievements, TheAccountIsEmptyUntilLoadedAndSavedForItsOwnerOnly) {
  EXPECT_EQ(GetAccountId(), "");
  EXPECT_FALSE(IsAccountDataLoaded());
  SetAccountId("player-7");
  SaveAccountData();
  const std::string path = home_.home() + "/varn.acc";
  const std::string saved = ReadFileText(path);
  EXPECT_TRUE(Contains(saved, R"("Account_ID":"player-7")")) << saved;
  EXPECT_TRUE(Contains(saved, R"("Version":"1")")) << saved;
  EXPECT_EQ(saved.find('\n'), std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  FreeAccountData();
  LoadAccountData();
  EXPECT_EQ(GetAccountId(), "player-7");
  WriteFileText(path, "{broken");
  LoadAccountData();
  EXPECT_EQ(GetAccountId(), "");
  EXPECT_EQ(ReadFileText(path), "{broken") << "a damaged file is left for the player";
  DeleteAccountData();
  EXPECT_FALSE(FileExists(path));
}

}  // namespace
}  // namespace varn::test
