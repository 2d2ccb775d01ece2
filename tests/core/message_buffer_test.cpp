#include "core/message_buffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "core/keymap.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "tests/support/headless_screen.h"

namespace varn {
namespace {

class MessageBuffer : public testing::Test {
 protected:
  void SetUp() override {
    FinishConfiguration();
    InitMessageBuffer();
  }
  void TearDown() override {
    FinishConfiguration();
    InitMessageBuffer();
  }
};

TEST_F(MessageBuffer, EqualRowsInARowAreCountedAndQuestionsNeverFolded) {
  for (const char* row : {"The orc hits you.", "The orc hits you.", "  The orc hits you.",
                          "Really quit?", "Really quit?", "The orc hits you.", "", "   "}) {
    AddToMessageBuffer(row);
  }
  ASSERT_EQ(MessageBufferLineCount(), 4);
  EXPECT_EQ(MessageBufferLines(), (std::vector<std::string>{"The orc hits you. (x3)",
                                                            "Really quit?", "Really quit?",
                                                            "The orc hits you."}));
  EXPECT_EQ(MessageBufferRepeatCount(0), 3);
  EXPECT_EQ(NewestMessage(), "The orc hits you.");
}

TEST_F(MessageBuffer, AFullBufferDropsItsOldestRow) {
  SetConfigValue("Message_Buffer_Size", "50", true);
  InitMessageBuffer();
  ASSERT_EQ(MessageBufferCapacity(), 50);
  for (int i = 1; i <= 51; ++i) AddToMessageBuffer("Row " + std::to_string(i) + ".");
  EXPECT_EQ(MessageBufferLineCount(), 50);
  EXPECT_EQ(MessageBufferRow(0), "Row 2.");
  EXPECT_EQ(NewestMessage(), "Row 51.");

  // Between games the history is forgotten.
  FreeMessageBuffer();
  EXPECT_FALSE(IsMessageBufferUsed());
  EXPECT_EQ(NewestMessage(), "");
}

TEST_F(MessageBuffer, CapacityComesFromTheOption) {
  struct Case {
    const char* value;
    int capacity;
  };
  // A size the options menu would refuse takes its nearest allowed value,
  // or the default when it is no number.
  for (const Case& c : {Case{"", 100}, Case{"50", 50}, Case{"10000", 10000}, Case{"733", 733},
                        Case{"49", 50}, Case{"10001", 10000}, Case{"-5", 50}, Case{"many", 100}}) {
    SetConfigValue("Message_Buffer_Size", c.value, true);
    InitMessageBuffer();
    EXPECT_EQ(MessageBufferCapacity(), c.capacity) << c.value;
  }
}

TEST_F(MessageBuffer, RecordingCanBeSwitchedOffAndTheNewestRowReplaced) {
  SetMessageRecording(false);
  AddToMessageBuffer("You see a rat.");
  EXPECT_FALSE(IsMessageBufferUsed());
  SetMessageRecording(true);

  ReplaceNewestMessage("You see a bat.");  // an empty history takes it as new
  AddToMessageBuffer("You see a bat.");
  ReplaceNewestMessage("You see a cat.");
  EXPECT_EQ(MessageBufferLines(), std::vector<std::string>{"You see a cat."});
  RemoveNewestMessage();
  RemoveNewestMessage();  // nothing left to remove
  EXPECT_FALSE(IsMessageBufferUsed());
}

TEST_F(MessageBuffer, RowsAreTestedForQuestionsAndContinuations) {
  struct Case {
    std::string text;
    bool question;
    bool continuation;
  };
  const Case cases[] = {
      {"Really quit?", true, false},
      {"[Press SPACE]", true, false},
      {"Choose one:  __ ", true, false},
      {"\x03\xccWho is there?\x03\xc7", true, false},
      {"and then it flees.", false, true},
      {"\"Hello!\" says the guard.", false, false},
      {"- a dagger", false, false},
      {"\x03\xccThe orc dies.\x03\xc7", false, false},
      {"?", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EndsWithQuestion(c.text), c.question);
    InitMessageBuffer();
    AddToMessageBuffer(c.text);
    EXPECT_EQ(IsContinuationLine(0), c.continuation);
  }
  EXPECT_FALSE(EndsWithQuestion(""));
}

TEST_F(MessageBuffer, NewestFirstListingKeepsEachMessageInReadingOrder) {
  for (const char* row : {"The orc hits you and", "you feel dizzy.", "You hit the orc.",
                          "The orc flees", "in terror", "from you."}) {
    AddToMessageBuffer(row);
  }
  EXPECT_EQ(MessageBufferListingOrder(true), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(MessageBufferListingOrder(false), (std::vector<int>{3, 4, 5, 2, 0, 1}));
}

TEST_F(MessageBuffer, AnEmptyHistoryIsToldAndTheNoticeIsNotRecorded) {
  ResetMessageLine();
  ShowMessageBuffer();
  // The notice ends with a newline: it stands on the line, the cursor below it.
  EXPECT_TRUE(IsMessagePending());
  EXPECT_EQ(MessageRow(), 1);
  FlushMessageLine();
  EXPECT_FALSE(IsMessageBufferUsed());
  // Only that one notice is kept out of the history.
  PrintMessage("The door opens.");
  FlushMessageLine();
  EXPECT_EQ(NewestMessage(), "The door opens.");
}

// A row of `length` characters that starts with its name.
std::string RowOf(const std::string& name, size_t length) {
  std::string row = name + " ";
  while (row.size() < length) row += "and so on ";
  row.resize(length);
  row.back() = '.';
  return row;
}

void AddRepeated(const std::string& row, int count) {
  for (int i = 0; i < count; ++i) AddToMessageBuffer(row);
}

// The count goes after its row where both fit in the width, and on a line
// of its own below the row where they do not; a row wider than the screen
// is cut into lines of the width, colour codes taking no room.
TEST_F(MessageBuffer, PageLinesKeepTheRowAndItsCountWhole) {
  constexpr int kWidth = 80;
  const std::string colored = "\x03\xcc" + RowOf("Red", 74) + "\x03\xc7";
  struct Case {
    std::string row;
    int count;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {RowOf("Fits", 74), 26, {RowOf("Fits", 74) + " (x26)"}},  // exactly 80 columns
      {RowOf("Over", 75), 26, {RowOf("Over", 75), "(x26)"}},   // one column over
      {RowOf("Long", 78), 26, {RowOf("Long", 78), "(x26)"}},
      {RowOf("Once", 78), 1, {RowOf("Once", 78)}},
      {RowOf("Full", 80), 2, {RowOf("Full", 80), "(x2)"}},
      {colored, 26, {colored + " (x26)"}},
      {RowOf("Wide", 100), 3, {RowOf("Wide", 100).substr(0, 80), RowOf("Wide", 100).substr(80) + " (x3)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    InitMessageBuffer();
    AddRepeated(c.row, c.count);
    EXPECT_EQ(MessageBufferPageLines(0, kWidth), c.lines);
  }
}

class MessageBufferPage : public MessageBuffer {
 protected:
  void SetUp() override {
    MessageBuffer::SetUp();
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    MapWidth = 80;
    MapHeight = 25;
    OpenHeadlessScreen(25, 80);
  }
  void TearDown() override {
    CloseScreen();
    SetKeySource({});
    MapWidth = saved_width_;
    MapHeight = saved_height_;
    MessageBuffer::TearDown();
  }

  // Opens the screen and types the keys, each at the page drawn before it;
  // the screens they were typed at.
  static std::vector<std::string> PagesAtKeys(const std::string& keys) {
    std::vector<std::string> pages;
    KeySource console = GetKeySource();
    SetKeySource({[&] {
                    pages.push_back(test::HeadlessScreenText());
                    return console.read_key();
                  },
                  console.key_waiting, console.flush_input});
    AddHeadlessKeys(keys);
    ShowMessageBuffer();
    return pages;
  }

  static std::vector<std::string> Rows(const std::string& screen) {
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t end = screen.find('\n'); end != std::string::npos; end = screen.find('\n', start)) {
      std::string row = screen.substr(start, end - start);
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
      start = end + 1;
    }
    return rows;
  }

 private:
  int saved_width_ = 0;
  int saved_height_ = 0;
};

// A row of 78 characters that came 26 times: the count stands whole below
// it, and the row after it keeps its own line.
TEST_F(MessageBufferPage, ACountThatDoesNotFitBesideItsRowStandsBelowIt) {
  const std::string focus = RowOf("You don't manage to focus", 78);
  AddToMessageBuffer("You feel confused.");
  AddRepeated(focus, 26);
  AddToMessageBuffer("You feel less confused now.");
  const std::vector<std::string> pages = PagesAtKeys(" ");
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> rows = Rows(pages[0]);
  EXPECT_EQ(rows[3], "You feel confused.");
  EXPECT_EQ(rows[4], focus);
  EXPECT_EQ(rows[5], "(x26)");
  EXPECT_EQ(rows[6], "You feel less confused now.");
  EXPECT_EQ(rows[7], "");
}

// Rows of two lines among rows of one: every page shows whole rows within
// its 17 lines, with the key line where it always stands, and each page
// begins with the last row of the page above it (the first and the last
// page, held at the ends, may share more), so that paging up from the last
// page and back down shows every row, oldest first.
TEST_F(MessageBufferPage, PagesShowWholeRowsAndMeetAtOneRow) {
  constexpr int kRows = 40;
  constexpr int kPageLines = 17;
  constexpr int kFirstRowLine = 3;
  constexpr int kKeyLine = kFirstRowLine + kPageLines + 2;
  std::vector<std::string> expected;  // as the page reads them
  for (int i = 0; i < kRows; ++i) {
    const std::string name = "Row " + std::to_string(100 + i);
    if (i % 3 == 1) {
      AddRepeated(RowOf(name, 78), 3);
      expected.push_back(RowOf(name, 78) + " (x3)");
    } else {
      AddToMessageBuffer(name + ".");
      expected.push_back(name + ".");
    }
  }
  // The last page comes first: '-' up to the first page and once more,
  // which changes nothing, then '+' down to the last page and once more.
  constexpr int kPresses = 5;
  const std::vector<std::string> screens =
      PagesAtKeys(std::string(kPresses, '-') + std::string(kPresses, '+') + " ");
  ASSERT_EQ(screens.size(), 2u * kPresses + 1);
  std::vector<std::vector<std::string>> pages;  // the rows of each screen
  for (const std::string& screen : screens) {
    SCOPED_TRACE(screen);
    const std::vector<std::string> lines = Rows(screen);
    EXPECT_EQ(lines[kKeyLine],
              std::string(19, ' ') + "[+] Page down --- [-] Page up --- [Z] Exit");
    std::vector<std::string> rows;
    for (int line = kFirstRowLine; line < kFirstRowLine + kPageLines; ++line) {
      const std::string& text = lines[static_cast<size_t>(line)];
      if (text == "(x3)") {
        // The count below its row, never the first line of a page.
        ASSERT_FALSE(rows.empty());
        rows.back() += " " + text;
      } else if (!text.empty()) {
        rows.push_back(text);
      }
    }
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows) {
      EXPECT_NE(std::find(expected.begin(), expected.end(), row), expected.end()) << row;
    }
    EXPECT_EQ(lines[kFirstRowLine - 1] == "(more)", rows.front() != expected.front());
    EXPECT_EQ(lines[kFirstRowLine + kPageLines] == "(more)", rows.back() != expected.back());
    pages.push_back(rows);
  }
  ASSERT_EQ(pages.front().back(), expected.back());
  // Read top to bottom, each page of either way begins with a row of the
  // page above it (the last one, but where the first or the last page is
  // reached), and together they hold every row once, in order.
  const auto read_down = [&](std::vector<std::vector<std::string>> way) {
    way.erase(std::unique(way.begin(), way.end()), way.end());
    std::vector<std::string> read = way.front();
    for (size_t page = 1; page < way.size(); ++page) {
      const auto first = std::find(read.begin(), read.end(), way[page].front());
      EXPECT_NE(first, read.end()) << "page " << page << " begins below the page above";
      const size_t overlap = static_cast<size_t>(read.end() - first);
      EXPECT_TRUE(overlap == 1 || page == 1 || page + 1 == way.size()) << "page " << page;
      if (overlap < way[page].size()) {
        read.insert(read.end(), way[page].begin() + static_cast<std::ptrdiff_t>(overlap),
                    way[page].end());
      }
    }
    return read;
  };
  std::vector<std::vector<std::string>> up(pages.begin(), pages.begin() + kPresses + 1);
  std::reverse(up.begin(), up.end());
  const std::vector<std::vector<std::string>> down(pages.begin() + kPresses, pages.end());
  EXPECT_EQ(read_down(up), expected);
  EXPECT_EQ(read_down(down), expected);
}

}  // namespace
}  // namespace varn
