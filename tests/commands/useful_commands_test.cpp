// The useful commands of the keyboard-controls screen follow what the PC can
// do right now, and praying is always among them.
#include "commands/useful_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "character/experience.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/equipment.h"
#include "magic/spells.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "tests/commands/command_fixture.h"
#include "world/view.h"

namespace varn::test {
namespace {

using UsefulCommandsTest = CommandTest;

TEST_F(UsefulCommandsTest, ListOnlyWhatAppliesAndAlwaysPraying) {
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  EXPECT_EQ(UsefulCommands(), (std::vector<CommandId>{6}));

  PutItemsAt(Game.Vitals.x, Game.Vitals.y, kDagger, 1);  // a helmet at the PC's feet
  Game.Vitals.hitPoints = GetPCMaxHitPoints() - 1;
  EXPECT_EQ(UsefulCommands(), (std::vector<CommandId>{28, 61, 6}));
}

// Mindcraft for a mindcrafter, casting once a spell is known, shooting with
// a bow and arrows ready and a monster in sight: in the screen's order.
TEST_F(UsefulCommandsTest, MindcraftSpellsAndMissilesWhenTheyApply) {
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  Game.Identity.classIndex = kMindcrafter;
  EXPECT_EQ(UsefulCommands(), (std::vector<CommandId>{93, 6}));
  ChangeSpellKnowledge(0, 5);
  EXPECT_EQ(UsefulCommands(), (std::vector<CommandId>{93, 22, 6}));
  PutItemAtBodyPart(kMissileWeaponPart, Stack(kLongBow, 1));
  PutItemAtBodyPart(kMissilesPart, Stack(kArrow, 10));
  EXPECT_EQ(UsefulCommands(), (std::vector<CommandId>{93, 22, 6}));  // nothing to shoot at
  ASSERT_NE(PlaceMonster(25, 5, CreateMonster(kGoblin)), nullptr);
  UpdateView();
  EXPECT_EQ(UsefulCommands(), (std::vector<CommandId>{93, 22, 16, 6}));
}

}  // namespace
}  // namespace varn::test
