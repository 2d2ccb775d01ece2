// The text windows and the direction question in a real terminal, through
// the windows driver (tests/drivers/windows.cpp): every window kind opens at
// 80 x 25 and on a larger screen with its whole frame inside the screen,
// pages, answers and limits of the dialogs, the direction question's texts
// and keys, the system-message window of start-up, and the stop on an
// overfull window.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr int kLightGray = 7;
constexpr int kPCColumn = 10;
constexpr int kPCRow = 2 + 5;  // the map starts on row 2
constexpr int kLookColumn = 40;
constexpr int kLookRow = 2 + 12;

TerminalOptions Driver(const std::string& scene, int rows = 25, int columns = 80) {
  TerminalOptions options;
  options.program = DriverProgram("windows");
  options.arguments = {scene};
  options.rows = rows;
  options.columns = columns;
  return options;
}

struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

bool IsFrameCell(const Terminal& term, int row, int column) {
  return row >= 0 && column >= 0 && row < term.rows() && column < term.columns() &&
         term.GetCell(row, column).background == kLightGray;
}

// The frame drawn in black on light gray around the title ">>  title  <<":
// the run of frame cells on the title's row, down to the last row whose
// left and right cells still belong to the frame.
std::optional<Box> FindFrame(const Terminal& term, const std::string& title) {
  const std::string marker = ">>  " + title + "  <<";
  for (int row = 0; row < term.rows(); ++row) {
    size_t at = term.GetRowText(row).find(marker);
    if (at == std::string::npos) continue;
    Box box;
    box.top = row;
    box.left = static_cast<int>(at);
    while (IsFrameCell(term, row, box.left - 1)) --box.left;
    box.right = static_cast<int>(at);
    while (IsFrameCell(term, row, box.right + 1)) ++box.right;
    box.bottom = row;
    while (IsFrameCell(term, box.bottom + 1, box.left) &&
           IsFrameCell(term, box.bottom + 1, box.right)) {
      ++box.bottom;
    }
    return box;
  }
  return std::nullopt;
}

struct Geometry {
  int left = -1;
  int top = -1;
  int width = -1;
  int height = -1;
  int columns = -1;
  int rows = -1;
};

// What the driver reports once the window has closed.
Geometry ReadGeometry(Terminal& term) {
  Geometry geometry;
  EXPECT_TRUE(term.WaitForText("geometry "));
  std::sscanf(term.GetRowText(0).c_str(), "geometry %d %d %d %d screen %d %d", &geometry.left,
              &geometry.top, &geometry.width, &geometry.height, &geometry.columns, &geometry.rows);
  return geometry;
}

std::string ReadAnswer(Terminal& term) {
  EXPECT_TRUE(term.WaitForText("answer ["));
  std::string row = term.GetRowText(1);
  size_t open = row.find('[');
  size_t close = row.rfind(']');
  if (open == std::string::npos || close == std::string::npos || close < open) return row;
  return row.substr(open + 1, close - open - 1);
}

void Quit(Terminal& term) {
  ASSERT_TRUE(term.WaitForText("press q"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

TEST(Windows, EveryWindowKindOpensInsideTheScreen) {
  struct Case {
    const char* scene;
    const char* title;
    const char* keys;  // what closes or answers it
    bool keeps_pc;     // the PC's square stays visible beside it
  };
  const Case cases[] = {
      {"tutorial", "Tutorial", "Z", false},
      {"system", "System Message", "Z", false},
      {"welcome", "Welcome to Velmaris!", "Z", false},
      {"challenge", "The Challenge Game Setup", "Z", false},
      {"network", "Starting a network game", "Z", false},
      {"achievement", "Achievement Unlocked!", "Z", false},
      {"look", "You see...", "x", true},
      {"direction", "Select a direction", "8", true},
      {"info", "Information", "Z", false},
      {"help", "Introduction to VARN", "Z", false},
      {"question", "Question", "y", false},
      {"text", "Name", "Hob\r", false},
      {"number", "Amount", "7\r", false},
      {"speech", "the old hermit says...", "x", true},
  };
  const int sizes[][2] = {{25, 80}, {40, 120}};
  for (const auto& size : sizes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(size[0]) + "x" +
                   std::to_string(size[1]));
      TempHome home;
      Terminal term(home, Driver(c.scene, size[0], size[1]));
      ASSERT_TRUE(term.WaitForText(std::string(">>  ") + c.title + "  <<"));
      ASSERT_TRUE(term.WaitForQuiet());
      std::optional<Box> box = FindFrame(term, c.title);
      ASSERT_TRUE(box.has_value()) << term.DescribeScreen();
      if (c.keeps_pc) {
        EXPECT_EQ(term.GetCell(kPCRow, kPCColumn).text, "@") << term.DescribeScreen();
      }
      if (std::string(c.scene) == "look") {
        EXPECT_EQ(term.GetCell(kLookRow, kLookColumn).text, "X") << term.DescribeScreen();
      }
      term.SendText(c.keys);
      Geometry geometry = ReadGeometry(term);
      EXPECT_EQ(geometry.columns, size[1]);
      EXPECT_EQ(geometry.rows, size[0]);
      // The frame stands where the window says, and the window on the screen.
      EXPECT_EQ(box->left, geometry.left) << term.DescribeScreen();
      EXPECT_EQ(box->top, geometry.top);
      EXPECT_EQ(box->right, geometry.left + geometry.width - 1);
      EXPECT_EQ(box->bottom, geometry.top + geometry.height - 1);
      EXPECT_GE(geometry.left, 0);
      EXPECT_GE(geometry.top, 0);
      EXPECT_LE(geometry.left + geometry.width, size[1]);
      EXPECT_LE(geometry.top + geometry.height, size[0]);
      Quit(term);
    }
  }
}

TEST(Windows, LongTextPagesWithTheKeysAndCloses) {
  TempHome home;
  Terminal term(home, Driver("challenge"));
  ASSERT_TRUE(term.WaitForText("> [+ -] Paging - [Z] Exit <"));
  ASSERT_TRUE(term.WaitForText("1/3"));
  EXPECT_TRUE(term.WaitForText("The pass lies under deep snow"));
  term.SendText("+");
  ASSERT_TRUE(term.WaitForText("2/3"));
  EXPECT_TRUE(term.WaitForTextGone("The pass lies under deep snow"));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("3/3"));
  EXPECT_TRUE(term.WaitForText("rule 30"));
  term.SendText("-");
  ASSERT_TRUE(term.WaitForText("2/3"));
  // A line up, a page down (which ends one line short of the last page), a
  // line down to it.
  term.SendKey(Key::kUp);
  ASSERT_TRUE(term.WaitForText("1/3"));
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("2/3"));
  term.SendKey(Key::kDown);
  ASSERT_TRUE(term.WaitForText("3/3"));
  // SPACE on the last page closes the window.
  term.SendText(" ");
  ReadGeometry(term);
  Quit(term);
}

TEST(Windows, SystemMessageShowsTheNoticesOfStartUp) {
  {
    // A short notice alone (the version file is current): one page.
    TempHome home;
    std::filesystem::create_directories(home.data());
    WriteFileText(home.data() + "/varn.ver", std::string("\x01\x00\x00\x00", 4));
    Terminal term(home, Driver("system"));
    ASSERT_TRUE(term.WaitForText(">>  System Message  <<"));
    ASSERT_TRUE(term.WaitForText("> [Z] Exit <"));
    EXPECT_TRUE(term.WaitForText("Your keymap file has been renewed."));
    EXPECT_FALSE(Contains(term.GetScreenText(), "Paging"));
    term.SendText("z");
    ReadGeometry(term);
    Quit(term);
  }
  {
    // An outdated configuration file: its update notice, with the first-start
    // notice, in one window that pages.
    TempHome home;
    std::filesystem::create_directories(home.data());
    WriteFileText(home.data() + "/varn.cfg",
                  "# DO NOT CHANGE: [Configuration file version 12]\nMore_Mode = 1\n");
    Terminal term(home, Driver("startup"));
    ASSERT_TRUE(term.WaitForText(">>  System Message  <<"));
    ASSERT_TRUE(term.WaitForText("> [+ -] Paging - [Z] Exit <"));
    EXPECT_TRUE(Contains(Squeezed(term.GetScreenText()), "VARN has updated your game"))
        << term.DescribeScreen();
    term.SendText("+");
    ASSERT_TRUE(term.WaitForText("2/"));
    term.SendText("Z");
    ReadGeometry(term);
    Quit(term);
  }
}

TEST(Windows, OverfullWindowStopsTheProgramWithItsCapacity) {
  TempHome home;
  Terminal term(home, Driver("overfull"));
  ASSERT_TRUE(term.WaitForPrintedText("exceeded with line"));
  EXPECT_TRUE(Contains(Squeezed(term.GetPrintedText()),
                       "Window buffer capacity (400) exceeded with line 'notice 401'!"))
      << term.GetPrintedText();
  for (int i = 0; i < 10 && term.IsRunning(); ++i) {
    term.SendKey(Key::kEnter);
    term.WaitForQuiet();
  }
  EXPECT_EQ(term.WaitForExit(), ExitedWith(1));
}

TEST(Windows, QuestionTakesItsKeysAndTheDefault) {
  struct Case {
    const char* keys;
    const char* answer;
  };
  const Case cases[] = {{"y", "Y"}, {"\r", "N"}, {"xn", "N"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempHome home;
    Terminal term(home, Driver("question"));
    ASSERT_TRUE(term.WaitForText("Do you want to cross the pass now?"));
    term.SendText(c.keys);
    EXPECT_EQ(ReadAnswer(term), c.answer);
    Quit(term);
  }
}

TEST(Windows, TextAndNumberDialogsKeepTheirLimits) {
  struct Case {
    const char* scene;
    const char* typed;
    const char* answer;
    bool notice;  // the input was changed and an info box says so
  };
  const Case cases[] = {
      {"text", "Abcdefghijklmnopqrst\r", "Abcdefghijkl", false},
      {"text", "  Hob  \r", "Hob", false},
      {"number", "42\r", "42", false},
      {"number", "\r", "5", false},
      {"number", "1234\r", "123", false},
      {"number", "999\r", "300", true},
      {"number", "abc\r", "0", true},
      {"number", "-7\r", "0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.typed);
    TempHome home;
    Terminal term(home, Driver(c.scene));
    ASSERT_TRUE(term.WaitForQuiet());
    term.SendText(c.typed);
    if (c.notice) {
      ASSERT_TRUE(term.WaitForText(">>  Numerical input  <<"));
      EXPECT_TRUE(term.WaitForText(std::string("Your input was changed to ") + c.answer + "."));
      term.SendText("z");
    }
    EXPECT_EQ(ReadAnswer(term), c.answer);
    Quit(term);
  }
}

TEST(Windows, DirectionQuestionShowsTheKeypadAndTakesMoveKeys) {
  struct Case {
    std::vector<std::string> keys;
    const char* answer;
  };
  const Case cases[] = {
      {{"8"}, "0"}, {{"3"}, "3"}, {{"Z"}, "-1"}, {{"z"}, "-1"}, {{" "}, "-1"},
      {{"5", "q", "4"}, "6"}, {{"\x1b[A"}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    TempHome home;
    Terminal term(home, Driver("direction"));
    ASSERT_TRUE(term.WaitForText("Which direction [78946123, Z = ABORT]? "));
    ASSERT_TRUE(term.WaitForQuiet());
    std::string screen = term.GetScreenText();
    EXPECT_TRUE(Contains(screen, "Kick in which direction.")) << term.DescribeScreen();
    EXPECT_TRUE(Contains(screen, "7 8 9")) << term.DescribeScreen();
    EXPECT_TRUE(Contains(screen, "4   6")) << term.DescribeScreen();
    EXPECT_TRUE(Contains(screen, "Z = ABORT]?     1 2 3")) << term.DescribeScreen();
    for (const std::string& key : c.keys) {
      if (key == "\x1b[A") {
        term.SendKey(Key::kUp);
      } else {
        term.SendText(key);
      }
    }
    EXPECT_EQ(ReadAnswer(term), c.answer);
    Quit(term);
  }
}

}  // namespace
}  // namespace varn::test
