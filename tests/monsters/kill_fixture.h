// A level with items for the tests of damage, death and kill credit: the
// monster level of MonsterTest with the item module, equipment and monster
// inventories, room floor on 1..30 x 1..12, the game log, and a first kill
// still to come.
#pragma once

#include <functional>

#include "character/skills.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "magic/spells.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_inventory.h"
#include "records/game_log.h"
#include "tests/monsters/monster_fixture.h"

namespace varn::test {

class KillTest : public MonsterDeathTest {
 protected:
  void SetUp() override {
    MonsterDeathTest::SetUp();
    Game.Misc.merchantSpecialty = -1;
    Game.FirstKillType = -1;
    ClearPCSkills();
    InitializeSpellSystem();
    InitializeEquipment();
    InitializeItems();
    InitMonsterInventories();
    InitGameLog();
    Floor(1, 1, 30, 12);
  }

  void TearDown() override {
    FreeGameLog();
    FreeMonsterModule();
    FreeMonsterInventories();
    FreeItemMap();
    FreeEquipment();
    MonsterDeathTest::TearDown();
  }

 public:
  // The first kind whose definition passes the test; fails the test when
  // none does.
  static int KindWith(const std::function<bool(const MonsterDefinition&)>& test) {
    for (int type = 0; type < kMonsterKindCount; ++type) {
      if (test(GetMonsterDefinition(type))) return type;
    }
    ADD_FAILURE() << "no monster kind fits";
    return 0;
  }

  static int CountItemsOfKindAt(int kind, int x, int y) {
    int count = 0;
    for (ItemListNode* node = GetItemListAt(x, y); node != nullptr && node->next != nullptr;
         node = node->next) {
      count += node->next->item->id == kind ? 1 : 0;
    }
    return count;
  }
};

}  // namespace varn::test
