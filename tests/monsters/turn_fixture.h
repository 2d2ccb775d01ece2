// The small level of the monster tests, for the monster turn: monsters made
// ready to act (awake, unhurt, with a plan the test gives them), a lit room
// the PC sees, and the per-turn words reset as after an action of the PC.
#pragma once

#include <string>

#include "data/monster_kinds.h"
#include "items/item_list.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_turn.h"
#include "state/game_state.h"
#include "tests/monsters/monster_fixture.h"

namespace varn::test {

// The tests pick kinds for their traits: kGoblin (intelligence 55, small,
// humanoid), kOrcMonster (intelligence 25, medium), kSkeleton (mindless and
// fearless), kOgre (large, breaks doors), kTrollMonster (level 13,
// regenerates).

class MonsterTurnTest : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    // No monster of a test turns into a boss unasked.
    DisableBossSelection();
    Game.Vitals.turnCounter = 1;
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
      Game.Attributes.base[attribute] = 12;
      Game.Attributes.potential[attribute] = 12;
    }
    ResetPerActionMonsterState();
    // A monster that dies leaves its corpse and belongings on the level.
    AllocateItemMap();
  }

  void TearDown() override {
    FreeItemMap();
    MonsterTest::TearDown();
  }

 public:
  // A lit floor that the PC sees, corners included.
  static void SeenFloor(int x1, int y1, int x2, int y2) {
    Floor(x1, y1, x2, y2);
    for (int x = x1; x <= x2; ++x) {
      for (int y = y1; y <= y2; ++y) See(x, y);
    }
  }

  // A monster placed and made ready: awake, unhurt, the attitude given and
  // no plan yet.
  static Monster* Ready(int type, int x, int y, int attitude) {
    Monster* monster = Make(type, x, y);
    monster->attitude = attitude;
    monster->gender = kMonsterGenderMale;
    monster->sleep_timer = 0;
    monster->paralysis_timer = 0;
    monster->status_bits = 0;
    monster->flags &= ~kMonsterFreshArrival;
    monster->hit_points = monster->max_hit_points = 20;
    monster->major_action = monster->minor_action = kMonsterActionNone;
    monster->energy = 1000;
    return monster;
  }

  // A plan that keeps the monster where it stands.
  static void Wait(Monster* monster) {
    SetMajorMonsterAction(monster, kMonsterActionIdle, kTargetNone, kNoLimit);
    SetMinorMonsterAction(monster, kMonsterActionWait, kTargetNone, kNoLimit);
  }
};

}  // namespace varn::test
