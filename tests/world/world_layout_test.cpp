// The world layout of a new game over many seeds: what every world shares,
// what only the random choices change, and the links the levels rely on.
#include "world/world_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "core/random.h"
#include "tests/world/world_fixture.h"

namespace varn {
namespace {

using test::WorldTest;

// A copy of the world tables of one layout.
struct World {
  std::vector<int> kinds;
  std::vector<int> depths;
  std::vector<int> hives;
  std::unique_ptr<LevelConnectionTable> links;
};

// The generator keeps part of its state across seedings, so every layout
// starts from the same state before its seed.
RandomGeneratorState StartState() {
  static const RandomGeneratorState state = GetRandomGeneratorState();
  return state;
}

void LayOut(uint32_t seed) {
  SetRandomGeneratorState(StartState());
  SeedRandom(seed);
  BuildNewGameWorld();
}

// The link table is 4 MB: only the tests that compare worlds copy it.
World LayOutAndKeep(uint32_t seed) {
  LayOut(seed);
  World world;
  for (int slot = 0; slot < kLevelSlots; ++slot) {
    world.kinds.push_back(Game.LevelInfoTable[slot].Kind);
    world.depths.push_back(Game.LevelInfoTable[slot].DungeonLevel);
    const LevelInfo& info = Game.LevelInfoTable[slot];
    world.hives.push_back(info.hive_present != 0 ? 10 + info.HiveType : 0);
  }
  world.links = std::make_unique<LevelConnectionTable>(Game.LevelConnections);
  return world;
}

const LevelConnectionTable& Links() { return Game.LevelConnections; }

std::pair<int, int> Down(int row, int column, int slot) {
  return {Links().down_row[row][column][slot], Links().down_column[row][column][slot]};
}

std::pair<int, int> Up(int row, int column, int slot) {
  return {Links().up_row[row][column][slot], Links().up_column[row][column][slot]};
}

constexpr std::pair<int, int> kNone{-1, -1};

// Slots whose kind the random choices may change.
bool MayChangeKind(int row, int column) {
  if (column == 0 || column == 4) return true;
  if (column == 1) return row == 1;
  if (column == 2) return row >= 8 && row <= 15;
  if (column == 3) return row == 47 || row == 48;
  return column > 5;
}

TEST_F(WorldTest, TwoSeedsDifferOnlyInTheRandomPlaces) {
  World first = LayOutAndKeep(1);
  bool any_difference = false;
  for (uint32_t seed = 2; seed <= 6; ++seed) {
    World other = LayOutAndKeep(seed);
    any_difference = any_difference || other.kinds != first.kinds || other.hives != first.hives;
    for (int row = 0; row < kLevelRows; ++row) {
      for (int column = 0; column < kLevelColumns; ++column) {
        int slot = LevelSlotIndex(row, column);
        if (!MayChangeKind(row, column)) {
          EXPECT_EQ(other.kinds[slot], first.kinds[slot]) << row << "," << column;
        }
        // Only the side level beside the arena moves its depth.
        if (!(row == 1 && column == 1)) {
          EXPECT_EQ(other.depths[slot], first.depths[slot]) << row << "," << column;
        }
        // The ordinary staircases of every level are the same in every world.
        EXPECT_EQ(other.links->down_row[row][column][0], first.links->down_row[row][column][0]);
        EXPECT_EQ(other.links->down_column[row][column][0], first.links->down_column[row][column][0]);
        EXPECT_EQ(other.links->up_row[row][column][0], first.links->up_row[row][column][0]);
        EXPECT_EQ(other.links->up_column[row][column][0], first.links->up_column[row][column][0])
            << row << "," << column;
      }
    }
  }
  EXPECT_TRUE(any_difference);
  // The same seed gives the same world.
  World again = LayOutAndKeep(1);
  EXPECT_EQ(again.kinds, first.kinds);
  EXPECT_EQ(again.hives, first.hives);
  EXPECT_EQ(std::memcmp(again.links.get(), first.links.get(), sizeof(LevelConnectionTable)), 0);
}

TEST_F(WorldTest, EveryWorldKeepsItsFixedPlacesAndLinks) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    LayOut(seed);
    SCOPED_TRACE(seed);
    // Down from row 24 lands on row 28, which has no way down; the way on
    // climbs back up to row 25's second staircase.
    EXPECT_EQ(Down(24, 0, 0), std::make_pair(28, 0));
    EXPECT_EQ(Down(28, 0, 0), kNone);
    EXPECT_EQ(Up(28, 0, 0), std::make_pair(24, 0));
    EXPECT_EQ(Down(25, 0, 1), std::make_pair(29, 0));
    EXPECT_EQ(Down(50, 0, 0), kNone);
    EXPECT_EQ(Up(25, 0, 0), kNone);
    EXPECT_EQ(Up(29, 0, 0), kNone);
    EXPECT_EQ(Up(1, 0, 0), std::make_pair(4, 1));
    EXPECT_EQ(Down(10, 0, 0), std::make_pair(11, 0));
    // The ant hole of (24, 2).
    EXPECT_EQ(LevelInfoAt(24, 2).hive_present, 1);
    EXPECT_EQ(LevelInfoAt(24, 2).HiveType, 0);
    // Towers and pyramids lead down towards the wilderness.
    EXPECT_EQ(Down(23, 1, 0), std::make_pair(4, 1));
    EXPECT_EQ(Down(24, 1, 0), std::make_pair(23, 1));
    EXPECT_EQ(Up(26, 1, 0), kNone);
    EXPECT_EQ(Down(30, 1, 0), std::make_pair(4, 1));
    EXPECT_EQ(Up(31, 1, 0), std::make_pair(32, 1));
    // What the wilderness slot keeps.
    EXPECT_EQ(Down(4, 1, 0), std::make_pair(47, 5));
    EXPECT_EQ(Up(4, 1, 0), std::make_pair(30, 1));
    EXPECT_EQ(Down(4, 1, 1), std::make_pair(38, 1));
    EXPECT_EQ(Up(4, 1, 1), std::make_pair(16, 2));
    // The castle of the ice queen: only row 30 leads down, to row 38.
    EXPECT_EQ(Down(30, 3, 1), std::make_pair(38, 3));
    EXPECT_EQ(Up(38, 3, 0), std::make_pair(30, 3));
    EXPECT_EQ(LevelInfoAt(39, 3).Kind, 128);
    EXPECT_EQ(LevelInfoAt(50, 0).Kind, 17);
    EXPECT_EQ(LevelInfoAt(15, 5).DungeonLevel, 31);
    EXPECT_EQ(LevelInfoAt(30, 5).DungeonLevel, 39);
    // The moving forest's shortcut and the heavenly location.
    int row = 0;
    int column = 0;
    FindLevelOfKind(4, &row, &column);
    EXPECT_EQ(Down(row, column, 1), std::make_pair(31, 5));
    EXPECT_EQ(Up(31, 5, 1), std::make_pair(row, column));
    FindLevelOfKind(11, &row, &column);
    EXPECT_EQ(Down(row, column, 1), std::make_pair(49, 5));
    // The main dungeon's special levels stay within their rows.
    for (auto [kind, low, high] : {std::array{0, 3, 5}, {4, 13, 15}, {8, 22, 24}, {11, 38, 40}}) {
      FindLevelOfKind(kind, &row, &column);
      EXPECT_EQ(column, 0) << kind;
      EXPECT_GE(row, low) << kind;
      EXPECT_LE(row, high) << kind;
    }
    int exciting_rows = 0;
    for (int r = 1; r <= 50; ++r) exciting_rows += LevelInfoAt(r, 0).Kind == 18 || LevelInfoAt(r, 0).Kind == 19;
    EXPECT_GT(exciting_rows, 0);
  }
}

TEST_F(WorldTest, TheSideLevelExistsOnlyBesideALowerArena) {
  std::set<int> arena_rows;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    LayOut(seed);
    int row = 0;
    int column = 0;
    FindLevelOfKind(0, &row, &column);
    arena_rows.insert(row);
    if (row == 3) {
      EXPECT_EQ(LevelInfoAt(1, 1).Kind, -1);
      EXPECT_EQ(LevelInfoAt(1, 1).DungeonLevel, -1);
      EXPECT_EQ(Down(0, 0, 1), kNone);
    } else {
      EXPECT_EQ(LevelInfoAt(1, 1).Kind, 21);
      EXPECT_EQ(LevelInfoAt(1, 1).DungeonLevel, row - 2);
      EXPECT_EQ(Down(row - 3, 0, 1), std::make_pair(1, 1));
      EXPECT_EQ(Down(1, 1, 1), std::make_pair(row - 1, 0));
      EXPECT_EQ(Up(row - 1, 0, 1), std::make_pair(1, 1));
    }
  }
  EXPECT_EQ(arena_rows, (std::set<int>{3, 4, 5}));
}

TEST_F(WorldTest, MemorialPlacesGetEveryHeroOnce) {
  Game.GameNumber = 7;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    LayOut(seed);
    std::set<int> heroes(Game.MemorialHero, Game.MemorialHero + kMemorialPlaces);
    EXPECT_EQ(heroes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Game.MemorialPlaceColumn[1], 2);
    EXPECT_EQ(Game.MemorialPlaceColumn[2], 0);
    EXPECT_EQ(LevelInfoAt(Game.MemorialPlaceRow[2], 0).Kind, -1);
    EXPECT_GE(Game.ManyFacedHeroRace, 0);
    EXPECT_LT(Game.ManyFacedHeroClass, 22);
    EXPECT_EQ(Game.WildernessNewcomer, 0);
    EXPECT_EQ(Game.Quests.UnassumingCaveOpened, 0);
  }
  // A newcomer's unassuming cave leads into the introductory caves.
  Game.GameNumber = 2;
  LayOut(1);
  EXPECT_EQ(Game.WildernessNewcomer, 1);
  EXPECT_EQ(Game.Quests.UnassumingCaveOpened, 1);
}

TEST_F(WorldTest, ConnectLevelsLinksBothWays) {
  ResetWorld();
  ConnectLevels(17, 4, 7, 5, 1);
  EXPECT_EQ(Down(17, 4, 1), std::make_pair(7, 5));
  EXPECT_EQ(Up(7, 5, 1), std::make_pair(17, 4));
  EXPECT_EQ(Up(17, 4, 1), kNone);
}

}  // namespace
}  // namespace varn
