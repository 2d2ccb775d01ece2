// The level builder: a sweep over main-dungeon levels, determinism, the
// mazes, the kinds above the table, and the rules of the ways down.
#include "world/level_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/directions.h"
#include "core/message_line.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_list.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "tests/support/memory_bytes.h"
#include "tests/support/text_checks.h"
#include "tests/world/level_fixture.h"
#include "core/code_sets.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "world/tiles.h"
#include "world/traps.h"

namespace varn {
namespace {

using test::Contains;
using test::LevelTest;
using test::MemorySink;

// Builds levels from fixed seeds and checks the finished map: stairs, border, rooms, monsters,
// items and messages. Most tests lay out a new world, choose a slot and build it through the
// fixture, then count features or tiles over the whole current map; the last two call the room
// chain directly. The helpers read the global current level, so they describe whichever level was
// built last. Seeding has to come before the world is laid out, since both the layout and the
// level draw from the same generator.
constexpr const char* kStairwayText = "The stairway is very long...";

int CountFeature(int feature) {
  int count = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) count += GetFeature(x, y) == feature ? 1 : 0;
  }
  return count;
}

// Tile 2 must fill the outermost rows and columns. The height is asked of MapRows() and not taken
// as a constant.
bool IsBorderSealed() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      bool border = x == 0 || y == 0 || x == MapWidth - 1 || y == MapRows() - 1;
      if (border && GetTile(x, y) != 2) return false;
    }
  }
  return true;
}

// Starting b after a compares each pair once. The corners are inclusive, so rooms that share a
// wall line count as overlapping: with x2 = 10 and x1 = 10 they do, with x1 = 11 they do not.
bool RoomsOverlap() {
  for (const Room* a = GetRoomList(); a != nullptr; a = a->next) {
    for (const Room* b = a->next; b != nullptr; b = b->next) {
      if (a->x1 <= b->x2 && b->x1 <= a->x2 && a->y1 <= b->y2 && b->y1 <= a->y2) return true;
    }
  }
  return false;
}

// What one main-dungeon level must have.
void CheckMainDungeonLevel() {
  int rooms = CountRooms();
  // BuildSlot clears the captured messages before it builds, so a text found here belongs to this
  // level and not to an earlier row.
  bool stairway = Contains(GetCapturedMessages(), kStairwayText);
  // The chain makes five rooms within its first 200 passes, stops at pass
  // 200 with four, and announces the long stairway when it has to go on.
  EXPECT_TRUE(rooms >= 4 || stairway) << rooms << " rooms";
  EXPECT_EQ(CountFeature(2), 1);
  EXPECT_EQ(CountFeature(1), 1);
  // Features 3 and 4 belong to the second link of the slot, index 1, and must be absent when that
  // link is.
  EXPECT_EQ(CountFeature(3), HasDownLink(1) ? 1 : 0);
  EXPECT_EQ(CountFeature(4), HasUpLink(1) ? 1 : 0);
  EXPECT_TRUE(IsBorderSealed());
  EXPECT_FALSE(RoomsOverlap());
}

// 44 new worlds, each with its rows 1 to 23 built: 1,012 levels in 11
// shards of four worlds.
class MainDungeonSweep : public LevelTest, public testing::WithParamInterface<int> {};

// Shard 0 takes seeds 1 to 4 and shard 10 takes 41 to 44, so no world is built twice. The seed is
// set once per world and the rows follow on from it; to repeat a failing row, build the rows
// before it as well.
TEST_P(MainDungeonSweep, LevelsHaveRoomsStairsAndASealedBorder) {
  for (int seed = GetParam() * 4 + 1; seed <= GetParam() * 4 + 4; ++seed) {
    SeedRandom(static_cast<uint32_t>(seed));
    BuildNewGameWorld();
    for (int row = 1; row <= 23; ++row) {
      BuildSlot(row, 0);
      SCOPED_TRACE(Format("seed %d, row %d, kind %d", seed, row, CurrentLevelKind()));
      // The kinds with shapes of their own are checked with their builders.
      if (IsOneOf(CurrentLevelKind(), {1, 3, 4, 6, 10, 12, 16})) continue;
      CheckMainDungeonLevel();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, MainDungeonSweep, testing::Range(0, 11));

// Everything a level file keeps of the map.
struct LevelSnapshot {
  std::vector<int8_t> tiles;
  std::vector<int8_t> features;
  std::vector<uint16_t> flags;
  std::string traps;
  std::string rooms;
  std::string objects;
  bool operator==(const LevelSnapshot&) const = default;
};

LevelSnapshot TakeSnapshot() {
  LevelSnapshot snapshot{CurrentMap.tiles, CurrentMap.features, CurrentMap.flags, "", "", ""};
  MemorySink traps;
  MemorySink rooms;
  MemorySink objects;
  // These are expectations because an ASSERT returns without a value, which does not compile in a
  // function that returns a snapshot.
  EXPECT_TRUE(SaveTrapChunk(traps));
  EXPECT_TRUE(SaveRoomsChunk(rooms));
  EXPECT_TRUE(SaveLevelJsonChunk(objects));
  snapshot.traps = traps.bytes;
  snapshot.rooms = rooms.bytes;
  snapshot.objects = objects.bytes;
  return snapshot;
}

TEST_F(LevelTest, TheSameSeedBuildsTheSameLevel) {
  struct Slot {
    int row, column;
  };
  for (Slot slot : {Slot{4, 0}, Slot{12, 0}, Slot{8, 3}}) {
    SeedRandom(77);
    // A fresh start: the generator as seeding leaves it, the shuffled
    // directions in their first order.
    const RandomGeneratorState start = GetRandomGeneratorState();
    auto build = [&] {
      SetRandomGeneratorState(start);
      ResetFreeAdjacentSquareOrder();
      // The once-per-game items are placed again, as in a new game.
      Game.Misc.scytheGuardianPlaced = 0;
      Game.Misc.climbingSetPlaced = 0;
      BuildNewGameWorld();
      BuildSlot(slot.row, slot.column);
      return TakeSnapshot();
    };
    // Both builds start from the same saved generator state and must agree in every part. The
    // build from seed 78 then has to give other tiles, or the equality would also hold for a
    // builder that ignores its seed.
    LevelSnapshot first = build();
    EXPECT_TRUE(build() == first) << slot.row << "/" << slot.column;
    BuildWorldLevel(78, slot.row, slot.column);
    EXPECT_NE(CurrentMap.tiles, first.tiles) << slot.row << "/" << slot.column;
  }
}

// The strange maze: column 3, rows 2 to 22, its centre (kind 87) at row 8.
TEST_F(LevelTest, MazesHaveNoRoomsAndBarriersFromTheFourthLevelOn) {
  for (int row : {2, 3, 4, 5, 7, 22}) {
    BuildWorldLevel(static_cast<uint32_t>(row), row, 3);
    SCOPED_TRACE(Format("row %d", row));
    ASSERT_EQ(CurrentLevelKind(), 86);
    EXPECT_EQ(CountRooms(), 0);
    EXPECT_EQ(CountFeature(2), HasUpLink(0) ? 1 : 0);
    EXPECT_EQ(CountFeature(1), HasDownLink(0) ? 1 : 0);
    EXPECT_EQ(CountFeature(4), HasUpLink(1) ? 1 : 0);
    EXPECT_EQ(CountFeature(3), HasDownLink(1) ? 1 : 0);
    if (MazeLevelNumber() >= 4) {
      EXPECT_GT(CountTiles(60), 0);
    } else {
      EXPECT_EQ(CountTiles(60), 0);
    }
    int up_x = 0;
    int up_y = 0;
    int down_x = 0;
    int down_y = 0;
    FindFeature(2, &up_x, &up_y);
    FindFeature(1, &down_x, &down_y);
    // A negative x marks a stairway that was not found, and the distance counts only when both
    // exist. It must then be more than 20.
    EXPECT_TRUE(up_x < 0 || down_x < 0 || Distance(up_x, up_y, down_x, down_y) > 20);
    EXPECT_TRUE(IsBorderSealed());
  }
}

TEST_F(LevelTest, TheMazeCentreHoldsTheMinotaurEmperorAndHisGuards) {
  BuildWorldLevel(11, 8, 3);
  ASSERT_EQ(CurrentLevelKind(), 87);
  EXPECT_EQ(CountRooms(), 0);
  EXPECT_GT(CountTiles(60), 0);
  const Monster* emperor = FindMonsterOfType(kMinotaurEmperor);
  ASSERT_NE(emperor, nullptr);
  EXPECT_EQ(emperor->attitude, kAttitudeAmbushing);
  // A guard must stand on each of the four neighbouring squares that the odd directions lead to.
  for (int direction : {1, 3, 5, 7}) {
    int x = 0;
    int y = 0;
    StepPosition(emperor->x, emperor->y, &x, &y, direction);
    const Monster* guard = GetMonsterAt(x, y);
    ASSERT_NE(guard, nullptr) << direction;
    EXPECT_EQ(guard->type, 411);
    EXPECT_EQ(guard->attitude, kAttitudeAmbushing);
    EXPECT_EQ(GetTile(x, y), 3);
  }
  int fixtures = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      ItemListNode* pile = GetItemListAt(x, y);
      for (ItemListNode* node = pile != nullptr ? pile->next : nullptr; node != nullptr; node = node->next) {
        fixtures += node->item->id == kWeirdFireStarter ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(fixtures, 1);
}

TEST_F(LevelTest, KindsAboveTheTableGetTheOrdinaryGenerator) {
  SeedRandom(3);
  BuildNewGameWorld();
  // The kind is replaced after the world is laid out and before the slot is built, so the builder
  // meets 130 in an otherwise ordinary slot.
  LevelInfoAt(12, 0).Kind = 130;
  BuildSlot(12, 0);
  EXPECT_GE(CountRooms(), 4);
  EXPECT_EQ(CountFeature(2), 1);
  EXPECT_EQ(CountFeature(1), 1);
  EXPECT_TRUE(IsBorderSealed());
  EXPECT_FALSE(Contains(LogText(), "is built as an ordinary level"));
}

TEST_F(LevelTest, WaysDownFollowTheDepthAndTheKind) {
  struct Case {
    int kind;
    int dungeon_level;
    int ways_down;
  };
  // For kind -1 the way down ends between depth 49 and 50, while kind 65 still has one at 50. At
  // depth 20 the kind alone decides: 15 has none, 8 has one.
  const Case cases[] = {
      {-1, 49, 1}, {-1, 50, 0}, {-1, 60, 0}, {65, 50, 1}, {15, 20, 0}, {8, 20, 1},
  };
  SeedRandom(21);
  BuildNewGameWorld();
  for (const Case& c : cases) {
    LevelInfoAt(10, 0).Kind = c.kind;
    LevelInfoAt(10, 0).DungeonLevel = static_cast<int16_t>(c.dungeon_level);
    // The slot must have a link down, or a count of zero could come from the missing link and not
    // from the depth or the kind.
    ASSERT_TRUE(Game.LevelConnections.down_row[10][0][0] != -1);
    BuildSlot(10, 0);
    EXPECT_EQ(CountFeature(1), c.ways_down) << c.kind << " at " << c.dungeon_level;
    EXPECT_EQ(CountFeature(2), 1) << c.kind;
  }
}

TEST_F(LevelTest, AChainWithNoRoomForRoomsAnnouncesTheLongStairwayOnce) {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) PlaceTile(x, y, 2);
  }
  int x = -1;
  int y = -1;
  BuildRoomChain(3, &x, &y);
  EXPECT_EQ(CountRooms(), 0);
  EXPECT_EQ(x, -1);
  std::string messages = Messages();
  size_t first = messages.find(kStairwayText);
  ASSERT_NE(first, std::string::npos);
  // Searching again from one character past the first match shows that the text was not announced
  // a second time.
  EXPECT_EQ(messages.find(kStairwayText, first + 1), std::string::npos);
}

TEST_F(LevelTest, ChainRoomsAreJoinedAndLieOnOddSquares) {
  SeedRandom(5);
  CurrentMap.corridor_style = 0;
  int x = -1;
  int y = -1;
  BuildRoomChain(8, &x, &y);
  ASSERT_GE(CountRooms(), 5);
  // The corners of the rooms are odd and this point is even, so it cannot lie on a wall line: in a
  // room from 5 to 11 it could be at 6, 8 or 10.
  EXPECT_EQ(x % 2, 0);
  EXPECT_EQ(y % 2, 0);
  for (const Room* room = GetRoomList(); room != nullptr; room = room->next) {
    EXPECT_EQ(room->x1 % 2, 1);
    EXPECT_EQ(room->y1 % 2, 1);
    EXPECT_EQ(room->x2 % 2, 1);
    EXPECT_EQ(room->y2 % 2, 1);
    // Every room but the first has a door its corridor came through.
    int doors = 0;
    for (int rx = room->x1; rx <= room->x2; ++rx) {
      for (int ry = room->y1; ry <= room->y2; ++ry) doors += IsDoorAt(rx, ry) ? 1 : 0;
    }
    // The first room is not skipped, so it needs a door as well.
    EXPECT_GT(doors, 0);
  }
}

}  // namespace
}  // namespace varn
