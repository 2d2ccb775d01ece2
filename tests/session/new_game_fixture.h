// A new game without a screen, for the tests of the new character, the
// starting kit and the game session: a private home with its data and save
// folders and its log, an 80 x 25 map that is never drawn, every module
// started as between two games, the roguelike mode with its default setups
// and options, windows for the notices, keys from a script and messages
// captured. The option Name names the character, so the name screen (which
// reads a typed line) is never reached. Where a roguelike character's
// talent menus come, a test types kTalentMenus.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "core/configuration.h"
#include "core/folders.h"
#include "core/keymap.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/windows.h"
#include "session/background_story.h"
#include "session/character_creation.h"
#include "state/game_modes.h"
#include "session/game_options.h"
#include "session/game_setups.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "tests/support/creation_keys.h"
#include "tests/support/temp_home.h"
#include "world/calendar.h"

namespace varn::test {

inline std::deque<int> new_game_keys;

inline int NextNewGameKey() {
  const int key = TakeCreationKey(new_game_keys);
  if (key < 0) {
    ADD_FAILURE() << "the game asked for more keys than the test typed";
    return 'z';
  }
  return key;
}

inline constexpr const char* kNewGameOptions[] = {
    "Name",      "Allow_Default_Names", "Auto_Save_Interval",    "Uncursed_String",
    "Race_Mask", "Class_Mask",          "Questioned_Attributes", "Fast_More"};

class NewGameTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUpUserFolders();
    OpenLogFile();
    MapWidth = 80;
    MapHeight = 25;
    ResetGameState();
    SeedRandom(20261214);
    InitSubsystems(0, 1);
    Game.GameMode = kGameModeRoguelike;
    InitializeGameOptions();
    ResetAllGameSetups();
    AttributesFixed = 0;
    RememberedFateStarSign = kNoStarSign;
    for (int& flag : StepDecidedFlag) flag = kStepUndecided;
    for (const char* option : kNewGameOptions) SetConfigValue(option, "", true);
    SetConfigValue("Name", "Tester", true);
    new_game_keys.clear();
    SetKeySource({NextNewGameKey, [] { return !new_game_keys.empty(); }, [] {}});
    CreateWindows();
    SetMessageCapture(true);
    ClearCapturedMessages();
  }

  void TearDown() override {
    EXPECT_TRUE(new_game_keys.empty()) << "keys left unread";
    SetMessageCapture(false);
    ClearCapturedMessages();
    ClearForcedMore();
    FreeWindows();
    ShutdownSubsystems(1);
    ResetGameState();
    for (const char* option : kNewGameOptions) SetConfigValue(option, "", true);
    SetKeySource({});
    CloseLogFile();
  }

  static void Type(const std::string& keys) {
    for (char key : keys) new_game_keys.push_back(static_cast<unsigned char>(key));
  }

  static std::string DataFile(const std::string& name) {
    return GetPathSlot(DataFolder) + "/" + name;
  }

 private:
  TempHome home_;
};

}  // namespace varn::test
