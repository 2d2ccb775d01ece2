// The fortified lairs: their grids, the lairs built on kinds 17-19 and
// joined to the level, and the edges of the builder (no rooms, one narrow
// room, lava in the way, no block kept).
#include "world/special_areas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/text.h"
#include "data/item_kinds.h"
#include "data/item_table.h"
#include "data/monster_kinds.h"
#include "data/special_area_templates.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "tests/support/text_checks.h"
#include "tests/world/level_fixture.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn {
namespace {

using test::Contains;
using test::LevelTest;

// The template tests read the grid tables directly and flood-fill them, with no level built. The
// lair tests build whole levels or lay a level by hand, then lay the template over the reserved
// block: template square (i, k) is map square (block.x + i, block.y + k). A template forced by one
// test stays in force until it is reset, so both fixtures reset it in TearDown. This flag bit is
// how the tests ask whether the current level was marked as holding a lair.
constexpr uint32_t kUnvisitedAreaFlag = 0x100;

// One template with the facts needed to check it. The rows are height strings of width characters,
// so a square is rows[y][x], with y first.
struct Grid {
  const char* const* rows;
  int width;
  int height;
  // Highest garrison digit the grid may use: '0' to '6' in the large grids, '0' to '3' in the
  // small ones.
  int top_digit;
  bool large;
  // Position within its own table, so a large and a small grid can share an index; read it
  // together with `large`.
  int index;
};

std::vector<Grid> AllGrids() {
  std::vector<Grid> grids;
  for (int t = 0; t < kLargeAreaTemplateCount; ++t)
    grids.push_back({LargeAreaTemplateTable[t], kLargeAreaWidth, kLargeAreaHeight, 6, true, t});
  for (int t = 0; t < kSmallAreaTemplateCount; ++t)
    grids.push_back({SmallAreaTemplateTable[t], kSmallAreaWidth, kSmallAreaHeight, 3, false, t});
  return grids;
}

// Both characters stop the flood fill, and they are the only ones allowed on an edge square that
// is not an exit.
bool IsRock(char square) { return square == '#' || square == '!'; }
bool IsDigit(char square) { return square >= '0' && square <= '9'; }
// 'A' may stand in any grid, while 'G' and 'L' are accepted only in large template 5.
bool IsTreasure(char square) { return square == 'A' || square == 'G' || square == 'L'; }

// The squares of a width x height field (index x + y * width) reached
// from the starts, stepping in 8 directions onto squares that `open` lets
// through.
template <typename Open>
std::vector<bool> FloodFill(int width, int height, const std::vector<std::pair<int, int>>& starts, Open open) {
  // Squares are marked when they are pushed, not when they are popped, so no square is pushed
  // twice by the loop and the fill ends. The order of popping does not change the result.
  std::vector<bool> reached(width * height, false);
  std::vector<std::pair<int, int>> frontier = starts;
  // The starts are marked without asking `open`, so a start counts as reached whatever stands on
  // it.
  for (auto [x, y] : starts) reached[y * width + x] = true;
  while (!frontier.empty()) {
    auto [x, y] = frontier.back();
    frontier.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        int nx = x + dx;
        int ny = y + dy;
        // The bounds tests must come first: they keep `reached` and `open` from being read outside
        // the field. The middle step (0, 0) needs no case of its own, because that square is
        // already marked. Diagonal steps do not look at the two squares beside them, so the fill
        // slips between rocks that touch only at a corner.
        if (nx < 0 || ny < 0 || nx >= width || ny >= height || reached[ny * width + nx] || !open(nx, ny)) continue;
        reached[ny * width + nx] = true;
        frontier.emplace_back(nx, ny);
      }
    }
  }
  return reached;
}

// The squares of the grid reached from its exits over everything but rock
// (and, when `garrison_blocks`, the garrison's squares).
std::vector<bool> ReachedFromExits(const Grid& grid, bool garrison_blocks) {
  std::vector<std::pair<int, int>> exits;
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      if (grid.rows[y][x] == 'X') exits.emplace_back(x, y);
    }
  }
  // Treasure letters are not digits, so they stay open even when the garrison blocks. A treasure
  // left unreached in that mode is therefore shut in by rock and garrison squares, not by its own
  // letter.
  return FloodFill(grid.width, grid.height, exits, [&](int x, int y) {
    char square = grid.rows[y][x];
    return !IsRock(square) && !(garrison_blocks && IsDigit(square));
  });
}

TEST(SpecialAreaTemplates, GridsFollowTheLegendAndKeepTheirHoardBehindTheGarrison) {
  for (const Grid& grid : AllGrids()) {
    SCOPED_TRACE(Format("%s template %d", grid.large ? "large" : "small", grid.index));
    bool exit_on_side[4] = {};  // west, east, north, south
    int gates = 0;
    for (int y = 0; y < grid.height; ++y) {
      // This has to be an ASSERT: the loop below indexes the row up to the grid's width, and a
      // shorter row would be read past its end. It also keeps the terminator out of the strchr
      // test, which would accept it.
      ASSERT_EQ(static_cast<int>(std::strlen(grid.rows[y])), grid.width) << "row " << y;
      for (int x = 0; x < grid.width; ++x) {
        char square = grid.rows[y][x];
        bool west = x == 0;
        bool east = x == grid.width - 1;
        bool north = y == 0;
        bool south = y == grid.height - 1;
        bool edge = west || east || north || south;
        // The digit range follows the grid: with top_digit 3 the last accepted character is '3',
        // so a '4' in a small grid fails.
        EXPECT_TRUE(std::strchr("!#XS.A", square) != nullptr || (square >= '0' && square <= '0' + grid.top_digit) ||
                    (grid.large && grid.index == 5 && (square == 'G' || square == 'L')))
            << square << " at " << x << "," << y;
        if (square == 'X') {
          // An exit lies on exactly one side. At x 0 and y 5 only `west` holds and it passes; at x
          // 0 and y 0 both `west` and `north` hold and it fails as a corner.
          EXPECT_TRUE(edge && !((west || east) && (north || south))) << "exit at " << x << "," << y;
          // The indexes follow the order given at the array: 0 west, 1 east, 2 north, 3 south.
          exit_on_side[west ? 0 : east ? 1 : north ? 2 : 3] = true;
        } else if (edge) {
          // With this, the exits are the only openings in the outer edge.
          EXPECT_TRUE(IsRock(square)) << "open edge at " << x << "," << y;
        }
        gates += square == 'G' ? 1 : 0;
      }
    }
    // Wherever the block stands, some exits face the level.
    EXPECT_TRUE(exit_on_side[0] && exit_on_side[1]);
    // Only the small grids must open to the north and south as well; the large ones are held to
    // west and east.
    if (!grid.large) {
      EXPECT_TRUE(exit_on_side[2] && exit_on_side[3]);
    }
    // The single 'G' belongs to large template 5, and the other grids must have none.
    EXPECT_EQ(gates, grid.large && grid.index == 5 ? 1 : 0);
    // Two fills from the same exits: the first may cross garrison squares, the second may not. The
    // difference between them shows what the garrison guards.
    const std::vector<bool> reached = ReachedFromExits(grid, false);
    const std::vector<bool> unguarded = ReachedFromExits(grid, true);
    for (int y = 0; y < grid.height; ++y) {
      for (int x = 0; x < grid.width; ++x) {
        char square = grid.rows[y][x];
        if (IsDigit(square) || IsTreasure(square)) {
          // A garrison or treasure square walled off from the exits could never be walked to.
          EXPECT_TRUE(reached[y * grid.width + x]) << x << "," << y;
        }
        if (IsTreasure(square)) {
          // Each way from an exit to a treasure has to cross at least one garrison square,
          // diagonal steps included.
          EXPECT_FALSE(unguarded[y * grid.width + x]) << x << "," << y;
        }
      }
    }
  }
}

// ---- Lairs on built levels ---------------------------------------------------------------

// Squares reached from (x, y) over walkable squares and doors, secret ones
// too.
std::vector<bool> ReachedFrom(int x, int y) {
  // The result is indexed y * MapWidth + x, the same layout that the callers use.
  return FloodFill(MapWidth, MapRows(), {{x, y}}, [](int nx, int ny) { return IsDoorOrPassable(nx, ny); });
}

// The bottom of the main dungeon uses large template 5 whatever index is asked for; the other
// kinds take the index from their own table.
const char* const* TemplateRows(int kind, int index) {
  if (kind == kLevelKindMainDungeonBottom) return LargeAreaTemplateTable[5];
  return kind == kLevelKindGreatSpecialArea ? LargeAreaTemplateTable[index] : SmallAreaTemplateTable[index];
}

const Item* TopItemAt(int x, int y) {
  // The first node of a pile is a head that carries no item for these tests, so the top item is in
  // the node after it. A missing pile and a pile with only a head both give null.
  ItemListNode* pile = GetItemListAt(x, y);
  return pile != nullptr && pile->next != nullptr ? pile->next->item : nullptr;
}

// The level's own loose items may have landed on the square too.
bool HasArtifactAt(int x, int y) {
  ItemListNode* pile = GetItemListAt(x, y);
  // The whole pile is searched, since an artifact need not be the top item.
  for (ItemListNode* node = pile != nullptr ? pile->next : nullptr; node != nullptr; node = node->next) {
    if (IsArtifact(node->item)) return true;
  }
  return false;
}

class SpecialAreaLevelTest : public LevelTest {
 protected:
  void TearDown() override {
    // The forced template outlives the level, so without this reset it would carry over into the
    // next test.
    ForceSpecialAreaTemplate(-1);
    LevelTest::TearDown();
  }

  // The main-dungeon slot at row 10 made a level of the kind at depth 30,
  // each with every artifact of a new game still to be found or, without
  // `artifacts_left`, none.
  void BuildAreaLevel(int kind, int index, uint32_t seed, bool artifacts_left = true) {
    // The definitions are set up again for each level, so that frequencies zeroed by an earlier
    // call do not carry over. This has to come before the zeroing below.
    InitializeItemDefinitions();
    if (!artifacts_left) {
      for (int type = 0; type < kItemKindCount; ++type) {
        if (IsArtifactType(type)) SetFrequencyOfType(type, 0);
      }
      // The sums are derived from the single frequencies and must be recomputed once those have
      // changed.
      RecomputeItemFrequencySums();
    }
    // Seeded before the world is made, so that both the world and the level repeat for a given
    // seed.
    SeedRandom(seed);
    BuildNewGameWorld();
    // The slot is changed after the new world is made and before it is built; BuildSlot then works
    // from this kind and depth.
    LevelInfoAt(10, 0).Kind = static_cast<int16_t>(kind);
    LevelInfoAt(10, 0).DungeonLevel = 30;
    ForceSpecialAreaTemplate(index);
    BuildSlot(10, 0);
  }
};

TEST_F(SpecialAreaLevelTest, EveryLairIsJoinedToTheLevelAndHoldsItsGarrisonAndTreasure) {
  struct Kind {
    int kind;
    int templates;
  };
  // Kind 17 has one fixed template. Kind 19 is tried with large templates 0 to 4, since the sixth
  // is the one TemplateRows keeps for the bottom level.
  for (Kind k : {Kind{17, 1}, Kind{18, kSmallAreaTemplateCount}, Kind{19, 5}}) {
    for (int index = 0; index < k.templates; ++index) {
      for (uint32_t seed = 1; seed <= 3; ++seed) {
        // Gives the templates different random levels too: seed 2 with template 3 builds from 2 *
        // 97 + 3 = 197.
        BuildAreaLevel(k.kind, index, seed * 97 + static_cast<uint32_t>(index));
        SCOPED_TRACE(Format("kind %d, template %d, seed %u", k.kind, index, seed));
        ASSERT_EQ(CurrentLevelKind(), k.kind);
        const SpecialAreaBlock& block = ReservedSpecialAreaBlock();
        const char* const* rows = TemplateRows(k.kind, index);
        ASSERT_EQ(block.width, k.kind == 18 ? kSmallAreaWidth : kLargeAreaWidth);
        EXPECT_NE(CurrentLevelInfo().Flags & kUnvisitedAreaFlag, 0u);

        // Starts at -1 so that the assertion below can tell when no stairs were found, before the
        // values are used as an index.
        int up_x = -1;
        int up_y = -1;
        FindFeature(kFeatureStairsUp, &up_x, &up_y);
        ASSERT_GE(up_x, 0);
        // Filled from the stairs up, so a reached exit is one that somebody arriving there can
        // walk to.
        const std::vector<bool> reached = ReachedFrom(up_x, up_y);
        bool first_treasure = true;
        for (int k_row = 0; k_row < block.height; ++k_row) {
          for (int i = 0; i < block.width; ++i) {
            const int x = block.x + i;
            const int y = block.y + k_row;
            const char square = rows[k_row][i];
            if (square == 'X') {
              bool border = x == 0 || y == 0 || x == MapWidth - 1 || y == MapRows() - 1;
              if (border) {
                // A block may lie against the edge of the map. An exit there has nothing beyond it
                // to join, so it is expected to be closed with permanent rock.
                EXPECT_EQ(GetTile(x, y), kTilePermanentRock) << x << "," << y;
              } else {
                EXPECT_TRUE(reached[y * MapWidth + x]) << "exit " << x << "," << y;
              }
            }
            if (IsDigit(square) || IsTreasure(square)) {
              const Monster* monster = GetMonsterAt(x, y);
              ASSERT_NE(monster, nullptr) << x << "," << y;
              // Treasure squares are guarded as well: a garrison monster stands on each of them,
              // not only on the digits.
              EXPECT_NE(monster->flags & kMonsterGarrison, 0u);
              // The pit flag marks the garrison of kind 18 alone; in the other kinds it must be
              // clear.
              EXPECT_EQ(monster->flags & kMonsterFromPit, k.kind == 18 ? kMonsterFromPit : 0u);
            }
            if (square == 'A') {
              ASSERT_NE(TopItemAt(x, y), nullptr) << x << "," << y;
              // Only the first 'A' of the block, read row by row from the top, must hold an
              // artifact. The later ones need only hold some item.
              if (first_treasure) {
                EXPECT_TRUE(HasArtifactAt(x, y)) << x << "," << y;
              }
              first_treasure = false;
            }
          }
        }
      }
    }
  }
}

TEST_F(SpecialAreaLevelTest, TheLowestLevelHoldsZodazerovadOnTheChaosGate) {
  BuildAreaLevel(kLevelKindMainDungeonBottom, 0, 5);
  const Monster* lord = FindMonsterOfType(kGreaterBalor);
  ASSERT_NE(lord, nullptr);
  EXPECT_EQ(MonsterOwnName(lord), "Zodazerovad");
  EXPECT_EQ(GetFeature(lord->x, lord->y), 16);
  // Compared with the whole mask, so all three bits must be set; a test against zero would pass
  // with just one of them.
  EXPECT_EQ(lord->flags & 0x20000005u, 0x20000005u);
  // The block lies against the west edge of the map, so the exits in its first column are on the
  // border.
  EXPECT_EQ(ReservedSpecialAreaBlock().x, 0);
}

TEST_F(SpecialAreaLevelTest, WithNoArtifactLeftEveryTreasureIsGold) {
  BuildAreaLevel(kLevelKindGreatSpecialArea, 0, 11, false);
  const SpecialAreaBlock& block = ReservedSpecialAreaBlock();
  int heaps = 0;
  for (int k = 0; k < block.height; ++k) {
    for (int i = 0; i < block.width; ++i) {
      if (LargeAreaTemplateTable[0][k][i] != 'A') continue;
      int x = block.x + i;
      int y = block.y + k;
      EXPECT_FALSE(HasArtifactAt(x, y));
      // 30d1000+6000 pieces at depth 30.
      for (ItemListNode* node = GetItemListAt(x, y)->next; node != nullptr; node = node->next) {
        // The smallest roll of 30d1000 is 30, and 200 * 30 adds 6000, so a treasure heap has at
        // least 6030 pieces. Smaller heaps of loose gold on the same square are not counted.
        heaps += node->item->id == kGoldPiece && node->item->pieces >= 30 + 200 * 30 ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(heaps, 2);
}

// ---- The builder's edges ------------------------------------------------------------------

class SpecialAreaEdgeTest : public LevelTest {
 protected:
  void TearDown() override {
    ForceSpecialAreaTemplate(-1);
    LevelTest::TearDown();
  }
};

TEST_F(SpecialAreaEdgeTest, LavaLaidBeforeTheLairStays) {
  // The level is laid by hand in the builder's order: reserve the block, make the rooms, lay the
  // lava, then place the lair.
  SetKind(kLevelKindGreatSpecialArea);
  CurrentLevelInfo().DungeonLevel = 25;
  ReserveSpecialAreaBlock();
  int x = -1;
  int y = -1;
  BuildRoomChain(8, &x, &y);
  const SpecialAreaBlock block = ReservedSpecialAreaBlock();
  std::vector<std::pair<int, int>> lava;
  // Lava on every third column of the block's middle row, so that it crosses different kinds of
  // template squares.
  for (int i = 0; i < block.width; i += 3) lava.emplace_back(block.x + i, block.y + block.height / 2);
  for (auto [lx, ly] : lava) PlaceTile(lx, ly, kTileMagma);
  PlaceSpecialAreas();
  for (auto [lx, ly] : lava) {
    EXPECT_EQ(GetTile(lx, ly), kTileMagma) << lx << "," << ly;
    // A garrison square covered by lava is left without its monster.
    EXPECT_EQ(GetMonsterAt(lx, ly), nullptr) << lx << "," << ly;
  }
}

TEST_F(SpecialAreaEdgeTest, WithoutRoomsTheExitsStayDeadEndsAndSaySo) {
  SetKind(kLevelKindSpecialArea);
  ReserveSpecialAreaBlock();
  PlaceSpecialAreas();
  // The lair itself is still built and marked; only its way to the rest of the level is lacking.
  EXPECT_NE(CurrentLevelInfo().Flags & kUnvisitedAreaFlag, 0u);
  EXPECT_TRUE(Contains(LogText(), "finds no room to join and stays a dead end")) << LogText();
  // Nothing was dug outside the block.
  const SpecialAreaBlock& block = ReservedSpecialAreaBlock();
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      // The far edges are exclusive: a block at x 10 with width 5 covers columns 10 to 14.
      bool inside = x >= block.x && x < block.x + block.width && y >= block.y && y < block.y + block.height;
      if (!inside) {
        EXPECT_EQ(GetTile(x, y), kTileRock) << x << "," << y;
      }
    }
  }
}

// A room one square wide has no square with two even coordinates: the
// corridor goes to the last square drawn.
TEST_F(SpecialAreaEdgeTest, ARoomOneSquareWideIsStillJoined) {
  for (int kind : {kLevelKindSpecialArea, kLevelKindGreatSpecialArea}) {
    // Clears away the lair and corridors of the kind before, which would otherwise be counted in
    // this pass.
    ClearLevel();
    SetKind(kind);
    ReserveSpecialAreaBlock();
    // The size includes the walls, so 3 by 13 from (39, 3) leaves only column 40, rows 4 to 14, as
    // floor. The fill below starts at (40, 9), inside that strip.
    CarveRoom(39, 3, 3, 13);
    ForceSpecialAreaTemplate(1);
    PlaceSpecialAreas();
    SCOPED_TRACE(Format("kind %d", kind));
    const std::vector<bool> reached = ReachedFrom(40, 9);
    const SpecialAreaBlock& block = ReservedSpecialAreaBlock();
    const char* const* rows = kind == kLevelKindSpecialArea ? SmallAreaTemplateTable[1] : LargeAreaTemplateTable[1];
    int joined = 0;
    for (int k = 0; k < block.height; ++k) {
      for (int i = 0; i < block.width; ++i) {
        int x = block.x + i;
        int y = block.y + k;
        if (rows[k][i] != 'X' || x == 0 || y == 0 || x == MapWidth - 1 || y == MapRows() - 1) continue;
        EXPECT_TRUE(reached[y * MapWidth + x]) << x << "," << y;
        ++joined;
      }
    }
    // Guards against an empty pass: if every exit lay on the border, the loop above would have
    // checked nothing.
    EXPECT_GT(joined, 0);
  }
}

TEST_F(SpecialAreaEdgeTest, ALevelThatKeptNoBlockGetsNoLair) {
  SetKind(kLevelKindSpecialArea);
  ReserveSpecialAreaBlock();
  // Clearing the level has to drop the block reserved above, or the lair would be built from a
  // block that belongs to another level.
  ClearLevel();  // another level, built without a block
  SetKind(kLevelKindOrdinary);
  PlaceSpecialAreas();
  EXPECT_EQ(CurrentLevelInfo().Flags & kUnvisitedAreaFlag, 0u);
  EXPECT_EQ(CountTiles(kTileCorridor), 0);
  EXPECT_TRUE(Contains(LogText(), "kept no block for a special area")) << LogText();
}

}  // namespace
}  // namespace varn
