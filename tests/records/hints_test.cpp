// The numbered hints of a tutorial game: the "Tutorial" window, the event
// and screen hints, the previous-hints screen and the GHNT chunk.
#include "records/hints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/byte_stream.h"
#include "core/chunk_framing.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "data/hint_texts.h"
#include "records/game_log.h"
#include "state/game_events.h"
#include "state/game_modes.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/death_test.h"
#include "tests/support/headless_screen.h"

namespace varn::test {
namespace {

// Exercises the tutorial's hint functions through the globals they share: HintTable,
// TutorialWindow and Game, which the fixture sets up anew for each test. Hints come in through
// ShowHintOnce, ReactToGameEventWithHint or ShowScreenHint. Their effect is read from the window's
// lines, from the counts and history in HintTable, or from the screen texts captured whenever the
// game waits for a key. The chunk tests feed LoadHintsChunk either with bytes that SaveHintsChunk
// has just written or with a chunk assembled by hand.
constexpr int kDeathHint = 44;
constexpr int kLevelGainHint = 43;

// One entry for each replayed key, so its size counts the key waits. It lives outside the fixture
// because the hook that fills it captures nothing, and SetUp empties it so that no test sees
// another's screens.
std::vector<std::string> screens_at_keys;

class Hints : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    OpenHeadlessScreen(25, 80);
    InitGameLog();
    InitHints();
    Game.GameMode = kGameModeTutorial;
    SetGamePlaying(1);
    screens_at_keys.clear();
  }
  void TearDown() override {
    SetGamePlaying(0);
    FreeHints();
    FreeGameLog();
    CloseScreen();
    CommandTest::TearDown();
  }

  // Every key the game waits for closes what is shown; the screen is kept.
  static void CloseEverythingShown() {
    // With is_replaying answering true, keys are taken from replay_key instead of a keyboard. The
    // screen is copied before the key is returned, while the hint is still displayed.
    KeyRecorderHooks replay;
    replay.is_replaying = [] { return true; };
    replay.replay_key = [] {
      screens_at_keys.push_back(HeadlessScreenText());
      return static_cast<int>('z');
    };
    SetKeyRecorderHooks(replay);
  }

  static std::vector<std::string> WindowLines() { return TutorialWindow->lines; }

  static std::string Saved() {
    StringSink sink;
    // EXPECT rather than ASSERT, since an ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(SaveHintsChunk(sink));
    return sink.bytes();
  }

  // A GHNT chunk of `count` hints, none kept, with the history given.
  static std::string Chunk(int32_t count, int16_t history_count, const std::vector<int32_t>& history) {
    // The zeros after the count are empty text lengths. history_count is written as given and is
    // not tied to the size of history, so a test can claim more entries than fit, or a negative
    // number. Hints 0 to 4 are marked as shown, and unused history slots are padded with 0.
    StringSink sink;
    WriteChunkHeader("GHNT", 1, sink);
    WriteLittleEndian<int32_t>(sink, count);
    for (int hint = 0; hint < count; ++hint) WriteLittleEndian<int32_t>(sink, 0);
    WriteLittleEndian<int16_t>(sink, history_count);
    for (int hint = 0; hint < count; ++hint) WriteLittleEndian<int32_t>(sink, hint < 5 ? 1 : 0);
    for (int hint = 0; hint < count; ++hint) {
      WriteLittleEndian<int32_t>(sink, hint < static_cast<int>(history.size()) ? history[hint] : 0);
    }
    return sink.bytes();
  }
};

TEST_F(Hints, SeveralHintsOfOneTurnAreNumberedASingleOneIsNot) {
  ClearHintWindow();
  ShowHintOnce(7, "%s", "You have found items on the ground.");
  EXPECT_EQ(WindowLines(), std::vector<std::string>{"You have found items on the ground."});

  // The second hint brings headings for both, so the first one's text, which stood alone until
  // now, is renumbered too. The repeated 7 adds neither a window entry nor a history entry.
  ShowHintOnce(19, "%s", "You have found a closed door.");
  ShowHintOnce(7, "%s", "Shown before, so not again.");
  EXPECT_EQ(WindowLines(), (std::vector<std::string>{"Hint 1", "------",
                                                     "You have found items on the ground.", "",
                                                     "Hint 2", "------",
                                                     "You have found a closed door."}));
  EXPECT_EQ(HintWindowCount(), 2);
  EXPECT_EQ(HintTable.historyCount, 2);
}

TEST_F(Hints, TheDeathHintShowsOncePerCharacterApartFromTheLevelHint) {
  CloseEverythingShown();
  ReactToGameEventWithHint(kPCDiedEvent);
  ASSERT_EQ(screens_at_keys.size(), 1u);
  EXPECT_NE(screens_at_keys[0].find("Tutorial"), std::string::npos);
  EXPECT_NE(screens_at_keys[0].find("You just died."), std::string::npos);
  ReactToGameEventWithHint(kPCDiedEvent);
  EXPECT_EQ(screens_at_keys.size(), 1u) << "the second death shows nothing";
  EXPECT_EQ(HintTable.shownCounts[kDeathHint], 1);

  Game.Vitals.level = 2;
  ReactToGameEventWithHint(kLevelGainedEvent);
  EXPECT_EQ(HintTable.shownCounts[kLevelGainHint], 1);
  EXPECT_EQ(screens_at_keys.size(), 2u);
  EXPECT_EQ(HintTable.history[0], kDeathHint);
  EXPECT_EQ(HintTable.history[1], kLevelGainHint);

  // Clearing the table matters here: hint 44 could otherwise stay silent just because it was shown
  // before, and the check would prove nothing about the game mode.
  InitHints();  // a new character
  Game.GameMode = kGameModeRoguelike;
  ReactToGameEventWithHint(kPCDiedEvent);
  EXPECT_EQ(screens_at_keys.size(), 2u) << "no event hints outside the tutorial";
  EXPECT_FALSE(HasShownHints());
}

TEST_F(Hints, TheInventoryScreenHintShowsOnceAndOnlyInTheTutorial) {
  CloseEverythingShown();
  Game.GameMode = kGameModeRoguelike;
  // The refusal must not use up the hint, because the same call has to succeed below once the mode
  // is the tutorial.
  EXPECT_FALSE(ShowScreenHint(kInventoryScreenHint));
  EXPECT_TRUE(screens_at_keys.empty());

  Game.GameMode = kGameModeTutorial;
  EXPECT_TRUE(ShowScreenHint(kInventoryScreenHint));
  ASSERT_EQ(screens_at_keys.size(), 1u);
  EXPECT_NE(screens_at_keys[0].find("Welcome to the inventory screen."), std::string::npos)
      << screens_at_keys[0];
  EXPECT_FALSE(ShowScreenHint(kInventoryScreenHint));
  EXPECT_FALSE(HasShownHints()) << "screen hints stay out of the history";
}

using HintsDeathTest = Hints;

TEST_F(HintsDeathTest, AnUnknownScreenHintIsAFault) {
  // The statement runs in a child process, so QuietFailure and the abort do not touch the other
  // tests. The text is matched as a pattern against what the child writes to its error output.
  EXPECT_DEATH(
      {
        QuietFailure();
        ShowScreenHint(12);
      },
      "Undefined spontaneous hint: 12");
}

TEST_F(Hints, PreviousHintsListTheNewestFirst) {
  CloseEverythingShown();
  // Even an empty history puts up a screen and waits for a key, so there is a capture to look at.
  ShowPreviousHints();
  ASSERT_FALSE(screens_at_keys.empty());
  EXPECT_NE(screens_at_keys.back().find("No hints shown so far."), std::string::npos);

  ShowHintOnce(0, "%s", "Welcome to a new game of VARN (Halvane).");
  screens_at_keys.clear();
  ShowPreviousHints();
  ASSERT_FALSE(screens_at_keys.empty());
  EXPECT_NE(screens_at_keys.back().find("Previous Hints"), std::string::npos);
  EXPECT_EQ(screens_at_keys.back().find("Hint 1"), std::string::npos) << "one hint has no title";

  ShowHintOnce(33, "%s", "You have found a stairway leading upwards.");
  screens_at_keys.clear();
  ShowPreviousHints();
  ASSERT_FALSE(screens_at_keys.empty());
  const std::string& screen = screens_at_keys.back();
  // Titles count the order of showing, not the hint's own number: hint 33 was shown second and is
  // "Hint 2". Only welcome is checked for npos, but npos is the largest size_t, so the chain of
  // comparisons below fails if any of the other texts is absent.
  const size_t newest = screen.find("Hint 2");
  const size_t stairs = screen.find("You have found a stairway leading upwards.");
  const size_t oldest = screen.find("Hint 1");
  const size_t welcome = screen.find("Welcome to a new game of VARN (Halvane).");
  ASSERT_NE(welcome, std::string::npos) << screen;
  EXPECT_LT(newest, stairs);
  EXPECT_LT(stairs, oldest);
  EXPECT_LT(oldest, welcome);
}

TEST_F(Hints, TheChunkKeepsTextsCountsAndOrder) {
  ShowHintOnce(0, "%s", "Welcome.");
  ShowHintOnce(9, "%s", "x");  // a text of one character is kept as its length alone
  const std::string bytes = Saved();
  // The first text follows 8 bytes of chunk header and the 4-byte hint count, at offset 12. It
  // takes a 4-byte length of 8, the eight characters and a closing zero, 13 bytes in all. The
  // expected string needs its explicit size because of the zeros inside it.
  const size_t texts = 8 + 4;
  EXPECT_EQ(bytes.substr(texts, 4 + 9), std::string("\x08\0\0\0Welcome.\0", 13));

  InitHints();
  StringSource source(bytes);
  ASSERT_TRUE(LoadHintsChunk(source));
  EXPECT_EQ(HintTable.texts[0], "Welcome.");
  EXPECT_EQ(HintTable.texts[9], "");
  EXPECT_EQ(HintTable.historyCount, 2);
  EXPECT_EQ(HintTable.history[1], 9);
  EXPECT_EQ(HintTable.shownCounts[9], 1);
}

TEST_F(Hints, AnOlderChunkOfSixtyHintsLeavesTheRestUnshown) {
  // Marked beforehand to show that loading resets hints beyond the chunk's 60 instead of leaving
  // their old counts.
  HintTable.shownCounts[65] = 1;
  StringSource source(Chunk(60, 2, {3, 4}));
  std::string error;
  ASSERT_TRUE(LoadHintsChunk(source, &error)) << error;
  EXPECT_EQ(HintTable.shownCounts[4], 1);
  EXPECT_EQ(HintTable.shownCounts[65], 0);
  EXPECT_EQ(HintTable.historyCount, 2);
}

TEST_F(Hints, AChunkWithAStrangeHistoryDropsWhatNamesNoHintOrIsRefused) {
  // With 69 hints the valid numbers are 0 to 68, so 69 and -1 are dropped and 4 moves up into slot
  // 1.
  StringSource source(Chunk(69, 4, {3, 69, -1, 4}));
  ASSERT_TRUE(LoadHintsChunk(source));
  EXPECT_EQ(HintTable.historyCount, 2);
  EXPECT_EQ(HintTable.history[0], 3);
  EXPECT_EQ(HintTable.history[1], 4);

  // A history longer than the 69 hints, or a negative one, is refused outright; the count of 2
  // left by the load above must survive.
  for (int16_t count : {int16_t{70}, int16_t{-1}}) {
    StringSource refused(Chunk(69, count, {}));
    std::string error;
    EXPECT_FALSE(LoadHintsChunk(refused, &error)) << count;
    EXPECT_NE(error.find("hint history"), std::string::npos) << error;
    EXPECT_EQ(HintTable.historyCount, 2) << "a refused chunk changes nothing";
  }
}

}  // namespace
}  // namespace varn::test
