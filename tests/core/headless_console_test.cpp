// The headless console: without a terminal the screen is a buffer in
// memory that the terminal layer draws into as curses would, windows are
// made on their first use, and a key wait takes the console's queued keys.
#include <gtest/gtest.h>

#include <string>

#include "core/direction_prompt.h"
#include "core/keymap.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "tests/support/death_test.h"

namespace varn {
namespace {

class HeadlessConsole : public testing::Test {
 protected:
  void SetUp() override {
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    MapWidth = 80;
    MapHeight = 25;
    FreeWindows();
    OpenHeadlessScreen(25, 80);
  }

  void TearDown() override {
    CloseScreen();
    FreeWindows();
    SetKeySource({});
    MapWidth = saved_width_;
    MapHeight = saved_height_;
  }

  static std::string Screen() {
    std::string text;
    for (int y = 0; y < GetScreenHeight(); ++y) text += HeadlessScreenRow(y) + "\n";
    return text;
  }

 private:
  int saved_width_ = 0;
  int saved_height_ = 0;
};

TEST_F(HeadlessConsole, DrawsLikeATerminalOfItsSize) {
  EXPECT_TRUE(IsScreenOpen());
  EXPECT_TRUE(IsHeadlessScreen());
  EXPECT_EQ(GetScreenHeight(), 25);
  EXPECT_EQ(GetScreenWidth(), 80);
  // A row that is full goes on at the start of the next one.
  MoveCursor(78, 0);
  PrintAtCursor("abc");
  EXPECT_EQ(HeadlessScreenRow(0).substr(78), "ab");
  EXPECT_EQ(HeadlessScreenRow(1).substr(0, 1), "c");
  EXPECT_EQ(GetCursorX(), 1);
  EXPECT_EQ(GetCursorY(), 1);
  // A newline blanks the rest of its row; a tab goes to the next stop of 8.
  MoveCursor(0, 3);
  PrintAtCursor("old text here");
  MoveCursor(3, 3);
  PutChar('\n');
  PutChar('\t');
  PutChar('x');
  EXPECT_EQ(HeadlessScreenRow(3), "old" + std::string(77, ' '));
  EXPECT_EQ(HeadlessScreenRow(4).substr(0, 9), "        x");
  EXPECT_EQ(ScreenCharAt(8, 4), 'x');
  EXPECT_EQ(ScreenCharAt(80, 4), -1);
  // The last cell of the screen keeps the cursor.
  MoveCursor(79, 24);
  PrintAtCursor("yz");
  EXPECT_EQ(HeadlessScreenRow(24).back(), 'z');
  ClearRectangle(0, 3, 79, 4);
  EXPECT_EQ(HeadlessScreenRow(4), std::string(80, ' '));
}

TEST_F(HeadlessConsole, WindowsAreMadeOnFirstUseAndDrawnBeforeTheyWait) {
  ASSERT_EQ(InfoBoxWindow, nullptr);
  // Each key wait looks at the screen first, then answers as the console
  // would.
  std::string seen;
  KeySource console = GetKeySource();
  SetKeySource({[&] {
                  seen += Screen();
                  return console.read_key();
                },
                console.key_waiting, console.flush_input});
  AddHeadlessKeys("\r");
  ShowInfoBox("Notice", "The bridge to the %s is out.", "eastern bank");
  EXPECT_NE(InfoBoxWindow, nullptr);
  EXPECT_NE(seen.find("The bridge to the eastern bank is out."), std::string::npos) << seen;
  EXPECT_NE(seen.find("Notice"), std::string::npos);
}

TEST_F(HeadlessConsole, KeysComeFromItsOwnList) {
  AddHeadlessKeys("nab\r");
  EXPECT_TRUE(IsKeyWaiting());
  EXPECT_EQ(AskQuestion("YN", 'Y', "Really?", "Cross the river?"), 'N');
  EXPECT_EQ(ReadString(10, 0), "ab");
  EXPECT_FALSE(IsKeyWaiting());
}

// No one sits at the headless console: a key wait with none queued would
// never end, so it stops the program and names what was asked.
TEST_F(HeadlessConsole, AKeyWaitWithNoneQueuedStopsAndNamesThePrompt) {
  struct Case {
    const char* what;
    void (*wait)();
    const char* prompt;
  };
  const Case cases[] = {
      {"question", [] { AskQuestion("YN", 'Y', "Really?", "Cross the river?"); },
       "Cross the river?\""},
      {"direction", [] { AskDirection("Throw the rope", false); }, "Which direction [Z ABORT]?\""},
      {"typed line",
       [] {
         MoveCursor(0, 5);
         PrintAtCursor("Name your horse: ");
         ReadString(10, 0);
       },
       "Name your horse:\""},
      {"key after one queued",
       [] {
         AddHeadlessKeys("y");
         AskQuestion("YN", 'N', "Really?", "Ford the stream?");
         AskQuestion("YN", 'N', "Really?", "Swim back?");
       },
       "Swim back?\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT((test::QuietFailure(), c.wait()), testing::ExitedWithCode(1),
                test::LiteralPattern(std::string("no key queued for the prompt \"") + c.prompt));
  }
}

TEST_F(HeadlessConsole, ClosingItLeavesNoScreen) {
  CloseScreen();
  EXPECT_FALSE(IsScreenOpen());
  EXPECT_FALSE(IsHeadlessScreen());
  EXPECT_EQ(HeadlessScreenRow(0), "");
  EXPECT_EQ(GetScreenWidth(), 0);
}

}  // namespace
}  // namespace varn
