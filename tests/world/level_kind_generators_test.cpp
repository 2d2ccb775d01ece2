// The level kinds with shapes of their own and the fixed extras: what
// stands where on each, that the ways up and down are joined, the shifting
// palace cave, bare maps where the extras find no room, and the words the
// extras keep in the saved game.
#include "world/level_kind_generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/directions.h"
#include "core/message_line.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/lava_patterns.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/genders.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "session/game_state_chunk.h"
#include "tests/support/memory_bytes.h"
#include "tests/support/text_checks.h"
#include "tests/world/level_fixture.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"
#include "world/world_layout.h"

namespace varn {
namespace {

using test::Contains;
using test::LevelTest;

// The log is searched for this text in two ways: a level kind with its own layout must not cause
// it, and a bare-map step must cause it on solid rock exactly when its table entry says so. A
// change to the wording of the logged message has to be matched here.
constexpr const char* kLeftOut = "it is left out";
constexpr int kBuildRow = 10;

// Walks from the node after the list head, since the head itself carries no monster. Monsters with
// a negative x are left out, so callers can pass the coordinates straight to map queries. The
// pointers belong to the monster list, so take a fresh vector after a level is rebuilt or monsters
// are deleted.
std::vector<const Monster*> Monsters() {
  std::vector<const Monster*> monsters;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    if (node->monster->x >= 0) monsters.push_back(node->monster);
  }
  return monsters;
}

int CountMonsters(int type) {
  int count = 0;
  for (const Monster* monster : Monsters()) count += monster->type == type ? 1 : 0;
  return count;
}

// Gives the first monster whose own name matches exactly, or null. Callers stop on null with
// ASSERT_NE before they read its type or position.
const Monster* NamedMonster(const std::string& name) {
  for (const Monster* monster : Monsters()) {
    if (MonsterOwnName(monster) == name) return monster;
  }
  return nullptr;
}

int CountFeature(int feature) {
  int count = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) count += GetFeature(x, y) == feature ? 1 : 0;
  }
  return count;
}

// Counts item records and not pieces: a stack of 9016 gold pieces adds 1. A square may have no
// list at all, hence the null test, and the first node of a list is a head without an item, hence
// the start at its next node.
int64_t CountItemsOfKind(int kind) {
  int64_t count = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      ItemListNode* pile = GetItemListAt(x, y);
      for (ItemListNode* node = pile != nullptr ? pile->next : nullptr; node != nullptr; node = node->next) {
        if (node->item->id == kind) count += 1;
      }
    }
  }
  return count;
}

// The caller's x and y serve as the loop counters, so on success they hold the square of the find.
// After a null result they stand at MapWidth and MapRows(), off the map, and must not be used as a
// square. The scan runs column by column, so the leftmost match wins.
const Item* FindItemOfKind(int kind, int* x, int* y) {
  for (*x = 0; *x < MapWidth; ++*x) {
    for (*y = 0; *y < MapRows(); ++*y) {
      if (const Item* item = FindItemOfTypeAt(kind, *x, *y)) return item;
    }
  }
  return nullptr;
}

// The squares a walker reaches from (x, y) over walkable squares and doors.
std::vector<bool> Reachable(int x, int y) {
  // Indexed by y * MapWidth + x. StairsAreJoined reads the result with the same formula, so the
  // two must change together.
  std::vector<bool> seen(static_cast<size_t>(MapWidth * MapRows()), false);
  std::vector<std::pair<int, int>> open = {{x, y}};
  seen[static_cast<size_t>(y * MapWidth + x)] = true;
  // A flood fill with the vector as a stack. The order of the visits does not matter, as just the
  // set of reached squares is returned. The starting square is marked without a test, so the
  // caller must pass one that lies on the map.
  while (!open.empty()) {
    auto [cx, cy] = open.back();
    open.pop_back();
    // All eight neighbours count, so a diagonal step joins two squares. The pass with dx and dy
    // both 0 gives the centre again, which is already marked and drops out.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const int nx = cx + dx;
        const int ny = cy + dy;
        // The bounds test has to come first: the index computed below is valid just for squares on
        // the map. Marking a square when it is pushed, and not when it is popped, keeps it from
        // entering the stack twice.
        if (!IsOnMap(nx, ny) || !IsDoorOrPassable(nx, ny)) continue;
        const size_t at = static_cast<size_t>(ny * MapWidth + nx);
        if (seen[at]) continue;
        seen[at] = true;
        open.emplace_back(nx, ny);
      }
    }
  }
  return seen;
}

// Every staircase is reached from the way up.
::testing::AssertionResult StairsAreJoined() {
  // The value -1 means that no way up was found. It has to be caught before Reachable, which would
  // turn a negative coordinate into a bad index.
  int up_x = -1;
  int up_y = -1;
  FindFeature(kFeatureStairsUp, &up_x, &up_y);
  if (up_x < 0) return ::testing::AssertionFailure() << "no way up";
  const std::vector<bool> reached = Reachable(up_x, up_y);
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      const int feature = GetFeature(x, y);
      // Relies on the staircase codes forming one unbroken range from kFeatureStairsDown to
      // kFeatureStairsUpSecond. CheckPalaceCave loops over the same range.
      if (feature < kFeatureStairsDown || feature > kFeatureStairsUpSecond) continue;
      if (!reached[static_cast<size_t>(y * MapWidth + x)]) {
        return ::testing::AssertionFailure() << "staircase " << feature << " at (" << x << ", " << y << ") is cut off";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

bool HasTile(int tile) { return CountTiles(tile) > 0; }

// Looks at doors alone, so a map without doors passes as well.
bool OnlyOpenDoors() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (IsDoorAt(x, y) && GetTile(x, y) != kTileOpenDoor) return false;
    }
  }
  return true;
}

// ---- Own layouts -----------------------------------------------------------------------------

void CheckHall() {
  EXPECT_EQ(CountRooms(), 1);
  EXPECT_EQ(CountFeature(kFeatureStairsUp), 1);
  EXPECT_EQ(CountFeature(kFeatureStairsDown), 1);
}

void CheckSettlement() {
  // On a map with MapHeight 25 the middle row is (25 - 5) / 2 = 10, and both staircases are
  // expected on it, near opposite edges.
  const int middle = (MapHeight - 5) / 2;
  EXPECT_EQ(GetFeature(4, middle), kFeatureStairsUp);
  EXPECT_EQ(GetFeature(MapWidth - 4, middle), kFeatureStairsDown);
  const Monster* smith = NamedMonster("Zuza");
  ASSERT_NE(smith, nullptr);
  EXPECT_EQ(smith->type, 331);
  EXPECT_EQ(CountFeature(kFeatureForge), 1);
  int forge_x = 0;
  int forge_y = 0;
  FindFeature(kFeatureForge, &forge_x, &forge_y);
  // The forge and the smith are compared by room and not by square, so the smith may stand
  // anywhere in the smithy.
  EXPECT_EQ(RoomAt(forge_x, forge_y), RoomAt(smith->x, smith->y));
  const int dwarves = CountMonsters(46);
  EXPECT_TRUE(dwarves >= 3 && dwarves <= 6) << dwarves;
  EXPECT_FALSE(HasTile(kTileRock));
  EXPECT_FALSE(HasTile(kTileWall));
}

void CheckTreeField() {
  EXPECT_EQ(CountFeature(kFeatureStairsDown), 1);
  EXPECT_EQ(CountFeature(kFeatureStairsDownSecond), 1);
  // Trees must keep out of two whole bands, not just off one square. With a map size of 80 by 25
  // the bands are columns 74 to 76 and rows 14 to 16, because each distance on its own has to be
  // greater than 1.
  for (const Monster* tree : Monsters()) {
    if (tree->type != kAnimatedTree) continue;
    EXPECT_GT(std::abs(tree->x - (MapWidth - 5)), 1) << tree->x << ", " << tree->y;
    EXPECT_GT(std::abs(tree->y - (MapHeight - 10)), 1) << tree->x << ", " << tree->y;
  }
  EXPECT_GT(CountMonsters(25), 0);
}

void CheckGraveyard() {
  EXPECT_EQ(GetFeature(2, 3), kFeatureStairsUp);
  EXPECT_EQ(GetFeature(MapWidth - 11, 9), kFeatureStairsDown);
  EXPECT_GT(CountFeature(kFeatureGrave), 0);
}

void CheckGamingHall() {
  // With MapWidth 80, c is (80 - 8) / 2 = 36, which puts Hugo at (42, 1).
  const int c = (MapWidth - 8) / 2;
  const Monster* hugo = NamedMonster("Hugo");
  ASSERT_NE(hugo, nullptr);
  EXPECT_EQ(hugo->type, 109);
  EXPECT_EQ(hugo->x, c + 6);
  EXPECT_EQ(hugo->y, 1);
  EXPECT_TRUE(OnlyOpenDoors());
  EXPECT_GT(CountFeature(kFeatureMachine), 0);
}

void CheckWarren() {
  const Monster* bugs = NamedMonster("Bugs");
  ASSERT_NE(bugs, nullptr);
  EXPECT_EQ(bugs->type, 301);
  EXPECT_EQ(bugs->x, MapWidth - 6);
  // The "| 1" turns an even row into the next odd one: with MapHeight 25, 25 - 13 = 12 becomes 13.
  EXPECT_EQ(bugs->y, (MapHeight - 13) | 1);
  // 1025 is 1024 + 1, two separate bits. Comparing the masked value with the whole mask demands
  // both; a plain test for non-zero would accept either one.
  EXPECT_EQ(bugs->flags & 1025u, 1025u);
  EXPECT_EQ(bugs->attitude, kAttitudeAggravated);
}

void CheckSpiralTunnel() { EXPECT_NE(HasLevelFlag(kLevelFlagNoTeleport), 0u); }

void CheckPalaceCave() {
  const Monster* god = NamedMonster("Ruzaz Zizozo");
  ASSERT_NE(god, nullptr);
  EXPECT_EQ(god->type, 373);
  for (int feature = kFeatureStairsDown; feature <= kFeatureStairsUpSecond; ++feature) {
    EXPECT_EQ(CountFeature(feature), 0) << feature;
  }
}

// One level kind with the check of its fixed pieces. Kinds with has_stairs false skip
// StairsAreJoined, which fails on a level that has no way up.
struct LayoutCase {
  int kind;
  bool has_stairs;
  void (*check)();
};

const LayoutCase kLayouts[] = {
    {1, true, CheckHall},          {3, true, CheckSettlement},  {4, true, CheckTreeField},
    {6, true, CheckGraveyard},     {10, true, CheckGamingHall}, {12, true, CheckWarren},
    {16, true, CheckSpiralTunnel}, {79, false, CheckPalaceCave},
};

class OwnLayouts : public LevelTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(OwnLayouts, PutTheirPiecesInPlaceAndJoinTheirStairs) {
  const LayoutCase& layout = GetParam();
  // The world is built once from seed 1, and then the same slot is rebuilt under fifty seeds. The
  // kind is written before each BuildSlot, and the generator is seeded after the world exists so
  // that the layout starts from the traced seed.
  SeedRandom(1);
  BuildNewGameWorld();
  for (int seed = 1; seed <= 50; ++seed) {
    LevelInfoAt(kBuildRow, 0).Kind = layout.kind;
    SeedRandom(static_cast<uint32_t>(seed));
    BuildSlot(kBuildRow, 0);
    SCOPED_TRACE(Format("kind %d, seed %d", layout.kind, seed));
    layout.check();
    if (layout.has_stairs) {
      EXPECT_TRUE(StairsAreJoined());
    }
    EXPECT_FALSE(Contains(LogText(), kLeftOut)) << LogText();
    // An ASSERT inside check() returns from that function alone, so the loop has to look for
    // failures itself. It stops at the first bad seed and does not repeat the same fault for those
    // that follow.
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OwnLayouts, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<LayoutCase>& layout) {
                           return Format("Kind%d", layout.param.kind);
                         });

// ---- Extras ----------------------------------------------------------------------------------

class LevelKindExtras : public LevelTest {
 protected:
  // Builds a whole new world for each call, so the seed decides the world as well as the level.
  // Kind and dungeon level are written between the two builds, where BuildSlot finds them, and the
  // level is fixed at 20 whatever the slot had before.
  void BuildKind(int kind, uint32_t seed) {
    SeedRandom(seed);
    BuildNewGameWorld();
    LevelInfoAt(kBuildRow, 0).Kind = kind;
    LevelInfoAt(kBuildRow, 0).DungeonLevel = 20;
    BuildSlot(kBuildRow, 0);
  }

  // One room from (1, 1) to (w, h) with the way up at (2, 2).
  static void LayOneRoom(int w = 40, int h = 15) {
    CarveRoom(1, 1, w, h);
    // The gremlin cave test measures its distances from (2, 2), so this square and that test must
    // agree.
    PlaceFeature(2, 2, kFeatureStairsUp);
  }
};

TEST_F(LevelKindExtras, TheArenaHasItsEntranceMasterFolkAndTeleportProofHall) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    BuildKind(kLevelKindArenaDungeon, seed);
    SCOPED_TRACE(Format("seed %u", seed));
    const int a = MapWidth / 2;
    int entrances = 0;
    // Looks for the way in along the middle column. In each row where that column is corridor, the
    // walk goes left until the corridor ends and counts the row if it ends at an open door.
    // Exactly one row may do so. The test for x > 0 stops the walk at the map's edge.
    for (int y = 0; y < MapRows(); ++y) {
      if (GetTile(a, y) != kTileCorridor) continue;
      int x = a;
      while (x > 0 && GetTile(x, y) == kTileCorridor) --x;
      entrances += GetTile(x, y) == kTileOpenDoor ? 1 : 0;
    }
    EXPECT_EQ(entrances, 1);
    const Monster* dak = NamedMonster("Dak");
    ASSERT_NE(dak, nullptr);
    EXPECT_EQ(dak->type, 127);
    EXPECT_EQ(GetTile(dak->x, dak->y), kTileBrokenDoor);
    const Room* hall = RoomAt(dak->x, dak->y);
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(HasRoomFlags(hall, kRoomFlagTeleportProof));
    // The master stands in a broken door on the hall's y1 edge, so that square belongs to the
    // hall's room record and RoomAt finds the hall from it.
    EXPECT_EQ(dak->y, hall->y1);
    EXPECT_EQ(CountMonsters(129), 1);
    EXPECT_EQ(CountMonsters(128), 9);
    const Monster* nak = NamedMonster("Nak An'Dwar");
    ASSERT_NE(nak, nullptr);
    EXPECT_EQ(nak->type, 439);
  }
}

TEST_F(LevelKindExtras, TheBansheeGuardsTheWayDownBehindSecretDoorsAndCorpses) {
  for (uint32_t seed : {4u, 5u, 6u}) {
    BuildKind(kLevelKindTerrorAndDeath, seed);
    SCOPED_TRACE(Format("seed %u", seed));
    const Room* room = FirstRoom();
    ASSERT_NE(room, nullptr);
    // Whole-number midpoints: a room from x1 = 30 to x2 = 41 has its centre at 35. The chamber has
    // to use the same rounding for the staircase and the banshee to be found here.
    const int cx = (room->x1 + room->x2) / 2;
    const int cy = (room->y1 + room->y2) / 2;
    EXPECT_EQ(GetFeature(cx, cy), kFeatureStairsDown);
    EXPECT_EQ(CountFeature(kFeatureStairsDown), 1);
    const Monster* banshee = GetMonsterAt(cx, cy);
    ASSERT_NE(banshee, nullptr);
    EXPECT_EQ(banshee->type, 58);
    EXPECT_EQ(banshee->attitude, kAttitudeAmbushing);
    int secret = 0;
    for (int x = room->x1; x <= room->x2; ++x) {
      for (int y = room->y1; y <= room->y2; ++y) {
        // Skips the inside of the room, leaving the squares on its four edges. A door found there
        // must be a secret one.
        if (x != room->x1 && x != room->x2 && y != room->y1 && y != room->y2) continue;
        EXPECT_FALSE(IsDoorAt(x, y) && GetTile(x, y) != kTileSecretDoor) << x << ", " << y;
        if (GetTile(x, y) != kTileSecretDoor) continue;
        ++secret;
        // Gives the square just outside the door: one step left or right from a side edge,
        // otherwise one step up or down. For a door at (x1, y) that is (x1 - 1, y). Outside
        // squares that cannot be walked on are not asked for corpses.
        const int ox = x == room->x1 ? x - 1 : (x == room->x2 ? x + 1 : x);
        const int oy = x == room->x1 || x == room->x2 ? y : (y == room->y1 ? y - 1 : y + 1);
        if (IsPassable(ox, oy)) {
          EXPECT_GE(CountItemsAt(ox, oy), 8) << ox << ", " << oy;
        }
      }
    }
    // Without this the loop above would also pass for a room that has no secret door at all.
    EXPECT_GT(secret, 0);
  }
}

TEST_F(LevelKindExtras, TheGateGuardiansStandOnTheirShrinesFourTimesAsStrong) {
  BuildKind(kLevelKindGateGuardians, 7);
  int up_x = 0;
  int up_y = 0;
  FindFeature(kFeatureStairsUp, &up_x, &up_y);
  struct Guardian {
    int type, feature;
  };
  // Pairs a monster type with the code of the feature it must stand on. A monster of the same type
  // elsewhere on the level is passed over, so ordinary inhabitants don't upset the count of one.
  for (Guardian guardian : {Guardian{172, 25}, Guardian{168, 26}, Guardian{159, 28}, Guardian{163, 27},
                            Guardian{180, 33}}) {
    int found = 0;
    for (const Monster* monster : Monsters()) {
      if (monster->type != guardian.type || GetFeature(monster->x, monster->y) != guardian.feature) continue;
      ++found;
      EXPECT_EQ(monster->attitude, kAttitudeAmbushing);
      // The strengthening shows as a maximum divisible by four, since the value before it is not
      // known here. The current hit points must have been raised along with the maximum.
      EXPECT_EQ(monster->max_hit_points % 4, 0);
      EXPECT_EQ(monster->hit_points, monster->max_hit_points);
      EXPECT_NE(RoomAt(monster->x, monster->y), RoomAt(up_x, up_y));
    }
    EXPECT_EQ(found, 1) << guardian.type;
  }
}

TEST_F(LevelKindExtras, TheGremlinCaveHoldsThePhialFarAwayAndSixToNineTrinkets) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SeedRandom(seed);
    ClearLevel();
    ClearLevelItems();
    LayOneRoom();
    BuildGremlinCave();
    int x = 0;
    int y = 0;
    ASSERT_NE(FindItemOfKind(kPhialOfDuzodudav, &x, &y), nullptr);
    int farthest = 0;
    for (int sx = 0; sx < MapWidth; ++sx) {
      for (int sy = 0; sy < MapRows(); ++sy) {
        // Works out the greatest distance from the way up over passable squares without a feature.
        // The phial may lie on any square at that distance, so distances are compared and not
        // positions.
        if (IsPassable(sx, sy) && !HasFeature(sx, sy)) farthest = std::max(farthest, Distance(sx, sy, 2, 2));
      }
    }
    EXPECT_EQ(Distance(x, y, 2, 2), farthest);
    EXPECT_EQ(CountItemsOfKind(522), 1);
    // The single item of kind 522 is part of the total: with one of it, 5 to 8 items of kind 201
    // keep the sum between 6 and 9.
    const int64_t trinkets = CountItemsOfKind(522) + CountItemsOfKind(201);
    EXPECT_TRUE(trinkets >= 6 && trinkets <= 9) << trinkets;
  }
}

TEST_F(LevelKindExtras, TheTomeWaitsOnlyForANewcomer) {
  struct Case {
    int64_t experience;
    int32_t turns;
    int64_t gold;
    int item;
  };
  // Pins both limits. At 90160 experience and 90160 turns item 738 still appears; one more of
  // either, with the other at 0, gives 739 instead.
  for (const Case& c : {Case{90160, 90160, 0, 738}, Case{90161, 0, 0, 739}, Case{0, 90161, 0, 739},
                        Case{0, 0, 0, 738}}) {
    // Map, items and monsters are cleared for each case, so the counts and the golem found below
    // come from this call and not from the case before.
    ClearLevel();
    ClearLevelItems();
    DeleteAllMonsters();
    LayOneRoom();
    Game.Vitals.experience = c.experience;
    Game.Vitals.turnCounter = c.turns;
    PlaceGuardedTome();
    int x = 0;
    int y = 0;
    ASSERT_NE(FindItemOfKind(c.item, &x, &y), nullptr) << c.item;
    EXPECT_EQ(CountItemsOfKind(c.item == 738 ? 739 : 738), 0);
    // Tome, gold and golem share one square, so the position of the tome is used to look up the
    // other two.
    const Item* gold = FindItemOfTypeAt(kGoldPiece, x, y);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->pieces, 9016);
    const Monster* golem = GetMonsterAt(x, y);
    ASSERT_NE(golem, nullptr);
    EXPECT_EQ(golem->type, 55);
    EXPECT_NE(golem->flags & kMonsterAdjustsToPCAlways, 0u);
  }
}

TEST_F(LevelKindExtras, LavaFieldsLeaveLavaAndTheMagmaFlag) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SeedRandom(seed);
    ClearLevel();
    // The flags are wiped first, so a magma flag found afterwards was set in this round and not
    // left by an earlier seed.
    CurrentLevelInfo().Flags = 0;
    LayOneRoom(70, 17);
    LayLavaFields();
    EXPECT_GT(CountTiles(kTileMagma), 0);
    EXPECT_NE(HasLevelFlag(kLevelFlagMagma), 0u);
  }
}

TEST(LavaPatterns, AreEightGridsOfLavaAndNothing) {
  for (int p = 0; p < kLavaPatternCount; ++p) {
    int lava = 0;
    // The row width is checked as well as the characters, because a short row would leave part of
    // the grid undefined. The final count rules out a pattern of blanks alone.
    for (int row = 0; row < kLavaPatternHeight; ++row) {
      const std::string line = LavaPatternTable[p][row];
      EXPECT_EQ(line.size(), static_cast<size_t>(kLavaPatternWidth)) << p << "/" << row;
      for (char square : line) {
        EXPECT_TRUE(square == '.' || square == ' ') << p << "/" << row;
        lava += square == '.' ? 1 : 0;
      }
    }
    EXPECT_GT(lava, 0) << p;
  }
}

TEST_F(LevelKindExtras, TheFungoidOverlordSitsOnItsPoolAmongFourSporecasters) {
  BuildKind(kLevelKindFungusCavernsLast, 8);
  const Monster* overlord = FindMonsterOfType(kFungoidOverlord);
  ASSERT_NE(overlord, nullptr);
  EXPECT_EQ(GetFeature(overlord->x, overlord->y), kFeaturePool);
  EXPECT_EQ(overlord->attitude, kAttitudeAmbushing);
  // The four pairs of -1 and 1 are the diagonal neighbours of the overlord, one sporecaster on
  // each.
  for (int dx : {-1, 1}) {
    for (int dy : {-1, 1}) {
      const Monster* corner = GetMonsterAt(overlord->x + dx, overlord->y + dy);
      ASSERT_NE(corner, nullptr);
      EXPECT_EQ(corner->type, 459);
      EXPECT_EQ(corner->attitude, kAttitudeAmbushing);
    }
  }
}

// ---- The palace cave ---------------------------------------------------------------------------

TEST_F(LevelKindExtras, ThePalaceCaveNeverShiftsUnderAnyoneOrAnything) {
  BuildKind(kLevelKindRuzazPalace, 9);
  // Sets up what a shift must leave alone: the player's square, the square the player came from,
  // and a corpse on the next square. The first two are made corridor, and a monster that happens
  // to stand on the player's square is removed first.
  int x = MapWidth / 2;
  int y = MapRows() / 2;
  PlaceTile(x, y, kTileCorridor);
  PlaceTile(x - 1, y, kTileCorridor);
  if (Monster* there = GetMonsterAt(x, y)) DeleteMonsterAt(there->x, there->y);
  Game.Vitals.x = x;
  Game.Vitals.y = y;
  Game.Vitals.previousX = x - 1;
  Game.Vitals.previousY = y;
  AddItemAt(x + 1, y, CreateItem(kCorpse));
  CurrentMap.building = 0;
  // The view has to be worked out before the first round, because in_sight is filled from it.
  UpdateView();
  int announced = 0;
  for (int call = 0; call < 1000; ++call) {
    // Tiles and sight are recorded before the shift. The message is judged by what the player
    // could see then, so a view changed by the shift itself must not enter into it.
    const std::vector<int8_t> before = CurrentMap.tiles;
    std::vector<bool> in_sight(before.size());
    for (int sx = 0; sx < MapWidth; ++sx) {
      for (int sy = 0; sy < MapRows(); ++sy) in_sight[static_cast<size_t>(MapIndex(sx, sy))] = PCCanSeeSquare(sx, sy);
    }
    // Drops the messages of earlier rounds; otherwise one announcement would count for the calls
    // after it.
    ClearCapturedMessages();
    ShiftPalaceCave();
    bool seen_change = false;
    for (int sx = 0; sx < MapWidth; ++sx) {
      for (int sy = 0; sy < MapRows(); ++sy) {
        const size_t at = static_cast<size_t>(MapIndex(sx, sy));
        if (before[at] == CurrentMap.tiles[at]) continue;
        ASSERT_FALSE(sx == x && sy == y);
        ASSERT_FALSE(sx == x - 1 && sy == y);
        ASSERT_FALSE(IsMonsterAt(sx, sy)) << sx << ", " << sy;
        ASSERT_FALSE(HasItemsAt(sx, sy)) << sx << ", " << sy;
        seen_change = seen_change || in_sight[at];
      }
    }
    const bool told = Contains(GetCapturedMessages(), "The environment suddenly looks very different.");
    // Equality checks both directions: a change in sight must be announced, and a change out of
    // sight, or none, must stay silent.
    ASSERT_EQ(told, seen_change) << "call " << call;
    announced += told ? 1 : 0;
  }
  // Guards against an empty pass, in which no visible square changed in a thousand calls.
  EXPECT_GT(announced, 0);
}

// ---- Bare maps -------------------------------------------------------------------------------------

struct Step {
  const char* name;
  void (*run)();
  bool skips_on_rock;  // finds no square on a map of solid rock, and says so
};

// Gives the room carver the argument-free form that the step table needs; the centre it reports is
// dropped.
void CentralRoomStep() {
  int x = 0;
  int y = 0;
  CarveBansheeCentralRoom(&x, &y);
}

// The flag is tested both ways. A step marked false must not log that it was left out, even on
// solid rock, and a step marked true must. A new generator needs its entry set accordingly.
const Step kSteps[] = {
    {"BuildHallLevel", BuildHallLevel, false},
    {"BuildDwarvenSettlement", BuildDwarvenSettlement, false},
    {"BuildTreeFieldLevel", BuildTreeFieldLevel, false},
    {"BuildGraveyardLevel", BuildGraveyardLevel, false},
    {"BuildGamingHallLevel", BuildGamingHallLevel, false},
    {"BuildWarrenLevel", BuildWarrenLevel, false},
    {"BuildSpiralTunnelLevel", BuildSpiralTunnelLevel, false},
    {"BuildPalaceCaveLevel", BuildPalaceCaveLevel, false},
    {"ShiftPalaceCave", ShiftPalaceCave, false},
    {"CarveBansheeCentralRoom", CentralRoomStep, false},
    {"BuildBansheeChamber", BuildBansheeChamber, true},
    {"BuildArenaArea", BuildArenaArea, true},
    {"PlaceGateGuardians", PlaceGateGuardians, true},
    {"TrackAncientCavesDepth", TrackAncientCavesDepth, false},
    {"PlaceMapFragmentTrap", PlaceMapFragmentTrap, true},
    {"PlaceRelicTrap", PlaceRelicTrap, true},
    {"PlaceMapFragmentInCave", PlaceMapFragmentInCave, true},
    {"PlaceTeleportTraps", PlaceTeleportTraps, false},
    {"PlaceDwarvenPortal", PlaceDwarvenPortal, true},
    {"BuildGremlinCave", BuildGremlinCave, true},
    {"StockOutfitterCave", StockOutfitterCave, true},
    {"PlaceGuardedTome", PlaceGuardedTome, true},
    {"PlaceCursedBreathingGear", PlaceCursedBreathingGear, true},
    {"ScatterBones", ScatterBones, false},
    {"LayLavaFields", LayLavaFields, true},
    {"BuildFungoidCavern", BuildFungoidCavern, true},
};

class BareMaps : public LevelTest, public testing::WithParamInterface<Step> {};

TEST_P(BareMaps, EveryStepReturnsOnSolidRockAndOnASingleRoom) {
  const Step& step = GetParam();
  // The two depths are equal, as in the other tests that place a map fragment, so those steps get
  // as far as looking for a square.
  Game.InfiniteDungeonDepth = 3;
  Game.MapFragmentDepth = 3;
  ClearLevel();
  step.run();
  // The log is read after the run on rock and before the second run, so skips_on_rock speaks of
  // rock alone. On the small room without stairs, a step may place its extra or not; it just has
  // to return.
  const std::string log = LogText();
  EXPECT_EQ(Contains(log, kLeftOut), step.skips_on_rock) << log;
  ClearLevel();
  DeleteAllMonsters();
  ClearLevelItems();
  CarveRoom(30, 5, 9, 7);
  step.run();
}

INSTANTIATE_TEST_SUITE_P(Steps, BareMaps, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<Step>& step) { return std::string(step.param.name); });

// ---- Saved words ---------------------------------------------------------------------------------

TEST_F(LevelKindExtras, AMapFragmentLeftOutIsTriedAgainAndPlacedOnlyOnce) {
  Game.InfiniteDungeonDepth = 7;
  Game.MapFragmentDepth = 7;
  Game.MapFragmentWords[0] = 0;
  // On solid rock the step finds no square and the saved word stays 0, which keeps the fragment
  // due. Once a room exists, the next call places it and sets the word to 1, and a third call then
  // adds nothing.
  ClearLevel();
  PlaceMapFragmentTrap();
  EXPECT_EQ(CountItemsOfKind(823), 0);
  EXPECT_EQ(Game.MapFragmentWords[0], 0);
  LayOneRoom();
  PlaceMapFragmentTrap();
  EXPECT_EQ(CountItemsOfKind(823), 1);
  int x = 0;
  int y = 0;
  FindItemOfKind(kAntediluvianDwarvenMapFragment, &x, &y);
  EXPECT_EQ(GetFeature(x, y), kFeatureHiddenTrap);
  EXPECT_EQ(Game.MapFragmentWords[0], 1);
  PlaceMapFragmentTrap();
  EXPECT_EQ(CountItemsOfKind(823), 1);
}

TEST_F(LevelKindExtras, TheirWordsSurviveSaveAndLoad) {
  Game.Identity.gender = kMale;
  Game.Misc.scytheGuardianPlaced = 1;
  Game.Misc.climbingSetPlaced = 1;
  // A depth of 60 raises the deepest depth from 12 to 60 and gives the slot (44, 1) dungeon level
  // 45. Going back to 5 leaves the record at 60 while the slot follows down to 5, as the values
  // after loading show.
  Game.InfiniteDungeonDepth = 60;
  Game.DeepestInfiniteDungeonDepth = 12;
  TrackAncientCavesDepth();
  EXPECT_EQ(Game.DeepestInfiniteDungeonDepth, 60);
  EXPECT_EQ(GetLevelDungeonLevel(44, 1), 45);
  Game.InfiniteDungeonDepth = 5;
  TrackAncientCavesDepth();
  Game.MapFragmentDepth = 5;
  LayOneRoom();
  PlaceMapFragmentTrap();
  test::MemorySink sink;
  ASSERT_TRUE(SaveGameStateChunk(sink));
  // Each saved value is overwritten with a different one, so the checks after loading can't pass
  // on what was still in memory.
  Game.Misc.scytheGuardianPlaced = 0;
  Game.Misc.climbingSetPlaced = 0;
  Game.InfiniteDungeonDepth = 0;
  Game.DeepestInfiniteDungeonDepth = 0;
  Game.MapFragmentDepth = -1;
  Game.MapFragmentWords[0] = 0;
  SetDungeonLevel(44, 1, 0, 0);
  test::MemorySource source(sink.bytes);
  std::string error;
  ASSERT_TRUE(LoadGameStateChunk(source, 0, &error)) << error;
  EXPECT_EQ(Game.Misc.scytheGuardianPlaced, 1);
  EXPECT_EQ(Game.Misc.climbingSetPlaced, 1);
  EXPECT_EQ(Game.InfiniteDungeonDepth, 5);
  EXPECT_EQ(Game.DeepestInfiniteDungeonDepth, 60);
  EXPECT_EQ(GetLevelDungeonLevel(44, 1), 5);
  EXPECT_EQ(Game.MapFragmentDepth, 5);
  EXPECT_EQ(Game.MapFragmentWords[0], 1);
}

}  // namespace
}  // namespace varn
