// The command fixture's Fighter in his lit room on dungeon level 6, with every
// statue kind still to be met and no statue on the level yet.
#pragma once

#include <gtest/gtest.h>

#include "character/skills.h"
#include "data/magic_statue_table.h"
#include "data/skill_table.h"
#include "tests/commands/command_fixture.h"
#include "town/magic_statues.h"
#include "world/level_grid.h"
#include "state/level_grid_record.h"
#include "world/level_map.h"
#include "world/rooms.h"

namespace varn::test {

class StatueTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    InitializeMagicStatues();
    LevelInfo& info = CurrentLevelInfo();
    info.DungeonLevel = 6;
    info.statue_kind = -1;
    info.statue_word_a = 0;
    info.statue_word_b = -1;
    info.statue_word_c = -1;
    info.statue_word_d = -1;
  }

  void TearDown() override {
    FreeRooms();
    CommandTest::TearDown();
  }

  // A statue of the kind under the PC.
  static void StatueUnderPC(int kind) {
    ASSERT_EQ(PlaceMagicStatue(Game.Vitals.x, Game.Vitals.y, kind), 1);
    ClearCapturedMessages();
  }

  static bool IsReady() { return CurrentStatueKind() != -1 && StatueSpent() == 0; }
  static bool IsSpentForGood() { return StatueSpent() == 1 && StatueRecharge() == -1; }
};

}  // namespace varn::test
