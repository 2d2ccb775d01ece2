// The developer commands that driver programs use to set up a scene.
#include "commands/debug_commands.h"

#include <gtest/gtest.h>

#include "character/weapon_skills.h"
#include "data/monster_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "state/skill_ids.h"
#include "tests/commands/command_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {
namespace {

using DebugCommandTest = test::CommandTest;

// The developer commands are run on the fixture's small room and judged by the monsters, tiles and
// skills they leave. Here a rat holds (19, 4), and the companion must appear at (19, 5), so the
// next y is tried before the next x.
TEST_F(DebugCommandTest, ATamedMonsterJoinsOnTheFirstFreeSquare) {
  PlaceMonster(19, 4, CreateMonster(kGiantRat));
  ASSERT_TRUE(debug::SummonTamedMonster());
  const Monster* tamed = GetMonsterAt(19, 5);
  ASSERT_NE(tamed, nullptr);
  EXPECT_EQ(tamed->attitude, kAttitudeCompanion);
}

TEST_F(DebugCommandTest, ClearingTheLevelKillsEveryMonsterAndOpensEveryDoor) {
  // The rats stand far apart and the door lies in the east wall, so clearing only the PC's
  // surroundings would fail.
  PlaceMonster(25, 5, CreateMonster(kGiantRat));
  PlaceMonster(12, 3, CreateMonster(kGiantRat));
  PlaceTile(31, 5, kTileClosedDoor);
  debug::ClearLevel();
  EXPECT_EQ(GetMonsterAt(25, 5), nullptr);
  EXPECT_EQ(GetMonsterAt(12, 3), nullptr);
  EXPECT_EQ(GetTile(31, 5), kTileOpenDoor);
}

TEST_F(DebugCommandTest, EveryWeaponSkillGainsFifteenLevels) {
  const int skill_before = GetWeaponSkillLevel(kUnarmedFightingSkill);
  debug::TrainAllWeaponSkills();
  // Reported levels stop at 15, so the full gain shows only from level 0.
  EXPECT_EQ(GetWeaponSkillLevel(kUnarmedFightingSkill), skill_before + 15);
}

}  // namespace
}  // namespace varn
