// A shop in the real game: a new Fighter goes down the tunnel to the first
// dungeon level, which this seed gives a shop. The PC walks in (the way is
// found on the test build's level dump, VARN_TEST_LEVEL_DUMP), sees a
// ware's price, picks it up and pays for it with `$`, and then attacks the
// keeper, which raises the shop's alarm and brings its guards.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fight_screens.h"
#include "tests/support/game_screens.h"
#include "tests/support/new_game.h"
#include "tests/support/temp_home.h"
#include "tests/support/terminal_harness.h"
#include "tests/support/text_checks.h"

namespace varn::test {
namespace {

constexpr const char* kShopSeed = "1";

constexpr int kShopkeeperKind = 84;
constexpr int kMapTopRow = 2;  // the screen row of the map's row 0, below the two message lines
constexpr int kTileCorridor = 3;
constexpr int kTileOpenDoor = 7;
constexpr int kTileClosedDoor = 9;
constexpr int kTileRoomFloor = 10;
constexpr int kTileBrokenDoor = 12;

constexpr std::chrono::seconds kLongestWalk{60};
// Shown should the PC die; the turn then ends there.
constexpr const char* kGameOver = "Game Summary for";

using Square = std::pair<int, int>;

struct DumpedLevel {
  std::vector<std::string> rows;  // tile + 33 per square
  std::set<Square> items;
  Square keeper{-1, -1};

  int TileAt(Square s) const {
    if (s.second < 0 || s.second >= static_cast<int>(rows.size()) || s.first < 0 ||
        s.first >= static_cast<int>(rows[s.second].size())) {
      return -1;
    }
    return rows[s.second][s.first] - 33;
  }
  bool IsWalkable(Square s) const {
    const int tile = TileAt(s);
    return tile == kTileRoomFloor || tile == kTileCorridor || tile == kTileOpenDoor ||
           tile == kTileClosedDoor || tile == kTileBrokenDoor;
  }
};

DumpedLevel ReadDump(const std::string& path) {
  DumpedLevel level;
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  std::istringstream header(line);
  std::string word;
  int row = 0;
  int column = 0;
  int kind = 0;
  int width = 0;
  int height = 0;
  header >> word >> row >> column >> kind >> width >> height;
  for (int y = 0; y < height && std::getline(file, line); ++y) level.rows.push_back(line);
  while (std::getline(file, line)) {
    std::istringstream entry(line);
    int x = 0;
    int y = 0;
    int type = 0;
    entry >> word >> x >> y >> type;
    if (word == "item") level.items.insert({x, y});
    if (word == "monster" && type == kShopkeeperKind) level.keeper = {x, y};
  }
  return level;
}

// The floor squares of the keeper's room: reached from his square without
// crossing a wall or a door.
std::set<Square> ShopFloor(const DumpedLevel& level) {
  std::set<Square> inside = {level.keeper};
  std::vector<Square> open = {level.keeper};
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const Square next{x + dx, y + dy};
        if (level.TileAt(next) != kTileRoomFloor || inside.count(next) != 0) continue;
        inside.insert(next);
        open.push_back(next);
      }
    }
  }
  return inside;
}

// The number-pad key of the first step of a shortest way from `from` to
// one of `targets` around the `blocked` squares; empty when there is none.
std::string FirstStep(const DumpedLevel& level, Square from, const std::set<Square>& targets,
                      const std::set<Square>& blocked) {
  static const char* const kKeys[3][3] = {{"7", "8", "9"}, {"4", ".", "6"}, {"1", "2", "3"}};
  std::map<Square, Square> came_from = {{from, from}};
  std::queue<Square> open;
  open.push(from);
  while (!open.empty()) {
    const Square square = open.front();
    open.pop();
    if (targets.count(square) != 0) {
      Square step = square;
      while (came_from[step] != from) step = came_from[step];
      if (step == from) return "";
      return kKeys[step.second - from.second + 1][step.first - from.first + 1];
    }
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const Square next{square.first + dx, square.second + dy};
        if (came_from.count(next) != 0 || !level.IsWalkable(next) || blocked.count(next) != 0) {
          continue;
        }
        came_from[next] = square;
        open.push(next);
      }
    }
  }
  return "";
}

Square PCSquare(const Terminal& term) {
  const ScreenPosition cursor = term.GetCursor();
  return {cursor.column, cursor.row - kMapTopRow};
}

// The map squares of the other people ('@') on the screen: the keeper
// among them, who must not be bumped into on the way in.
std::set<Square> OtherPeople(const Terminal& term) {
  std::set<Square> people;
  const Square pc = PCSquare(term);
  for (int row = kMapTopRow; row < term.rows() - 3; ++row) {
    const std::string text = term.GetRowText(row);
    for (size_t column = text.find('@'); column != std::string::npos;
         column = text.find('@', column + 1)) {
      const Square square{static_cast<int>(column), row - kMapTopRow};
      if (square != pc) people.insert(square);
    }
  }
  return people;
}

// Waits until the game asks for a command, closing the keeper's greeting
// window and passing waiting messages on the way.
::testing::AssertionResult SettleForACommand(Terminal& term) {
  for (int pass = 0; pass < 8; ++pass) {
    const auto shown = term.WaitFor(
        [&] {
          return WaitsForACommand(term) || WaitsAtMore(term) ||
                 Contains(term.GetScreenText(), "[Z] Exit");
        },
        "a command, a message or a window");
    if (!shown) return shown;
    if (WaitsForACommand(term)) return ::testing::AssertionSuccess();
    const std::string screen = term.GetScreenText();
    term.SendText(WaitsAtMore(term) ? " " : "Z");
    const auto gone = term.WaitFor([&] { return term.GetScreenText() != screen; }, "the screen changed");
    if (!gone) return gone;
  }
  return ::testing::AssertionFailure() << "no command asked for\n" << term.DescribeScreen();
}

// The gold the wealth command says the PC carries; the box is closed again.
long long CarriedGold(Terminal& term) {
  term.SendText("$");
  EXPECT_TRUE(term.WaitForText("You are carrying ")) << term.DescribeScreen();
  const std::string screen = term.GetScreenText();
  const size_t at = screen.find("You are carrying ");
  const long long gold = std::atoll(screen.c_str() + at + 17);
  term.SendText("Z");
  EXPECT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the wealth box closed"));
  return gold;
}

// The price in the first " (unpaid, <n>gp)" on the screen; -1 without one.
long long ShownPrice(const Terminal& term) {
  const std::string screen = term.GetScreenText();
  const size_t at = screen.find("(unpaid, ");
  return at == std::string::npos ? -1 : std::atoll(screen.c_str() + at + 9);
}

TEST(Shop, ThePCBuysAWareAndTheAttackedKeeperCallsTheGuards) {
  TempHome home;
  const std::string dump = home.data() + "/level.dump";
  Terminal term(home, {.environment = {{"VARN_TEST_SEED", kShopSeed},
                                       {"VARN_TEST_LEVEL_DUMP", dump}}});
  ASSERT_TRUE(ReachMainMenu(term));
  ASSERT_TRUE(CreateNewCharacter(term));
  term.SendText(":t1");
  ASSERT_TRUE(term.WaitForText("The dynamic display now shows the number of game turns that"));
  term.SendText("z");
  ASSERT_TRUE(term.WaitFor([&] { return StatusValue(term, "M: ") == 0; }, "the moves counter at 0"));
  term.SendText(">");
  ASSERT_TRUE(term.WaitFor(
      [&] {
        return Contains(term.GetRowText(term.rows() - 2), "D: 1") &&
               (WaitsAtMore(term) || WaitsForACommand(term));
      },
      "the first dungeon level"));
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  const DumpedLevel level = ReadDump(dump);
  ASSERT_GE(level.keeper.first, 0) << "no shopkeeper on the first level";
  const std::set<Square> floor = ShopFloor(level);
  std::set<Square> wares;
  for (const Square& square : floor) {
    if (level.items.count(square) != 0) wares.insert(square);
  }
  ASSERT_FALSE(wares.empty());

  // In through the door onto the nearest ware.
  const auto deadline = std::chrono::steady_clock::now() + kLongestWalk;
  for (;;) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << term.DescribeScreen();
    ASSERT_TRUE(SettleForACommand(term));
    if (wares.count(PCSquare(term)) != 0) break;
    const std::string key = FirstStep(level, PCSquare(term), wares, OtherPeople(term));
    ASSERT_FALSE(key.empty()) << "no way into the shop from " << PCSquare(term).first << ","
                              << PCSquare(term).second << "\n" << term.DescribeScreen();
    const int before = StatusValue(term, "M: ");
    term.SendText(key);
    ASSERT_TRUE(term.WaitFor(
        [&] {
          return StatusValue(term, "M: ") > before || WaitsAtMore(term) ||
                 Contains(term.GetScreenText(), "[Z] Exit");
        },
        "the step taken"));
  }
  ASSERT_TRUE(term.WaitFor(
      [&] { return ShownPrice(term) >= 0 && Contains(term.GetScreenText(), "gp)"); },
      "the ware's price"));
  const long long price = ShownPrice(term);

  // Picked up and paid for.
  {
  const long long gold_before = CarriedGold(term);
  term.SendText("p");
  ASSERT_TRUE(term.WaitFor([&] { return WaitsForACommand(term); }, "the ware picked up"));
  term.SendText("$");
  ASSERT_TRUE(term.WaitForText("Wanna pay your debts?")) << term.DescribeScreen();
  term.SendText("a");
  ASSERT_TRUE(PassMessagesUntilACommand(term));
  EXPECT_EQ(CarriedGold(term), gold_before - price);
  }

  // The keeper attacked: the alarm and its guards.
  bool asked = false;
  while (!asked) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << term.DescribeScreen();
    const std::set<Square> people = OtherPeople(term);
    ASSERT_FALSE(people.empty()) << term.DescribeScreen();
    const std::pair<int, int> keeper{people.begin()->first, people.begin()->second + kMapTopRow};
    const int before = StatusValue(term, "M: ");
    term.SendText(StepTowards(term, keeper));
    ASSERT_TRUE(term.WaitFor(
        [&] {
          return Contains(term.GetScreenText(), "Really attack") ||
                 (StatusValue(term, "M: ") > before && WaitsForACommand(term));
        },
        "a step towards the keeper"));
    asked = Contains(term.GetScreenText(), "Really attack");
  }
  const int moves = StatusValue(term, "M: ");
  std::string messages;
  ASSERT_TRUE(PlayTurn(term, "y", moves, kGameOver, &messages));
  EXPECT_TRUE(Contains(messages, "yells: \"Stop, ye thief!\"") ||
              Contains(messages, "An alarm gong is rung!"))
      << messages;
  EXPECT_TRUE(Contains(messages, "Suddenly several figures appear out of nowhere!")) << messages;
}

}  // namespace
}  // namespace varn::test
