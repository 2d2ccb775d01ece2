// A trainer or trader east of the PC of the command fixture, speech on the
// message line only, and the PC's purse.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/configuration.h"
#include "data/item_kinds.h"
#include "items/equipment.h"
#include "state/item_record.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "tests/commands/command_fixture.h"
#include "town/npc_trade.h"
#include "tests/support/text_checks.h"

namespace varn::test {

class TrainerTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    InitBossMonsterList();
    SetConfigValue("Hide_Speech_Bubbles", "true", true);
  }

  void TearDown() override {
    FreeBossMonsterList();
    CommandTest::TearDown();
  }

  // A peaceful monster of the kind at (x, y); east of the PC by default.
  static Monster* Partner(int type, int x = 21, int y = 5) {
    Monster* monster = CreateMonster(type);
    monster->attitude = kAttitudePeaceful;
    EXPECT_EQ(PlaceMonster(x, y, monster), monster);
    return monster;
  }

  static void GiveGold(int64_t pieces) { AddItemToBackpack(Stack(kGoldPiece, pieces)); }

};

}  // namespace varn::test
