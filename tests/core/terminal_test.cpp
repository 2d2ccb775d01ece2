// The terminal layer without a terminal: clamping and size rules, the GDSD
// chunk, highlighting, the key sets, typed lines and the yes/no questions
// (keys come from a scripted key source or a replaying key recorder).
#include "core/terminal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/json.h"
#include "core/keymap.h"
#include "tests/support/death_test.h"
#include "tests/support/memory_bytes.h"

namespace varn {
namespace {

using test::QuietFailure;

using test::MemorySink;
using test::MemorySource;

// Writes the lowest byte first, so 100 becomes the bytes 64 00 00 00 in hex. The shifts work on
// the unsigned copy, which makes -1 four bytes of 0xff. The braces build the string from a list of
// characters, so zero bytes are kept and do not end it.
std::string Int32(int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  return std::string{static_cast<char>(bits), static_cast<char>(bits >> 8),
                     static_cast<char>(bits >> 16), static_cast<char>(bits >> 24)};
}

// A whole chunk is 20 bytes: the tag at offset 0, then the version at 4, height at 8, width at 12
// and highlight at 16. The tests for short writes and cut chunks rely on these offsets.
std::string DisplayChunk(int32_t height, int32_t width, int32_t highlight,
                         int32_t version = 1, const std::string& tag = "GDSD") {
  return tag + Int32(version) + Int32(height) + Int32(width) + Int32(highlight);
}

// Puts the layer's globals back after each test.
class TerminalState : public testing::Test {
 protected:
  void SetUp() override {
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    // The mode is changed here only by toggling, so it is read first; an unconditional toggle
    // would switch it on for a test that starts with it off.
    if (GetHighlightMode() != 0) ToggleHighlightMode();
  }
  void TearDown() override {
    MapWidth = saved_width_;
    MapHeight = saved_height_;
    if (GetHighlightMode() != 0) ToggleHighlightMode();
    SetInverseVideo(false);
    // Empty sources and hooks take out the lambdas a test installed, which would otherwise go on
    // reading this file's globals in later tests.
    SetKeySource({});
    SetKeyRecorderHooks({});
    SetDialogHooks({});
  }

 private:
  int saved_width_ = 0;
  int saved_height_ = 0;
};

// The highest valid position is one below the limit, so 80 in 80 columns becomes 79. A limit of 0
// still gives 0, not -1.
TEST(TerminalLayer, CursorPositionsAreClampedIntoTheTerminal) {
  struct Case {
    int value;
    int limit;
    int expected;
  };
  // MoveCursor(-5, 200) on 25 x 80 goes to column 0, row 24.
  const Case cases[] = {{-5, 80, 0}, {200, 25, 24}, {79, 80, 79}, {80, 80, 79},
                        {0, 25, 0},  {24, 25, 24},  {3, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ClampScreenCoordinate(c.value, c.limit), c.expected) << c.value << " in " << c.limit;
  }
}

// The sufficiency check takes rows first and columns second, and each must reach its own minimum:
// 24 x 80 and 25 x 79 both fail by one.
TEST(TerminalLayer, SizesAreCappedAt127AndMustBeAtLeast25By80) {
  EXPECT_EQ(CapScreenSize(130), 127);
  EXPECT_EQ(CapScreenSize(127), 127);
  EXPECT_EQ(CapScreenSize(80), 80);
  EXPECT_TRUE(IsScreenSizeSufficient(25, 80));
  EXPECT_TRUE(IsScreenSizeSufficient(127, 127));
  EXPECT_FALSE(IsScreenSizeSufficient(24, 80));
  EXPECT_FALSE(IsScreenSizeSufficient(25, 79));
  EXPECT_STREQ(kScreenTooSmallMessage, "VARN requires at least a 25x80 screen to run on.");
}

// The same call has a different effect depending on the mode in force when it is made, so
// SetHighlight(true) is repeated after the toggle.
TEST_F(TerminalState, HighlightIsReverseVideoOnlyInHighlightMode1) {
  SetHighlight(true);
  EXPECT_FALSE(IsInverseVideo());
  ToggleHighlightMode();
  EXPECT_EQ(GetHighlightMode(), 1);
  SetHighlight(true);
  EXPECT_TRUE(IsInverseVideo());
  SetHighlight(false);
  EXPECT_FALSE(IsInverseVideo());
  ToggleHighlightMode();
  EXPECT_EQ(GetHighlightMode(), 0);
}

TEST_F(TerminalState, DisplayChunkHoldsHeightWidthAndHighlightInItsLayout) {
  MapHeight = 30;
  MapWidth = 100;
  ToggleHighlightMode();
  MemorySink sink;
  ASSERT_TRUE(SaveDisplayChunk(sink));
  // The expected bytes are built by hand rather than by loading them back, so a mistake made alike
  // in saving and loading would still show.
  EXPECT_EQ(sink.bytes, DisplayChunk(30, 100, 1));

  // Back at another size, the chunk brings the saved one back.
  MapHeight = 40;
  // Size and highlight mode are all moved away from the saved values first, so a load that left
  // any of them untouched would fail.
  MapWidth = 120;
  ToggleHighlightMode();
  MemorySource source(sink.bytes);
  std::string error;
  ASSERT_TRUE(LoadDisplayChunk(source, &error)) << error;
  EXPECT_EQ(MapHeight, 30);
  EXPECT_EQ(MapWidth, 100);
  EXPECT_EQ(GetHighlightMode(), 1);
}

TEST_F(TerminalState, DisplayChunkWriteFailureIsReported) {
  // The capacities fall inside or at the end of successive parts of the 20-byte chunk: 3 cuts the
  // tag, 4 leaves no room for the version, 8 none for the height, 12 none for the width, and 19
  // lacks only the last byte.
  for (size_t capacity : {0, 3, 4, 8, 12, 19}) {
    MemorySink sink(capacity);
    EXPECT_FALSE(SaveDisplayChunk(sink)) << capacity;
  }
}

// The tag and version form an 8-byte header with its own message, so a cut at 6 bytes reports the
// header and a cut at 19 the fields. The invalid data message prints width before height, the
// reverse of the stored order: a chunk with 24 rows and 80 columns reads "80 x 24".
TEST_F(TerminalState, DamagedDisplayChunksAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string error;
  };
  const std::string whole = DisplayChunk(25, 80, 0);
  const Case cases[] = {
      {"empty", "", "Could not read the display chunk header."},
      {"cut in the tag", whole.substr(0, 3), "Could not read the display chunk header."},
      {"cut in the version", whole.substr(0, 6), "Could not read the display chunk header."},
      {"cut in the fields", whole.substr(0, 19), "Could not read the display chunk."},
      {"another tag", DisplayChunk(25, 80, 0, 1, "GEVT"), "Expected chunk 'GDSD' not found."},
      {"another version", DisplayChunk(25, 80, 0, 2),
       "Found chunk 'GDSD' with invalid version 2."},
      {"too few rows", DisplayChunk(24, 80, 0), "Found invalid display data (80 x 24, highlight 0)."},
      {"no columns", DisplayChunk(25, -1, 0), "Found invalid display data (-1 x 25, highlight 0)."},
      {"highlight 2", DisplayChunk(25, 80, 2), "Found invalid display data (80 x 25, highlight 2)."},
      {"wider than any screen", DisplayChunk(25, 200, 0),
       "Found invalid display data (200 x 25, highlight 0)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 33 x 99 appears in none of the chunks, so any field stored before the whole chunk has been
    // checked would be noticed below.
    MapHeight = 33;
    MapWidth = 99;
    MemorySource source(c.bytes);
    std::string error;
    EXPECT_FALSE(LoadDisplayChunk(source, &error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(MapHeight, 33);
    EXPECT_EQ(MapWidth, 99);
    EXPECT_EQ(GetHighlightMode(), 0);
  }
}

// Keys for the keymap's key source, as ncurses would hand them over.
std::deque<int> script;

// The three lambdas read a key, tell whether one is waiting, and discard the rest. They capture
// nothing and share the global deque, so each call replaces the previous script. An exhausted
// script returns -1, the value of ncurses' ERR.
void UseScriptedKeys(std::initializer_list<int> keys) {
  script.assign(keys);
  SetKeySource({[] {
                  if (script.empty()) return -1;
                  int key = script.front();
                  script.pop_front();
                  return key;
                },
                [] { return !script.empty(); }, [] { script.clear(); }});
}

// Keys outside the set are consumed and skipped: 'y' and 'x' are passed over before 'N' is
// accepted. The upper-case variant converts before comparing and returns the converted key, so 'y'
// comes back as 'Y'.
TEST_F(TerminalState, KeySetsCompareAsTypedOrUpperCased) {
  UseScriptedKeys({'y', 'x', 'N'});
  EXPECT_EQ(WaitForKeyIn("YN"), 'N');  // 'y' is not in the set as typed
  EXPECT_TRUE(script.empty());
  UseScriptedKeys({'q', 'y'});
  EXPECT_EQ(WaitForUpperKeyIn("YN"), 'Y');
  UseScriptedKeys({'z'});
  EXPECT_EQ(PromptUpperKeyIn("\n Z"), 'Z');
  UseScriptedKeys({13});  // Enter without the terminal's newline translation
  EXPECT_EQ(PromptKeyIn("\n"), '\n');
}

// Both starting values are tried, because a wait that forced the rule to one fixed value would
// still pass with the other.
TEST_F(TerminalState, KeySetWaitsLeaveTheCallersCursorRuleAlone) {
  SetKeepCursorHidden(false);
  UseScriptedKeys({'a'});
  WaitForKeyIn("a");
  EXPECT_FALSE(GetKeepCursorHidden());
  SetKeepCursorHidden(true);
  UseScriptedKeys({'a'});
  WaitForKeyIn("a");
  EXPECT_TRUE(GetKeepCursorHidden());
  // The fixture does not restore this flag, so the test does it.
  SetKeepCursorHidden(false);
}

// A key recorder that replays one recorded line.
std::deque<int> recorded;

// Replaying ends by itself once the last key is taken, since is_replaying looks at the same deque.
// The cast keeps bytes above 127 positive where char is signed.
void ReplayKeys(const std::string& keys) {
  recorded.assign(keys.begin(), keys.end());
  KeyRecorderHooks hooks;
  hooks.is_replaying = [] { return !recorded.empty(); };
  hooks.replay_key = [] {
    if (recorded.empty()) return 0;
    int key = static_cast<unsigned char>(recorded.front());
    recorded.pop_front();
    return key;
  };
  SetKeyRecorderHooks(hooks);
}

TEST_F(TerminalState, ReadStringTurnsControlCharactersIntoBlanksAndTrims) {
  struct Case {
    std::string typed;
    int length;
    std::string expected;
  };
  // Control characters turn into blanks before trimming, so a tab or escape inside the text leaves
  // a blank while those at the ends vanish. The requested length cuts "abcdefgh" to five
  // characters, and a request for 400 still yields no more than 255.
  const Case cases[] = {
      {"  a\tb  \n", 20, "a b"},
      {"   \n", 20, ""},
      {"\n", 20, ""},
      {"abcdefgh\n", 5, "abcde"},
      {"x\x1b" "y\n", 20, "x y"},
      {std::string(300, 'k') + "\n", 400, std::string(255, 'k')},
  };
  for (const Case& c : cases) {
    ReplayKeys(c.typed);
    EXPECT_EQ(ReadString(c.length, 0), c.expected) << c.typed;
  }
}

// Holds what the dialog hooks were given, so a test can look at it after the question has
// returned.
struct AskedQuestion {
  std::string keys;
  char default_key = 0;
  std::string title;
  std::string question;
  int clear_of_pc_requests = 0;
  int anchor_x = 0;
  int anchor_y = 0;
};
AskedQuestion asked;
char next_answer = 0;

void UseRecordingDialog() {
  // Clears the record, so the counts and texts below belong to the current test alone.
  asked = {};
  DialogHooks hooks;
  hooks.ask_question = [](const std::string& keys, char default_key, const std::string& title,
                          const std::string& question) {
    asked.keys = keys;
    asked.default_key = default_key;
    asked.title = title;
    asked.question = question;
    return next_answer;
  };
  hooks.request_dialog_clear_of_pc = [] { ++asked.clear_of_pc_requests; };
  hooks.set_dialog_anchor = [](int x, int y) {
    asked.anchor_x = x;
    asked.anchor_y = y;
  };
  SetDialogHooks(hooks);
}

// The question is a format string with its own arguments, placed between fixed words. The capital
// letter in the brackets marks the default: 1 gives [Y/n] and key 'Y', 0 gives [y/N] and key 'N'.
TEST_F(TerminalState, YesNoQuestionsAskThroughTheQuestionDialog) {
  UseRecordingDialog();
  next_answer = 'Y';
  EXPECT_TRUE(AskReally("%s", 1, "quit"));
  EXPECT_EQ(asked.question, "Really quit? [Y/n]");
  EXPECT_EQ(asked.title, "Really?");
  EXPECT_EQ(asked.keys, "YN");
  EXPECT_EQ(asked.default_key, 'Y');
  EXPECT_EQ(asked.clear_of_pc_requests, 1);
  // The record starts at 0, so -1 proves that the anchor hook really was called.
  EXPECT_EQ(asked.anchor_x, -1);
  EXPECT_EQ(asked.anchor_y, -1);

  next_answer = 'N';
  EXPECT_FALSE(AskDoYouWant("leave %s", 0, "the town"));
  EXPECT_EQ(asked.question, "Do you want to leave the town? [y/N]");
  EXPECT_EQ(asked.title, "Are you sure?");
  EXPECT_EQ(asked.default_key, 'N');
}

TEST_F(TerminalState, YesNoQuestionsWithoutADialogTakeEnterAndSpaceAsTheDefault) {
  struct Case {
    // The list only refers to its keys. They live as long as the array below because its elements
    // are initialised in place; a Case copied out of a temporary would refer to keys that are
    // gone.
    std::initializer_list<int> keys;
    int yes_by_default;
    bool expected;
  };
  // Enter (13) and the blank take the default, other keys are skipped, and an explicit answer
  // beats the default: 'x' then 'n' gives no although yes was the default.
  const Case cases[] = {
      {{13}, 1, true},       {{' '}, 0, false},     {{'x', 'n'}, 1, false},
      {{'q', 'Y'}, 0, true}, {{'y'}, 0, true},
  };
  for (const Case& c : cases) {
    UseScriptedKeys(c.keys);
    EXPECT_EQ(AskReally("quit", c.yes_by_default), c.expected);
    EXPECT_TRUE(script.empty());
  }
}

TEST_F(TerminalState, DisplayModeIsOnlySetWhenItChanges) {
  EnsureDisplayMode(1);
  EXPECT_EQ(GetScreenDisplayMode(), 1);
  // Static variables can be used by the hooks without a capture.
  static int mode = 1;
  static int sets = 0;
  DialogHooks hooks;
  hooks.get_display_mode = [] { return mode; };
  hooks.set_display_mode = [](int m) {
    mode = m;
    ++sets;
  };
  SetDialogHooks(hooks);
  EnsureDisplayMode(1);
  // The hook already reports mode 1, so asking for 1 must not set it again; the request for 2
  // below is the first to reach the setter.
  EXPECT_EQ(sets, 0);
  EnsureDisplayMode(2);
  EXPECT_EQ(sets, 1);
  EXPECT_EQ(GetScreenDisplayMode(), 2);
}

}  // namespace
}  // namespace varn
