// Drives the parts of character creation that play never reaches, in a real
// terminal for the end-to-end tests: the wizard under setups the main menu
// never loads (the star-sign screen, the point-based attributes), the setup
// screen and the slot manager. Start-up runs the game's own phases; then one
// scene:
//
//   varn_driver_character_creation <scene>
//
// Scenes:
//   asked     a customized game whose setup asks every step on its screen
//   points    a customized game of a fixed male human Fighter, born under
//             the Raven, whose attributes are bought with points
//   setup     the setup screen of the roguelike game
//   slots     the slot manager for the roguelike game
// Afterwards the driver clears the screen, writes what came of it (see
// ShowOutcome) and waits for q.
#include "session/character_creation.h"

#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/player_character.h"
#include "core/colors.h"
#include "core/message_line.h"
#include "core/terminal.h"
#include "core/text.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "session/game_setup_screen.h"
#include "session/game_setups.h"
#include "state/game_state.h"
#include "state/genders.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"
#include "world/calendar.h"

namespace varn {
namespace {

void ShowLine(int row, const std::string& text) {
  SetTextColor(7);
  MoveCursor(0, row);
  ClearToEndOfLine();
  PrintAtCursor("%s", text.c_str());
}

void WaitForQuit(int row) {
  ShowLine(row, "press q");
  RefreshScreen();
  while (WaitForKey() != 'q') {
  }
}

// The customized game takes the roguelike game's own setup as it stands.
GameSetup& CustomizedSetup() {
  Game.GameMode = kGameModeCustomized;
  InitializeGameOptions();
  ResetAllGameSetups();
  return GameSetupOfMode(kGameModeRoguelike, 0);
}

// "sign <name> day <birthday>", "gender <g> race <race> profession <class>",
// "attributes <nine values>", "flags <five flags> fixed <0/1>".
void ShowOutcome() {
  ClearScreen();
  ShowLine(0, Format("sign %s day %d", StarSignName(Game.Birthday).c_str(), Game.Birthday));
  ShowLine(
      1, Format("gender %d race %s profession %s", Game.Identity.gender,
                RaceName(Game.Identity.race).c_str(), ClassName(Game.Identity.classIndex).c_str()));
  std::string values = "attributes";
  for (int a = 0; a < kAttributeCount; ++a) values += " " + std::to_string(GetPCBaseAttribute(a));
  ShowLine(2, values);
  std::string flags = "flags";
  for (int flag : StepDecidedFlag) flags += " " + std::to_string(flag);
  ShowLine(3, flags + " fixed " + std::to_string(AttributesFixed));
  WaitForQuit(5);
}

void RunAsked() {
  CustomizedSetup();
  RunCreationWizard();
  ShowOutcome();
}

void RunPoints() {
  GameSetup& setup = CustomizedSetup();
  setup.starSignMethod = kMethodFixed;
  setup.starSign = kRavenSign;
  setup.genderMethod = kMethodFixed;
  setup.gender = kMale;
  setup.raceMethod = kMethodFixed;
  setup.race = kHuman;
  setup.professionMethod = kMethodFixed;
  setup.profession = kFighter;
  setup.attributeMethod = kMethodPointBased;
  RunCreationWizard();
  ShowOutcome();
}

void RunSetupScreen() {
  ResetAllGameSetups();
  ShowGameSetupScreen(kGameModeRoguelike);
  ClearScreen();
  ShowLine(0, DescribeGameSetup(GameSetupOfMode(kGameModeRoguelike, 0)));
  WaitForQuit(3);
}

void RunSlots() {
  ResetAllGameSetups();
  GameSetup& own = GameSetupOfMode(kGameModeRoguelike, 0);
  own.raceMethod = kMethodFixed;
  own.race = kDwarf;
  ManageSavedGameSetups(kGameModeRoguelike);
  ClearScreen();
  ShowLine(0, "slot 3: " + DescribeGameSetup(SavedGameSetupTable[3]));
  WaitForQuit(3);
}


}  // namespace
}  // namespace varn

int varn::test::RunCharacterCreationDriver(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() != 1) {
    std::fprintf(stderr, "usage: varn_driver_character_creation <scene>\n");
    return 2;
  }
  varn::test::StartLikeTheGame();
  varn::SetCursorVisible(false);
  const std::string& scene = words[0];
  if (scene == "asked") {
    varn::RunAsked();
  } else if (scene == "points") {
    varn::RunPoints();
  } else if (scene == "setup") {
    varn::RunSetupScreen();
  } else if (scene == "slots") {
    varn::RunSlots();
  } else {
    varn::test::EndLikeTheGame();
    std::fprintf(stderr, "unknown scene '%s'\n", scene.c_str());
    return 2;
  }
  varn::test::EndLikeTheGame();
  return 0;
}
