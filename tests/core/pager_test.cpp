// The pager without a terminal: where a page starts and how the keys move
// it, how the pager was left, the help text store and the viewers' events.
// Keys come from a scripted key source.
#include "core/pager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "core/keymap.h"
#include "core/platform.h"
#include "tests/support/death_test.h"

namespace varn {
namespace {

using test::QuietFailure;

// Keys still to be read, front first. The queue lives outside any function because the key source
// installed by UseScriptedKeys goes on using it after that function has returned.
std::deque<int> script;

// Replaces the keys left from an earlier call and installs three functions over the queue: read,
// ask whether a key waits, and discard the rest. An empty queue reads as -1. The cast keeps real
// keys within 0 to 255, so a byte such as 0xFF, stored as -1 where char is signed, cannot be taken
// for that end mark.
void UseScriptedKeys(const std::string& keys) {
  script.assign(keys.begin(), keys.end());
  SetKeySource({[] {
                  if (script.empty()) return -1;
                  int key = static_cast<unsigned char>(script.front());
                  script.pop_front();
                  return key;
                },
                [] { return !script.empty(); }, [] { script.clear(); }});
}

std::vector<int> events;

class PagerTest : public testing::Test {
 protected:
  // Start line -1 stands for none set. Hooks and start line are global settings, so a value left
  // by another test would change where a pager opens or which keys it knows.
  void SetUp() override {
    events.clear();
    SetGameEventHook([](int id) { events.push_back(id); });
    SetPagerHooks({});
    SetPagerStartLine(-1);
  }
  void TearDown() override {
    SetGameEventHook(nullptr);
    SetPagerHooks({});
    SetKeySource({});
    FreeHelpText();
  }
};

TEST(Pager, KeysMoveByPageAndByLine) {
  // 200 lines with 21 rows: '+' makes the last line shown the first one.
  struct Case {
    char key;
    int first;
    int expected;
  };
  // The last full page starts at 200 - 21 = 179. '+' adds 20 and '-' takes away 21, so 40 goes
  // back to 19, and 10 stops at 0. '+' from 170 still goes to 190, past 179, but from 179 it
  // stays; '*' moves one line and also stops at 179.
  const Case cases[] = {
      {'+', 0, 20},    {'+', 20, 40},   {'-', 40, 19},  {'-', 10, 0},  {'*', 0, 1},
      {'/', 1, 0},     {'_', 5, 4},     {'/', 0, 0},    {'*', 179, 179}, {'+', 179, 179},
      {'+', 170, 190}, {'*', 178, 179}, {'-', 179, 158},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PagerFirstLineAfterKey(c.key, c.first, 200, 21), c.expected)
        << c.key << " from " << c.first;
  }
}

TEST(Pager, OpensAtTheStartLineTheTopOrTheLastPage) {
  EXPECT_EQ(PagerFirstLine(200, 21, true, -1), 0);
  EXPECT_EQ(PagerFirstLine(200, 21, false, -1), 179);
  // A short list without from-top still shows every line from the first.
  EXPECT_EQ(PagerFirstLine(10, 21, false, -1), 0);
  EXPECT_EQ(PagerFirstLine(200, 21, true, 50), 50);
  // A start line beyond the text still shows its last line.
  EXPECT_EQ(PagerFirstLine(10, 21, true, 500), 9);
  // Without lines there is no last line to hold on to, so the result is 0 and not -1.
  EXPECT_EQ(PagerFirstLine(0, 21, true, 3), 0);
}

TEST_F(PagerTest, TheClosingKeyTellsHowThePagerWasLeft) {
  const std::vector<std::string> lines(40, "a line");
  PagerReaction reaction;

  // The moving keys and x leave the pager open. The emptied script shows that each key was read
  // before Z closed it, and the two events come in the order open, close.
  UseScriptedKeys("+*-/_xZ");
  reaction = ShowTextPager("Title", lines, false, '-', -1, -1, true, 7, 10, 11);
  EXPECT_EQ(reaction.end, PagerEnd::Closed);
  EXPECT_EQ(reaction.key, 'Z');
  EXPECT_TRUE(script.empty());
  EXPECT_EQ(events, (std::vector<int>{10, 11}));

  UseScriptedKeys("Zy");  // Z is no close key when others are given
  reaction = ShowTextPager("Title", lines, false, '-', -1, -1, true, 7, kNoPagerEvent,
                           kNoPagerEvent, "q", 'y', "Accept");
  EXPECT_EQ(reaction.end, PagerEnd::Ok);
  EXPECT_EQ(reaction.key, 'y');

  PagerHooks hooks;
  hooks.game_log_key = [] { return 'v'; };
  hooks.view_game_log = [](int) { return 1; };
  SetPagerHooks(hooks);
  UseScriptedKeys("v");
  reaction = ShowTextPager("Hall", lines, false, '-', -1, -1, false, 7, kNoPagerEvent,
                           kNoPagerEvent);
  EXPECT_EQ(reaction.end, PagerEnd::GameLog);
  EXPECT_EQ(reaction.game_log, 1);

  // Dropping the game log hooks leaves the tab hooks alone in charge. The reaction is 1 for '>'
  // and 3 for other keys, so a 1 proves that the pressed key itself was passed on.
  hooks = {};
  hooks.is_tab_view_open = [] { return true; };
  hooks.tab_key_set = [] { return std::string("<>"); };
  hooks.tab_reaction_for_key = [](char key) { return key == '>' ? 1 : 3; };
  SetPagerHooks(hooks);
  UseScriptedKeys(">");
  reaction = ShowTextPager("Tab", lines, false, '-', -1, -1, true, 7, kNoPagerEvent,
                           kNoPagerEvent);
  EXPECT_EQ(reaction.end, PagerEnd::TabKey);
  EXPECT_EQ(reaction.tab_reaction, 1);
}

TEST_F(PagerTest, StartLineServesOnePagerOnly) {
  SetPagerStartLine(12);
  EXPECT_EQ(PagerStartLine(), 12);
  UseScriptedKeys("z");
  ShowTextPager("Title", {"one", "two"}, false, '#', -1, -1, true, 7, kNoPagerEvent,
                kNoPagerEvent);
  EXPECT_EQ(PagerStartLine(), -1);
}

TEST_F(PagerTest, ViewersShowTheirTextsWithTheirEvents) {
  struct Case {
    PagerReaction (*viewer)();
    std::vector<int> expected;
  };
  const Case cases[] = {
      {ShowCreditsText, {123, 124}},
      {ShowReadme, {157, 158}},
      {ShowPostcardQuest, {180, 181}},
  };
  for (const Case& c : cases) {
    // The events pile up in one list, so without this the second viewer would also show the first
    // one's pair.
    events.clear();
    UseScriptedKeys(" ");
    EXPECT_EQ(c.viewer().end, PagerEnd::Closed);
    EXPECT_EQ(events, c.expected);
  }
}

TEST(HelpTextStore, LinesAreKeptTogetherUntilFreed) {
  // The store outlives a test, and this one has no fixture to empty it.
  FreeHelpText();
  StoreHelpTextLine("two  blanks");
  StoreHelpTextLine("");
  EXPECT_EQ(HelpTextLines(), (std::vector<std::string>{"\x01two  blanks\x01", "\x01\x01"}));
  FreeHelpText();
  EXPECT_TRUE(HelpTextLines().empty());
}

TEST(HelpTextStore, AFullStoreStops) {
  EXPECT_EXIT(
      {
        QuietFailure();
        for (int i = 0; i <= kHelpTextCapacity; ++i) StoreHelpTextLine("x" + std::to_string(i));
      },
      testing::ExitedWithCode(1), "Out of text array space while trying to display 'x38638'");
}

// Codes that follow the last visible character are kept as well, as the trailing colour code below
// shows. The literals there are split because a hex escape would otherwise swallow the letters a
// to f after it.
TEST(Pager, RowsAreCutAfterTheCharactersThatShow) {
  EXPECT_EQ(CutScreenText("abcdef", 4), "abcd");
  EXPECT_EQ(CutScreenText("ab", 4), "ab");
  // Colour and keep-together codes take no room.
  EXPECT_EQ(CutScreenText("\x03\xce" "ab\x01" "cd\x03\xc6" "ef", 4), "\x03\xce" "ab\x01" "cd\x03\xc6");
  EXPECT_EQ(CutScreenText("abc", 0), "");
}

}  // namespace
}  // namespace varn
