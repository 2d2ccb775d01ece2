// The Mad Minstrel's songs and his payment for Filk, the quickling bard, the
// assassin prince's job and the ghost librarian's reward for silence.
#include "town/minstrel_dialogues.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "character/skills.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/item_kinds.h"
#include "data/minstrel_songs.h"
#include "data/monster_kinds.h"
#include "data/skill_table.h"
#include "items/equipment.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "state/game_state.h"
#include "tests/support/headless_screen.h"
#include "tests/town/talk_fixture.h"
#include "town/quests.h"

namespace varn {
namespace {

using test::Contains;

// Index of this job in the table of completed quests.
constexpr int kSlayFilkQuest = 22;
// Marks a screen that waits at the end of a page of song; SongScreens picks the screens by it.
constexpr const char* kPressSpace = "[Press SPACE to continue]";

// The screens shown whenever the game waits for a key; each wait gets
// SPACE unless the test typed keys for it.
std::vector<std::string> seen_screens;
// How many screens had been seen when the game screen was last redrawn.
std::size_t screens_at_redraw = 0;
// Together with the count of screens, this shows how often the map came back and after which wait.
int redraws = 0;

// Stands in for the keyboard. It saves the screen before giving a key, so the text the player
// would be reading at that moment is kept. Keys typed by the test come first, in order; when they
// run out SPACE is returned, so no prompt can block the test.
int ReplayKeyAndKeepTheScreen() {
  seen_screens.push_back(test::HeadlessScreenText());
  if (test::command_keys.empty()) return ' ';
  const int key = test::command_keys.front();
  test::command_keys.pop_front();
  return key;
}

// Adds a screen of 25 rows and 80 columns to the talk fixture and takes a copy of it at each wait
// for a key. The tests can then check what was drawn on it as well as what went to the message
// line.
class MinstrelDialoguesTest : public test::TalkTest {
 protected:
  void SetUp() override {
    TalkTest::SetUp();
    FreeWindows();
    OpenHeadlessScreen(25, 80);
    CreateWindows();
    // The list outlives a single test, so screens from the one before have to be dropped.
    seen_screens.clear();
    KeyRecorderHooks replay;
    // Claiming to replay makes the game take its keys from the hook below.
    replay.is_replaying = [] { return true; };
    replay.replay_key = ReplayKeyAndKeepTheScreen;
    SetKeyRecorderHooks(replay);
    redraws = 0;
    RedrawHooks redraw;
    redraw.draw_game_screen = [] {
      ++redraws;
      // Notes how many waits lie before this redraw; equal to the final count, it proves that no
      // wait came after it.
      screens_at_redraw = seen_screens.size();
    };
    SetRedrawHooks(redraw);
  }

  void TearDown() override {
    // The hooks are taken out first, so nothing can ask for a redraw once the screen is closed.
    SetRedrawHooks({});
    CloseScreen();
    TalkTest::TearDown();
  }

  // The screens of one song: those that wait at the press-SPACE prompt.
  static std::vector<std::string> SongScreens() {
    // Reading also empties the list, so the next call returns just what was shown since. A test
    // that looks at the screens itself has to do so beforehand.
    std::vector<std::string> screens;
    for (const std::string& screen : seen_screens) {
      if (Contains(screen, kPressSpace)) screens.push_back(screen);
    }
    seen_screens.clear();
    return screens;
  }

  // Which song a screen shows, by its first line; -1 for none.
  static int SongOnScreen(const std::string& screen) {
    // The first match wins, so a song is told by its opening line. A later page of a long song
    // gives -1, which is why callers pass the first screen.
    for (int n = 0; n < kMinstrelSongCount; ++n) {
      if (Contains(screen, MinstrelSongTable[n].lines[0])) return n;
    }
    return -1;
  }
};

TEST_F(MinstrelDialoguesTest, ASongEndsAtThePromptAndTheMapComesBack) {
  Monster* minstrel = Neighbour(kMadMinstrel, kAttitudePeaceful);
  TalkToMadMinstrel(minstrel);
  EXPECT_TRUE(Contains(Messages(), "The Mad Minstrel sings a song."));
  // The game screen comes back once, after the last wait of the song.
  EXPECT_EQ(redraws, 1);
  // Equal counts mean that the redraw followed the last wait; an earlier one would have drawn the
  // map over the song.
  EXPECT_EQ(screens_at_redraw, seen_screens.size());
  ASSERT_TRUE(Contains(seen_screens.back(), kPressSpace)) << seen_screens.back();
  const std::vector<std::string> screens = SongScreens();
  ASSERT_FALSE(screens.empty());
  const int song = SongOnScreen(screens.front());
  ASSERT_GE(song, 0) << screens.front();
  const MinstrelSong& lyrics = MinstrelSongTable[song];
  // The lines are C strings, so this makes a temporary string, which the reference keeps alive to
  // the end of the test.
  const std::string& last = lyrics.lines[lyrics.line_count - 1];
  EXPECT_TRUE(Contains(screens.back(), last)) << screens.back();
  // An @ would mean that the map still shows through the song.
  EXPECT_FALSE(Contains(screens.back(), "@")) << screens.back();
}

TEST_F(MinstrelDialoguesTest, TheFrictionlessFloorsAreSungOnlyToPCsAboveLevelThirty) {
  Monster* minstrel = Neighbour(kMadMinstrel, kAttitudePeaceful);
  struct Case {
    int level;
    bool hears_floors;
  };
  // Level 30 is the last without the song and 31 the first with it.
  for (const Case& c : {Case{30, false}, Case{31, true}}) {
    Game.Vitals.level = static_cast<int16_t>(c.level);
    int floors = 0;
    int lazy = 0;
    int cats = 0;
    // The song is drawn by chance, so many talks are needed before its absence at level 30 means
    // something.
    for (int talk = 0; talk < 600; ++talk) {
      // Cleared before each talk, so the flag checked below can come from this song alone and not
      // from an earlier one.
      Game.FelineSongHeard = 0;
      TalkToMadMinstrel(minstrel);
      const std::vector<std::string> screens = SongScreens();
      ASSERT_FALSE(screens.empty());
      const int song = SongOnScreen(screens.front());
      // The numbers are places in the song table: 10 is the floors, 3 the lazy song, 20 the one
      // about felines.
      floors += song == 10 ? 1 : 0;
      lazy += song == 3 ? 1 : 0;
      cats += song == 20 ? 1 : 0;
      EXPECT_EQ(Game.FelineSongHeard, song == 20 ? 1 : 0) << song;
    }
    // Drops the text of 600 talks, so the next level starts without it.
    Messages();
    EXPECT_EQ(floors > 0, c.hears_floors) << c.level;
    EXPECT_GT(cats, 0);
    // At level 30 the lazy song takes the place of the floors: twice as often.
    if (!c.hears_floors) { EXPECT_GT(lazy, 20); }
  }
}

TEST_F(MinstrelDialoguesTest, TheMinstrelPaysForExactlyOneFilkSlainOnTheJob) {
  Monster* minstrel = Neighbour(kMadMinstrel, kAttitudePeaceful);
  struct Case {
    int job;
    int filks_slain;
    bool paid;
  };
  // The paying row is last because it changes the quest. The others cover a kill without the job,
  // the job without a kill, and two kills, which are refused as much as none.
  for (const Case& c : {Case{0, 1, false}, Case{1, 0, false}, Case{1, 2, false},
                        Case{1, 1, true}}) {
    // Job and kill count are set afresh, so no row depends on the one before.
    Quests().AssassinPrinceQuestState = c.job;
    SetMonsterTypeKillCount(kQuicklingBard, c.filks_slain);
    const int64_t experience = Game.Vitals.experience;
    TalkToMadMinstrel(minstrel);
    const std::string text = Messages();
    bool boxed = false;
    // The thanks are also drawn in a box, which can be found just in the saved screens;
    // SongScreens, called further down merely to empty the list, would lose them.
    for (const std::string& screen : seen_screens) boxed = boxed || Contains(screen, "slay Filk!");
    EXPECT_EQ(boxed, c.paid);
    SongScreens();
    EXPECT_EQ(Contains(text, "A truly formidable deed you've done."), c.paid) << text;
    EXPECT_EQ(Contains(text, "sings a song"), !c.paid) << text;
    EXPECT_EQ(Quests().AssassinPrinceQuestState, c.paid ? 2 : c.job);
    EXPECT_EQ(Quests().QuestCompletedTable[kSlayFilkQuest], c.paid ? 1 : 0);
    EXPECT_EQ(Game.Vitals.experience > experience, c.paid);

  }
  // Paid once: now he only sings.
  TalkToMadMinstrel(minstrel);
  EXPECT_TRUE(Contains(Messages(), "sings a song"));
}

TEST_F(MinstrelDialoguesTest, TheAssassinPrinceOffersTheJobOnlyToTheBearerOfTheDagger) {
  Monster* prince = Neighbour(kAssassinPrince, kAttitudePeaceful);
  // One level below the limit: the prince has no work and does not mention a token yet.
  Game.Vitals.level = 44;
  TalkToAssassinPrince(prince);
  EXPECT_TRUE(Contains(Messages(), "Sadly I don't have any work for you... for now."));

  // At 45 he asks for the token, but the quest does not start without it.
  Game.Vitals.level = 45;
  TalkToAssassinPrince(prince);
  EXPECT_TRUE(Contains(Messages(), "Bring a true token of your ability to slaughter"));
  EXPECT_EQ(Quests().AssassinPrinceQuestState, 0);

  AddItemToBackpack(test::Stack(kBlackRuneCoveredDagger, 1));
  // Declining leaves the state at 0, so the same offer can be accepted on the next talk.
  Type("n");
  TalkToAssassinPrince(prince);
  EXPECT_TRUE(Contains(Messages(), "Oh well..."));
  EXPECT_EQ(Quests().AssassinPrinceQuestState, 0);

  Type("y");
  TalkToAssassinPrince(prince);
  std::string text = Messages();
  EXPECT_TRUE(Contains(text, "Find the lightning named 'Filk' and end the song.")) << text;
  EXPECT_EQ(Quests().AssassinPrinceQuestState, 1);
  // No key is typed here, as a job already taken brings no further question.
  TalkToAssassinPrince(prince);
  EXPECT_TRUE(Contains(Messages(), "There's nothing left to say."));

  // The attitude outranks the quest: once he is no longer peaceful he threatens, although the job
  // is under way.
  prince->attitude = kAttitudeStandard;
  TalkToAssassinPrince(prince);
  EXPECT_TRUE(Contains(Messages(), "Prepare to notice your death!"));
}

TEST_F(MinstrelDialoguesTest, AnAssassinOfLevelThirtyMayTakeTheJobUnlessTheMinstrelIsDead) {
  Monster* prince = Neighbour(kAssassinPrince, kAttitudePeaceful);
  // An assassin is offered the job from level 30, where the test before needed 45.
  Game.Identity.classIndex = kAssassin;
  Game.Vitals.level = 30;
  AddItemToBackpack(test::Stack(kBlackRuneCoveredDagger, 1));
  // Level and dagger are right, so the death of the minstrel alone causes the refusal. Setting the
  // count back brings the offer.
  SetMonsterTypeDeathCount(kMadMinstrel, 1);
  TalkToAssassinPrince(prince);
  EXPECT_TRUE(Contains(Messages(), "Sadly I don't have any work"));
  SetMonsterTypeDeathCount(kMadMinstrel, 0);
  Type("y");
  TalkToAssassinPrince(prince);
  EXPECT_EQ(Quests().AssassinPrinceQuestState, 1);
}

TEST_F(MinstrelDialoguesTest, TheLibrarianRewardsEveryStretchOfMoreThan2000SilentTurns) {
  Monster* librarian = Neighbour(kGhostLibrarian, kAttitudePeaceful);
  struct Case {
    int turns;
    int kept;
    bool rewarded;
  };
  // Each row breaks one condition: 2000 turns are not yet more than 2000, and 5000 do not count if
  // the silence was not kept.
  for (const Case& c : {Case{2000, 1, false}, Case{5000, 0, false}}) {
    Game.LibrarySilenceTurns = c.turns;
    Game.LibrarySilenceKept = c.kept;
    TalkToGhostLibrarian(librarian);
    const std::string text = Messages();
    // He answers with one of two lines, so either is accepted.
    EXPECT_TRUE(Contains(text, "Heed the silence!") || Contains(text, "Pssst!")) << text;
    // A talk without reward does not use up the silent turns.
    EXPECT_EQ(Game.LibrarySilenceTurns, c.turns);
  }

  Game.LibrarySilenceKept = 1;
  Game.LibrarySilenceTurns = 2001;
  // Answers his request for a service, which brings the tome.
  Type("y");
  TalkToGhostLibrarian(librarian);
  std::string text = Messages();
  EXPECT_TRUE(Contains(text, "Thanks for keeping silence.")) << text;
  EXPECT_TRUE(Contains(text, "Bring this tome to the mindless musician.")) << text;
  EXPECT_GE(Game.StatusCounters.blessing, 201);
  EXPECT_EQ(GetPCSkill(kSkillLiteracy), 100);
  EXPECT_TRUE(CarriesItemOfType(kWeirdTome));
  // The tome is carried but not delivered; giving it to the minstrel raises this to 1.
  EXPECT_EQ(Game.LibrarianTomeState, 0);
  EXPECT_EQ(Game.LibrarySilenceTurns, 0);

  // Another 2001 silent turns earn the blessing again, without a second tome.
  Game.StatusCounters.blessing = 0;
  Game.LibrarySilenceTurns = 2001;
  // No answer is typed this time, because the request must not come again.
  TalkToGhostLibrarian(librarian);
  text = Messages();
  EXPECT_TRUE(Contains(text, "Thanks for keeping silence.")) << text;
  EXPECT_FALSE(Contains(text, "Wouldst ye want to do me a service?")) << text;
  EXPECT_GE(Game.StatusCounters.blessing, 201);
  EXPECT_EQ(Game.LibrarySilenceTurns, 0);
}

TEST_F(MinstrelDialoguesTest, FilkCheersForTheMinstrelsDeath) {
  Monster* filk = Neighbour(kQuicklingBard, kAttitudePeaceful);
  TalkToQuicklingBard(filk);
  EXPECT_TRUE(Contains(Messages(), "SlaughtertheMadMinstrel"));
  // His wish depends on the count of the minstrel's deaths, and the angry text further down comes
  // first even when that wish is fulfilled.
  SetMonsterTypeDeathCount(kMadMinstrel, 1);
  TalkToQuicklingBard(filk);
  EXPECT_TRUE(Contains(Messages(), "Iamaveryhappyquickling!"));
  filk->attitude = kAttitudeStandard;
  TalkToQuicklingBard(filk);
  EXPECT_TRUE(Contains(Messages(), "Thegameisover"));
}

TEST(MinstrelSongs, EverySongHasItsLinesAndTheMinstrelsOwnRunsOverFourScreens) {
  for (int n = 0; n < kMinstrelSongCount; ++n) {
    const MinstrelSong& song = MinstrelSongTable[n];
    int breaks = 0;
    for (int i = 0; i < song.line_count; ++i) {
      ASSERT_NE(song.lines[i], nullptr) << n;
      // A page break is a line of its own in the song, so it counts towards line_count and is
      // found by comparing the text.
      breaks += std::strcmp(song.lines[i], kSongNewScreen) == 0 ? 1 : 0;
      // At most 76 characters, which leaves a few columns free on a screen of 80.
      EXPECT_LE(std::strlen(song.lines[i]), 76u) << n << ": " << song.lines[i];
    }
    // The minstrel's own song is the sole one with breaks: three of them part it into the four
    // screens checked at the end.
    if (n == 33) {
      EXPECT_EQ(breaks, 3);
    } else {
      EXPECT_EQ(breaks, 0) << n;
      EXPECT_GE(song.line_count, 2) << n;
      EXPECT_LE(song.line_count, 18) << n;
    }
  }
  EXPECT_STREQ(MinstrelSongTable[20].lines[0], "Felines have a shiny fur.");
  EXPECT_STREQ(MinstrelSongTable[33].lines[0], "The Song of the Mad Minstrel");
  EXPECT_EQ(LayOutSongScreens(MinstrelSongTable[33], 25).size(), 4u);
}

TEST(MinstrelSongs, ASongNeverDrawsAboveTheScreenOrOnThePrompt) {
  const char* const many[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9",
                              "10", "11", "12", "13", "14", "15", "16", "17", "18"};
  struct Case {
    int lines;
    int height;
    int screens;
    bool spaced;
  };
  // The last row is kept for the prompt, so 25 rows leave 24 for text. Twelve lines with a gap
  // between them take 23 and fit; thirteen would take 25, so they are set close. At height 10,
  // eighteen lines fill two screens of nine. At height 1 there is still one row for text, so two
  // lines take two screens.
  for (const Case& c : {Case{4, 25, 1, true}, Case{12, 25, 1, true}, Case{13, 25, 1, false},
                        Case{18, 25, 1, false}, Case{18, 10, 2, false}, Case{3, 4, 1, false},
                        Case{2, 1, 2, false}}) {
    const MinstrelSong song{many, c.lines};
    const auto screens = LayOutSongScreens(song, c.height);
    ASSERT_EQ(static_cast<int>(screens.size()), c.screens) << c.lines << " in " << c.height;
    // Counts across the screens, so a line that is missing, doubled or out of order is noticed.
    int shown = 0;
    for (const auto& screen : screens) {
      for (std::size_t i = 0; i < screen.size(); ++i) {
        EXPECT_GE(screen[i].row, 0);
        // The limit is at least 1, as a height of 1 would otherwise allow no row.
        EXPECT_LT(screen[i].row, std::max(1, c.height - 1));
        EXPECT_STREQ(screen[i].text, many[shown++]);
        if (i > 0) { EXPECT_EQ(screen[i].row - screen[i - 1].row, c.spaced ? 2 : 1); }
      }
    }
    EXPECT_EQ(shown, c.lines);
  }
  // Spaced songs start on the row that centres them.
  EXPECT_EQ(LayOutSongScreens(MinstrelSong{many, 4}, 25).front().front().row, (25 - 7) / 2);
}

}  // namespace
}  // namespace varn
