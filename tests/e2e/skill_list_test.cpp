// The level-up skill screen in a real terminal, through the skill-list
// driver (tests/drivers/skill_list.cpp): its title, lettered rows and
// footer, a pick that redraws its row, paging, the closing "Skills" screen,
// and how the marks and pools are settled afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

// Drives the skill driver through one level-up: three picks, a page down and back, the closing
// screen, then the driver's result lines. Each key is followed by a wait for the screen it should
// bring, so the next key or check never meets a half-drawn screen. The result lines are parsed
// into before and after numbers and checked against the expected settling.
constexpr int kFirstSkillRow = 3;

struct SkillResult {
  std::string name;
  int marks_before = 0;
  int marks_after = 0;
  int pool_before = 0;
  int pool_after = 0;
  int value_before = 0;
  int value_after = 0;
};

// Takes the text before the first colon as the name and needs all six numbers after it. On false
// the result may already be partly filled.
bool ParseResult(const std::string& line, SkillResult& result) {
  const size_t colon = line.find(':');
  if (colon == std::string::npos) return false;
  result.name = line.substr(0, colon);
  return std::sscanf(line.c_str() + colon, ": marks %d %d pool %d %d value %d %d",
                     &result.marks_before, &result.marks_after, &result.pool_before,
                     &result.pool_after, &result.value_before, &result.value_after) == 6;
}

// Rounds down for a positive b, where C++ division rounds toward zero: for -9 and 4, the quotient
// -2 has a remainder, so the result is -3.
int FloorDivide(int a, int b) { return a / b - (a % b != 0 && a < 0 ? 1 : 0); }

TEST(SkillListScreen, PicksImproveSkillsAndTheEndSettlesMarksAndPools) {
  TempHome home;
  TerminalOptions options;
  options.program = DriverProgram("skill_list");
  Terminal term(home, options);

  ASSERT_TRUE(term.WaitForText("Choose a skill to improve (1 out of 3)"));
  ASSERT_TRUE(term.WaitForText("Choose skill - [+-] Page down/up"));
  ASSERT_TRUE(term.WaitForText("[?] General help on skills"));
  EXPECT_TRUE(Contains(term.GetRowText(kFirstSkillRow), "Aa - Alchemy")) << term.DescribeScreen();
  // Bridge building (like Cooking and Fletchery) needs a manual the Fighter
  // does not carry: no letters.
  const std::string bridge = term.GetRowText(kFirstSkillRow + 6);
  EXPECT_TRUE(Contains(bridge, "Bridge building")) << bridge;
  EXPECT_FALSE(Contains(bridge, "Gg")) << bridge;
  // The letters g and j are missing: a row without a letter still uses up its place, so later rows
  // keep theirs.
  EXPECT_TRUE(Contains(term.GetScreenText(), "[abcdefhiklmnopq] Choose skill"))
      << term.DescribeScreen();
  EXPECT_TRUE(Contains(term.GetRowText(kFirstSkillRow + 18), "(more)")) << term.DescribeScreen();

  // Kept to tell a redrawn row from the old one, since the title may change first.
  const std::string alchemy = term.GetRowText(kFirstSkillRow);
  term.SendText("a");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return Contains(term.GetRowText(0), "(2 out of 3)") &&
               term.GetRowText(kFirstSkillRow) != alchemy &&
               Contains(term.GetRowText(kFirstSkillRow), "Alchemy");
      },
      "the second pick with Alchemy's row redrawn"));

  term.SendText("+");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        // On the last page "(more)" stands above the list, on row 2, not below it on row 21.
        return Contains(term.GetRowText(2), "(more)") &&
               Contains(term.GetScreenText(), "Gardening") &&
               !Contains(term.GetScreenText(), "Alchemy");
      },
      "the last page"));
  term.SendText("-");
  ASSERT_TRUE(term.WaitFor(
      [&] { return Contains(term.GetRowText(kFirstSkillRow), "Aa - Alchemy"); }, "the first page"));

  term.SendText("b");
  ASSERT_TRUE(term.WaitForText("(3 out of 3)"));
  term.SendText("b");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string title = term.GetRowText(0);
        // The prompts must be gone too, as a half-redrawn screen could still show them.
        return Contains(title, "Skills") && !Contains(title, "Choose") &&
               Contains(term.GetScreenText(), "[Press SPACE to continue]") &&
               !Contains(term.GetScreenText(), "Page down/up");
      },
      "the closing Skills screen"));
  EXPECT_FALSE(Contains(term.GetRowText(kFirstSkillRow), "Aa - ")) << term.DescribeScreen();

  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("press q"));
  int checked = 0;
  for (int row = 0; row < 20; ++row) {
    SkillResult skill;
    ASSERT_TRUE(ParseResult(term.GetRowText(row), skill)) << term.GetRowText(row);
    if (skill.name == "Alchemy" || skill.name == "Alertness") {
      // The picked skills need only have risen; their marks and pools go unchecked.
      EXPECT_GT(skill.value_after, skill.value_before) << skill.name;
      continue;
    }
    // The bonus of the screen's start leaves again; the rest shrinks.
    EXPECT_EQ(skill.value_after, skill.value_before) << skill.name;
    // With 10 marks, 30 / 4 leaves 7; a pool of 10 becomes 70 / 8, so 8.
    EXPECT_EQ(skill.marks_after, FloorDivide(3 * skill.marks_before, 4)) << skill.name;
    EXPECT_EQ(skill.pool_after, FloorDivide(7 * skill.pool_before, 8)) << skill.name;
    ++checked;
  }
  // Twenty rows less the two picked skills; a picked skill missing from the list would change the
  // count.
  EXPECT_EQ(checked, 18);
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

}  // namespace
}  // namespace varn::test
