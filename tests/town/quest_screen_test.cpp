// The current-quests page: which lines the quest words, the places visited
// and the deaths of the quest givers put on it, and how it reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/monster_kinds.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "records/game_log.h"
#include "state/game_state.h"
#include "tests/support/text_checks.h"
#include "tests/town/town_fixture.h"
#include "town/quest_screen.h"
#include "town/quests.h"
#include "world/level_grid.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using test::Contains;

// Sets quest words, visited levels and death counts straight in the game state, writes the quest
// page and checks its text. The tests read it through Page(), which writes it afresh, so a test
// can change one word and look again. A new character already has journey lines on the page;
// EndJourney() clears them, so that what remains comes from the quest under test.
// HasCurrentQuests() is checked beside the page in several tests, since the two must agree on
// whether there is anything to show.
constexpr const char* kNoQuests = "Currently you are not involved in any quests.";
constexpr const char* kFindVezavoz =
    "Find the village of Vezavoz to learn more about the Vuzirara Chain and current events.";
constexpr const char* kTalkToThree =
    "Talk to at least three important people in Vezavoz in order to learn more about what is "
    "going on.";
constexpr const char* kCavesOfChaos =
    "Venture to the western Vuzirara Chain and enter the caves of Chaos to locate the source of "
    "evil.";
constexpr const char* kBringHotzenplotz =
    "The sheriff in Vezavoz wants you to bring Hotzenplotz, the crime lord of the bandit hideout, "
    "to justice.";

class QuestScreenTest : public test::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // No one has spoken of the unicorns' garden yet.
    Quests().UnicornQuestState = -1;
  }

  // The page as one text, its wrapped lines joined again.
  static std::string Page() {
    // Each call replaces the lines of the page before it; the exact comparisons below rely on
    // nothing older being left in the log.
    WriteCurrentQuestsPage();
    std::string text;
    for (const std::string& line : GameLogLines()) text += line + "\n";
    // The newline put after each line ends up as a space, so a sentence matches wherever the page
    // wrapped it. It also leaves one space at the end, which is why the exact comparisons expect
    // kNoQuests plus " ".
    return test::Squeezed(text);
  }

  // A level of the kind counts as visited.
  static void Visit(int kind) {
    int row = -1;
    int column = -1;
    FindLevelOfKind(kind, &row, &column);
    // A row below 1 means that no level of this kind was found, so one is made in the last column.
    // The remainder keeps the row between 1 and kLevelRows - 1, so row 0 is left alone.
    if (row < 1) {
      row = 1 + kind % (kLevelRows - 1);
      column = kLevelColumns - 1;
      LevelInfoAt(row, column).Kind = kind;
    }
    Game.LevelKeptTable[row][column] = 1;
  }

  // Vezavoz seen and three of its people heard: the journey's lines gone.
  static void EndJourney() {
    // Each journey line has its own end: the visit removes the search for the village, three hints
    // remove the talks, and the entered first cave level removes the venture to the caves, which
    // state 1 would otherwise show.
    Visit(kLevelKindVezavoz);
    for (int i = 0; i < 3; ++i) Quests().ChaosSourceHintFlags[i] = 1;
    Quests().ChaosSourceQuestState = 1;
    Game.LevelKeptTable[1][0] = 1;
  }

  // With by_pc false only the death is counted and the kill count stays as it was, which is how a
  // death by another hand looks to the page.
  static void Die(int kind, bool by_pc) {
    SetMonsterTypeDeathCount(kind, 1);
    if (by_pc) SetMonsterTypeKillCount(kind, 1);
  }
};

TEST_F(QuestScreenTest, ANewCharacterIsOnHisWayToVezavoz) {
  // The comma operator writes the page before its lines are fetched. The checks on single lines
  // come before Page(), which writes the page again.
  const std::vector<std::string>& lines = (WriteCurrentQuestsPage(), GameLogLines());
  ASSERT_GE(lines.size(), 3u);
  // The heading in yellow, its underline as long, brown after each.
  EXPECT_EQ(lines[0], "\x03\xce" "Your journey\x03\xc6");
  EXPECT_EQ(lines[1], "\x03\xce" "============\x03\xc6");
  EXPECT_EQ(lines[2], "");
  const std::string page = Page();
  EXPECT_TRUE(Contains(page, kFindVezavoz)) << page;
  EXPECT_TRUE(Contains(page, kTalkToThree)) << page;
  EXPECT_FALSE(Contains(page, kCavesOfChaos)) << page;
  // Only the journey: no giver has spoken yet.
  EXPECT_FALSE(Contains(page, "Quest")) << page;
  // The journey lines alone count as a current quest, even though no giver's heading is on the
  // page.
  EXPECT_TRUE(HasCurrentQuests());
}

TEST_F(QuestScreenTest, WithoutAQuestThePageSaysSo) {
  EndJourney();
  EXPECT_EQ(Page(), std::string(kNoQuests) + " ");
  EXPECT_FALSE(HasCurrentQuests());
  InfoTabReaction reaction;
  // With nothing to list, the tab answers with a request to close instead of staying open on the
  // page.
  ShowCurrentQuests(&reaction, false);
  EXPECT_EQ(reaction.kind, kInfoTabClose);
  EXPECT_EQ(reaction.value, 0);
}

TEST_F(QuestScreenTest, TheThirdImportantPersonPointsToTheCavesOfChaosUntilTheyAreEntered) {
  Visit(kLevelKindVezavoz);
  Game.LevelKeptTable[1][0] = 0;  // the first level of the caves
  for (int i = 0; i < 3; ++i) {
    // The page is read before each hint is set, so the line must still stand with 0, 1 and 2
    // hints. The third hint is set only as the loop ends.
    EXPECT_TRUE(Contains(Page(), kTalkToThree)) << i;
    // Fills flags 4, 3 and 2, where EndJourney() fills 0, 1 and 2: the number of hints matters,
    // not which people gave them.
    Quests().ChaosSourceHintFlags[4 - i] = 1;
  }
  EXPECT_EQ(CountChaosSourceHints(), 3);
  // The state is set by hand here, as the hint flags are written directly. State 1 with the first
  // cave level unvisited is what brings up the caves line.
  Quests().ChaosSourceQuestState = 1;
  std::string page = Page();
  EXPECT_FALSE(Contains(page, kTalkToThree)) << page;
  EXPECT_TRUE(Contains(page, kCavesOfChaos)) << page;
  Game.LevelKeptTable[1][0] = 1;
  EXPECT_EQ(Page(), std::string(kNoQuests) + " ");
}

TEST_F(QuestScreenTest, TheWordsOfAGiverMakeHisLines) {
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* shown;  // nullptr: no quest at all
  };
  // A giver's death removes his quest, as the ratling and elder rows show. The crime lord is a
  // target, not a giver: slain by the PC he leaves the sheriff's line standing even from state 0,
  // while his death by another hand removes it even from state 1.
  const Case cases[] = {
      {"a thief of 17 trials", [] { Quests().ThievesGuildState = 1, Quests().ThiefTrialCount = 17; },
       "wants you to prove your talent as a thief (completion: 52%)."},
      {"a thief of 40 trials", [] { Quests().ThievesGuildState = 1, Quests().ThiefTrialCount = 40; },
       "(completion: 100%)."},
      {"one artifact wanted", [] { Quests().RatlingArtifactsWanted = 1; },
       "A strange ratling asked you to bring one more artifact to him."},
      {"seven artifacts wanted", [] { Quests().RatlingArtifactsWanted = 7; },
       "A strange ratling asked you to bring 7 more artifacts to him."},
      {"the ratling dead", [] { Quests().RatlingArtifactsWanted = 7, Die(kDementedRatling, true); },
       nullptr},
      {"the elder dead", [] { Quests().VezavozElderQuestGiven = 1, Die(kVillageElder, false); },
       nullptr},
      {"the crime lord slain by the PC",
       [] { Quests().SheriffHotzenplotzState = 0, Die(kCrimeLord, true); }, kBringHotzenplotz},
      {"the crime lord dead by another hand",
       [] { Quests().SheriffHotzenplotzState = 1, Die(kCrimeLord, false); }, nullptr},
      {"the sheriff paid", [] { Quests().SheriffHotzenplotzState = 2; }, nullptr},
      {"the old crone's skull",
       [] { Quests().OldCroneQuestState = 0; },
       "The old crone in the remote village asked you to bring the skull of a giant boar."},
  };
  for (const Case& c : cases) {
    // The framework runs SetUp and TearDown once per test, not once per row, so each row renews
    // the fixture itself. The first TearDown pairs with the framework's SetUp, and the last SetUp
    // with its TearDown.
    TearDown();
    SetUp();
    // Must follow SetUp, which brings the journey lines back; with them on the page, the rows that
    // expect no quest would fail.
    EndJourney();
    c.set();
    const std::string page = Page();
    if (c.shown == nullptr) {
      EXPECT_EQ(page, std::string(kNoQuests) + " ") << c.what;
      EXPECT_FALSE(HasCurrentQuests()) << c.what;
    } else {
      EXPECT_TRUE(Contains(page, c.shown)) << c.what << "\n" << page;
      EXPECT_TRUE(HasCurrentQuests()) << c.what;
    }
  }
}

TEST_F(QuestScreenTest, TheAncientDwarfsStepNamesItsTargetUntilHeDies) {
  EndJourney();
  Quests().ElderQuestState = 0;
  // The word holds a monster kind, from which the page makes the name of the one to be killed.
  Quests().ElderQuestWords[kElderSlayTargetWord] = kCrimeLord;
  std::string page = Page();
  EXPECT_TRUE(Contains(page, "Quests of the ancient dwarf")) << page;
  EXPECT_TRUE(Contains(page, "Then ancient dwarf asked you to kill ")) << page;
  // A placeholder left in the text would mean that the target's name was never filled in.
  EXPECT_FALSE(Contains(page, "%s")) << page;
  // His death ends the steps he gave.
  Die(kAncientDwarf, true);
  EXPECT_EQ(Page(), std::string(kNoQuests) + " ");
}

}  // namespace
}  // namespace varn
