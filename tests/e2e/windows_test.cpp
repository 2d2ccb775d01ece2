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
#include <tuple>
#include <vector>

#include "tests/support/temp_home.h"
#include "core/colors.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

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

// What the driver reports once the window has closed: the window's
// geometry on row 0, the answer of a question on row 1.
struct Report {
  Geometry geometry;
  std::string answer;
};

// The driver writes the report row by row and then "press q" on the last
// row: once that shows, both rows above are whole.
Report ReadReport(Terminal& term) {
  Report report;
  EXPECT_TRUE(term.WaitForTexts({"geometry ", "answer [", "press q"}));
  Geometry& geometry = report.geometry;
  std::sscanf(term.GetRowText(0).c_str(), "geometry %d %d %d %d screen %d %d", &geometry.left,
              &geometry.top, &geometry.width, &geometry.height, &geometry.columns, &geometry.rows);
  const std::string row = term.GetRowText(1);
  const size_t open = row.find('[');
  const size_t close = row.rfind(']');
  report.answer = open == std::string::npos || close == std::string::npos || close < open
                      ? row
                      : row.substr(open + 1, close - open - 1);
  return report;
}

std::string ReadAnswer(Terminal& term) { return ReadReport(term).answer; }

void Quit(Terminal& term) {
  ASSERT_TRUE(term.WaitForText("press q"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

// Every window draws its frame first and its text and key help after it:
// `ready` is such a later text, so once it shows the frame is whole.
struct WindowKind {
  const char* scene;
  const char* title;
  const char* keys;  // what closes or answers it
  bool keeps_pc;     // the PC's square stays visible beside it
  const char* ready = "[Z] Exit <";
};

const WindowKind kWindowKinds[] = {
    {"tutorial", "Tutorial", "Z", false},
    {"system", "System Message", "Z", false},
    {"welcome", "Welcome to Velmaris!", "Z", false},
    {"challenge", "The Challenge Game Setup", "Z", false},
    {"network", "Starting a network game", "Z", false},
    {"achievement", "Achievement Unlocked!", "Z", false},
    {"look", "You see...", "x", true, "look shown"},
    {"direction", "Select a direction", "8", true, "Which direction [78946123, Z = ABORT]?"},
    {"info", "Information", "Z", false},
    {"help", "Introduction to VARN", "Z", false},
    {"question", "Question", "y", false, "Do you want to cross the pass now?"},
    {"text", "Name", "Hob\r", false, "What do the villagers call you?"},
    {"number", "Amount", "7\r", false, "How many arrows?"},
    {"speech", "the old hermit says...", "x", true},
};

struct ScreenSize {
  int rows;
  int columns;
};

class WindowKinds : public ::testing::TestWithParam<std::tuple<WindowKind, ScreenSize>> {};

TEST_P(WindowKinds, OpenInsideTheScreen) {
  const auto& [kind, size] = GetParam();
  TempHome home;
  Terminal term(home, Driver(kind.scene, size.rows, size.columns));
  ASSERT_TRUE(term.WaitForTexts({std::string(">>  ") + kind.title + "  <<", kind.ready}));
  std::optional<Box> box = FindFrame(term, kind.title);
  ASSERT_TRUE(box.has_value()) << term.DescribeScreen();
  if (kind.keeps_pc) {
    EXPECT_EQ(term.GetCell(kPCRow, kPCColumn).text, "@") << term.DescribeScreen();
  }
  if (std::string(kind.scene) == "look") {
    EXPECT_EQ(term.GetCell(kLookRow, kLookColumn).text, "X") << term.DescribeScreen();
  }
  const std::string frame_shown = term.GetScreenText();
  term.SendText(kind.keys);
  Geometry geometry = ReadReport(term).geometry;
  EXPECT_EQ(geometry.columns, size.columns);
  EXPECT_EQ(geometry.rows, size.rows);
  // The frame stands where the window says, and the window on the screen.
  EXPECT_EQ(box->left, geometry.left) << frame_shown;
  EXPECT_EQ(box->top, geometry.top) << frame_shown;
  EXPECT_EQ(box->right, geometry.left + geometry.width - 1) << frame_shown;
  EXPECT_EQ(box->bottom, geometry.top + geometry.height - 1) << frame_shown;
  EXPECT_GE(geometry.left, 0);
  EXPECT_GE(geometry.top, 0);
  EXPECT_LE(geometry.left + geometry.width, size.columns);
  EXPECT_LE(geometry.top + geometry.height, size.rows);
  Quit(term);
}

std::string WindowKindName(const ::testing::TestParamInfo<std::tuple<WindowKind, ScreenSize>>& kind) {
  const auto& [window, size] = kind.param;
  return std::string(window.scene) + "_" + std::to_string(size.columns) + "x" +
         std::to_string(size.rows);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowKinds,
                         ::testing::Combine(::testing::ValuesIn(kWindowKinds),
                                            ::testing::Values(ScreenSize{25, 80},
                                                              ScreenSize{40, 120})),
                         WindowKindName);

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
  ReadReport(term);
  Quit(term);
}

TEST(Windows, SystemMessageShowsAShortNoticeOnOnePage) {
  // A short notice alone (the version file is current).
  TempHome home;
  std::filesystem::create_directories(home.data());
  WriteFileText(home.data() + "/varn.ver", std::string("\x01\x00\x00\x00", 4));
  Terminal term(home, Driver("system"));
  ASSERT_TRUE(term.WaitForTexts(
      {">>  System Message  <<", "Your keymap file has been renewed.", "> [Z] Exit <"}, {"Paging"}));
  term.SendText("z");
  ReadReport(term);
  Quit(term);
}

TEST(Windows, SystemMessagePagesTheNoticesOfStartUp) {
  // An outdated configuration file: its update notice, with the first-start
  // notice, in one window that pages.
  TempHome home;
  std::filesystem::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg",
                "# DO NOT CHANGE: [Configuration file version 12]\nMore_Mode = 1\n");
  Terminal term(home, Driver("startup"));
  ASSERT_TRUE(term.WaitForTexts({">>  System Message  <<", "> [+ -] Paging - [Z] Exit <"}));
  ASSERT_TRUE(term.WaitFor(
      [&] { return Contains(Squeezed(term.GetScreenText()), "VARN has updated your game"); },
      "the notice of the updated configuration"));
  term.SendText("+");
  ASSERT_TRUE(term.WaitForText("2/"));
  term.SendText("Z");
  ReadReport(term);
  Quit(term);
}

TEST(Windows, OverfullWindowStopsTheProgramWithItsCapacity) {
  TempHome home;
  Terminal term(home, Driver("overfull"));
  // The failure path prints a word at a time: the wait is for the whole
  // sentence.
  EXPECT_TRUE(term.WaitForWrappedPrintedText(
      "Window buffer capacity (400) exceeded with line 'notice 401'!"));
  EXPECT_EQ(term.AnswerPromptsUntilExit("[PRESS ENTER TO CONTINUE]"), ExitedWith(1));
}

struct QuestionCase {
  const char* keys;
  const char* answer;
};

class QuestionKeys : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionKeys, QuestionTakesItsKeysAndTheDefault) {
  const QuestionCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver("question"));
  ASSERT_TRUE(term.WaitForText("Do you want to cross the pass now?"));
  term.SendText(c.keys);
  EXPECT_EQ(ReadAnswer(term), c.answer);
  Quit(term);
}

INSTANTIATE_TEST_SUITE_P(Windows, QuestionKeys,
                         ::testing::Values(QuestionCase{"y", "Y"}, QuestionCase{"\r", "N"},
                                           QuestionCase{"xn", "N"}));

struct DialogCase {
  const char* scene;
  const char* typed;
  const char* answer;
  bool notice;  // the input was changed and an info box says so
};

class DialogLimits : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogLimits, TextAndNumberDialogsKeepTheirLimits) {
  const DialogCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(c.scene));
  ASSERT_TRUE(term.WaitForText(std::string(c.scene) == "text" ? "What do the villagers call you?"
                                                               : "How many arrows?"));
  term.SendText(c.typed);
  if (c.notice) {
    ASSERT_TRUE(term.WaitForTexts({">>  Numerical input  <<",
                                   std::string("Your input was changed to ") + c.answer + "."}));
    term.SendText("z");
  }
  EXPECT_EQ(ReadAnswer(term), c.answer);
  Quit(term);
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogLimits,
                         ::testing::Values(DialogCase{"text", "Abcdefghijklmnopqrst\r", "Abcdefghijkl", false},
                                           DialogCase{"text", "  Hob  \r", "Hob", false},
                                           DialogCase{"number", "42\r", "42", false},
                                           DialogCase{"number", "\r", "5", false},
                                           DialogCase{"number", "1234\r", "123", false},
                                           DialogCase{"number", "999\r", "300", true},
                                           DialogCase{"number", "abc\r", "0", true},
                                           DialogCase{"number", "-7\r", "0", true}));

struct DirectionCase {
  std::vector<std::string> keys;  // "up" for the cursor key
  const char* answer;
};

class DirectionKeys : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionKeys, DirectionQuestionShowsTheKeypadAndTakesMoveKeys) {
  const DirectionCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver("direction"));
  ASSERT_TRUE(term.WaitForTexts({"Kick in which direction.", "7 8 9", "4   6",
                                 "Which direction [78946123, Z = ABORT]?     1 2 3"}));
  for (const std::string& key : c.keys) {
    if (key == "up") {
      term.SendKey(Key::kUp);
    } else {
      term.SendText(key);
    }
  }
  EXPECT_EQ(ReadAnswer(term), c.answer);
  Quit(term);
}

INSTANTIATE_TEST_SUITE_P(Windows, DirectionKeys,
                         ::testing::Values(DirectionCase{{"8"}, "0"}, DirectionCase{{"3"}, "3"},
                                           DirectionCase{{"Z"}, "-1"}, DirectionCase{{"z"}, "-1"},
                                           DirectionCase{{" "}, "-1"},
                                           DirectionCase{{"5", "q", "4"}, "6"},
                                           DirectionCase{{"up"}, "0"}));

}  // namespace
}  // namespace varn::test
