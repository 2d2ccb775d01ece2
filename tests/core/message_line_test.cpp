/*
 * Tests where printed messages go: onto the message line, into the history, into a capture buffer,
 * or nowhere when a rule suppresses them. The fixture feeds keys from a script and counts the
 * reads, so a wait at "(more)" shows up as a change in `keys_read_`. Tests print messages, end or
 * flush the line, then compare its text, row and column with the newest history entries. Line,
 * history, modes and hooks are global, so SetUp resets them before each test and loops over cases
 * reset what the previous case changed.
 */
#include "core/message_line.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/message_buffer.h"
#include "core/message_colors.h"
#include "core/terminal.h"
#include "core/text.h"
#include "tests/support/temp_home.h"

namespace varn {
namespace {

namespace fs = std::filesystem;

// The carriage return code that the key scripts use for Enter.
constexpr int kEnter = 13;

// The message line without a screen: the terminal calls do nothing, keys
// come from a script, and the line's own state and the history show where
// every word went and how often "(more)" waited.
class MessageLine : public testing::Test {
 protected:
  void SetUp() override {
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    // The column and row numbers expected throughout depend on this 80 x 25 screen.
    MapWidth = 80;
    MapHeight = 25;
    fs::create_directories(home_.data());
    SetPathSlot(DataFolder, home_.data());
    FinishConfiguration();
    // Colors are off by default so that tests can compare plain text; LoadRules turns them on.
    SetConfigValue("Colored_Messages", "false", true);
    StoreMessageBufferMode(0);
    SetMoreMode(0);
    SetMonsterActionRunning(false);
    EndUnskippableMessages();
    EndMessageDeferral();
    SetMessageCapture(false);
    ClearCapturedMessages();
    SetMessageLineHooks({});
    KeySource source;
    // The count goes up even when the script is empty and -1 is returned, so an unexpected wait is
    // noticed although no key was supplied for it.
    source.read_key = [this] {
      ++keys_read_;
      if (keys_.empty()) return -1;
      int key = keys_.front();
      keys_.pop_front();
      return key;
    };
    source.key_waiting = [this] { return !keys_.empty(); };
    source.flush_input = [] {};
    SetKeySource(source);
    ResetMessageLine();
    ClearEnterSkip();
    InitMessageBuffer();
  }
  void TearDown() override {
    // The source installed by SetUp captures `this`. It has to be replaced here, before the
    // fixture is destroyed, or a later key read would use a dangling pointer.
    KeySource none;
    none.read_key = [] { return -1; };
    none.key_waiting = [] { return false; };
    none.flush_input = [] {};
    SetKeySource(none);
    StoreMessageBufferMode(0);
    FreeMessageColors();
    FinishConfiguration();
    MapWidth = saved_width_;
    MapHeight = saved_height_;
  }

  void LoadRules(const std::string& body) {
    // The version line comes first so that the loader takes the file as current and does not
    // replace it with the default.
    test::WriteFileText(home_.data() + "/varn.msg", kMessageColorsVersionLine + body);
    LoadMessageColors();
    SetConfigValue("Colored_Messages", "true", true);
  }

  // Words of `length` letters each.
  static std::string Words(int count, int length) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      if (i > 0) text += ' ';
      // Neighboring words use different letters, so a lost or misplaced word shows in a
      // comparison. Words(12, 5) is 12 x 5 letters and 11 blanks, 71 columns.
      text += std::string(static_cast<size_t>(length), static_cast<char>('a' + i % 26));
    }
    return text;
  }

  test::TempHome home_;
  std::deque<int> keys_;
  int keys_read_ = 0;
  int saved_width_ = 0;
  int saved_height_ = 0;
};

// Consecutive messages are joined with a blank unless the next one starts with a comma. '~'
// becomes a comma, '_' and tab become blanks, and runs of blanks shrink to one, except between two
// \x01 marks.
TEST_F(MessageLine, ShortMessagesShareTheRowAndCommasStick) {
  struct Case {
    std::vector<std::string> messages;
    std::string line;
  };
  // A '~' held at the end of a message becomes a comma when the next message starts with a word,
  // as in "hits you.". It is dropped before punctuation such as "!", and it does not show while
  // nothing follows.
  const Case cases[] = {
      {{"You hit the orc.", "It dies."}, "You hit the orc. It dies."},
      {{"The orc", ", wounded,", "flees."}, "The orc, wounded, flees."},
      {{"Hello~ world~."}, "Hello, world."},
      {{"A_B  c\td"}, "A B c d"},
      {{"\x01keep  these\x01 apart"}, "keep  these apart"},
      // A name's marker at a message's end waits for the next message.
      {{"Ok-Luth, the orc~", "hits you."}, "Ok-Luth, the orc, hits you."},
      {{"Ok-Luth, the orc~", "punches through your armor and ", "hits you."},
       "Ok-Luth, the orc, punches through your armor and hits you."},
      {{"You see Ok-Luth, the orc~"}, "You see Ok-Luth, the orc"},
      {{"You see Ok-Luth, the orc~ ", "!"}, "You see Ok-Luth, the orc !"},
  };
  for (const Case& c : cases) {
    ResetMessageLine();
    for (const std::string& message : c.messages) PrintMessage("%s", message.c_str());
    EXPECT_EQ(MessageLineText(), c.line);
    EXPECT_TRUE(IsMessagePending());
  }
  // An ended line takes the held marker with it.
  ResetMessageLine();
  PrintMessage("Ok-Luth, the orc~");
  FlushMessageLine();
  PrintMessage("Hello.");
  // If the marker outlived the flush, this line would start with a comma or a blank.
  EXPECT_EQ(MessageLineText(), "Hello.");
  EXPECT_EQ(keys_read_, 0);
}

TEST_F(MessageLine, AWordThatDoesNotFitTheFirstRowMovesDownWithoutWaiting) {
  // Twelve five-letter words end at column 71; a word needs its blank, its
  // letters and one column to spare.
  for (int length : {6, 7}) {
    // Both cases start from an empty line and an empty history, so the second does not see the row
    // that the first left behind.
    ResetMessageLine();
    InitMessageBuffer();
    PrintMessage("%s", Words(12, 5).c_str());
    // Traced from column 71: a blank and 6 letters end at 78, which leaves the spare column within
    // 80. With 7 letters the end is 79 and no column is left, so the word starts row 1 and the
    // finished first row enters the history.
    ASSERT_EQ(MessageColumn(), 71);
    PrintMessage("%s", std::string(static_cast<size_t>(length), 'z').c_str());
    if (length == 6) {
      EXPECT_EQ(MessageRow(), 0);
      EXPECT_EQ(MessageColumn(), 78);
      EXPECT_FALSE(IsMessageBufferUsed());
    } else {
      EXPECT_EQ(MessageRow(), 1);
      EXPECT_EQ(MessageColumn(), 7);
      EXPECT_EQ(NewestMessage(), Words(12, 5));
    }
  }
  EXPECT_EQ(keys_read_, 0);
}

TEST_F(MessageLine, AWordThatReachesColumn74OfTheSecondRowWaitsAtMore) {
  for (int length : {22, 23}) {
    ResetMessageLine();
    InitMessageBuffer();
    keys_ = {' '};
    keys_read_ = 0;
    // The newline forces the second row. Its ten four-letter words take 40 letters and 9 blanks,
    // 49 columns. Adding a blank and 22 letters gives 72, which with the spare column stays below
    // 74; 23 letters reach 74 and must wait.
    PrintMessage("%s\n%s", Words(12, 5).c_str(), Words(10, 4).c_str());
    ASSERT_EQ(MessageRow(), 1);
    ASSERT_EQ(MessageColumn(), 49);
    std::string word(static_cast<size_t>(length), 'z');
    PrintMessage("%s", word.c_str());
    if (length == 22) {
      EXPECT_EQ(keys_read_, 0);
      EXPECT_EQ(MessageRow(), 1);
      EXPECT_EQ(MessageColumn(), 72);
    } else {
      EXPECT_EQ(keys_read_, 1);
      // The rows went into the history and the word starts the line again.
      EXPECT_EQ(MessageBufferLines(), (std::vector<std::string>{Words(12, 5), Words(10, 4)}));
      EXPECT_EQ(MessageRow(), 0);
      EXPECT_EQ(MessageLineText(), word);
    }
  }
}

// Ends a one-message line under different settings and counts the keys consumed. More modes 2 and
// 3 drop the wait while a monster acts, but a dying PC or a requested wait brings it back. More
// mode 1 accepts any key; in mode 0 keys such as 'x' are read and ignored until an accepted one
// comes.
TEST_F(MessageLine, WhenMoreWaits) {
  struct Case {
    const char* name;
    int more_mode;
    bool monster_acting;
    bool pc_dying;
    bool requested;
    bool unskippable;
    std::deque<int> keys;
    int reads;
    bool enter_skip_after;
  };
  const Case cases[] = {
      {"plain", 0, false, false, false, false, {' '}, 1, false},
      {"other keys are ignored", 0, false, false, false, false, {'x', 'q', ' '}, 3, false},
      {"any key with more mode 1", 1, false, false, false, false, {'x'}, 1, false},
      {"Enter skips later waits", 0, false, false, false, false, {kEnter}, 1, true},
      {"unless unskippable", 0, false, false, false, true, {kEnter}, 1, false},
      {"monster acting, more mode 0", 0, true, false, false, false, {' '}, 1, false},
      {"monster acting, more mode 2", 2, true, false, false, false, {}, 0, false},
      {"monster acting, more mode 3", 3, true, false, false, false, {}, 0, false},
      {"a dying PC still waits", 2, true, true, false, false, {' '}, 1, false},
      {"a requested wait", 2, true, false, true, false, {' '}, 1, false},
  };
  // Static, so that the hook's lambda can read it without a capture; each case sets it before
  // printing.
  static bool dying = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetMessageLine();
    ClearEnterSkip();
    SetMoreMode(c.more_mode);
    SetMonsterActionRunning(c.monster_acting);
    dying = c.pc_dying;
    MessageLineHooks hooks;
    hooks.must_wait_for_more = [] { return dying; };
    SetMessageLineHooks(hooks);
    // While this is on, Enter still ends the current wait but does not switch on the skipping of
    // later ones.
    if (c.unskippable) BeginUnskippableMessages();
    if (c.requested) RequestMoreAfterMessage();
    keys_ = c.keys;
    keys_read_ = 0;
    PrintMessage("The troll hits you.");
    EndMessageLine();
    EXPECT_EQ(keys_read_, c.reads);
    EXPECT_EQ(IsEnterSkipOn(), c.enter_skip_after);
    EXPECT_FALSE(IsMessagePending());
    // The text reaches the history whether or not the line waited.
    EXPECT_EQ(NewestMessage(), "The troll hits you.");
    EndUnskippableMessages();
    SetMonsterActionRunning(false);
  }
}

// Skipping that Enter switched on ends in two ways here: ForceMoreNow, or a message whose rule has
// no_skip.
TEST_F(MessageLine, EnterSkipsWaitsUntilAMessageForcesOne) {
  LoadRules(
      ":no_skip\n"
      ":red\n"
      "You feel weak!\n"
      ":allow_skip\n"
      ":green\n"
      "The grass grows.\n");
  // One. takes the Enter, which turns skipping on, so Two. reads nothing. The forced wait after
  // Three. takes the first blank and brings the count to 2.
  keys_ = {kEnter, ' ', ' ', ' '};
  PrintMessage("One.");
  EndMessageLine();
  ASSERT_EQ(keys_read_, 1);
  PrintMessage("Two.");
  EndMessageLine();
  EXPECT_EQ(keys_read_, 1);

  PrintMessage("Three.");
  ForceMoreNow();
  EXPECT_EQ(keys_read_, 2);

  // Enter again, then a message whose rule has no_skip waits anew.
  keys_ = {kEnter, ' '};
  keys_read_ = 0;
  // This wait takes place only because ForceMoreNow has also ended the skipping; otherwise the new
  // Enter would stay unread and the final count would be 1.
  PrintMessage("Four.");
  EndMessageLine();
  PrintMessage("You feel weak!");
  EndMessageLine();
  EXPECT_EQ(keys_read_, 2);
  // A rule without no_skip makes its wait skip.
  PrintMessage("The grass grows.");
  EndMessageLine();
  EXPECT_EQ(keys_read_, 2);
}

// Color codes wrap each word separately and the blanks between are gray, so the expected strings
// repeat the pair around every word. A rule may match the format as the caller passed it, without
// the "You" that is put in front, or the finished text.
TEST_F(MessageLine, RulesColourSuppressAndReplaceMessages) {
  LoadRules(
      ":light red\n"
      "feel weak!\n"
      "The gate glows.\n"
      "A mouth says: \"%s\".\n"
      "hear a voice: \"%s\".\n"
      ":suppress\n"
      "The wind howls.\n"
      ":replace\n"
      "The door creaks.|The door groans.\n"
      "A mouse squeaks.|\n");
  const std::string red = ColorCode(12);
  const std::string gray = ColorCode(7);
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; they call the global
    // print functions.
    void (*print)();
    std::string line;
  };
  const Case cases[] = {
      {"by the format without the subject", [] { PrintYouMessage("feel weak!"); },
       red + "You" + gray + " " + red + "feel" + gray + " " + red + "weak!" + gray},
      {"by the finished text", [] { PrintMessage("The %s glows.", "gate"); },
       red + "The" + gray + " " + red + "gate" + gray + " " + red + "glows." + gray},
      // The quoting forms drop the period after "Go!" yet are still found by
      // their formats.
      {"a sentence ending on quoted words", [] { PrintQuotingMessage("A mouth says: \"%s\".", "Go!"); },
       red + "A" + gray + " " + red + "mouth" + gray + " " + red + "says:" + gray + " " + red + "\"Go!\"" +
           gray},
      {"the same about the PC", [] { PrintYouQuotingMessage("hear a voice: \"%s\".", "Go?"); },
       red + "You" + gray + " " + red + "hear" + gray + " " + red + "a" + gray + " " + red + "voice:" +
           gray + " " + red + "\"Go?\"" + gray},
      {"suppressed", [] { PrintMessage("The wind howls."); }, ""},
      {"replaced", [] { PrintMessage("The door creaks."); },
       ColorCode(15) + "The" + gray + " " + ColorCode(15) + "door" + gray + " " +
           ColorCode(15) + "groans." + gray},
      {"an empty replacement", [] { PrintMessage("A mouse squeaks."); }, ""},
      {"no rule", [] { PrintMessage("The orc waits."); }, "The orc waits."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetMessageLine();
    c.print();
    EXPECT_EQ(MessageLineText(), c.line);
  }

  // With Colored_Messages off nothing is looked up.
  SetConfigValue("Colored_Messages", "false", true);
  ResetMessageLine();
  PrintMessage("The wind howls.");
  PrintYouMessage("feel weak!");
  EXPECT_EQ(MessageLineText(), "The wind howls. You feel weak!");
}

TEST_F(MessageLine, CaptureCollectsAndDeferralHoldsMessages) {
  // Captured text bypasses the line and the history. A blank is added after a finished sentence,
  // but "Heavy" and "clouds" are joined directly.
  SetMessageCapture(true);
  PrintMessage("It rains.");
  PrintMessage("Heavy");
  PrintMessage("clouds");
  SetMessageCapture(false);
  EXPECT_EQ(GetCapturedMessages(), "It rains. Heavyclouds");
  EXPECT_EQ(MessageLineText(), "");
  EXPECT_FALSE(IsMessageBufferUsed());

  // Messages printed from here on are stored, not shown, until ShowDeferredMessages is called
  // after the deferral has ended.
  BeginMessageDeferral();
  for (int i = 1; i <= 12; ++i) PrintMessage("Hit %d.", i);
  EXPECT_EQ(MessageLineText(), "");
  EndMessageDeferral();
  keys_ = {' '};
  ShowDeferredMessages();
  // Ten are held; the rest are dropped.
  std::string shown = NewestMessage() + " " + MessageLineText();
  EXPECT_NE(shown.find("Hit 10."), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Hit 11."), std::string::npos) << shown;
  ShowDeferredMessages();  // nothing held any more
}

// A newline moves the finished row into the history at once and continues on row 1 without waiting
// for a key.
TEST_F(MessageLine, NewlinesEndRowsAndLongWordsAreCut) {
  PrintMessage("First row\nsecond row");
  EXPECT_EQ(NewestMessage(), "First row");
  EXPECT_EQ(MessageRow(), 1);
  EXPECT_EQ(MessageLineText(), "second row");

  ResetMessageLine();
  InitMessageBuffer();
  // Enough keys for the waits that may come up while the pieces of the 200-letter word fill the
  // rows.
  keys_ = {' ', ' ', ' '};
  std::string word;
  for (int i = 0; i < 200; ++i) word += static_cast<char>('a' + i % 26);
  PrintMessage("%s", word.c_str());
  FlushMessageLine();
  std::string joined;
  for (const std::string& row : MessageBufferLines()) {
    // Pieces may take at most 80 - 7 = 73 columns. Joined again they must equal the word, so
    // cutting neither loses a letter nor adds a hyphen.
    EXPECT_LE(static_cast<int>(row.size()), MapWidth - 7);
    joined += row;
  }
  EXPECT_EQ(joined, word);
}

TEST_F(MessageLine, ClearingTheScreenKeepsThePendingLineInTheHistory) {
  PrintMessage("You hear a noise.");
  // Clearing counts as the end of the line: the pending text goes into the history, but there is
  // no "(more)" and no key is read.
  ClearScreen();
  EXPECT_FALSE(IsMessagePending());
  EXPECT_EQ(NewestMessage(), "You hear a noise.");
  EXPECT_EQ(keys_read_, 0);
}

// In mode 2 a finished sentence goes straight into the history and the input row, 24 on this
// screen, is emptied. An unfinished one stays on the line, since the next message may complete it.
TEST_F(MessageLine, AreaModeCommitsEndedSentencesAndWaitsWhenTheAreaIsFull) {
  StoreMessageBufferMode(2);
  ResetMessageLine();
  PrintMessage("The orc dies.");
  EXPECT_EQ(NewestMessage(), "The orc dies.");
  EXPECT_EQ(MessageLineText(), "");
  EXPECT_EQ(MessageRow(), 24);
  EXPECT_EQ(MessageColumn(), 0);

  PrintMessage("Really quit?");
  EXPECT_EQ(NewestMessage(), "Really quit?");
  EXPECT_EQ(MessageColumn(), 12);  // the cursor stays after the question

  ResetMessageLine();
  PrintMessage("You see");
  EXPECT_EQ(MessageLineText(), "You see");  // an open sentence waits for more words

  // Four rows fit the message area; the fifth new row waits so that none
  // scrolls away unread.
  ResetMessageLine();
  keys_ = {' '};
  keys_read_ = 0;
  for (int i = 1; i <= 4; ++i) PrintMessage("Line %d.", i);
  EXPECT_EQ(keys_read_, 0);
  PrintMessage("Line 5.");
  EXPECT_EQ(keys_read_, 1);
}

// The rows follow from the buffer mode. The map has 20 rows in each: from row 2 up to the status
// line at 22 in mode 0, from 5 to the bottom at 24 in mode 1, and from 1 up to the messages at 21
// in mode 2.
TEST_F(MessageLine, LayoutsPlaceTheRows) {
  struct Case {
    int mode;
    int message_row, map_top, status_row, condition_row, window_map_top;
  };
  for (const Case& c : {Case{0, 0, 2, 22, 24, 2}, Case{1, 0, 5, 2, 4, 5},
                        Case{2, 21, 1, 0, 1, 1}}) {
    SCOPED_TRACE(c.mode);
    ASSERT_TRUE(StoreMessageBufferMode(c.mode));
    EXPECT_EQ(MessageLineRow(), c.message_row);
    EXPECT_EQ(MapTopRow(), c.map_top);
    EXPECT_EQ(StatusLineRow(), c.status_row);
    EXPECT_EQ(ConditionLineRow(), c.condition_row);
    EXPECT_EQ(WindowMapTopRow(), c.window_map_top);
  }
  // Buffer modes end at 2 and more modes at 3. A refused buffer mode leaves the current one in
  // place, here the 2 stored last by the loop.
  EXPECT_FALSE(StoreMessageBufferMode(3));
  EXPECT_EQ(GetMessageBufferMode(), 2);
  EXPECT_FALSE(SetMoreMode(4));
}

// Trailing blanks and color codes are passed over before the last character is judged, so "You
// hit" followed by two codes is still open. Closing brackets, quotes, colons and dashes end a
// sentence as a period does; a leading dash closes the text as well, and empty or blank text is
// never open.
TEST_F(MessageLine, SentencesAreOpenUntilTheirLastMark) {
  struct Case {
    std::string text;
    bool open;
  };
  const Case cases[] = {
      {"", false},           {"You see", true},     {"It dies.", false},
      {"What?", false},      {"Run!  ", false},     {"[Y/n]", false},
      {"- a note", false},   {"\"Hi\"", false},     {"Choose:", false},
      {"Go on -", false},    {"3 gold", true},      {"   ", false},
      {"You hit" + ColorCode(12) + ColorCode(7), true},
      {"It fled." + ColorCode(7) + "  ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSentenceOpen(c.text), c.open) << c.text;
}

}  // namespace
}  // namespace varn
