// The useful commands of the keyboard-controls screen follow what the PC can
// do right now, and praying is always among them.
#include "commands/useful_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "character/experience.h"
#include "session/game_state.h"
#include "tests/commands/command_fixture.h"

namespace varn::test {
namespace {

using UsefulCommandsTest = CommandTest;

TEST_F(UsefulCommandsTest, ListOnlyWhatAppliesAndAlwaysPraying) {
  Game.Vitals.hitPoints = GetPCMaxHitPoints();
  EXPECT_EQ(UsefulCommands(), (std::vector<CommandId>{6}));

  PutItemsAt(Game.Vitals.x, Game.Vitals.y, 0, 1);  // a helmet at the PC's feet
  Game.Vitals.hitPoints = GetPCMaxHitPoints() - 1;
  EXPECT_EQ(UsefulCommands(), (std::vector<CommandId>{28, 61, 6}));
}

}  // namespace
}  // namespace varn::test
