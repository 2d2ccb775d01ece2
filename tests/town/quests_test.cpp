// The quest notices: the "New quest!" and "Quest completed!" boxes, the
// experience of a completion that counts, and the ancient dwarf's step mark
// that the quests of his chain set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keymap.h"
#include "data/quest_table.h"
#include "state/game_state.h"
#include "tests/support/headless_screen.h"
#include "tests/support/text_checks.h"
#include "tests/town/town_fixture.h"
#include "town/quests.h"

namespace varn {
namespace {

using test::BoxWords;
using test::Contains;

class QuestsTest : public test::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // The standard keys, which give the quest list q.
    SetKeymapWord(1);
    InitKeymap();
    boxes_.clear();
    // Every box is kept as it stands when it waits for its key.
    AnswerWith([this] {
      boxes_.push_back(BoxWords(test::HeadlessScreenText()));
      return ' ';
    });
  }

  void TearDown() override {
    FreeKeymap();
    SetKeymapWord(0);
    TownTest::TearDown();
  }

  std::vector<std::string> TakeBoxes() { return std::exchange(boxes_, {}); }

  std::vector<std::string> boxes_;
};

TEST_F(QuestsTest, TheNewQuestBoxNamesTheKeyOfTheQuestList) {
  ASSERT_EQ(CommandKeyText(19), "q");
  AnnounceNewQuest(30);
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  for (const char* text : {"New quest!", "You have received a new quest!",
                           "Press 'q' to see all your quests.",
                           "May Fate smile upon you in your quest!"}) {
    EXPECT_TRUE(Contains(boxes[0], text)) << text << "\n" << boxes[0];
  }
  // A new quest marks nothing done.
  EXPECT_EQ(Quests().QuestCompletedTable[30], 0);
}

TEST_F(QuestsTest, ACompletionIsAnnouncedAndRewardedOnlyTheFirstTime) {
  struct Case {
    int quest;
    const char* phrase;
    int64_t experience;
    const char* award;  // the box's last line
  };
  const Case cases[] = {
      {8, QuestTable[8].phrase, 30, "[+30 experience points]"},
      // Found on the first visit of the bandit hideout.
      {5, QuestTable[5].phrase, QuestTable[5].experience, nullptr},
      // Nothing to gain: the last line stays empty.
      {14, QuestTable[14].phrase, 0, nullptr},
      // The phrase is shown as it is, never read as a format.
      {25, "slay %s and 100%d", 0, nullptr},
  };
  for (const Case& c : cases) {
    const int64_t before = Game.Vitals.experience;
    AnnounceQuestCompleted(c.quest, c.phrase, c.experience);
    std::vector<std::string> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.quest;
    EXPECT_TRUE(Contains(boxes[0], "Quest completed!")) << boxes[0];
    for (const std::string& text : {std::string("You have completed the quest to"),
                                    std::string(c.phrase) + "!",
                                    std::string("Press 'q' to see all your quests.")}) {
      EXPECT_TRUE(Contains(boxes[0], text)) << text << "\n" << boxes[0];
    }
    EXPECT_EQ(Contains(boxes[0], "experience points"), c.award != nullptr) << boxes[0];
    if (c.award != nullptr) {
      EXPECT_TRUE(Contains(boxes[0], c.award)) << boxes[0];
    }
    // The learning bonus may add to an award, never to nothing.
    const int64_t gained = Game.Vitals.experience - before;
    EXPECT_GE(gained, c.experience) << c.quest;
    if (c.experience == 0) {
      EXPECT_EQ(gained, 0) << c.quest;
    }
    EXPECT_EQ(Quests().QuestCompletedTable[c.quest], 1);

    AnnounceQuestCompleted(c.quest, c.phrase, 1000);
    EXPECT_TRUE(TakeBoxes().empty()) << c.quest;
    EXPECT_EQ(Game.Vitals.experience - before, gained) << c.quest;
  }
}

TEST_F(QuestsTest, DovadsSpiritFreedAtTheGraveLeavesNothingForTheSoulFreedLater) {
  const QuestDefinition& dovad = QuestTable[12];
  const int64_t before = Game.Vitals.experience;
  AnnounceQuestCompleted(12, dovad.phrase, dovad.experience);
  const int64_t gained = Game.Vitals.experience - before;
  AnnounceQuestCompleted(12, dovad.second_phrase, dovad.second_experience);
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(Contains(boxes[0], "free the spirit of Dovad Ruzavur!")) << boxes[0];
  EXPECT_TRUE(Contains(boxes[0], "[+2000 experience points]")) << boxes[0];
  // The learning bonus may add to the award; the later ending adds nothing.
  EXPECT_GE(gained, 2000);
  EXPECT_EQ(Game.Vitals.experience - before, gained);
}

TEST_F(QuestsTest, QuestNumbersOutsideTheTableAreIgnored) {
  for (int quest : {-1, kQuestCompletedEntries, 1 << 30}) {
    AnnounceQuestCompleted(quest, "vanish", 50);
    CompleteQuest(quest, "vanish", 50);
  }
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Game.Vitals.experience, 0);
  EXPECT_EQ(Messages(), "");
}

TEST_F(QuestsTest, TheDwarvesQuestsMarkHisStepDoneAndSaySoOnlyTheFirstTime) {
  int32_t& step_done = Quests().ElderQuestWords[kElderStepCompletedWord];
  ASSERT_EQ(step_done, 0);
  CompleteQuest(kFindVezavozQuest, QuestTable[kFindVezavozQuest].phrase, 5);
  EXPECT_TRUE(Contains(Messages(), "You just have completed a quest."));
  EXPECT_EQ(step_done, 1);
  EXPECT_EQ(TakeBoxes().size(), 1u);

  // With the step already done only the box comes.
  CompleteQuest(kCavesOfChaosQuest, QuestTable[kCavesOfChaosQuest].phrase, 100);
  EXPECT_FALSE(Contains(Messages(), "completed a quest"));
  EXPECT_EQ(TakeBoxes().size(), 1u);

  // A quest done before neither speaks nor marks a new step.
  step_done = 0;
  CompleteQuest(kFindVezavozQuest, QuestTable[kFindVezavozQuest].phrase, 5);
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(step_done, 0);
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
}  // namespace varn
