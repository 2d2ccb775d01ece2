// Talents and corruption in the real binary: the tutorial character's
// talents on the Talents screen, the menu of available talents with its
// filter, the talents in the game summary, a roguelike character choosing
// its talents, and the corruption and the Chaos gate through their driver
// (tests/drivers/chaos.cpp).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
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
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor([&] { return StatusValue(term, "M: ") == 0; }, "0 moves"));

  term.SendText("::");
  ASSERT_TRUE(term.WaitForTexts({kTalentsTitle, kSwords, kSwordsDescription, "[Zz ] Exit"}));
  // '::' opens the Talents tab of the character view.
  EXPECT_NE(term.GetRowText(0).find(" Talents "), std::string::npos) << term.DescribeScreen();
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone(kSwordsDescription));
  ExpectNoTimePassed(term, 0);

  term.SendText(":T");
  ASSERT_TRUE(term.WaitForTexts({kAvailable, "(level 1 only)", "[Zz ] Exit", "[?] Help"}));
  ASSERT_TRUE(HasEntry(term, 'B'));
  ASSERT_TRUE(SetFilter(term, "shot"));
  // The list is drawn anew row by row: the old second entry may stand a
  // moment after the first one changed.
  ASSERT_TRUE(term.WaitFor([&] { return EntryName(term, 'A') == "Good Shot" && !HasEntry(term, 'B'); },
                           "Good Shot alone"));
  term.SendText("Z");
  ASSERT_TRUE(term.WaitForTextGone(kAvailable));
  ExpectNoTimePassed(term, 0);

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
    // The n-th menu of several counts its place; a single one has its own
    // title. Until that title stands the screen may still be the last menu's.
    const std::string place = "Choose a talent (" + std::to_string(chosen.size() + 1) + " of ";
    auto menu_shown = [&] {
      const std::string screen = menu.GetScreenText();
      return HasEntry(menu, 'A') &&
             (Contains(screen, place) || (chosen.empty() && Contains(screen, kOneTalentTitle)));
    };
    if (auto shown = menu.WaitFor(menu_shown, place); !shown) return shown;
    if (chosen.empty()) {
      // The first menu filters before it chooses, and clears the filter again.
      if (auto filtered = SetFilter(menu, "shot"); !filtered) return filtered;
      if (auto shown = menu.WaitForRow(menu.rows() - 2, "Current filter: shot"); !shown) {
        return shown;
      }
      if (auto cleared = SetFilter(menu, ""); !cleared) return cleared;
      if (auto gone = menu.WaitForTextGone("Current filter:"); !gone) return gone;
      if (auto shown = menu.WaitFor(menu_shown, place); !shown) return shown;
    }
    if (auto quiet = menu.WaitUntilAwaitingKey(); !quiet) return quiet;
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

// A new Chaos Knight starts at the third corruption level, quietly: the
// corruptions of its creation ask nothing, and '\\' lists all three.
TEST(Corruption, ANewChaosKnightStartsWithThreeCorruptions) {
  TempHome home;
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.profession = "Chaos Knight"}));
  term.SendText("\\");
  // The corruption tab of the character view: its bar names the tab.
  // The tab's key line comes after its list.
  ASSERT_TRUE(term.WaitForTexts({"Corruption Quests", "A - ", "B - ", "C - ", "[<>] Change menu"}));
  EXPECT_FALSE(Contains(term.GetScreenText(), "D - ")) << term.DescribeScreen();
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTextGone("Corruption Quests"));
}

// ---- Corruption and the Chaos gate --------------------------------------------------------------

TerminalOptions Driver(const std::vector<std::string>& arguments) {
  return TerminalOptions{.program = DriverProgram("chaos"), .arguments = arguments};
}

// The driver's last screen, once the game is over.
constexpr const char* kOutcome = "end state ";
// A long message runs on into the second row.
std::string MessageRows(const Terminal& term) {
  return term.GetRowText(0) + " " + term.GetRowText(1);
}

// Passes every "(more)" with SPACE, gathering the messages (blanks
// squeezed), until `text` shows anywhere on the screen.
::testing::AssertionResult PassMessagesUntil(Terminal& term, const std::string& text,
                                             std::string* messages) {
  // A safety bound only: every step waits for the very screen it needs.
  constexpr int kMostPrompts = 80;
  std::string answered;
  for (int n = 0; n < kMostPrompts; ++n) {
    ::testing::AssertionResult waited = term.WaitFor(
        [&] {
          const std::string rows = MessageRows(term);
          return Contains(term.GetScreenText(), text) ||
                 (Contains(rows, "(more)") && rows != answered);
        },
        "\"" + text + "\" or the next (more)");
    if (!waited) return waited;
    const std::string rows = MessageRows(term);
    *messages += Squeezed(rows.substr(0, rows.find("(more)"))) + " ";
    if (Contains(term.GetScreenText(), text)) return ::testing::AssertionSuccess();
    answered = rows;
    term.SendText(" ");
  }
  return ::testing::AssertionFailure() << "more than " << kMostPrompts << " (more) prompts\n"
                                       << term.DescribeScreen();
}

// The first corruption gained is the gills.
constexpr const char* kGillsGained = "You grow gills!";
constexpr const char* kGillsShown = "A - You sport gills (Ap: -3, water breathing).";
constexpr const char* kGillsLost = "Your gills disappear.";

TEST(Corruption, PointsBringACorruptionShownOnItsScreenAndTakeItBack) {
  TempHome home;
  Terminal term(home, Driver({"levels", "first=21"}));
  std::string messages;
  ASSERT_TRUE(PassMessagesUntil(term, "view your effects of corruption", &messages));
  const size_t corrupted = messages.find("You feel corrupted.");
  const size_t review = messages.find("[Press '\\' to review your state of corruption.]");
  const size_t gills = messages.find(kGillsGained);
  ASSERT_NE(corrupted, std::string::npos) << messages;
  EXPECT_LT(corrupted, review) << messages;
  EXPECT_LT(review, gills) << messages;
  term.SendText("n");
  ASSERT_TRUE(term.WaitForTextGone("view your effects of corruption"));

  term.SendText("\\");
  ASSERT_TRUE(term.WaitForTexts({"Corruption Quests", kGillsShown, "[<>] Change menu"}));
  EXPECT_FALSE(Contains(term.GetScreenText(), "B - ")) << term.DescribeScreen();
  term.SendText(" ");
  ASSERT_TRUE(term.WaitForTextGone("Corruption Quests"));

  messages.clear();
  ASSERT_TRUE(PassMessagesUntil(term, kOutcome, &messages));
  EXPECT_LT(messages.find("You feel cleansed."), messages.find(kGillsLost)) << messages;
  EXPECT_NE(messages.find(kGillsLost), std::string::npos) << messages;
  // The driver writes its rows one after another: wait for the last.
  ASSERT_TRUE(term.WaitForTexts({"gained 1000000 internal points"})) << term.DescribeScreen();
  EXPECT_EQ(term.GetRowText(0), "end state 0 corruption 19 0 hp 30");
  EXPECT_EQ(term.GetRowText(2), "gained 1000000 internal points");
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

struct GateCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> said;  // in this order
  const char* outcome;            // row 0 of the driver's last screen
  const char* ending;             // row 1
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class ChaosGate : public testing::TestWithParam<GateCase> {};

// The PC steps east onto the gate and, where it is open, enters it.
TEST_P(ChaosGate, EndsTheGameForAllButTheWorthy) {
  const GateCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(c.arguments));
  ASSERT_TRUE(term.WaitForText("Tessaly"));
  term.SendText("6");
  std::string messages;
  if (Contains(c.outcome, "end state 2")) {
    ASSERT_TRUE(PassMessagesUntil(term, "enter it", &messages));
    term.SendText("y");
    // Corruption 19 comes with the question whether to see the screen.
    ASSERT_TRUE(PassMessagesUntil(term, "view your effects of corruption", &messages));
    term.SendText("n");
    ASSERT_TRUE(PassMessagesUntil(term, kOutcome, &messages));
  } else {
    ASSERT_TRUE(term.WaitForText(c.said.front()));
    messages = Squeezed(MessageRows(term));
    term.SendText("Q");
    ASSERT_TRUE(PassMessagesUntil(term, "quit the game?", &messages));
    term.SendText("y");
    ASSERT_TRUE(PassMessagesUntil(term, kOutcome, &messages));
  }
  size_t at = 0;
  for (const std::string& text : c.said) {
    at = messages.find(text, at);
    ASSERT_NE(at, std::string::npos) << text << "\n" << messages;
  }
  // The driver writes its two rows one after the other.
  EXPECT_TRUE(term.WaitFor(
      [&] { return term.GetRowText(0) == c.outcome && term.GetRowText(1) == c.ending; },
      "the outcome and the ending"));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(
    Corruption, ChaosGate,
    testing::Values(
        GateCase{"Closed", {"gate", "closed"}, {"You face an empty archway."},
                 "end state 3 corruption 19 0 hp 30", "quit prematurely"},
        GateCase{"NeutralPCIsAbsorbed",
                 {"gate"},
                 {"You face a gate leading into the Primal Plane of Chaos itself.",
                  "You are immediately absorbed by the forces of Primal Chaos... it's too late to "
                  "feel remorse."},
                 "end state 2 corruption 19 1 hp 0", "entered the plane of Primal Chaos"},
        GateCase{"ChaoticPCServesChaos",
                 {"gate", "align=-2000"},
                 {"You stumble into the gate. Swirling Chaos immediately envelops you.",
                  "*yEt AnOtHeR oF tHoSe TiNy SeRvAnTs.*", "*YoUr StAtUs WiLl Be InCrEaSeD!*"},
                 "end state 2 corruption 19 1 hp 0",
                 "was transformed into a true servant of Chaos"}),
    [](const testing::TestParamInfo<GateCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace varn::test
