// Dropping and picking up in the real game: a new tutorial Fighter takes
// the tunnel down to the first dungeon level, drops the first item of the
// backpack and picks it up again at once. Both take a turn (the moves
// counter "M:" grows). Repeated drops are switched off in the
// configuration, so one drop closes the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/configuration.h"
#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kPickUpTitle = "Items that can be picked up";

// The item of the menu row of `letter` ("  a - heap of 3 torches    90s"),
// without its weight; empty when no row has the letter.
std::string MenuItemOf(const Terminal& term, char letter) {
  const std::string mark = std::string(1, letter) + " - ";
  for (int row = 0; row < term.rows(); ++row) {
    const std::string text = term.GetRowText(row);
    const size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos || text.compare(at, mark.size(), mark) != 0) continue;
    const std::string item = text.substr(at + mark.size());
    return item.substr(0, item.find("  "));
  }
  return "";
}

TEST(DropAndPickUp, ATutorialFighterDropsAnItemAndTakesItBack) {
  TempHome home;
  std::filesystem::create_directories(home.data());
  WriteFileText(home.data() + "/varn.cfg", std::string(kConfigurationVersionLine) + "Repetitive_Drop = false\n");
  Terminal term(home);
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  ASSERT_TRUE(ShowMovesCounter(term));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) == 0; }, "the moves counter at 0"));
  ASSERT_TRUE(GoDownTheTunnel(term));
  const int before = ShownMoves(term);

  term.SendText("d");
  ASSERT_TRUE(term.WaitForText("Items that can be dropped"));
  ASSERT_TRUE(term.WaitFor([&] { return !MenuItemOf(term, 'a').empty(); }, "the first item"));
  const std::string dropped = MenuItemOf(term, 'a');
  term.SendText("a");
  ASSERT_TRUE(term.WaitForText("You drop the"));
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) > before; }, "the moves counter grown by the drop"));
  // The tutorial tells of the items on the ground before the next command.
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  const int after_drop = ShownMoves(term);

  term.SendText("p");
  // "the torch", or "a heap of 2 torches" when the kit drew two. An item
  // the level put on the stairway already lies there too: the pick-up asks
  // which, and asks again for what is left.
  ASSERT_TRUE(term.WaitFor(
      [&] {
        const std::string screen = term.GetScreenText();
        return Contains(screen, "You pick up ") || Contains(screen, kPickUpTitle);
      },
      "the pick-up or its menu"));
  if (Contains(term.GetScreenText(), kPickUpTitle)) {
    ASSERT_TRUE(term.WaitForText(dropped));
    term.SendText(std::string(1, MenuLetterOf(term, dropped)));
    ASSERT_TRUE(term.WaitFor(
        [&] {
          const std::string screen = term.GetScreenText();
          return (Contains(screen, kPickUpTitle) && !Contains(screen, dropped)) ||
                 ShownMoves(term) > after_drop;
        },
        "the menu again without the item, or the turn's end"));
    if (Contains(term.GetScreenText(), kPickUpTitle)) term.SendText("z");
  } else {
    ASSERT_TRUE(term.WaitForText("You pick up "));
  }
  ASSERT_TRUE(term.WaitFor([&] { return ShownMoves(term) > after_drop; },
                           "the moves counter grown by the pick-up"));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(QuitGameToMainMenu(term));
}

}  // namespace
}  // namespace varn::test
