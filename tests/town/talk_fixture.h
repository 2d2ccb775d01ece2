// The command fixture's Fighter with neighbours to talk to: monsters placed
// awake and idle beside the PC at (20, 5). Speech goes to the message line.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "tests/support/text_checks.h"
#include "town/dialogue.h"
#include "world/view.h"

namespace varn::test {

class TalkTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // Words go to the message line only: a bubble would wait for a key.
    SetConfigValue("Hide_Speech_Bubbles", "true", true);
  }

  static constexpr int kEastX = 21;
  static constexpr int kEastY = 5;

  static Monster* Neighbour(int kind, int attitude, int x = kEastX, int y = kEastY) {
    Monster* monster = PlaceMonster(x, y, CreateMonster(kind));
    EXPECT_NE(monster, nullptr);
    monster->attitude = attitude;
    monster->sleep_timer = 0;
    monster->major_action = kMonsterActionNone;
    monster->minor_action = kMonsterActionNone;
    UpdateView();
    return monster;
  }

  // The talk command as the turn runs it; whether it took time.
  static bool Talk(const std::string& keys = "") {
    Type(keys);
    Game.PCActionTookTime = 1;
    ClearCapturedMessages();
    varn::TalkCommand();
    return Game.PCActionTookTime != 0;
  }
};

}  // namespace varn::test
