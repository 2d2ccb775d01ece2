// A fresh game state for the tests of character creation: the roguelike
// mode with its default setups and options, an 80 x 25 screen that is never
// drawn, the windows for the notices, and keys from a script. A test that
// runs out of scripted keys fails; one that leaves keys unread fails too.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "core/configuration.h"
#include "core/keymap.h"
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
#include "world/calendar.h"
#include "world/walk_tracking.h"

namespace varn::test {

inline std::deque<int> creation_keys;

inline int NextCreationKey() {
  if (creation_keys.empty()) {
    ADD_FAILURE() << "the game asked for more keys than the test typed";
    return 'z';
  }
  const int key = creation_keys.front();
  creation_keys.pop_front();
  return key;
}

class CreationTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    Game.GameMode = kGameModeRoguelike;
    SeedRandom(20261214);
    MapWidth = 80;
    MapHeight = 25;
    InitializeGameOptions();
    ResetAllGameSetups();
    ResetStoryExclusions();
    AttributesFixed = 0;
    RememberedFateStarSign = kNoStarSign;
    for (const char* option : {"Questioned_Attributes", "Race_Mask", "Class_Mask"}) {
      SetConfigValue(option, "", true);
    }
    creation_keys.clear();
    SetKeySource({NextCreationKey, [] { return !creation_keys.empty(); }, [] {}});
    CreateWindows();
  }

  void TearDown() override {
    EXPECT_TRUE(creation_keys.empty()) << "keys left unread";
    FreeWindows();
    SetKeySource({});
  }

  static void Type(const std::string& keys) {
    for (char key : keys) creation_keys.push_back(static_cast<unsigned char>(key));
  }
};

}  // namespace varn::test
