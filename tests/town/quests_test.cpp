// The quest notices: the "New quest!" and "Quest completed!" boxes, the
// experience of a completion that counts, and the ancient dwarf's step mark
// that the quests of his chain set.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/monster_kinds.h"
#include "data/quest_table.h"
#include "items/item_list.h"
#include "monsters/kill_credit.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_death.h"
#include "monsters/monster_fights.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_speech.h"
#include "state/command_ids.h"
#include "state/game_state.h"
#include "tests/support/headless_screen.h"
#include "tests/support/text_checks.h"
#include "tests/town/town_fixture.h"
#include "town/ancient_dwarf.h"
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
  ASSERT_EQ(CommandKeyText(kQuestStatusCommand), "q");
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

// While a game runs, the game screen is drawn again under a closed dialog
// (here a map of one mark); the quest notices leave their box standing over
// it instead, until the turn of the next command draws the screen.
class QuestNoticeScreenTest : public QuestsTest {
 protected:
  void SetUp() override {
    QuestsTest::SetUp();
    WindowHooks hooks;
    hooks.game_running = [] { return true; };
    SetWindowHooks(hooks);
    RedrawHooks redraw;
    redraw.draw_game_screen = [] {
      ++redraws;
      ClearAndRefreshScreen();
      MoveCursor(5, 5);
      PutCharAndRefresh('@');
    };
    SetRedrawHooks(redraw);
    redraws = 0;
    RedrawGameScreen();
  }

  void TearDown() override {
    SetRedrawHooks({});
    SetWindowHooks({});
    SetConfigValue("Hide_Info_Boxes", "false", true);
    QuestsTest::TearDown();
  }

  static inline int redraws = 0;
};

TEST_F(QuestNoticeScreenTest, TheNoticesStayOverTheMapAndTheNextDialogClosesAsEver) {
  for (const bool completed : {true, false}) {
    SCOPED_TRACE(completed ? "completed" : "new");
    RedrawGameScreen();
    const int before = redraws;
    if (completed) {
      AnnounceQuestCompleted(8, QuestTable[8].phrase, 30);
    } else {
      AnnounceNewQuest(9);
    }
    ASSERT_EQ(TakeBoxes().size(), 1u);
    const std::string kept = test::HeadlessScreenText();
    EXPECT_TRUE(Contains(kept, completed ? "Quest completed!" : "New quest!")) << kept;
    EXPECT_TRUE(Contains(kept, "@")) << kept;
    EXPECT_EQ(redraws, before);
    // The next command's turn draws the screen once.
    ClearQuestNoticesFromScreen();
    EXPECT_EQ(redraws, before + 1);
    EXPECT_FALSE(Contains(test::HeadlessScreenText(), "quest")) << test::HeadlessScreenText();
    ClearQuestNoticesFromScreen();
    EXPECT_EQ(redraws, before + 1);

    // The request was the notice's alone: the next box is closed as ever.
    ShowInfoBox("Note", "Nothing more.");
    EXPECT_EQ(TakeBoxes().size(), 1u);
    EXPECT_EQ(redraws, before + 2);
    const std::string closed = test::HeadlessScreenText();
    EXPECT_FALSE(Contains(closed, "Nothing more.")) << closed;
  }

  // A notice sent to the message line shows no box and leaves no request
  // behind for the question after it.
  SetConfigValue("Hide_Info_Boxes", "true", true);
  AnnounceQuestCompleted(9, QuestTable[9].phrase, 200);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(Contains(Messages(), "find a beautiful park!"));
  const int before = redraws;
  EXPECT_EQ(AskQuestion("YN", 'N', "Question", "Yes or no?"), 'N');
  EXPECT_EQ(redraws, before + 1);
  ClearQuestNoticesFromScreen();
  EXPECT_EQ(redraws, before + 1);
}

// The turn goes on under a notice left standing (the view of a new level,
// the PC's square, a monster's step): what it draws lands around the box,
// never in it, until the next command draws the whole screen.
TEST_F(QuestNoticeScreenTest, TheTurnDrawsAroundAStandingNoticeNotIntoIt) {
  AnnounceQuestCompleted(8, QuestTable[8].phrase, 30);
  ASSERT_EQ(TakeBoxes().size(), 1u);
  const Window& box = *InfoBoxWindow;
  std::vector<std::string> shown;
  for (int y = 0; y < GetScreenHeight(); ++y) shown.push_back(HeadlessScreenRow(y));
  ASSERT_TRUE(Contains(shown[static_cast<size_t>(box.top)], "Quest completed!"));

  const std::string full_row(static_cast<size_t>(GetScreenWidth()), '#');
  for (int y = 0; y < GetScreenHeight(); ++y) {
    MoveCursor(0, y);
    PrintAtCursor("%s", full_row.c_str());
  }
  const int cleared = box.top + box.height / 2;
  MoveCursor(0, cleared);
  ClearToEndOfLine();
  for (int y = 0; y < GetScreenHeight(); ++y) {
    const std::string row = HeadlessScreenRow(y);
    for (int x = 0; x < GetScreenWidth(); ++x) {
      const bool in_box = x >= box.left && x < box.left + box.width && y >= box.top &&
                          y < box.top + box.height;
      const char expected = in_box ? shown[static_cast<size_t>(y)][static_cast<size_t>(x)]
                                   : (y == cleared ? ' ' : '#');
      ASSERT_EQ(row[static_cast<size_t>(x)], expected) << "column " << x << ", row " << y;
    }
  }

  ClearQuestNoticesFromScreen();
  EXPECT_FALSE(Contains(test::HeadlessScreenText(), "Quest completed!"));
  MoveCursor(box.left + 1, box.top + 1);
  PutChar('#');
  EXPECT_EQ(HeadlessScreenRow(box.top + 1)[static_cast<size_t>(box.left + 1)], '#');
}

// A window opened while a notice stands (a box, a question, a speaker's
// bubble) draws the notice away first: where the new window
// does not cover them, the notice's edges give way to the map again.
TEST_F(QuestNoticeScreenTest, AWindowOverAStandingNoticeLeavesNoPieceOfIt) {
  SetConfigValue("Hide_Speech_Bubbles", "false", true);
  struct Opening {
    const char* what;
    Window* const* window;
    std::function<void()> open;
  };
  const Opening openings[] = {
      {"an info box", &InfoBoxWindow, [] { ShowInfoBox("Note", "Nothing more."); }},
      {"a question", &QuestionWindow, [] { AskQuestion("YN", 'N', "Question", "Yes or no?"); }},
      {"a bubble", &SpeechWindow, [] { SpeakerSays("Rynt", "Well met."); }},
  };
  // The screen as each window waits for its key.
  std::vector<std::vector<std::string>> screens;
  AnswerWith([&] {
    std::vector<std::string>& rows = screens.emplace_back();
    for (int y = 0; y < GetScreenHeight(); ++y) rows.push_back(HeadlessScreenRow(y));
    return ' ';
  });
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.what);
    Quests().QuestCompletedTable[8] = 0;
    AnnounceQuestCompleted(8, QuestTable[8].phrase, 30);
    ASSERT_EQ(screens.size(), 1u);
    const Window& notice = *InfoBoxWindow;
    const int left = notice.left;
    const int top = notice.top;
    const int right = notice.left + notice.width - 1;
    const int bottom = notice.top + notice.height - 1;

    screens.clear();
    opening.open();
    ASSERT_EQ(screens.size(), 1u);
    const std::vector<std::string> rows = std::exchange(screens, {}).front();
    const Window& window = **opening.window;
    // A bubble's outline reaches one cell past its frame.
    const int margin = window.bubble ? 1 : 0;
    auto covered = [&](int x, int y) {
      return x >= window.left - margin && x < window.left + window.width + margin &&
             y >= window.top - margin && y < window.top + window.height + margin;
    };
    int pieces = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const bool edge = y == top || y == bottom || x == left || x == right;
        if (!edge || covered(x, y)) continue;
        const char shown = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
        if (shown == '-' || shown == '|') ++pieces;
      }
    }
    std::string screen;
    for (const std::string& row : rows) screen += row + "\n";
    EXPECT_EQ(pieces, 0) << screen;
    EXPECT_FALSE(Contains(screen, "Quest completed!")) << screen;
    ClearQuestNoticesFromScreen();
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

// The kills that complete a quest of the registry, through the PC's own
// kill and the death that follows it. Each victim is worth nothing itself,
// so that the experience gained is the quest's.
class QuestKillTest : public QuestsTest {
 protected:
  static constexpr int kVictimX = 42;
  static constexpr int kVictimY = 10;
  static constexpr uint32_t kWorthNoExperience = 0x40;

  void SetUp() override {
    QuestsTest::SetUp();
    Floor(30, 5, 50, 15);
    // No level is gained on the way, so every award is counted whole.
    Game.Vitals.level = 50;
  }

  static Monster* Victim(int kind) {
    Monster* victim = CreateMonster(kind);
    EXPECT_EQ(PlaceMonster(kVictimX, kVictimY, victim), victim);
    victim->extra_flags |= kWorthNoExperience;
    return victim;
  }

  static void KillByPC(Monster* victim) {
    PCKilledMonster(victim);
    KillMonsterAt(kVictimX, kVictimY);
  }

  // The one "Quest completed!" box among those shown; empty for none.
  std::string CompletionBox() {
    std::string found;
    for (const std::string& box : TakeBoxes()) {
      if (!Contains(box, "Quest completed!")) continue;
      EXPECT_TRUE(found.empty()) << "a second completion box:\n" << box;
      found = box;
    }
    return found;
  }
};

int32_t& ElderWord(int index) { return Quests().ElderQuestWords[index]; }

// The ancient dwarf's step in progress, with the variant its quest took.
void ElderStep(int step, int variant) {
  Quests().ElderQuestState = step;
  ElderWord(kElderVariantWord) = variant;
  ElderWord(kElderStepCompletedWord) = 0;
  ElderWord(kElderSlayTargetWord) = kOgre;
}

TEST_F(QuestKillTest, EveryQuestEndedByAKillIsAnnouncedAndRewardedOnce) {
  struct Case {
    int quest;
    int kind;
    std::function<void(Monster*)> prepare;
    int32_t& (*word)();
    int32_t before;
    int32_t after;
    int64_t experience;
  };
  const auto ogres = []() -> int32_t& { return ElderWord(kElderOgresRemainingWord); };
  const auto step_done = []() -> int32_t& { return ElderWord(kElderStepCompletedWord); };
  const auto mark = [](Monster* m) { SetMonsterFlags(m, kMonsterQuestTarget); };
  const auto nothing = [](Monster*) {};
  const Case cases[] = {
      {1, kOgre, [&](Monster* m) { ElderStep(2, 0); mark(m); }, ogres, 1, 0, 250},
      {2, kGreaterDaemon, [&](Monster* m) { ElderStep(4, 0); mark(m); }, step_done, 0, 1, 200},
      {11, kMasterNecromancer, nothing, []() -> int32_t& { return Quests().NecromancerSlain; },
       0, 1, 250},
      // The berserker at the grave was the last deed the spirit waited for.
      {12, kUndeadChaosDwarvenBerserker, [](Monster*) { Quests().NecromancerSlain = 1; },
       []() -> int32_t& { return Quests().DovadQuestState; }, 1, 2, 300},
      {13, kGreaterWhiteUnicorn, nothing,
       []() -> int32_t& { return Quests().UnicornQuestState; }, 5, 7, 500},
      {14, kChaosDiplomat, nothing, []() -> int32_t& { return Quests().IceQueenQuestState; }, 5, 5,
       0},
      {15, kCrimeLord, nothing, []() -> int32_t& { return Quests().IceQueenQuestState; }, 6, 7,
       25},
      {16, kHealerMonster, nothing, []() -> int32_t& { return Quests().CrimeLordHealerState; }, 0, 1,
       100},
      {17, kFrostGiantJarl, [](Monster* m) { m->special_role = 2; },
       []() -> int32_t& { return Quests().IceQueenQuestState; }, 1, 4, 3000},
      {25, kOgre, [](Monster*) { ElderStep(0, 0); }, step_done, 0, 1, 0},
      {26, kOgre, [](Monster*) { ElderStep(1, 1); }, step_done, 0, 1, 0},
      {27, kOgre, [](Monster*) { ElderStep(3, 0); }, step_done, 0, 1, 0},
      {31, kDruidMonster, [](Monster*) { Quests().ArtificerQuestState = 1; },
       []() -> int32_t& { return Quests().VillageDruidSlain; }, 0, 1, 500},
      {32, kSeraphimOfOrder, nothing, []() -> int32_t& { return Quests().ArtificerQuestState; }, 5,
       5, 10000},
      {33, kMasterThief, nothing,
       []() -> int32_t& { return Quests().SheriffMasterThiefState; }, 1, 1, 200},
      {34, kAncientDwarf, [](Monster*) { Quests().ArtificerQuestState = 3; },
       []() -> int32_t& { return Quests().AncientDwarfSlain; }, 0, 1, 1000},
      {35, kBlackDruid, nothing, []() -> int32_t& { return Quests().DruidQuestStage; }, 1, 2,
       250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "quest " << c.quest);
    Quests() = NewGameState().Quests;
    Monster* victim = Victim(c.kind);
    c.word() = c.before;
    c.prepare(victim);
    const int64_t before = Game.Vitals.experience;
    KillByPC(victim);
    EXPECT_EQ(GetMonsterAt(kVictimX, kVictimY), nullptr);
    EXPECT_EQ(c.word(), c.after);
    EXPECT_EQ(Quests().QuestCompletedTable[c.quest], 1);
    const QuestDefinition& quest = QuestTable[c.quest];
    const char* phrase = quest.second_phrase != nullptr ? quest.second_phrase : quest.phrase;
    const std::string target = FormatMonsterIndefiniteName(nullptr, c.kind);
    const bool slay_step = c.quest >= 25 && c.quest <= 27;
    const std::string text = slay_step ? "slay " + target : std::string(phrase);
    const std::string box = CompletionBox();
    EXPECT_TRUE(Contains(box, text + "!")) << text << "\n" << box;
    const std::string award =
        Format("[+%lld experience points]", static_cast<long long>(c.experience));
    EXPECT_EQ(Contains(box, award), c.experience != 0) << box;
    // The Learning bonus may add a little to an award, never to nothing.
    const int64_t gained = Game.Vitals.experience - before;
    EXPECT_GE(gained, c.experience);
    EXPECT_LE(gained, c.experience + c.experience / 50);

    // A second such death is no second completion.
    Monster* again = Victim(c.kind);
    c.prepare(again);
    KillByPC(again);
    EXPECT_EQ(CompletionBox(), "");
    ClearLevelItems();
    Messages();
  }
}

// The healer's and the master thief's deaths complete their quests only
// while the crime lord and the sheriff want them dead; the healer's counts
// for the PC's experience and the crime lord's reward only by the PC's hand.
// The crime lord's and the sheriff's deaths complete nothing themselves:
// the PC's own kill marks the errand asked for, which the asker then
// rewards, and a kill before the asking leaves the errand alone.
TEST_F(QuestKillTest, TheErrandsKillsCountOnlyForTheErrandsThatAskForThem) {
  struct Case {
    const char* what;
    int kind;
    int32_t QuestWords::*word;
    int32_t before;
    bool by_pc;
    int quest;  // -1: none completed
    int32_t after;
    int64_t experience;
  };
  const Case cases[] = {
      {"healer nobody asked for", kHealerMonster, &QuestWords::CrimeLordHealerState, -1, true, -1,
       -1, 0},
      {"healer slain by a companion", kHealerMonster, &QuestWords::CrimeLordHealerState, 0, false,
       16, 0, 0},
      {"master thief without a bounty", kMasterThief, &QuestWords::SheriffMasterThiefState, 0,
       true, -1, 0, 0},
      {"master thief slain by a companion", kMasterThief,
       &QuestWords::SheriffMasterThiefState, 1, false, 33, 1, 200},
      {"crime lord after the sheriff's offer", kCrimeLord, &QuestWords::SheriffHotzenplotzState,
       0, true, -1, 1, 0},
      {"crime lord slain by a companion", kCrimeLord, &QuestWords::SheriffHotzenplotzState, 0,
       false, -1, 0, 0},
      {"crime lord before the sheriff's offer", kCrimeLord,
       &QuestWords::SheriffHotzenplotzState, -1, true, -1, -1, 0},
      {"sheriff after the crime lord's errand", kSheriff, &QuestWords::CrimeLordSheriffState, 0,
       true, -1, 1, 0},
      {"sheriff slain by a companion", kSheriff, &QuestWords::CrimeLordSheriffState, 0, false, -1,
       0, 0},
      {"sheriff before the crime lord's errand", kSheriff, &QuestWords::CrimeLordSheriffState, -1,
       true, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Quests() = NewGameState().Quests;
    Quests().*c.word = c.before;
    Monster* victim = Victim(c.kind);
    const int64_t before = Game.Vitals.experience;
    if (c.by_pc) {
      KillByPC(victim);
    } else {
      Monster* companion = CreateMonster(kOgre);
      ASSERT_EQ(PlaceMonster(kVictimX + 1, kVictimY, companion), companion);
      companion->attitude = kAttitudeCompanion;
      MonsterKillsMonsterAt(companion, kVictimX, kVictimY);
      DeleteMonsterAt(kVictimX + 1, kVictimY);
    }
    EXPECT_EQ(GetMonsterAt(kVictimX, kVictimY), nullptr);
    EXPECT_EQ(Quests().*c.word, c.after);
    const std::string box = CompletionBox();
    if (c.quest < 0) {
      EXPECT_EQ(box, "");
    } else {
      EXPECT_EQ(Quests().QuestCompletedTable[c.quest], 1);
      EXPECT_TRUE(Contains(box, std::string(QuestTable[c.quest].phrase) + "!")) << box;
      EXPECT_EQ(Contains(box, "experience points"), c.experience != 0) << box;
    }
    const int64_t gained = Game.Vitals.experience - before;
    EXPECT_GE(gained, c.experience);
    EXPECT_LE(gained, c.experience + c.experience / 50);
    ClearLevelItems();
    Messages();
  }
}

}  // namespace
}  // namespace varn
