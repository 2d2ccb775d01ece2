// A world with a player character and the item module, for the tests of
// the level builder, rooms and traps: the world fixture's 80 x 25 level, a
// human Fighter of level 1 with every attribute at 10 and 30 hit points,
// empty equipment, and a private home whose log file takes the builder's
// notes.
#pragma once

#include <string>

#include "character/chaos_powers.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/random.h"
#include "items/equipment.h"
#include "items/item_definition.h"
#include "magic/spells.h"
#include "state/game_state.h"
#include "tests/support/temp_home.h"
#include "tests/world/world_fixture.h"
#include "world/level_builder.h"
#include "world/level_grid.h"
#include "world/world_layout.h"

namespace varn::test {

class LevelTest : public WorldTest {
 protected:
  void SetUp() override {
    SetUpUserFolders();
    OpenLogFile();
    WorldTest::SetUp();
    Game.Identity.race = kHuman;
    Game.Identity.classIndex = kFighter;
    Game.Vitals.level = 1;
    Game.Vitals.hitPoints = 30;
    Game.Vitals.x = 40;
    Game.Vitals.y = 10;
    Game.Misc.merchantSpecialty = -1;
    for (int a = 0; a < kAttributeCount; ++a) {
      Game.Attributes.base[a] = 10;
      Game.Attributes.potential[a] = 10;
    }
    CurrentLevelInfo().DungeonLevel = 1;
    ClearPCSkills();
    InitializeSpellSystem();
    InitializeEquipment();
    InitializeItems();
    // The corruption thresholds: left at zero they would put the PC at the
    // top corruption level, with its bonuses to Dexterity and Mana.
    InitChaosPowers();
  }

  void TearDown() override {
    FreeEquipment();
    WorldTest::TearDown();
    CloseLogFile();
  }

  // A new game's world laid out from the seed, and the level of the slot
  // built in it.
  static void BuildWorldLevel(uint32_t seed, int row, int column) {
    SeedRandom(seed);
    BuildNewGameWorld();
    BuildSlot(row, column);
  }

  static void BuildSlot(int row, int column) {
    Game.CurrentLevelRow = static_cast<int16_t>(row);
    Game.CurrentLevelColumn = static_cast<int16_t>(column);
    ClearCapturedMessages();
    BuildLevel();
  }

  std::string LogText() const { return ReadFileText(home_.data() + "/varn.log"); }

  TempHome home_;
};

}  // namespace varn::test
