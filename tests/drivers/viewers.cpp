// Drives the pager, the manual, the viewers, the settings menus, the option
// editors and the keymap overview in a real terminal for the end-to-end
// tests, until the game's menus reach them. Start-up runs through the game's
// own phases; then one scene runs:
//
//   varn_driver_viewers manual             the chapter menu
//   varn_driver_viewers readme | postcard | credits
//   varn_driver_viewers keyboard           the keyboard-controls screen
//   varn_driver_viewers settings           the settings menu
//   varn_driver_viewers game-settings      "Change game settings" while a game runs
//   varn_driver_viewers options            the configuration-variables menu
//   varn_driver_viewers option <key>       one option's editor
//   varn_driver_viewers keymap             the keyboard mapping overview
//
// When the scene is left the screen closes and the driver prints what the
// scene left behind, then "scene over".
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/configuration.h"
#include "core/keymap.h"
#include "core/manual.h"
#include "core/message_line.h"
#include "core/option_screens.h"
#include "core/pager.h"
#include "core/settings_menus.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "tests/drivers/drivers.h"
#include "tests/drivers/game_start.h"

namespace varn {
namespace {

bool GameRuns() { return true; }

}  // namespace
}  // namespace varn

int varn::test::RunViewersDriver(int argument_count, char** arguments) {
  using namespace varn;
  std::string scene = argument_count > 1 ? arguments[1] : "manual";
  test::StartLikeTheGame();
  SetCursorVisible(false);
  if (scene == "manual") {
    ShowManual();
  } else if (scene == "readme") {
    ShowReadme();
  } else if (scene == "postcard") {
    ShowPostcardQuest();
  } else if (scene == "credits") {
    ShowCreditsText();
  } else if (scene == "keyboard") {
    // Outside a game only praying is useful (commands/useful_commands).
    ShowKeyboardControls({6});
  } else if (scene == "settings") {
    SettingsMenu();
  } else if (scene == "game-settings") {
    WindowHooks hooks;
    hooks.game_running = GameRuns;
    SetWindowHooks(hooks);
    GameSettingsMenu();
  } else if (scene == "options") {
    OptionsMenu("");
  } else if (scene == "option") {
    OptionsMenu(argument_count > 2 ? arguments[2] : "");
  } else if (scene == "keymap") {
    KeymapOverviewMenu();
  }
  const std::string option = argument_count > 2 ? arguments[2] : "Allow_Default_Names";
  const std::string value = ConfigValue(option);
  const int display_mode = GetDisplayMode();
  const int buffer_mode = GetMessageBufferMode();
  test::EndLikeTheGame();
  std::printf("display mode %d\nmessage buffer mode %d\n%s = %s\nscene over\n", display_mode,
              buffer_mode, option.c_str(), value.c_str());
  return 0;
}
