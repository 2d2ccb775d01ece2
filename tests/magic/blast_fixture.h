// The level of the command tests for bolts, rays, balls, quakes and beams:
// the Fighter at (20, 5) in the lit room 10..30 x 2..8, with what kills
// reach (the game log, spells, monster inventories) and the animation
// pauses off.
#pragma once

#include "core/configuration.h"
#include "core/folders.h"
#include "magic/spells.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_inventory.h"
#include "monsters/monster_list.h"
#include "records/game_log.h"
#include "tests/commands/command_fixture.h"
#include "tests/monsters/kill_fixture.h"
#include "tests/support/temp_home.h"

namespace varn::test {

class BlastTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    SetConfigValue("Base_Delay_Factor", "0", true);
    Game.Misc.merchantSpecialty = -1;
    Game.FirstKillType = -1;
    InitializeSpellSystem();
    InitMonsterInventories();
    InitGameLog();
  }

  void TearDown() override {
    FreeGameLog();
    FreeMonsterModule();
    FreeMonsterInventories();
    CommandTest::TearDown();
  }

 public:
  // A living kind that nothing keeps off: no magic resistance, no special
  // defense, no ability.
  static int PlainKind() {
    return KillTest::KindWith([](const MonsterDefinition& kind) {
      return kind.magic_resistance == 0 && kind.special_defenses == 0 &&
             (kind.flags & kMonsterFlagsNotLiving) == 0 && kind.abilities == 0 && kind.level <= 5;
    });
  }

  static Monster* Make(int type, int x, int y, int hit_points = 1000) {
    Monster* monster = PlaceMonster(x, y, CreateMonster(type));
    EXPECT_NE(monster, nullptr);
    monster->hit_points = hit_points;
    monster->max_hit_points = hit_points;
    return monster;
  }
};

// The same level for death tests: the failure path needs the user's
// folders.
class BlastDeathTest : public BlastTest {
 protected:
  void SetUp() override {
    SetUpUserFolders();
    BlastTest::SetUp();
  }
  TempHome home_;
};

}  // namespace varn::test
