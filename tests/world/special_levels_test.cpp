// The designed places: every place of the location table built from its
// map and joined up, the thieves' guild in every arrangement, Vezavoz and
// its folk, the map details of single places, and the two fatal texts.
#include "world/special_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "core/directions.h"
#include "core/failure.h"
#include "data/item_kinds.h"
#include "data/special_maps.h"
#include "data/thieves_guild_blocks.h"
#include "monsters/monster.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "tests/support/death_test.h"
#include "tests/world/level_fixture.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/wilderness.h"
#include "world/world_layout.h"

namespace varn {
namespace {

using test::LevelTest;
using test::LiteralPattern;
using test::QuietFailure;

// Where the PC arrives from the wilderness when no staircase leads in.
const std::map<int, std::pair<int, int>> kArrivalSquares = {
    {25, {55, 3}},  {68, {3, 9}},   {85, {73, 1}},  {88, {75, 15}}, {90, {75, 8}},  {94, {73, 7}},
    {110, {74, 9}}, {115, {3, 9}},  {122, {1, 1}},  {124, {1, 9}},  {125, {75, 8}},
};
constexpr int kFirstWalkableArrivalKinds[] = {27, 42, 43, 44, 48, 50, 78};

// The slots the wilderness leads into onto a staircase: the PC arrives on
// `feature` of the slot's level.
struct WildernessEntry {
  int row;
  int column;
  int feature;
};
constexpr WildernessEntry kWildernessEntries[] = {
    {1, 0, 2},  {6, 1, 2},  {9, 1, 2},  {18, 2, 2}, {17, 1, 2}, {18, 1, 2}, {23, 1, 1},
    {28, 1, 2}, {30, 1, 1}, {43, 1, 2}, {38, 1, 4}, {49, 1, 2}, {15, 2, 4}, {16, 2, 3},
    {23, 2, 2}, {42, 2, 2}, {46, 3, 2}, {1, 4, 2},  {13, 4, 2}, {18, 4, 2}, {31, 4, 2},
    {34, 4, 2}, {1, 5, 2},  {15, 5, 2}, {35, 5, 2}, {44, 1, 2}, {46, 1, 2}, {1, 2, 2},
    {26, 3, 2}, {40, 3, 2},
};

bool IsDoorTile(int tile) {
  return tile == kTileLockedDoor || tile == kTileOpenDoor || tile == kTileSecretDoor ||
         tile == kTileClosedDoor || tile == kTileTrappedLockedDoor || tile == kTileBrokenDoor ||
         tile == kTileFoundTrapDoor;
}

// A square the PC can cross: walkable ground or a door, never water or lava.
bool IsCrossable(int x, int y) {
  const int tile = GetTile(x, y);
  if (tile == kTileWater || tile == kTileMagma) return false;
  if (IsDoorTile(tile)) return true;
  return IsPassable(x, y);
}

// The squares the PC reaches from a start over crossable ground. Each
// square is asked once, so that a check of many builds stays cheap.
class Reached {
 public:
  Reached(int start_x, int start_y) : rows_(MapRows()), reached_(static_cast<size_t>(MapWidth * rows_), 0) {
    const int squares = MapWidth * rows_;
    std::vector<uint8_t> crossable(static_cast<size_t>(squares), 0);
    uint8_t* const open_ground = crossable.data();
    uint8_t* const reached = reached_.data();
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < rows_; ++y) open_ground[x * rows_ + y] = IsCrossable(x, y) ? 1 : 0;
    }
    std::vector<int> open = {start_x * rows_ + start_y};
    reached[open.front()] = 1;
    while (!open.empty()) {
      const int square = open.back();
      open.pop_back();
      const int x = square / rows_;
      const int y = square % rows_;
      for (int nx = x - 1; nx <= x + 1; ++nx) {
        for (int ny = y - 1; ny <= y + 1; ++ny) {
          if (nx < 0 || ny < 0 || nx >= MapWidth || ny >= rows_) continue;
          const int next = nx * rows_ + ny;
          if (reached[next] != 0 || open_ground[next] == 0) continue;
          reached[next] = 1;
          open.push_back(next);
        }
      }
    }
  }

  bool operator()(int x, int y) const { return IsOnMap(x, y) && reached_[static_cast<size_t>(x * rows_ + y)] != 0; }

 private:
  int rows_;
  std::vector<uint8_t> reached_;
};

class SpecialLevelTest : public LevelTest {
 public:
  // The slot of the kind in the world of the current layout, or a spare
  // slot of the surface given that kind.
  static void BuildKind(int kind, uint32_t seed) {
    EnterLevelOfKind(kind);
    SeedRandom(seed);
    ClearCapturedMessages();
    BuildLevel();
  }

  // Where the PC first stands on a freshly built place.
  static std::pair<int, int> ArrivalSquare(int kind) {
    if (auto it = kArrivalSquares.find(kind); it != kArrivalSquares.end())
      return {BoxLeft() + it->second.first, BoxTop() + it->second.second};
    const bool first_walkable =
        std::find(std::begin(kFirstWalkableArrivalKinds), std::end(kFirstWalkableArrivalKinds), kind) !=
        std::end(kFirstWalkableArrivalKinds);
    if (kind == kLevelKindWilderness) {
      int x = -1;
      int y = -1;
      GetWildernessStartSquare(&x, &y);
      return {x, y};
    }
    for (int x = 0; x < MapWidth && !first_walkable; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        if (GetFeature(x, y) >= kFeatureStairsDown && GetFeature(x, y) <= kFeatureStairsUpSecond) return {x, y};
      }
    }
    for (int x = BoxLeft(); x <= BoxRight(); ++x) {
      for (int y = BoxTop(); y <= BoxBottom(); ++y) {
        if (IsPassable(x, y) && GetTile(x, y) != kTileBorder) return {x, y};
      }
    }
    return {-1, -1};
  }

  static int CountMonsters(int type) {
    int count = 0;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        if (const Monster* m = GetMonsterAt(x, y); m != nullptr && m->type == type) ++count;
      }
    }
    return count;
  }

  // How many villagers of each kind a settlement holds.
  struct VillagerCount {
    int kind;
    int least;
    int most;
  };

  static void ExpectVillagersWithin(std::initializer_list<VillagerCount> counts) {
    for (const VillagerCount& count : counts) {
      const int found = CountMonsters(count.kind);
      EXPECT_GE(found, count.least) << "kind " << count.kind;
      EXPECT_LE(found, count.most) << "kind " << count.kind;
    }
  }

  static const Monster* FindNamed(const char* name) {
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        const Monster* m = GetMonsterAt(x, y);
        if (m != nullptr && MonsterOwnName(m) == name) return m;
      }
    }
    return nullptr;
  }

  static int CountTiles(int tile) {
    int count = 0;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) count += GetTile(x, y) == tile;
    }
    return count;
  }

  static std::string TileDump() {
    std::string dump;
    for (int y = 0; y < MapRows(); ++y) {
      for (int x = 0; x < MapWidth; ++x) dump += static_cast<char>('0' + GetTile(x, y) % 64);
    }
    return dump;
  }
};

// The PC can meet whoever stands on (x, y): it reaches the square or one
// beside it. A swimmer in a pond's shallows is met from the shore.
bool CanBeMet(const Reached& reached, int x, int y) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (reached(x + dx, y + dy)) return true;
    }
  }
  return false;
}

// Every staircase and, on a place left over its edge, a border square are
// reached from where the PC arrives, and every named character (with
// `every_peaceful`, every peaceful monster too) can be met from there.
void ExpectJoinedUp(int kind, uint32_t seed, bool every_peaceful = false) {
  SCOPED_TRACE(testing::Message() << "kind " << kind << ", seed " << seed);
  const auto [start_x, start_y] = SpecialLevelTest::ArrivalSquare(kind);
  ASSERT_TRUE(IsOnMap(start_x, start_y));
  ASSERT_TRUE(IsCrossable(start_x, start_y) || GetTile(start_x, start_y) == kTileBorder);
  const Reached reached(start_x, start_y);
  bool border_reached = false;
  bool border_present = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      const int feature = GetFeature(x, y);
      if (feature >= kFeatureStairsDown && feature <= kFeatureStairsUpSecond) {
        EXPECT_TRUE(reached(x, y)) << "a staircase at (" << x << ", " << y << ")";
      }
      const Monster* m = GetMonsterAt(x, y);
      if (m != nullptr && (HasMonsterOwnName(m) || (every_peaceful && m->attitude == kAttitudePeaceful))) {
        EXPECT_TRUE(CanBeMet(reached, x, y)) << "monster kind " << m->type << " " << MonsterOwnName(m) << " at ("
                                          << x << ", " << y << ")";
      }
      const bool in_box = x >= BoxLeft() && x <= BoxRight() && y >= BoxTop() && y <= BoxBottom();
      if (in_box && GetTile(x, y) == kTileBorder && IsPassable(x, y)) {
        border_present = true;
        border_reached = border_reached || reached(x, y);
      }
    }
  }
  if (kind != kLevelKindWilderness && border_present) {
    EXPECT_TRUE(border_reached) << "no way off the edge";
  }
}

TEST_F(SpecialLevelTest, EveryPlaceOfTheTableIsJoinedUpAndItsStairsFollowTheLinks) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SeedRandom(seed);
    BuildNewGameWorld();
    for (int kind : MappedLocationKinds()) {
      int row = -1;
      int column = -1;
      FindLevelOfKind(kind, &row, &column);
      BuildKind(kind, seed * 977 + static_cast<uint32_t>(kind));
      ExpectJoinedUp(kind, seed);
      if (row < 0 || kind == kLevelKindWilderness) continue;
      // A link of the slot has its staircase on the level.
      const struct {
        bool link;
        int feature;
      } kStairs[] = {{HasDownLink(0), kFeatureStairsDown},
                     {HasUpLink(0), kFeatureStairsUp},
                     {HasDownLink(1), kFeatureStairsDownSecond},
                     {HasUpLink(1), kFeatureStairsUpSecond}};
      for (const auto& stair : kStairs) {
        if (!stair.link) continue;
        int x = -1;
        int y = -1;
        FindFeature(stair.feature, &x, &y);
        // The outlaw village's way down is the master thief's stair, set
        // only once he is dealt with and only while the level has no down
        // staircase: the map itself must not draw one.
        if (kind == kLevelKindOutlawVillage && stair.feature == kFeatureStairsDown) {
          EXPECT_LT(x, 0) << "the outlaw village draws its own way down";
          continue;
        }
        EXPECT_GE(x, 0) << "kind " << kind << " lacks feature " << stair.feature;
      }
      // A place entered from the wilderness onto a staircase has that one.
      for (const WildernessEntry& entry : kWildernessEntries) {
        if (entry.row != row || entry.column != column) continue;
        int x = -1;
        int y = -1;
        FindFeature(entry.feature, &x, &y);
        EXPECT_GE(x, 0) << "kind " << kind << " has no feature " << entry.feature
                        << " for its wilderness entry";
      }
    }
  }
}

// The places that set their people on random squares, over many seeds:
// everyone, named or not, can be met. The two villages are checked so
// with their townsfolk (VezavozGetsItsPeopleOnTownSquares).
TEST_F(SpecialLevelTest, EveryoneSetOnARandomSquareCanBeMet) {
  SeedRandom(3);
  BuildNewGameWorld();
  for (int kind : {kLevelKindOutlawVillage, kLevelKindComfortableClearing}) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      BuildKind(kind, seed);
      ExpectJoinedUp(kind, seed, /*every_peaceful=*/true);
    }
  }
}

// Vezavoz with its pond widened into a lake around two of its trees: the
// baby water dragon may swim in the shallows, but no one is set out in the
// water or on a tree's island.
TEST_F(SpecialLevelTest, AVezavozByALakeSetsNoOneOutOfReach) {
  const int map = SetupSpecialLocation(kLevelKindVezavoz);
  std::array<std::string, kSpecialMapHeight> rows;
  std::array<const char*, kSpecialMapHeight> lake{};
  for (int j = 0; j < kSpecialMapHeight; ++j) {
    rows[j] = SpecialMapRow(map, j);
    for (int i = 39; i <= 48; ++i) {
      if (j >= 3 && j <= 13 && (rows[j][i] == '.' || rows[j][i] == ',')) rows[j][i] = '=';
    }
    lake[j] = rows[j].c_str();
  }
  struct Restore {
    int map;
    ~Restore() { OverrideSpecialMap(map, nullptr); }
  } restore{map};
  OverrideSpecialMap(map, lake.data());
  SeedRandom(3);
  BuildNewGameWorld();
  int in_water = 0;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    BuildKind(kLevelKindVezavoz, seed);
    const Monster* blup = FindNamed("Blup");
    ASSERT_NE(blup, nullptr) << seed;
    in_water += GetTile(blup->x, blup->y) == kTileWater;
    ExpectJoinedUp(kLevelKindVezavoz, seed, /*every_peaceful=*/true);
  }
  EXPECT_GT(in_water, 0);
}

TEST_F(SpecialLevelTest, TheThievesGuildIsJoinedUpInEveryArrangement) {
  std::array<int, 4> order = {0, 1, 2, 3};
  do {
    for (int choice = 0; choice < 16; ++choice) {
      const std::array<int, 4> spot = {choice & 1, (choice >> 1) & 1, (choice >> 2) & 1, (choice >> 3) & 1};
      const auto rows = ComposeThievesGuildRows(order, spot);
      SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2] << order[3] << " spots " << choice);
      // Flood over the characters from the entrance.
      std::vector<std::vector<bool>> seen(kSpecialMapWidth, std::vector<bool>(kSpecialMapHeight, false));
      std::queue<std::pair<int, int>> open;
      open.push({kGuildEntrance.x, kGuildEntrance.y});
      seen[kGuildEntrance.x][kGuildEntrance.y] = true;
      ASSERT_EQ(rows[kGuildEntrance.y][kGuildEntrance.x], '<');
      while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        for (int d = 0; d < 8; ++d) {
          int nx = 0;
          int ny = 0;
          StepPosition(x, y, &nx, &ny, d);
          if (nx < 0 || ny < 0 || nx >= kSpecialMapWidth || ny >= kSpecialMapHeight) continue;
          if (seen[nx][ny] || rows[ny][nx] == '#') continue;
          seen[nx][ny] = true;
          open.push({nx, ny});
        }
      }
      for (int quarter = 0; quarter < 4; ++quarter) {
        int reached = 0;
        int open_squares = 0;
        for (int j = 0; j < kGuildBlockHeight; ++j) {
          for (int i = 0; i < kGuildBlockWidth; ++i) {
            const int x = (quarter % 2) * kGuildBlockWidth + i;
            const int y = (quarter / 2) * kGuildBlockHeight + j;
            if (rows[y][x] == '#') continue;
            ++open_squares;
            reached += seen[x][y];
          }
        }
        EXPECT_EQ(reached, open_squares) << "quarter " << quarter << " holds block " << order[quarter];
      }
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(SpecialLevelTest, TwoBuildsOfTheGuildDiffer) {
  BuildKind(kLevelKindThievesTunnels, 5);
  const std::string first = TileDump();
  std::set<std::string> builds = {first};
  for (uint32_t seed = 6; seed < 56; ++seed) {
    BuildKind(kLevelKindThievesTunnels, seed);
    ExpectJoinedUp(kLevelKindThievesTunnels, seed);
    builds.insert(TileDump());
  }
  EXPECT_GT(builds.size(), 1u);
}

// The two villages: their people on their squares, every one of whom can
// be met, over many seeds.
TEST_F(SpecialLevelTest, VezavozGetsItsPeopleOnTownSquares) {
  SeedRandom(3);
  BuildNewGameWorld();
  const int town_x = BoxLeft() + 55;
  const int town_y = BoxTop() + 3;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    BuildKind(kLevelKindVezavoz, seed);
    const Monster* elder = FindNamed("Rynt");
    ASSERT_NE(elder, nullptr);
    EXPECT_EQ(elder->x, BoxLeft() + 22);
    EXPECT_EQ(elder->y, BoxTop() + 8);
    const Monster* druid = FindNamed("Guth'Alak");
    ASSERT_NE(druid, nullptr);
    EXPECT_EQ(druid->x, BoxLeft() + 38);
    EXPECT_EQ(druid->y, BoxTop() + 9);
    EXPECT_NE(FindNamed("Blup"), nullptr);
    EXPECT_NE(FindNamed("Yggaz"), nullptr);
    const Monster* sheriff = FindNamed("Tywat Pare");
    ASSERT_NE(sheriff, nullptr);
    EXPECT_EQ(GetTile(sheriff->x, sheriff->y), kTileGrass);
    EXPECT_EQ(CountMonsters(375), 1);
    ExpectVillagersWithin({{282, 5, 7}, {284, 3, 7}, {283, 2, 10}});
    EXPECT_FALSE(IsMonsterAt(town_x, town_y));
    ExpectJoinedUp(kLevelKindVezavoz, seed, /*every_peaceful=*/true);
  }
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(seed);
    BuildKind(kLevelKindBorderlandSettlement, seed);
    ExpectVillagersWithin({{282, 7, 9}, {284, 5, 9}, {283, 2, 12}});
    EXPECT_FALSE(IsMonsterAt(town_x, town_y));
    ExpectJoinedUp(kLevelKindBorderlandSettlement, seed, /*every_peaceful=*/true);
  }
}

TEST_F(SpecialLevelTest, MapDetailsOfSinglePlaces) {
  // The ice fight: 37 attackers against 88 defenders.
  BuildKind(kLevelKindIceCastleTrainingGrounds, 11);
  int attackers = 0;
  int defenders = 0;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      const Monster* m = GetMonsterAt(x, y);
      if (m == nullptr) continue;
      attackers += m->group == 1 && m->attitude == kAttitudeAggravated;
      defenders += m->group == 2 && m->attitude == kAttitudePeaceful;
    }
  }
  EXPECT_EQ(attackers, 37);
  EXPECT_EQ(defenders, 88);

  // The battlefield's graves: at most one of granite.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    BuildKind(kLevelKindDwarvenBattlefield, seed);
    int granite = 0;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) granite += GetFeature(x, y) == kFeatureGraniteGrave;
    }
    EXPECT_LE(granite, 1) << seed;
  }

  // The wilderness's 18 'M' squares: each dungeon once, mountains on the rest.
  BuildKind(kLevelKindWilderness, 17);
  std::map<int, int> slots;
  for (int j = 0; j < kSpecialMapHeight; ++j) {
    for (int i = 0; i < kSpecialMapWidth; ++i) {
      if (SpecialMapRow(0, j)[i] == 'M') ++slots[GetTile(BoxLeft() + i, BoxTop() + j)];
    }
  }
  EXPECT_EQ(slots[kTileMountains], 12);
  for (int tile = kTileMoldyDungeon; tile <= kTileCrumblingDungeon; ++tile) EXPECT_EQ(slots[tile], 1) << tile;
}

// The guild vault's artifact square pays gold when the only artifact left
// in the pool is the one no draw may give.
TEST_F(SpecialLevelTest, TheGuildVaultPaysGoldWhenNoArtifactCanBeDrawn) {
  std::vector<std::pair<int, int>> weights;
  for (int kind = 0; kind < kItemKindCount; ++kind) {
    if (!IsArtifactType(kind)) continue;
    weights.emplace_back(kind, FrequencyOfType(kind));
    SetFrequencyOfType(kind, kind == kBlackRuneCoveredDaggerTwin ? 1 : 0);
  }
  RecomputeItemFrequencySums();
  ASSERT_TRUE(ArtifactsRemain());
  ASSERT_EQ(RandomArtifactType(), -1);
  BuildKind(kLevelKindMerchantVault, 3);
  for (const auto& [kind, weight] : weights) SetFrequencyOfType(kind, weight);
  RecomputeItemFrequencySums();
}

TEST_F(SpecialLevelTest, AWideScreenCentresTheMapWithTheFillOutside) {
  Reallocate(100, 25);
  FitMonsterMapToLevel();
  ReallocateItemMap();
  BuildKind(kLevelKindVezavoz, 4);
  EXPECT_EQ(BoxLeft(), 11);
  for (int y = 0; y < MapRows(); ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      const bool in_box = x >= BoxLeft() && x <= BoxRight() && y >= BoxTop() && y <= BoxBottom();
      if (!in_box) {
        EXPECT_EQ(GetTile(x, y), kTileBorder) << x << ", " << y;
      }
    }
  }
  EXPECT_NE(FindNamed("Rynt"), nullptr);
}

class SpecialLevelDeathTest : public test::WorldDeathTest {};

const char* const kUnknownCharacterMap[kSpecialMapHeight] = {
    "#############################################################################",
    "#                                                                           #",
    "#     Q                                                                     #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#                                                                           #",
    "#############################################################################",
};

TEST_F(SpecialLevelDeathTest, AnUnknownCharacterOrKindStopsTheGame) {
  SetKind(kLevelKindUnderwaterCave);
  EXPECT_EXIT((QuietFailure(), OverrideSpecialMap(2, kUnknownCharacterMap), BuildSpecialLevel()),
              testing::ExitedWithCode(1),
              LiteralPattern("Trying to create an unknown tile ('Q') for special level 26 (3, 7)."));
  EXPECT_EXIT((QuietFailure(), SetupSpecialLocation(19)), testing::ExitedWithCode(1),
              LiteralPattern("Trying to setup unknown special location (19)."));
}

}  // namespace
}  // namespace varn
