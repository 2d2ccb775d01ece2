// A small level for the tests of live monsters: an 80 x 25 screen, a fresh
// game state with a level-1 PC on dungeon level 1, the level map, the event
// pipelines (new monsters schedule their moves), the monster module and the
// boss tables, and the messages captured. The level is rock until a test
// lays floor; Floor squares are lit, and Seen squares are also in view.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/folders.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/monster_table.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "session/game_options.h"
#include "state/game_state.h"
#include "session/interaction_events.h"
#include "session/startup.h"
#include "state/genders.h"
#include "tests/support/temp_home.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/walk_tracking.h"

namespace varn::test {

// The kind of that name; a failure (and kind 0) when none has it.
inline int KindNamed(const std::string& name) {
  for (int type = 0; type < kMonsterKindCount; ++type) {
    if (GetMonsterTypeName(type) == name) return type;
  }
  ADD_FAILURE() << "no kind " << name;
  return 0;
}

class MonsterTest : public testing::Test {
 protected:
  static constexpr int kRow = 3;

  void SetUp() override {
    saved_width_ = MapWidth;
    saved_height_ = MapHeight;
    MapWidth = 80;
    MapHeight = 25;
    ResetGameState();
    Game.Vitals.level = 1;
    Game.Vitals.hitPoints = 20;
    Game.Identity.race = kHuman;
    Game.Identity.classIndex = kFighter;
    Game.Identity.gender = kMale;
    Game.GameOptions[kGameOptionMonsterStrength] = 1;
    Game.CurrentLevelRow = kRow;
    Game.CurrentLevelColumn = 0;
    SetLevel(-1, 1);
    ResetLevelMap();
    InitMapper();
    ClearLevel();
    InitializeInteractionEvents();
    SeedRandom(20261214);
    ResetMonsterModule();
    InitMonsterModule();
    InitBossMonsterList();
    PutPC(1, 1);
    SetMessageCapture(true);
    ClearCapturedMessages();
  }

  void TearDown() override {
    SetMessageCapture(false);
    ClearCapturedMessages();
    ClearForcedMore();
    EndPlainMonsterNames();
    FreeMonsterModule();
    FreeBossMonsterList();
    FreeInteractionEvents();
    FreeLevelMap();
    ResetLevelMap();
    MapWidth = saved_width_;
    MapHeight = saved_height_;
  }

 public:
  static void SetLevel(int kind, int dungeon_level) {
    CurrentLevelInfo().Kind = kind;
    CurrentLevelInfo().DungeonLevel = static_cast<int16_t>(dungeon_level);
  }

  // Room floor on the rectangle, corners included.
  static void Floor(int x1, int y1, int x2, int y2, int tile = 10) {
    for (int x = x1; x <= x2; ++x) {
      for (int y = y1; y <= y2; ++y) PlaceTile(x, y, tile);
    }
  }

  // The PC sees the square (it is in view), and it is lit or dark.
  static void See(int x, int y, bool lit = true) {
    CurrentMap.visibility[MapIndex(x, y)] = 1;
    if (lit) {
      SetMapFlag(x, y, kMapFlagLit);
    } else {
      RevokeMapFlag(x, y, kMapFlagLit);
    }
  }

  static void PutPC(int x, int y) {
    Game.Vitals.x = x;
    Game.Vitals.y = y;
  }

  // A new monster of the type placed on (x, y), which must be free floor.
  static Monster* Make(int type, int x, int y) {
    Monster* monster = CreateMonster(type);
    EXPECT_EQ(PlaceMonster(x, y, monster), monster);
    return monster;
  }

  // What the message line shows, the '~' rule applied.
  static std::string Messages() {
    std::string text = ApplyTildeRule(GetCapturedMessages());
    ClearCapturedMessages();
    return text;
  }

 private:
  int saved_width_ = 0;
  int saved_height_ = 0;
};

// The same level for death tests: the failure path needs the user's folders.
class MonsterDeathTest : public MonsterTest {
 protected:
  void SetUp() override {
    SetUpUserFolders();
    MonsterTest::SetUp();
  }
  TempHome home_;
};

}  // namespace varn::test
