// The monster's path search: its first step is the one a depth-first flood
// over the 25 x 25 window finds (shortest way, ties to the earlier of the
// directions 1, 3, 7, 5, 0, 4, 2, 6), on drawn windows and on random ones
// checked against a literal flood; and it is never tried beyond its reach.
#include "monsters/monster_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/directions.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/monster_kinds.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_list.h"
#include "monsters/monster_turn.h"
#include "tests/monsters/monster_fixture.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn::test {
namespace {

constexpr std::array<int, 8> kOrder = {1, 3, 7, 5, 0, 4, 2, 6};

// The window as the test draws it: '#' blocked, 'M' the monster, 'T' the
// target; the window's cell (0, 0) is the map's (0, 0).
std::vector<std::string> drawn;

bool IsDrawnBlocked(const Monster*, int x, int y) {
  if (y >= static_cast<int>(drawn.size()) || x >= static_cast<int>(drawn[y].size())) return false;
  return drawn[y][x] == '#';
}

// The flood as the rules tell it, step by step: depth-first from each first
// step in turn, sharing the depths, pruned by the best depth so far.
class LiteralFlood {
 public:
  LiteralFlood(int mx, int my, int tx, int ty) : mx_(mx), my_(my), tx_(tx), ty_(ty) {
    for (auto& row : depth_) row.fill(1000);
  }

  int FirstStep() {
    if (mx_ == tx_ && my_ == ty_) return -1;
    for (int direction : kOrder) {
      Flood(mx_ + DirectionColumnStepTable[direction], my_ + DirectionRowStepTable[direction], 1,
            direction);
    }
    return answer_;
  }

 private:
  void Flood(int x, int y, int depth, int first) {
    if (x < 0 || y < 0 || x >= kPathWindowSize || y >= kPathWindowSize || !IsOnMap(x, y)) return;
    bool target = x == tx_ && y == ty_;
    if (!target && ((x == mx_ && y == my_) || IsDrawnBlocked(nullptr, x, y))) return;
    if (depth > best_ || depth_[y][x] <= depth) return;
    depth_[y][x] = depth;
    if (target) {
      if (depth < best_) {
        best_ = depth;
        answer_ = first;
      }
      return;
    }
    for (int direction : kOrder) {
      Flood(x + DirectionColumnStepTable[direction], y + DirectionRowStepTable[direction],
            depth + 1, first);
    }
  }

  int mx_, my_, tx_, ty_;
  int best_ = 1000;
  int answer_ = -1;
  std::array<std::array<int, kPathWindowSize>, kPathWindowSize> depth_{};
};

class MonsterPaths : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    // Room for a whole window on the map.
    MapHeight = 35;
    ReallocateLevelMap();
    ClearLevel();
    FitMonsterMapToLevel();
  }

  // The searched and the literal answer for the drawn window.
  static std::pair<int, int> Answers() {
    int mx = -1, my = -1, tx = -1, ty = -1;
    for (int y = 0; y < static_cast<int>(drawn.size()); ++y) {
      for (int x = 0; x < static_cast<int>(drawn[y].size()); ++x) {
        if (drawn[y][x] == 'M') mx = x, my = y;
        if (drawn[y][x] == 'T') tx = x, ty = y;
      }
    }
    int found = FindPathFirstDirection(mx, my, tx, ty, 0, 0, IsDrawnBlocked, nullptr);
    return {found, LiteralFlood(mx, my, tx, ty).FirstStep()};
  }
};

TEST_F(MonsterPaths, DrawnWindowsGiveTheFloodsFirstStep) {
  struct Case {
    const char* name;
    std::vector<std::string> window;
    int first_step;
  };
  const std::vector<Case> cases = {
      // Three neighbours lie equally near; north-east comes first.
      {"open ground", {"", "", "  M    T"}, 1},
      {"target next door", {"", "  T", "  M"}, 0},
      {"straight south, the south-east of the tie", {"", "  M", "", "", "  T"}, 3},
      {"a wall with one gap below", {"    #", "    #", " M  # T", "    #", "     ", "    #"}, 3},
      {"a wall with one gap above", {"     ", "    #", " M  # T", "    #", "    #", "    #"}, 1},
      {"a closed ring around the target", {"      ###", " M    #T#", "      ###"}, -1},
      {"boxed in but for the west", {" ###", "  M#", " ###  T"}, 6},
      // The bar ends at the map's west edge: the way leads east round it,
      // and north-east is as short as east.
      {"a long way round a bar", {"", " M", "#####", "    #", " T  #"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drawn = c.window;
    auto [found, literal] = Answers();
    EXPECT_EQ(found, c.first_step);
    EXPECT_EQ(found, literal);
  }
}

TEST_F(MonsterPaths, RandomWindowsAgreeWithTheLiteralFlood) {
  for (int seed = 1; seed <= 40; ++seed) {
    SeedRandom(static_cast<uint32_t>(seed));
    drawn.assign(kPathWindowSize, std::string(kPathWindowSize, ' '));
    int walls = Random(45) * kPathWindowSize * kPathWindowSize / 100;
    for (int i = 0; i < walls; ++i) drawn[Random(kPathWindowSize)][Random(kPathWindowSize)] = '#';
    int mx = Random(kPathWindowSize);
    int my = Random(kPathWindowSize);
    int tx = mx;
    int ty = my;
    while (tx == mx && ty == my) {
      tx = Random(kPathWindowSize);
      ty = Random(kPathWindowSize);
    }
    drawn[my][mx] = 'M';
    drawn[ty][tx] = 'T';
    auto [found, literal] = Answers();
    SCOPED_TRACE(seed);
    EXPECT_EQ(found, literal);
  }
}

TEST_F(MonsterPaths, TheWindowLiesAroundBothWithinTheMap) {
  EXPECT_EQ(PathWindowOrigin(30, 40), 23);  // 30 - (24 - 10) / 2
  EXPECT_EQ(PathWindowOrigin(40, 30), 23);
  EXPECT_EQ(PathWindowOrigin(5, 8), 0);    // not below 0
  EXPECT_EQ(PathWindowOrigin(12, 12), 0);  // 12 - 12
}

TEST_F(MonsterPaths, ATargetBeyondTheReachIsNeverSearched) {
  Floor(0, 0, 79, 29);
  Monster* monster = Make(kGoblin, 20, 10);
  monster->minor_target = kTargetSquare;
  struct Case {
    int target_x;
    bool searched;
  };
  // 12 squares are game distance 24, 13 squares 26.
  for (Case c : {Case{32, true}, Case{33, false}, Case{8, true}, Case{7, false}}) {
    SCOPED_TRACE(c.target_x);
    monster->target_x = c.target_x;
    monster->target_y = 10;
    int x = -1;
    int y = -1;
    EXPECT_EQ(FindPathStep(monster, &x, &y), c.searched);
    if (c.searched) {
      EXPECT_TRUE(IsNextToSquare(monster, x, y) && !(x == 20 && y == 10));
    }
  }
}

TEST_F(MonsterPaths, MonstersAndTheBorderBlockTheWayButTheTargetDoesNot) {
  Floor(10, 10, 20, 10);
  Monster* hunter = Make(kGoblin, 10, 10);
  Monster* prey = Make(kGoblin, 14, 10);
  hunter->minor_target = prey->serial;
  int x = -1;
  int y = -1;
  ASSERT_TRUE(FindPathStep(hunter, &x, &y));
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 10);
  Make(kGoblin, 12, 10);  // the corridor is blocked by another monster
  EXPECT_FALSE(FindPathStep(hunter, &x, &y));
  DeleteMonsterAt(12, 10);
  PlaceTile(12, 10, kTileBorder);
  EXPECT_FALSE(FindPathStep(hunter, &x, &y));
}

}  // namespace
}  // namespace varn::test
