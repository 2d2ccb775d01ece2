// Talents and corruption in the real binary: the tutorial character's
// talents on the Talents screen, the menu of available talents with its
// filter, the talents in the game summary, a roguelike character choosing
// its talents, and the corruption and the Chaos gate through their driver
// (tests/drivers/chaos.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kTalentsTitle = "Talents ";
constexpr const char* kSwords = "Affinity with Swords";
constexpr const char* kSwordsDescription = "(+2 to hit/damage in melee with swords)";
constexpr const char* kAvailable = "Available Talents";
constexpr const char* kFilterPrompt = "Enter the new filter text (ENTER = none):";

// The name of the menu entry of the letter ("  A - Good Shot ......"), or "".
std::string EntryName(const Terminal& term, char letter) {
  const std::string marker = std::string("  ") + letter + " - ";
  for (int row = 0; row < term.rows(); ++row) {
    const std::string line = term.GetRowText(row);
    if (line.rfind(marker, 0) != 0) continue;
    const std::string rest = line.substr(marker.size());
    const size_t end = rest.find(" (level 1 only)") != std::string::npos
                           ? rest.find(" (level 1 only)")
                           : rest.find(" .");
    return rest.substr(0, end == std::string::npos ? rest.find(' ', rest.find_last_not_of(". ")) : end);
  }
  return "";
}

bool HasEntry(const Terminal& term, char letter) { return !EntryName(term, letter).empty(); }

// Enter, the text, Enter: the filter of a talent menu.
::testing::AssertionResult SetFilter(Terminal& term, const std::string& text) {
  term.SendKey(Key::kEnter);
  if (auto asked = term.WaitForText(kFilterPrompt); !asked) return asked;
  term.SendText(text);
  term.SendKey(Key::kEnter);
  return term.WaitForTextGone(kFilterPrompt);
}

TEST(Talents, TheTutorialFighterShowsBrowsesAndKeepsItsTalents) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  const std::string moves = term.GetRowText(term.rows() - 1);

  term.SendText("::");
  ASSERT_TRUE(term.WaitForTexts({kTalentsTitle, kSwords, kSwordsDescription, "[Zz ] Exit"}));
  EXPECT_NE(term.GetRowText(0).find("-------Talents -------"), std::string::npos)
      << term.DescribeScreen();
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone(kSwordsDescription));
  ASSERT_TRUE(term.WaitForText(kArrivalText));
  EXPECT_EQ(term.GetRowText(term.rows() - 1), moves) << "the screen cost time";

  term.SendText(":T");
  ASSERT_TRUE(term.WaitForTexts({kAvailable, "(level 1 only)", "[Zz ] Exit", "[?] Help"}));
  ASSERT_TRUE(HasEntry(term, 'B'));
  ASSERT_TRUE(SetFilter(term, "shot"));
  ASSERT_TRUE(term.WaitFor([&] { return EntryName(term, 'A') == "Good Shot"; }, "Good Shot"));
  EXPECT_FALSE(HasEntry(term, 'B')) << term.DescribeScreen();
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone(kAvailable));

  term.SendText("Q");
  ASSERT_TRUE(term.WaitForText("quit the game?"));
  term.SendText("y");
  ASSERT_TRUE(term.WaitForTexts({kSummaryTitle, "He had the following talent", kSwords}));
}

TEST(Talents, ARoguelikeCharacterChoosesItsTalentsWithAFilter) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  std::vector<std::string> chosen;
  NewCharacter character;
  character.answer_talent_menu = [&](Terminal& menu) -> ::testing::AssertionResult {
    if (auto shown = menu.WaitFor([&] { return HasEntry(menu, 'A'); }, "the first entry");
        !shown) {
      return shown;
    }
    if (chosen.empty()) {
      // The first menu filters before it chooses, and clears the filter again.
      if (auto filtered = SetFilter(menu, "shot"); !filtered) return filtered;
      if (auto shown = menu.WaitForRow(menu.rows() - 2, "Current filter: shot"); !shown) {
        return shown;
      }
      if (auto cleared = SetFilter(menu, ""); !cleared) return cleared;
      if (auto gone = menu.WaitForTextGone("Current filter:"); !gone) return gone;
    }
    const std::string screen = menu.GetScreenText();
    if (!Contains(screen, kOneTalentTitle) && !Contains(screen, "Choose a talent (1 of ") &&
        !chosen.empty() && !Contains(screen, "Choose a talent (")) {
      return ::testing::AssertionFailure() << "not a talent menu\n" << menu.DescribeScreen();
    }
    chosen.push_back(EntryName(menu, 'A'));
    menu.SendText("a");
    return ::testing::AssertionSuccess();
  };
  ASSERT_TRUE(CreateNewCharacter(term, character));
  ASSERT_FALSE(chosen.empty());
  term.SendText("::");
  ASSERT_TRUE(term.WaitForText(kTalentsTitle));
  for (const std::string& talent : chosen) {
    EXPECT_TRUE(term.WaitForText(talent)) << talent;
  }
  term.SendText("z");
  ASSERT_TRUE(term.WaitForTextGone(kTalentsTitle));
}

// ---- Corruption and the Chaos gate --------------------------------------------------------------

TerminalOptions Driver(const std::vector<std::string>& arguments) {
  TerminalOptions options;
  options.program = std::string(VARN_DRIVER_DIR) + "/varn_driver_chaos";
  options.arguments = arguments;
  return options;
}

TEST(Corruption, PointsBringACorruptionShownOnItsScreenAndTakeItBack) {
  TempHome home;
  Terminal term(home, Driver({"levels"}));
  ASSERT_TRUE(term.WaitForText("You feel corrupted."));
  ASSERT_TRUE(term.WaitForText("[Press '\\' to review your state of corruption.]"));
  // The messages wait for their keys; the corruption prompt is answered no.
  for (int n = 0; n < 10 && !term.GetScreenText().empty(); ++n) {
    if (Contains(term.GetScreenText(), "view your effects of corruption")) break;
    term.SendText(" ");
    if (!term.WaitFor([&] { return Contains(term.GetScreenText(), "view your effects"); },
                      "the corruption prompt", std::chrono::milliseconds(1000))) {
      continue;
    }
  }
  ASSERT_TRUE(term.WaitForText("view your effects of corruption"));
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTextGone("view your effects of corruption"));
  term.SendText("\\");
  ASSERT_TRUE(term.WaitForTexts({"Effects of Corruption", "A - "}));
  const std::string screen = term.GetScreenText();
  EXPECT_FALSE(Contains(screen, "B - ")) << term.DescribeScreen();
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForText("You feel cleansed."));
  for (int n = 0; n < 5 && !Contains(term.GetScreenText(), "end state"); ++n) {
    term.SendText(" ");
    term.WaitFor([&] { return Contains(term.GetScreenText(), "end state"); }, "the outcome",
                 std::chrono::milliseconds(1000));
  }
  ASSERT_TRUE(term.WaitForText("end state 0 corruption 19 0"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

}  // namespace
}  // namespace varn::test
