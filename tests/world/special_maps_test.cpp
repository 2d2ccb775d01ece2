// The fixed maps of the wilderness, Vezavoz and the middle world's places,
// checked on the characters alone: every character belongs to its kind's
// legend, the stairs the world links need are drawn, the set squares of the
// inhabitants and shops are open ground, and a walk from where the PC
// arrives reaches every stair, edge exit and set square.
#include "data/special_maps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/random.h"
#include "state/game_state.h"
#include "tests/world/world_fixture.h"
#include "world/level_grid.h"
#include "world/world_layout.h"

namespace varn {
namespace {

using Square = std::pair<int, int>;

constexpr int kAtFirstSquare = -1;  // the first walkable square in column order
constexpr int kAtCharacter = -2;    // the square of `arrival_char`

struct MapCase {
  int map;
  int kind;
  const char* legend;    // every character the legend defines for the kind
  const char* blocking;  // characters of rock, walls, high mountains, water
  const char* stairs;    // the stairs the place's links need
  bool left_over_edge;
  int arrival_x;  // or kAtFirstSquare / kAtCharacter
  int arrival_y;
  char arrival_char;
  std::vector<Square> set_squares;  // open ground for the inhabitants and their doors
};

const std::vector<MapCase>& Cases() {
  static const std::vector<MapCase> cases = {
      {0, 24, "#'*./=~YX<>,0123456789ABCDEFGHIJKLMx", "*=", "", false, kAtCharacter, 0, 'x', {}},
      {1, 25, "#%,.=<>XY", "#%=", "", true, 55, 3, 0, {{22, 8}, {22, 10}, {38, 9}, {55, 9}}},
      {2, 26, " #%<>X1", "#%", "<", false, kAtCharacter, 0, '<', {{37, 9}}},
      {3, 27, "#%,.<>X0123", "#%", "<>", true, kAtFirstSquare, 0, 0, {}},
      {4, 28, " #%+/<>S^X0", "#%/", "<", false, kAtCharacter, 0, '<', {{73, 9}, {72, 8}, {75, 9}}},
      {5, 37, " #%+=<>X", "#%=", "<", false, kAtCharacter, 0, '<', {{27, 9}}},
      {6, 40, " #%*+<>S X[(^_~$0", "#%~", "<*", false, kAtCharacter, 0, '<', {{37, 8}, {8, 16}}},
      {7, 42, ",.=<>XY", "=", "<", true, kAtFirstSquare, 0, 0, {{42, 10}}},
      {8, 43, ",.=<>XY", "=", "<", true, kAtFirstSquare, 0, 0, {{42, 7}}},
      // No way down is drawn here: the master thief's stair appears only
      // once the guild's quest has begun.
      {9, 44, "#%+,.=<>XY", "#%=", "<", true, kAtFirstSquare, 0, 0,
       {{37, 13}, {37, 12}, {37, 14}, {33, 13}, {24, 6}, {64, 6}, {68, 6}, {23, 10}}},
      {10, 48, ",.=<>XY", "=", "<", true, kAtFirstSquare, 0, 0, {{40, 9}, {43, 9}}},
      {11, 50, "#%,.=<>XY", "#%=", "", true, kAtFirstSquare, 0, 0, {}},
      {12, 51, " #%<>S^X0", "#%", "<>", false, kAtCharacter, 0, '>', {}},
      {13, 52, " #%<>S^X", "#%", "<>", false, kAtCharacter, 0, '<', {}},
      {14, 53, " #%<>X0123", "#%", ">", false, kAtCharacter, 0, '>', {}},
      {15, 64, " #%<>SX01234", "#%", "<", false, kAtCharacter, 0, '<', {}},
      {16, 67, " #%<>SX0123", "#%", "<", false, kAtCharacter, 0, '<', {}},
      {17, 68, " #%,.=<>XY0123", "#%", "<", true, 3, 9, 0, {}},
      {18, 78, "#%',*+,./=<>SXY", "#%*=", "<>", true, kAtFirstSquare, 0, 0,
       {{36, 12}, {39, 12}, {48, 8}, {71, 10}, {10, 4}, {37, 16}, {9, 9}, {37, 4}, {5, 9},
        {28, 7}, {25, 6}, {26, 8}, {55, 9}}},
      {19, 83, " #%*+<>S^X01234", "#%*", "<", false, kAtCharacter, 0, '<', {}},
      {20, 85, "*,.=<>SXY0", "*=", "<>", true, 73, 1, 0, {}},
      {21, 88, ",.<>XY01", "", "<>", true, 75, 15, 0, {}},
  };
  return cases;
}

char At(int map, int x, int y) { return SpecialMapRow(map, y)[x]; }

bool IsWalkable(const MapCase& c, char ch) {
  return ch != 'X' && std::strchr(c.blocking, ch) == nullptr;
}

std::vector<Square> Find(int map, char ch) {
  std::vector<Square> found;
  for (int x = 0; x < kSpecialMapWidth; ++x) {
    for (int y = 0; y < kSpecialMapHeight; ++y) {
      if (At(map, x, y) == ch) found.emplace_back(x, y);
    }
  }
  return found;
}

Square Arrival(const MapCase& c) {
  if (c.arrival_x == kAtCharacter) return Find(c.map, c.arrival_char).at(0);
  if (c.arrival_x != kAtFirstSquare) return {c.arrival_x, c.arrival_y};
  for (int x = 0; x < kSpecialMapWidth; ++x) {
    for (int y = 0; y < kSpecialMapHeight; ++y) {
      if (IsWalkable(c, At(c.map, x, y))) return {x, y};
    }
  }
  return {-1, -1};
}

// Squares reached from `start` in eight directions; an edge exit is reached
// but leads no further.
std::vector<std::vector<bool>> Reached(const MapCase& c, Square start) {
  std::vector<std::vector<bool>> seen(kSpecialMapWidth, std::vector<bool>(kSpecialMapHeight));
  std::vector<Square> todo{start};
  seen[start.first][start.second] = true;
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (At(c.map, x, y) == 'X') continue;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        int nx = x + dx;
        int ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= kSpecialMapWidth || ny >= kSpecialMapHeight) continue;
        char ch = At(c.map, nx, ny);
        if (seen[nx][ny] || (!IsWalkable(c, ch) && ch != 'X')) continue;
        seen[nx][ny] = true;
        todo.emplace_back(nx, ny);
      }
    }
  }
  return seen;
}

TEST(SpecialMaps, EveryRowIsFullWidthAndUsesOnlyItsKindsLegend) {
  for (const MapCase& c : Cases()) {
    for (int y = 0; y < kSpecialMapHeight; ++y) {
      const char* row = SpecialMapRow(c.map, y);
      ASSERT_EQ(std::strlen(row), static_cast<size_t>(kSpecialMapWidth)) << c.map << " " << y;
      for (int x = 0; x < kSpecialMapWidth; ++x) {
        EXPECT_NE(std::strchr(c.legend, row[x]), nullptr)
            << "map " << c.map << " (" << x << ", " << y << ") '" << row[x] << "'";
      }
    }
  }
}

TEST(SpecialMaps, TheRowReaderServesBothHalvesOfTheTable) {
  EXPECT_EQ(SpecialMapRow(3, 9), SpecialMapTable[3][9]);
  EXPECT_EQ(SpecialMapRow(kFirstRealmMap + 1, 2), RealmMapTable[1][2]);
  EXPECT_DEATH(SpecialMapRow(kSpecialMapCount, 0), "special map 44");
  EXPECT_DEATH(SpecialMapRow(0, kSpecialMapHeight), "row 18");
}

// From the arrival a walk reaches every stair, an edge exit of a place left
// over its edge, every set square and every other open square of the map.
TEST(SpecialMaps, EveryPlaceIsWalkableFromItsArrival) {
  for (const MapCase& c : Cases()) {
    if (c.kind == 24) continue;
    const Square start = Arrival(c);
    ASSERT_GE(start.first, 0) << c.map;
    ASSERT_TRUE(IsWalkable(c, At(c.map, start.first, start.second))) << c.map;
    const auto seen = Reached(c, start);
    for (const char* stair = c.stairs; *stair != '\0'; ++stair) {
      EXPECT_FALSE(Find(c.map, *stair).empty()) << "map " << c.map << " lacks " << *stair;
    }
    bool exit_reached = false;
    for (int x = 0; x < kSpecialMapWidth; ++x) {
      for (int y = 0; y < kSpecialMapHeight; ++y) {
        const char ch = At(c.map, x, y);
        if (ch == 'X') exit_reached = exit_reached || seen[x][y];
        if (IsWalkable(c, ch)) {
          EXPECT_TRUE(seen[x][y]) << "map " << c.map << " (" << x << ", " << y << ")";
        }
      }
    }
    EXPECT_EQ(exit_reached, c.left_over_edge) << c.map;
    for (auto [x, y] : c.set_squares) {
      EXPECT_TRUE(IsWalkable(c, At(c.map, x, y)) && seen[x][y])
          << "map " << c.map << " (" << x << ", " << y << ")";
    }
  }
}

const MapCase* CaseOfKind(int kind) {
  for (const MapCase& c : Cases()) {
    if (c.kind == kind) return &c;
  }
  return nullptr;
}

using SpecialMapLinks = test::WorldTest;

// Over several worlds, a place's map draws a way down exactly where its
// slot links down and a way up where it links up: '>' for the first way
// down ('*' gives the second on the darkforge, '>' the second on the
// mountain village), '<' for the first way up.
TEST_F(SpecialMapLinks, StairsFollowTheWorldLinks) {
  const LevelConnectionTable& links = Game.LevelConnections;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SeedRandom(seed);
    BuildNewGameWorld();
    for (int row = 0; row < kLevelRows; ++row) {
      for (int column = 0; column < kLevelColumns; ++column) {
        const MapCase* c = CaseOfKind(LevelInfoAt(row, column).Kind);
        if (c == nullptr || c->kind == 24) continue;
        const bool down = links.down_row[row][column][0] != -1;
        const bool up = links.up_row[row][column][0] != -1;
        const bool second_down = links.down_row[row][column][1] != -1;
        EXPECT_EQ(links.up_row[row][column][1], -1) << c->map;
        const bool has_up = !Find(c->map, '<').empty();
        const bool has_down = !Find(c->map, '>').empty();
        const bool has_star = !Find(c->map, '*').empty();
        EXPECT_EQ(has_up, up) << "map " << c->map;
        if (c->kind == 78) {
          EXPECT_FALSE(down) << c->map;
          EXPECT_EQ(has_down, second_down) << c->map;
        } else if (c->kind == 40) {
          EXPECT_EQ(has_down, down) << c->map;
          EXPECT_EQ(has_star, second_down) << c->map;
        } else if (c->kind == 44) {
          // The stair down appears with the guild's quest.
          EXPECT_FALSE(has_down);
          EXPECT_FALSE(second_down);
        } else {
          EXPECT_EQ(has_down, down) << "map " << c->map;
          EXPECT_FALSE(second_down) << c->map;
        }
      }
    }
  }
}

struct Building {
  int map;
  int x, y, w, h;
  int door_x, door_y;
  char wall;
  char door;
  char floor;
};

// The fixed shops, the rooms carved for their people and the prisoners'
// cell: walls all round, the door on the border, floor inside and open
// ground before the door.
TEST(SpecialMaps, FixedBuildingsHaveWallsADoorAndFloor) {
  const Building buildings[] = {
      {1, 49, 10, 11, 5, 55, 10, '#', '.', '.'},  // the village store
      {1, 20, 5, 6, 5, 22, 9, '#', '.', '.'},     // the elder's house
      {9, 17, 11, 9, 5, 23, 11, '#', '+', '.'},   // the fence's shop
      {9, 34, 11, 5, 5, 34, 13, '#', '+', '.'},   // the crime lord's hall
      {9, 63, 5, 5, 3, 67, 6, '#', '+', '.'},     // the doctor's shack
      {18, 53, 5, 13, 4, 55, 8, '#', '/', ','},   // the trading post
      {18, 24, 5, 4, 5, 27, 7, '#', '+', ','},    // the prisoners' cell
  };
  for (const Building& b : buildings) {
    const MapCase& c = Cases()[b.map];
    for (int x = b.x; x < b.x + b.w; ++x) {
      for (int y = b.y; y < b.y + b.h; ++y) {
        const bool border = x == b.x || y == b.y || x == b.x + b.w - 1 || y == b.y + b.h - 1;
        const char expected = x == b.door_x && y == b.door_y ? b.door : border ? b.wall : b.floor;
        EXPECT_EQ(At(b.map, x, y), expected) << "map " << b.map << " (" << x << ", " << y << ")";
      }
    }
    const int out_x = b.door_x + (b.door_x == b.x ? -1 : b.door_x == b.x + b.w - 1 ? 1 : 0);
    const int out_y = b.door_y + (b.door_y == b.y ? -1 : b.door_y == b.y + b.h - 1 ? 1 : 0);
    EXPECT_TRUE(IsWalkable(c, At(b.map, out_x, out_y))) << b.map << " " << b.x << " " << b.y;
  }
  // The master thief's later stair needs a bare patch in the outlaw village.
  for (int x = 24; x <= 26; ++x) {
    for (int y = 5; y <= 8; ++y) EXPECT_EQ(At(9, x, y), '.') << x << " " << y;
  }
}

TEST(SpecialMaps, VezavozHasRoomForItsTownsfolk) {
  int open = 0;
  for (int x = 3; x <= 73; ++x) {
    for (int y = 3; y <= 14; ++y) {
      const bool in_store = x >= 49 && x <= 59 && y >= 10 && y <= 14;
      const char ch = At(1, x, y);
      if (!in_store && !(x == 55 && y == 3) && (ch == '.' || ch == ',')) ++open;
    }
  }
  EXPECT_GE(open, 60);
}

bool IsPlainLand(char ch) { return std::strchr("'Y.~/", ch) != nullptr; }

TEST(SpecialMaps, TheWildernessHoldsEveryLocationOnceAndReachable) {
  const MapCase& c = Cases()[0];
  const std::vector<Square> start = Find(0, 'x');
  ASSERT_EQ(start.size(), 1u);
  const auto [sx, sy] = start[0];
  EXPECT_GE(sx, 67);
  EXPECT_LE(sx, 75);
  EXPECT_LE(sy, 5);
  EXPECT_EQ(Find(0, 'X'), (std::vector<Square>{{sx + 1, sy}}));
  EXPECT_EQ(Find(0, 'M').size(), 18u);
  const auto seen = Reached(c, start[0]);
  std::vector<Square> wanted = Find(0, 'M');
  for (char ch : std::string("0123456789ABCDEFGHIJKL")) {
    const std::vector<Square> found = Find(0, ch);
    ASSERT_EQ(found.size(), 1u) << ch;
    wanted.push_back(found[0]);
  }
  const Square quests[] = {{31, 6},  {70, 3}, {7, 9},  {34, 11}, {36, 11}, {29, 1},
                           {63, 16}, {71, 8}, {72, 9}, {3, 9},   {73, 5},  {28, 8}};
  for (auto [x, y] : quests) {
    EXPECT_TRUE(IsPlainLand(At(0, x, y))) << x << " " << y;
    wanted.emplace_back(x, y);
  }
  for (auto [x, y] : wanted) EXPECT_TRUE(seen[x][y]) << x << " " << y;
  // The village lies in the woods, where the hidden campsite is found.
  const auto [vx, vy] = Find(0, '0')[0];
  int forest = 0;
  for (int x = vx - 3; x <= vx + 3; ++x) {
    for (int y = vy - 3; y <= vy + 3; ++y) {
      if (y >= 0 && y < kSpecialMapHeight && At(0, x, y) == 'Y') ++forest;
    }
  }
  EXPECT_GE(forest, 10);
}

}  // namespace
}  // namespace varn
