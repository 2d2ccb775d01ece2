// A small world for the tests of the level map and its rules: an 80 x 25
// screen, a freshly reset game state, the layers allocated and a level of
// the chosen kind that is rock everywhere until a test draws on it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/folders.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "monsters/monster_creation.h"
#include "state/game_state.h"
#include "session/startup.h"
#include "tests/support/temp_home.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn::test {

class WorldTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    UseScreen(80, 25);
    SeedRandom(20261214);
    ResetGameState();
    ResetLevelMap();
    ResetMonsterModule();  // as a new game: no frights or counters of an earlier test
    InitMonsterModule();
    InitMapper();
    AllocateItemMap();
    InitTracking();
    ClearWalkInterruption();  // the reason a walk of an earlier test ended
    Game.CurrentLevelRow = 3;
    Game.CurrentLevelColumn = 0;
    CurrentLevelInfo().Kind = -1;
    ClearLevel();
    SetMessageCapture(true);
    ClearCapturedMessages();
  }

  void TearDown() override {
    SetMessageCapture(false);
    ClearCapturedMessages();
    ClearForcedMore();
    FreeTracking();
    FreeItemMap();
    FreeLevelMap();
    ResetLevelMap();
    MapWidth = saved_width_;
    MapHeight = saved_height_;
  }

  // Allocates the layers again for another screen size.
  void UseScreen(int width, int height) {
    MapWidth = width;
    MapHeight = height;
  }
  void Reallocate(int width, int height) {
    FreeTracking();
    UseScreen(width, height);
    ReallocateLevelMap();
    InitTracking();
    ClearLevel();
  }

  void SetKind(int kind) { CurrentLevelInfo().Kind = kind; }

 public:
  // Floor on the rectangle, corners included.
  static void Floor(int x1, int y1, int x2, int y2, int tile = 10) {
    for (int x = x1; x <= x2; ++x) {
      for (int y = y1; y <= y2; ++y) PlaceTile(x, y, tile);
    }
  }

  static void PutPC(int x, int y) {
    Game.Vitals.x = x;
    Game.Vitals.y = y;
  }

  static std::string Messages() {
    std::string text = GetCapturedMessages();
    ClearCapturedMessages();
    return text;
  }

 private:
  int saved_width_ = 0;
  int saved_height_ = 0;
};

// The same world for death tests: the failure path needs the user's folders.
class WorldDeathTest : public WorldTest {
 protected:
  void SetUp() override {
    SetUpUserFolders();
    WorldTest::SetUp();
  }
  TempHome home_;
};

}  // namespace varn::test
