// A treasure vault in the real game: the first dungeon level of a new
// character, built for the test with a vault of gold walled in that the PC
// hears on its way down (tests/support/first_level_scene.h). The level as
// built is read from the test build's level dump (VARN_TEST_LEVEL_DUMP).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "tests/support/first_level_scene.h"
#include "tests/support/game_screens.h"
#include "tests/support/level_dump.h"
#include "tests/support/loaded_game.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr int kTileWall = 5;
constexpr int kTileRoomFloor = 10;

TEST(TreasureVault, TheFirstLevelsVaultIsHeardAndHoldsGoldAndItsGuardian) {
  TempHome home;
  std::string arrival;
  ASSERT_TRUE(SaveOnTheFirstLevel(home, DriverProgram("first_level_save"), {}, "vault", &arrival));
  EXPECT_TRUE(Contains(arrival, "You hear the sound of falling coins.")) << arrival;

  const DumpedLevel level = ReadLevelDump(FirstLevelDump(home));
  ASSERT_FALSE(level.empty());
  const std::vector<DumpedMonster> guardians = level.MonstersOfType(kRoyalGuardian);
  ASSERT_EQ(guardians.size(), 1u);
  std::set<std::pair<int, int>> gold;
  for (const DumpedItem& item : level.items) {
    if (item.kind == kGoldPiece) gold.insert({item.x, item.y});
  }
  // The guardian's room: the floor reached from its square without
  // crossing a wall.
  const std::pair<int, int> start{guardians[0].x, guardians[0].y};
  std::set<std::pair<int, int>> inside = {start};
  std::vector<std::pair<int, int>> frontier = {start};
  bool walled = true;
  while (!frontier.empty() && walled) {
    auto [x, y] = frontier.back();
    frontier.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx;
        const int ny = y + dy;
        const int tile = level.TileAt(nx, ny);
        if (tile == kTileWall || inside.count({nx, ny}) != 0) continue;
        // Anything but wall or floor around the vault would be a way in.
        if (tile != kTileRoomFloor) walled = false;
        inside.insert({nx, ny});
        frontier.emplace_back(nx, ny);
      }
    }
  }
  EXPECT_TRUE(walled) << "the guardian's room has a way out";
  for (const auto& square : inside) {
    EXPECT_EQ(gold.count(square), 1u) << square.first << "," << square.second;
  }

  // The game goes on from the level's stairway.
  Terminal term(home, {.arguments = {"-l", "Tester"}});
  ASSERT_TRUE(ReachLoadedGame(term, "Tester"));
  // The first turn may still tell of the room (an ancient one, say) at a
  // "(more)" after the level's own message.
  ASSERT_TRUE(term.WaitUntilAwaitingKey());
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
