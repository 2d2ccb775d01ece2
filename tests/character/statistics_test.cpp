// The statistics of a game: hooks that hand back what they were given, an
// empty log that shuts down to nothing, and the size the log would take.
#include "character/statistics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/character/pc_fixture.h"

namespace varn {
namespace {

class Statistics : public test::NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    Game.Vitals.hitPoints = 10;
    InitStatistics();
  }

  void TearDown() override {
    ShutdownStatistics();
    NewCharacter::TearDown();
  }
};

TEST_F(Statistics, EveryHookHandsBackTheTextItWasGiven) {
  const std::string text = "You killed Ok-Luth, the orc.";
  const std::string plain = "You killed the orc.";
  EXPECT_EQ(&RecordLevelAdvanceStatistic(text), &text);
  EXPECT_EQ(&RecordPrayerStatistic(text), &text);
  EXPECT_EQ(&PassThroughStatistic(text, plain, 12), &text);
  EXPECT_EQ(&RecordKillStatistic(text, plain), &text);
  EXPECT_EQ(&RecordNewQuestStatistic(text), &text);
  EXPECT_EQ(&RecordQuestCompletedStatistic(text), &text);
  EXPECT_EQ(&RecordHighscoreStatistic(text), &text);
  EXPECT_EQ(PassThroughStatistic64(int64_t{1} << 40), int64_t{1} << 40);
  RecordArrivalStatistic();
  EXPECT_TRUE(GetTimedStatLog().empty());
}

TEST_F(Statistics, AnEmptyLogShutsDownToNothing) {
  RecordStatisticsHeader();
  EXPECT_EQ(GetStatisticsHeader().active, 1);
  ShutdownStatistics();
  EXPECT_EQ(GetStatisticsHeader().entry_count, 0);
  EXPECT_TRUE(GetTimedStatLog().empty());
}

TEST_F(Statistics, TheLogSizeCountsItsEntriesAndTheirTexts) {
  RecordStatisticsHeader();
  EXPECT_EQ(GetTimedStatLogSize(), 204);
  AddTimedStatLogEntry(CreateTimedStatLogEntry(1, std::nullopt, std::nullopt, 0, 0));
  EXPECT_EQ(GetStatisticsHeader().entry_count, 1);
  // Each entry keeps the description of the one attacking hand, the bare
  // right one.
  constexpr int64_t kHand = 84;
  EXPECT_EQ(GetTimedStatLogSize(), 3632 + kHand);
  AddTimedStatLogEntry(
      CreateTimedStatLogEntry(2, std::string("Gorm arrived."), std::string(""), 0, 0));
  EXPECT_EQ(GetTimedStatLogSize(), 3632 + kHand + 3428 + kHand + 14 + 1);
  ShutdownStatistics();
  EXPECT_EQ(GetStatisticsHeader().entry_count, 0);
  EXPECT_EQ(GetTimedStatLogSize(), 204);
}

}  // namespace
}  // namespace varn
