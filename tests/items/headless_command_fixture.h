// The command fixture on the headless console, for commands that open item
// and equipment screens: they draw as on a terminal, and the screen as it
// stood at each key the game waited for is kept.
#pragma once

#include <string>
#include <vector>

#include "tests/commands/command_fixture.h"
#include "tests/support/headless_screen.h"

namespace varn::test {

inline std::vector<std::string> screens_at_keys;

class HeadlessCommandTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    FreeWindows();
    OpenHeadlessScreen(25, 80);
    CreateWindows();
    KeyRecorderHooks replay;
    replay.is_replaying = [] { return true; };
    replay.replay_key = [] {
      screens_at_keys.push_back(HeadlessScreenText());
      return NextScriptedKey();
    };
    SetKeyRecorderHooks(replay);
    screens_at_keys.clear();
  }

  void TearDown() override {
    CloseScreen();
    CommandTest::TearDown();
  }
};

}  // namespace varn::test
