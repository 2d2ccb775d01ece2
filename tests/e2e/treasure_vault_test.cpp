// A treasure vault in the real game: a new tutorial Fighter goes down the
// tunnel to the first dungeon level, whose builder (with this seed) walls in
// a vault of gold that the PC hears on arrival. The level as built is read
// from the test build's level dump (VARN_TEST_LEVEL_DUMP).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"

namespace varn::test {
namespace {

constexpr const char* kVaultSeed = "48";
constexpr int kTileWall = 5;
constexpr int kTileRoomFloor = 10;

struct DumpedLevel {
  std::vector<std::string> rows;  // tile + 33 per square
  std::set<std::pair<int, int>> gold;
  std::vector<std::pair<int, int>> guardians;

  int TileAt(int x, int y) const { return rows[y][x] - 33; }
};

DumpedLevel ReadDump(const std::string& path) {
  DumpedLevel level;
  std::ifstream file(path);
  std::string line;
  int width = 0;
  int height = 0;
  std::getline(file, line);
  std::istringstream header(line);
  std::string word;
  int row = 0;
  int column = 0;
  int kind = 0;
  header >> word >> row >> column >> kind >> width >> height;
  for (int y = 0; y < height && std::getline(file, line); ++y) level.rows.push_back(line);
  while (std::getline(file, line)) {
    std::istringstream entry(line);
    int x = 0;
    int y = 0;
    int type = 0;
    entry >> word >> x >> y >> type;
    if (word == "item" && type == kGoldPiece) level.gold.insert({x, y});
    if (word == "monster" && type == kRoyalGuardian) level.guardians.emplace_back(x, y);
  }
  return level;
}

bool ShowsPlace(const Terminal& term, const char* place) {
  return term.GetRowText(term.rows() - 2).find(place) != std::string::npos;
}

TEST(TreasureVault, TheFirstLevelsVaultIsHeardAndHoldsGoldAndItsGuardian) {
  TempHome home;
  const std::string dump = home.data() + "/level.dump";
  Terminal term(home, {.environment = {{"VARN_TEST_SEED", kVaultSeed}, {"VARN_TEST_LEVEL_DUMP", dump}}});
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term, {.mode = 't'}));
  term.SendText(">");
  // The arrival text stands once the level is drawn and the game waits.
  ASSERT_TRUE(term.WaitFor(
      [&] { return ShowsPlace(term, "D: 1") && (WaitsAtMore(term) || WaitsForACommand(term)); },
      "the first dungeon level"));
  EXPECT_TRUE(term.GetScreenText().find("You hear the sound of falling coins.") != std::string::npos)
      << term.DescribeScreen();

  const DumpedLevel level = ReadDump(dump);
  ASSERT_FALSE(level.rows.empty());
  ASSERT_EQ(level.guardians.size(), 1u);
  // The guardian's room: the floor reached from its square without
  // crossing a wall.
  auto [gx, gy] = level.guardians[0];
  std::set<std::pair<int, int>> inside = {{gx, gy}};
  std::vector<std::pair<int, int>> frontier = {{gx, gy}};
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
    EXPECT_EQ(level.gold.count(square), 1u) << square.first << "," << square.second;
  }
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  ASSERT_TRUE(QuitGameToMainMenu(term));
  term.SendText("q");
  EXPECT_EQ(term.WaitForExit(), ExitedWith(2));
}

}  // namespace
}  // namespace varn::test
