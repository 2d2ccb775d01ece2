// The character view of a running game: a new tutorial Fighter opens the
// sheet with '@' and the background with 'B', walks the tabs with '<' and
// '>', closes the view at no cost, and quits to a game summary that tells
// how long he survived.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kFighterBar = " @ Inventory Backpack Skills Combat Talents Quests History";
constexpr const char* kViewPrompt = "[<>] Change menu";

// A new tutorial Fighter named Gorm whose status line counts the moves.
::testing::AssertionResult StartGorm(Terminal& term) {
  return StartTutorialFighterCountingMoves(term, "Gorm");
}

// `shown` on the screen under the view's bar, `gone` no longer.
::testing::AssertionResult WaitForTab(Terminal& term, const std::string& shown,
                                      const std::string& gone) {
  return term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return term.GetRowText(0) == kFighterBar && Contains(screen, shown) &&
               !Contains(screen, gone) && Contains(screen, kViewPrompt);
      },
      "the tab with \"" + shown + "\" in place of \"" + gone + "\"");
}

TEST(CharacterView, TheSheetOpensWithItsTabsAndClosesAtNoCost) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartGorm(term));
  term.SendText("@");
  ASSERT_TRUE(WaitForTab(term, "Attribute Scores", "YOUR HISTORY:"));
  ASSERT_TRUE(term.WaitForTexts({"Cur  Max  Tmp  Spc  Tot", "Strength", "Miscellaneous Data",
                                 "HP   :", "Speed:", "Money:", "Encumbrance", "Melee Damage",
                                 "Kick attack:"}));
  term.SendText("<");
  ASSERT_TRUE(WaitForTab(term, "YOUR HISTORY:", "Attribute Scores"));
  term.SendText(">");
  ASSERT_TRUE(WaitForTab(term, "Attribute Scores", "YOUR HISTORY:"));
  term.SendText(">");
  ASSERT_TRUE(PassHintWindow(term));  // the tutorial's first inventory screen
  ASSERT_TRUE(WaitForTab(term, "Equip or remove item", "Attribute Scores"));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone(kViewPrompt));
  ASSERT_TRUE(
      term.WaitFor([&] { return StatusLineMoves(term.GetScreenText()) == 0; }, "still 0 moves"));
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

// The number that ends at `column` of the row ("" when none does).
std::string NumberEndingAt(const std::string& row, size_t column) {
  if (column >= row.size() || !std::isdigit(static_cast<unsigned char>(row[column]))) return "";
  if (column + 1 < row.size() && row[column + 1] != ' ') return "";
  size_t start = column;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(row[start - 1]))) --start;
  return row.substr(start, column + 1 - start);
}

// On the player's-turn driver's level, Strength 8, Learning 16 and
// Willpower 100 (each of potential 10; a total stops at 99): the names
// start under "Attribute", and one, two and three digits alike end under
// the last letter of "Cur" and of "Tot".
TEST(CharacterView, TheSheetsAttributeColumnsLineUp) {
  TempHome home;
  Terminal term(home, {.program = DriverProgram("player_turn"),
                       .arguments = {"str=8", "attr=1,16", "attr=2,100"}});
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the first screen"));
  term.SendText("@");
  ASSERT_TRUE(term.WaitForTexts({"Attribute   Cur  Max  Tmp  Spc  Tot", "Perception", "Kick attack:"}));
  int header = -1;
  for (int row = 0; row < term.rows() && header < 0; ++row) {
    if (Contains(term.GetRowText(row), "Attribute   Cur")) header = row;
  }
  ASSERT_GE(header, 0);
  const std::string heads = term.GetRowText(header);
  const size_t names = heads.find("Attribute");
  const size_t cur = heads.find("Cur") + 2;
  const size_t tot = heads.find("Tot") + 2;
  const struct {
    const char* name;
    const char* base;
    const char* total;
  } rows[] = {{"Strength", "8", "8"}, {"Learning", "16", "16"}, {"Willpower", "100", "99"}};
  for (int i = 0; i < 3; ++i) {
    const std::string row = term.GetRowText(header + 1 + i);
    EXPECT_EQ(row.find(rows[i].name), names) << term.DescribeScreen();
    EXPECT_EQ(NumberEndingAt(row, cur), rows[i].base) << term.DescribeScreen();
    EXPECT_EQ(NumberEndingAt(row, tot), rows[i].total) << term.DescribeScreen();
  }
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone(kViewPrompt));
  QuitDriverGame(term);
}

TEST(CharacterView, TheBackgroundTellsWhoThePCIsAndTheTabsGoOnFromIt) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartGorm(term));
  term.SendText("B");
  ASSERT_TRUE(WaitForTab(term, "YOUR HISTORY:", "Attribute Scores"));
  ASSERT_TRUE(term.WaitForTexts({"Name: Gorm", "Race:", "Class: Fighter/1", "Eye color:", "Height:",
                                 "Age:", "Star sign:"}));
  // The drawn story decides where its lines break.
  ASSERT_TRUE(term.WaitFor(
      [&] { return Contains(Squeezed(term.GetScreenText()), "You decided to become a Fighter."); },
      "the end of the history"));
  // History wraps to the sheet; the tabs after it lead to the skills.
  term.SendText(">");
  ASSERT_TRUE(WaitForTab(term, "Attribute Scores", "YOUR HISTORY:"));
  term.SendText(">");
  ASSERT_TRUE(PassHintWindow(term));  // the tutorial's first inventory screen
  ASSERT_TRUE(WaitForTab(term, "Equip or remove item", "Attribute Scores"));
  term.SendText(">");
  ASSERT_TRUE(PassHintWindow(term));  // and its first backpack screen
  ASSERT_TRUE(WaitForTab(term, "Page down/up", "Equip or remove item"));
  term.SendText(">");
  ASSERT_TRUE(WaitForTab(term, "Quick-mark skill", "Page down/up"));
  term.SendText(">");
  ASSERT_TRUE(WaitForTab(term, "Melee weapon", "Quick-mark skill"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone(kViewPrompt));
  ASSERT_TRUE(term.WaitFor([&] { return StatusLineMoves(term.GetScreenText()) == 0; }, "0 moves"));
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

TEST(CharacterView, TheGameSummaryTellsHowLongThePCSurvived) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(StartGorm(term));
  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("quit the game?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForTexts(
      {kSummaryTitle, "He survived for 0 years, 0 days, 0 hours, 0 minutes and 0 seconds (1 turn).",
       "Gorm visited 1 place."}));
  ASSERT_TRUE(LeaveGameEnd(term));
}

}  // namespace
}  // namespace varn::test
