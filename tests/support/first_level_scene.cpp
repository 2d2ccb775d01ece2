#include "tests/support/first_level_scene.h"

#include <string>

#include "tests/support/game_screens.h"
#include "tests/support/seed_search.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {

std::string FirstLevelDump(const TempHome& home) { return home.root() + "/level.dump"; }

::testing::AssertionResult SaveOnTheFirstLevel(const TempHome& home, const std::string& driver,
                                               const NewCharacter& character,
                                               const std::string& scene, std::string* arrival) {
  {
    Terminal term(home);
    if (auto menu = ReachMainMenu(term); !menu) return menu;
    NewCharacter roguelike = character;
    roguelike.mode = 'r';
    if (auto made = CreateNewCharacter(term, roguelike); !made) return made;
    term.SendText("S");
    if (auto asked = term.WaitForText("save the game?"); !asked) return asked;
    term.SendText("y");
    // The farewell of the save, then the main menu.
    if (auto farewell = term.WaitForText("[Press SPACE to continue]"); !farewell) return farewell;
    term.SendText(" ");
    if (auto menu = term.WaitForTexts({kMainMenuText, kMainMenuPrompt}); !menu) return menu;
    term.SendText("q");
    if (term.WaitForExit() != ExitedWith(2)) {
      return ::testing::AssertionFailure() << "the game did not end at its main menu";
    }
  }
  // The builds start from seed 1 under the standard test seed, from
  // another under any other.
  Terminal writer(home, {.program = driver,
                         .arguments = {character.name, scene, std::to_string(DerivedTestSeed(1))},
                         .environment = {{"VARN_TEST_LEVEL_DUMP", FirstLevelDump(home)}}});
  // A driver that finds no seed for the scene stops with a fatal error
  // that names what it looked for.
  if (auto ended = writer.WaitFor(
          [&] {
            const std::string screen = writer.GetScreenText();
            return Contains(screen, "saved with seed") || Contains(screen, "Fatal error");
          },
          "the scene saved");
      !ended) {
    return ended;
  }
  if (!Contains(writer.GetScreenText(), "saved with seed")) {
    return ::testing::AssertionFailure() << writer.DescribeScreen();
  }
  if (arrival != nullptr) {
    // The driver writes the message from the top left corner, and a long
    // one runs on into the next row wherever the row ends, in a word too.
    const std::string first = writer.GetRowText(0);
    const bool full = static_cast<int>(first.size()) == writer.columns();
    *arrival = first + (full ? "" : " ") + writer.GetRowText(1);
  }
  writer.SendText("q");
  if (writer.WaitForExit() != ExitedWith(0)) {
    return ::testing::AssertionFailure() << "the driver did not end well";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace varn::test
