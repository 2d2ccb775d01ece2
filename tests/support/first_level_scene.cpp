#include "tests/support/first_level_scene.h"

#include "tests/support/game_screens.h"
#include "tests/support/terminal_harness.h"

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
  Terminal writer(home, {.program = driver,
                         .arguments = {character.name, scene},
                         .environment = {{"VARN_TEST_LEVEL_DUMP", FirstLevelDump(home)}}});
  if (auto saved = writer.WaitForText("saved with seed"); !saved) return saved;
  if (arrival != nullptr) *arrival = writer.GetRowText(0) + " " + writer.GetRowText(1);
  writer.SendText("q");
  if (writer.WaitForExit() != ExitedWith(0)) {
    return ::testing::AssertionFailure() << "the driver did not end well";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace varn::test
