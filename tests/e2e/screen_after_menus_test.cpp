// The game screen after an item chooser over the map, on the player's-turn
// driver's level: once the action that opened the chooser is done and the
// game reads the next command, the map and the status lines are what a full
// redraw draws (the highlight-mode key redraws the whole screen), with no
// line of the list left behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/seed_search.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kGameOver = "Game over: end state";
constexpr int kFirstRowBelowMessages = 2;

TerminalOptions Driver(std::vector<std::string> arguments) {
  // Quick hints would come and go over the map between the two screens.
  arguments.push_back("option=Quick_Hint_Limit=0");
  TerminalOptions options{.program = DriverProgram("player_turn"), .arguments = arguments};
  // Seed 11 under the standard test seed, another under any other.
  options.environment.emplace_back("VARN_TEST_SEED", std::to_string(DerivedTestSeed(11)));
  return options;
}

// Everything below the message rows.
std::vector<std::string> MapAndStatusRows(const Terminal& term) {
  std::vector<std::string> rows;
  for (int row = kFirstRowBelowMessages; row < term.rows(); ++row) rows.push_back(term.GetRowText(row));
  return rows;
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string text;
  for (size_t i = 0; i < rows.size(); ++i) {
    text += std::to_string(i + kFirstRowBelowMessages) + "|" + rows[i] + "\n";
  }
  return text;
}

// Picks the menu line that names `item`.
::testing::AssertionResult Pick(Terminal& term, const std::string& prompt,
                                 const std::string& item) {
  if (auto shown = term.WaitForTexts({prompt, item}); !shown) return shown;
  const char letter = MenuLetterOf(term, item);
  if (letter == 0) return ::testing::AssertionFailure() << "no menu line names " << item;
  term.SendText(std::string(1, letter));
  return ::testing::AssertionSuccess();
}

// The action's turn ends and the game reads the next command, every
// "(more)" on the way passed.
::testing::AssertionResult FinishTurn(Terminal& term) {
  std::string messages;
  return PlayTurn(term, "", 0, kGameOver, &messages);
}

// A meal lasts several turns, and the game waits for a command only once it
// is over: between its turns the cursor rests on the PC as well.
::testing::AssertionResult FinishMeal(Terminal& term) {
  constexpr const char* kDone = "are done eating";
  bool done = false;
  auto messages = [&] { return term.GetRowText(0) + " " + term.GetRowText(1); };
  for (;;) {
    auto ready = term.WaitFor(
        [&] {
          return WaitsAtMore(term) ||
                 ((done || Contains(messages(), kDone)) && WaitsForACommand(term));
        },
        "the end of the meal");
    if (!ready) return ready;
    const std::string line = messages();
    done = done || Contains(line, kDone);
    // The meal's effects and the status lines follow its last message.
    if (!WaitsAtMore(term)) return term.WaitUntilAwaitingKey();
    term.SendText(" ");
    if (auto gone = term.WaitFor([&] { return messages() != line; }, "the message after (more)");
        !gone) {
      return gone;
    }
  }
}

// Picks an item of the backpack from the chooser of the equipment and the
// backpack: the equipment comes first; the backpack is one key away.
::testing::AssertionResult PickCarried(Terminal& term, const std::string& prompt,
                                       const std::string& item) {
  if (auto shown = term.WaitForTexts({prompt, "iew stuff"}); !shown) return shown;
  term.SendText("V");
  return Pick(term, prompt, item);
}

// Reads the scroll and aims it at an item of the backpack.
::testing::AssertionResult ReadAtCarriedItem(Terminal& term, const std::string& scroll,
                                             const std::string& prompt, const std::string& item) {
  term.SendText("r");
  if (auto picked = Pick(term, "Select an item to read", scroll); !picked) return picked;
  if (auto picked = PickCarried(term, prompt, item); !picked) return picked;
  return FinishTurn(term);
}

// Sends the command's key and picks the item from the backpack's list.
::testing::AssertionResult UseFromBackpack(Terminal& term, const std::string& key,
                                           const std::string& prompt, const std::string& item) {
  term.SendText(key);
  if (auto picked = Pick(term, prompt, item); !picked) return picked;
  return FinishTurn(term);
}

struct MenuCase {
  const char* name;
  std::vector<std::string> arguments;
  // Opens the chooser, picks, and returns once the game reads a command.
  std::function<::testing::AssertionResult(Terminal&)> act;
};

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class ScreenAfterMenus : public testing::TestWithParam<MenuCase> {};

TEST_P(ScreenAfterMenus, EqualsTheFullRedraw) {
  const MenuCase& c = GetParam();
  TempHome home;
  Terminal term(home, Driver(c.arguments));
  ASSERT_TRUE(term.WaitFor([&] { return StatusValue(term, "M: ") == 0 && WaitsForACommand(term); },
                           "the first screen"));
  ASSERT_TRUE(c.act(term)) << term.DescribeScreen();
  const std::vector<std::string> played = MapAndStatusRows(term);

  // The redraw clears the terminal first; the cursor shows on the PC again
  // once the whole screen is drawn and the game reads its next command.
  const size_t mark = term.GetRawOutput().size();
  term.SendText("H");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return term.GetRawOutput().find("\x1b[2J", mark) != std::string::npos &&
               WaitsForACommand(term);
      },
      "the full redraw"));
  const std::vector<std::string> redrawn = MapAndStatusRows(term);
  EXPECT_EQ(played, redrawn) << "after the action:\n"
                             << Joined(played) << "after the redraw:\n"
                             << Joined(redrawn);
  QuitDriverGame(term);
}

// The corpse of a kobold (5) on the PC's square; 89 a scroll of identify, 0
// a dagger, 517 a scroll of charging, 100 a wand of magic missiles, 26
// Literacy (80: every scroll read at once); 76 a long bow readied with one
// arrow (51) and more in the pack; 96 a potion of water; 27 Metallurgy (80:
// a material is named at once).
INSTANTIATE_TEST_SUITE_P(
    Choosers, ScreenAfterMenus,
    testing::Values(
        MenuCase{"EatFromTheFloor",
                 {"corpse=5,5,5"},
                 [](Terminal& term) {
                   term.SendText("e");
                   if (auto picked = Pick(term, "Select an item to eat from the ground", "corpse");
                       !picked) {
                     return picked;
                   }
                   return FinishMeal(term);
                 }},
        MenuCase{"IdentifyByScroll",
                 {"pack=89", "pack=0", "skill=26,80"},
                 [](Terminal& term) {
                   return ReadAtCarriedItem(term, "scroll of identify",
                                            "Select an item to identify", "dagger");
                 }},
        MenuCase{"ChargeByScroll",
                 {"pack=517", "pack=100", "skill=26,80"},
                 [](Terminal& term) {
                   return ReadAtCarriedItem(term, "scroll of charging", "Select a wand",
                                            "wand of magic missiles");
                 }},
        MenuCase{"ReloadAfterTheLastArrow",
                 {"ready=12,76", "ready=13,51,1", "pack=51,7", "option=Reload_Missiles=true"},
                 [](Terminal& term) {
                   term.SendText("t");
                   if (auto shown = term.WaitForText("[T] Target -"); !shown) return shown;
                   // No monster to lock on: the cursor starts on the PC.
                   term.SendText("666T");
                   if (auto out = term.WaitForText("Out of ammunition."); !out) return out;
                   if (auto more = term.WaitFor([&] { return WaitsAtMore(term); }, "its (more)");
                       !more) {
                     return more;
                   }
                   term.SendText(" ");
                   if (auto picked = Pick(term, "Select new ammunition to reload", "arrow");
                       !picked) {
                     return picked;
                   }
                   return FinishTurn(term);
                 }},
        MenuCase{"Drink",
                 {"pack=96"},
                 [](Terminal& term) {
                   return UseFromBackpack(term, "D", "Select a potion to drink", "water");
                 }},
        MenuCase{"UseFromTheBackpack",
                 {"pack=96"},
                 [](Terminal& term) {
                   return UseFromBackpack(term, "U", "Select an item to use", "water");
                 }},
        MenuCase{"Zap",
                 {"pack=100"},
                 [](Terminal& term) {
                   term.SendText("z");
                   if (auto picked = Pick(term, "Select an item to zap", "magic missiles");
                       !picked) {
                     return picked;
                   }
                   if (auto asked = term.WaitForText("Select a direction"); !asked) return asked;
                   term.SendText("6");
                   return FinishTurn(term);
                 }},
        MenuCase{"Dip",
                 {"pack=0", "pack=96"},
                 [](Terminal& term) {
                   term.SendText("!");
                   if (auto picked = PickCarried(term, "Select an item to dip", "dagger");
                       !picked) {
                     return picked;
                   }
                   if (auto picked = Pick(term, "Select a potion to use for dipping", "water");
                       !picked) {
                     return picked;
                   }
                   return FinishTurn(term);
                 }},
        MenuCase{"ApplyASkillToAnItem",
                 {"pack=0", "skill=27,80"},
                 [](Terminal& term) {
                   term.SendText("a");
                   if (auto shown = term.WaitForTexts({"Select a skill to use", "Metallurgy"});
                       !shown) {
                     return shown;
                   }
                   term.SendText("a");
                   if (auto picked = Pick(term, "Select an item for examination", "dagger");
                       !picked) {
                     return picked;
                   }
                   return FinishTurn(term);
                 }}),
    [](const testing::TestParamInfo<MenuCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace varn::test
