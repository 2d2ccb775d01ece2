// Skills in a running game: a new tutorial Fighter on the wilderness map
// applies Metallurgy with 'a' through the full skill menu, gives it a quick
// mark on the Skills tab ('A'), is then asked by the quick-mark question,
// wipes the marks again, and leaves each screen at no cost.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kFullMenuTitle = " Select a skill to use ";
constexpr const char* kQuickMarkLine = "[0-9] Quick-mark skill - [W]ipe quick-marks";
constexpr const char* kQuestion = "Which skill do you want to use?";

::testing::AssertionResult StartFighter(Terminal& term) {
  return StartTutorialFighterCountingMoves(term, "Brann");
}

::testing::AssertionResult StillNoMoves(Terminal& term, const std::string& gone) {
  return term.WaitFor(
      [&] {
        return !Contains(term.GetScreenText(), gone) && StatusLineMoves(term.GetScreenText()) == 0;
      },
      "the map again, with 0 moves");
}

// The row of a skill in a skill menu ("... Xx - Metallurgy ..."), or "".
std::string SkillRow(const Terminal& term, const std::string& skill) {
  for (int row = 0; row < term.rows(); ++row) {
    const std::string text = term.GetRowText(row);
    if (Contains(text, " - " + skill + " ")) return text;
  }
  return "";
}

// The lower-case letter of the skill's row, or 0.
char SkillLetter(const Terminal& term, const std::string& skill) {
  const std::string row = SkillRow(term, skill);
  const size_t at = row.find(" - " + skill + " ");
  return at == std::string::npos || at < 1 ? 0 : row[at - 1];
}

TEST(SkillUse, MetallurgyExaminesAnItemFromTheFullMenu) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartFighter(term));
  term.SendText("a");
  ASSERT_TRUE(term.WaitForTexts({kFullMenuTitle, "Metallurgy", "Choose skill"}));
  const char letter = SkillLetter(term, "Metallurgy");
  ASSERT_NE(letter, 0) << term.DescribeScreen();
  term.SendText(std::string(1, letter));
  ASSERT_TRUE(term.WaitForText("Select an item for examination"));
  ASSERT_TRUE(PassHintWindow(term));  // the tutorial's first item menu
  term.SendText("a");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return Contains(screen, "You are not knowledgeable enough to examine the") ||
               Contains(screen, " made from");
      },
      "what Metallurgy tells of the item"));
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

TEST(SkillUse, AQuickMarkFromTheSkillsTabIsOfferedByTheQuestionUntilWiped) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartFighter(term));
  term.SendText("A");
  ASSERT_TRUE(term.WaitForTexts({" @ Inventory Backpack Skills Combat", kQuickMarkLine,
                                 "[<>] Change menu", "Metallurgy"}));
  // A list of one page has no paging.
  EXPECT_FALSE(Contains(term.GetScreenText(), "(more)")) << term.DescribeScreen();
  EXPECT_FALSE(Contains(term.GetScreenText(), "Page down/up")) << term.DescribeScreen();
  const char letter = SkillLetter(term, "Metallurgy");
  ASSERT_NE(letter, 0) << term.DescribeScreen();
  term.SendText("3");
  ASSERT_TRUE(term.WaitForText("Enter the letter of the skill to quick-mark (Z to abort):"));
  term.SendText(std::string(1, letter));
  ASSERT_TRUE(term.WaitFor([&] { return SkillRow(term, "Metallurgy").starts_with(" {3} "); },
                           "the mark {3} on Metallurgy's row"));
  term.SendText("Z");
  ASSERT_TRUE(StillNoMoves(term, kQuickMarkLine));

  term.SendText("a");
  ASSERT_TRUE(
      term.WaitForTexts({kQuestion, "[3] Metallurgy", "[*] Choose from all available skills",
                         "Your choice [3*, Z to abort]?"}));
  term.SendText("Z");
  ASSERT_TRUE(StillNoMoves(term, kQuestion));

  // Wiped, the marks are gone and 'a' opens the full menu at once.
  term.SendText("A");
  ASSERT_TRUE(term.WaitForText(kQuickMarkLine));
  term.SendText("W");
  ASSERT_TRUE(term.WaitFor([&] { return SkillRow(term, "Metallurgy").starts_with("     "); },
                           "Metallurgy's row without its mark"));
  term.SendText("Z");
  ASSERT_TRUE(StillNoMoves(term, kQuickMarkLine));
  term.SendText("a");
  ASSERT_TRUE(term.WaitForTexts({kFullMenuTitle, "Metallurgy"}, {kQuestion}));
  term.SendText("z");
  ASSERT_TRUE(StillNoMoves(term, kFullMenuTitle));
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
