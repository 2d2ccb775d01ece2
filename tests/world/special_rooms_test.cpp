// The dressing of a level: hives, pools, vaults, loose items, monster pits
// and the elemental chambers, with the edges of the builder (a level of
// solid rock, a level of one room).
#include "world/special_rooms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "core/text.h"
#include "data/chamber_templates.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "state/game_option_words.h"
#include "tests/support/text_checks.h"
#include "tests/world/level_fixture.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"

namespace varn {
namespace {

using test::Contains;
using test::LevelTest;

// ---- The chamber grids -----------------------------------------------------------------

bool IsChamberDigit(char square) { return square >= '0' && square <= '5'; }

// Grid squares reached from (x, y) in eight directions over floor, traps,
// water and digits, and over secret doors when `through_doors`.
std::vector<bool> ReachedInGrid(const char* const* rows, int x, int y, bool through_doors) {
  // The result is flat, row after row: square (x, y) sits at y * kChamberColumns + x, and the
  // callers must index it the same way.
  std::vector<bool> reached(kChamberRows * kChamberColumns, false);
  std::vector<std::pair<int, int>> frontier = {{x, y}};
  // The start is marked without a look at its own square. Squares are marked as they are queued,
  // not as they are taken off, so none is queued twice and the loop must end.
  reached[y * kChamberColumns + x] = true;
  while (!frontier.empty()) {
    auto [cx, cy] = frontier.back();
    frontier.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = cx + dx;
        const int ny = cy + dy;
        // The bounds come first, because the next line reads rows[ny][nx] directly.
        if (nx < 0 || ny < 0 || nx >= kChamberColumns || ny >= kChamberRows) continue;
        const char square = rows[ny][nx];
        // strchr also matches the zero that ends a string, so a row shorter than kChamberColumns
        // would seem open at its end. The rows must have full length before they come here.
        const bool open = std::strchr(" !=", square) != nullptr || IsChamberDigit(square) ||
                          (through_doors && square == 'S');
        // The step with dx and dy both zero needs no case of its own, since the centre square is
        // already marked.
        if (!open || reached[ny * kChamberColumns + nx]) continue;
        reached[ny * kChamberColumns + nx] = true;
        frontier.emplace_back(nx, ny);
      }
    }
  }
  return reached;
}

// Two floods start from the one '5' of each grid. The flood that stops at secret doors must stay
// off the outermost ring, and the one that passes them must reach each digit. Diagonal steps
// count, so a gap between two wall corners would open the hall.
TEST(ChamberTemplates, EachGridHidesItsMasterInAClosedHallWithEveryKinBeyondItsDoors) {
  for (int t = 0; t < kChamberTemplateCount; ++t) {
    SCOPED_TRACE(Format("chamber %d", t));
    const char* const* rows = ChamberTemplateTable[t];
    int master_x = -1;
    int master_y = -1;
    int masters = 0;
    for (int y = 0; y < kChamberRows; ++y) {
      // This has to be an ASSERT: the loop below reads kChamberColumns characters and would run
      // past the end of a shorter row.
      ASSERT_EQ(static_cast<int>(std::strlen(rows[y])), kChamberColumns) << "row " << y;
      for (int x = 0; x < kChamberColumns; ++x) {
        EXPECT_NE(std::strchr(" !#*=S012345", rows[y][x]), nullptr) << rows[y][x] << " at " << x << "," << y;
        if (rows[y][x] == '5') {
          ++masters;
          master_x = x;
          master_y = y;
        }
      }
    }
    // With no '5' in the grid master_x and master_y would still be -1, and the flood would write
    // before the start of its vector. With two, only the last one found would be tested.
    ASSERT_EQ(masters, 1);
    const std::vector<bool> hall = ReachedInGrid(rows, master_x, master_y, false);
    const std::vector<bool> temple = ReachedInGrid(rows, master_x, master_y, true);
    for (int y = 0; y < kChamberRows; ++y) {
      for (int x = 0; x < kChamberColumns; ++x) {
        const bool edge = x == 0 || y == 0 || x == kChamberColumns - 1 || y == kChamberRows - 1;
        if (edge) {
          EXPECT_FALSE(hall[y * kChamberColumns + x]) << "the hall opens at " << x << "," << y;
        }
        // The '5' is a digit too, but it passes trivially as the start of the flood.
        if (IsChamberDigit(rows[y][x])) {
          EXPECT_TRUE(temple[y * kChamberColumns + x]) << x << "," << y;
        }
      }
    }
  }
}

// ---- Dressing on a test level ------------------------------------------------------------

class SpecialRoomsTest : public LevelTest {
 protected:
  // The item definitions are filled in before a test body runs, as the tests look up items by type
  // and by artifact.
  void SetUp() override {
    LevelTest::SetUp();
    InitializeItemDefinitions();
  }

  // A plain lit room, its walls at (x1, y1) and (x2, y2).
  static Room* MakeRoom(int x1, int y1, int x2, int y2) {
    // CarveRoom takes a width and a height with both walls included: walls at 10 and 30 make 30 -
    // 10 + 1 = 21 columns.
    CarveRoom(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    // The room is looked up by its first inner square, so it needs at least one square between its
    // walls.
    return RoomAt(x1 + 1, y1 + 1);
  }

  static int CountFeature(int feature) {
    int count = 0;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) count += GetFeature(x, y) == feature ? 1 : 0;
    }
    return count;
  }

  static int CountMonsters() {
    int count = 0;
    // The head of the list is no monster itself; counting starts behind it and gives 0 for an
    // empty list.
    for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) ++count;
    return count;
  }

  // Runs `step` on fresh rock levels of seeds 1..n until `made` holds;
  // the seed that made it, or 0.
  uint32_t FirstSeedWhere(uint32_t n, const std::function<void()>& prepare, void (*step)(),
                          const std::function<bool()>& made, uint32_t first_seed = 1) {
    // Both ends are included, so a call with n equal to first_seed tries exactly that seed. Seeds
    // must start at 1 or above, because 0 is the answer for failure.
    for (uint32_t seed = first_seed; seed <= n; ++seed) {
      ClearLevel();
      DeleteAllMonsters();
      ClearLevelItems();
      FreeRooms();
      // The flags are cleared for each seed, so a flag that `made` asks for can only come from
      // this pass.
      CurrentLevelInfo().Flags = 0;
      ClearLevelMessage();
      prepare();
      // Seeding comes after `prepare`, so numbers drawn while the room is laid out cannot shift
      // the ones `step` gets from a given seed.
      SeedRandomAfresh(seed);
      step();
      // The level stays as `step` left it, and callers go on to inspect it.
      if (made()) return seed;
    }
    return 0;
  }
};

TEST_F(SpecialRoomsTest, HivesHoldTheirPopulationAndABadTypeMakesNone) {
  MakeRoom(10, 3, 30, 12);
  struct Case {
    int type;
    int feature;
    int low;
    int high;
  };
  // Each type has its own feature and population range, both ends included: 10 to 39 for type 0
  // and 20 to 99 for type 1.
  for (Case c : {Case{0, kFeatureSmallHole, 10, 39}, Case{1, kFeatureBeeHive, 20, 99}}) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      SeedRandomAfresh(seed);
      LevelInfo& info = CurrentLevelInfo();
      info.HiveType = c.type;
      CreateHive();
      ASSERT_EQ(GetFeature(info.hive_x, info.hive_y), c.feature);
      EXPECT_GE(info.hive_population, c.low);
      EXPECT_LE(info.hive_population, c.high);
      // Taking the hive away gives the next seed a bare room again. The count after the loop also
      // depends on it, as it expects no hive of either sort on the map.
      PlaceFeature(info.hive_x, info.hive_y, kFeatureNone);
    }
  }
  CurrentLevelInfo().HiveType = 7;
  // A hive flag left by the loop above would otherwise be taken for one set by the bad type.
  CurrentLevelInfo().Flags = 0;
  CreateHive();
  EXPECT_EQ(CountFeature(kFeatureSmallHole) + CountFeature(kFeatureBeeHive), 0);
  EXPECT_EQ(HasLevelFlag(kLevelFlagHive), 0u);
  EXPECT_TRUE(Contains(LogText(), "neither ants nor bees")) << LogText();
}

TEST_F(SpecialRoomsTest, NoPoolComesToALevelWithAnAltarAForgeOrHerbs) {
  MakeRoom(10, 3, 30, 12);
  for (uint32_t flag : {0x4u, 0x8u, 0x10u}) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      // The flags are written again for each seed, so that a change made by one PlacePool call
      // does not carry over to the next.
      CurrentLevelInfo().Flags = flag;
      SeedRandomAfresh(seed);
      PlacePool();
      ASSERT_EQ(CountFeature(kFeaturePool), 0) << flag << " seed " << seed;
    }
  }
  // Without them a pool comes now and then.
  uint32_t seed = FirstSeedWhere(60, [] { MakeRoom(10, 3, 30, 12); }, PlacePool,
                                 [] { return CountFeature(kFeaturePool) == 1; });
  // This is the counterpart to the zeros above: FirstSeedWhere clears the flags, and a pool then
  // appears in the same room, so it was the flags that kept it away.
  EXPECT_NE(seed, 0u);
}

// A deaf PC hears neither the hive nor the coins; the vault of guarded
// treasure announces itself all the same.
TEST_F(SpecialRoomsTest, ADeafPCHearsNoHiveOrCoinsButFeelsThePulsingPower) {
  // Perception is raised once for both passes, which leaves deafness as the difference between
  // them.
  Game.Attributes.base[kPerception] = 99;
  Game.Attributes.potential[kPerception] = 99;
  for (bool deaf : {false, true}) {
    SCOPED_TRACE(deaf ? "deaf" : "hearing");
    Game.StatusCounters.deafness = deaf ? 100 : 0;
    ClearLevel();
    MakeRoom(10, 3, 30, 12);
    ClearLevelMessage();
    CurrentLevelInfo().HiveType = 1;
    CreateHive();
    EXPECT_EQ(Contains(CurrentMap.arrival_message, "You hear buzzing sounds! "), !deaf);
    // Perception makes most rolls; the vaults that come are heard unless deaf.
    int vaults = 0;
    int heard = 0;
    // Each call covers a single seed, from first to first, and returns that seed if a vault came
    // or 0 if not. This visits all the vaults among seeds 1 to 90, where one long search would
    // stop at the first.
    for (uint32_t first = 1; first <= 90; ++first) {
      const uint32_t seed = FirstSeedWhere(first, [] {}, CreateTreasureVault,
                                           [] { return HasLevelFlag(kLevelFlagUnawareTreasureRoom) != 0; }, first);
      if (seed != first) continue;
      ++vaults;
      heard += Contains(CurrentMap.arrival_message, "You hear the sound of falling coins. ") ? 1 : 0;
    }
    // Without a vault the deaf pass would find heard == 0 and prove nothing.
    ASSERT_GT(vaults, 0);
    if (deaf) {
      EXPECT_EQ(heard, 0);
    } else {
      // Not every vault need be heard, since a perception roll can fail; one is enough.
      EXPECT_GT(heard, 0);
    }
    const uint32_t power = FirstSeedWhere(300, [] {}, CreateGuardedArtifactVault,
                                          [] { return !CurrentMap.arrival_message.empty(); });
    ASSERT_NE(power, 0u);
    // FirstSeedWhere clears the message before each seed, so the whole text can be compared. It is
    // the same in both passes, deaf or not.
    EXPECT_EQ(CurrentMap.arrival_message, "You feel a surge of pulsing power! ");
  }
}

TEST_F(SpecialRoomsTest, TheTreasureVaultIsADoorlessRoomOfGoldWithItsRoyalGuardian) {
  const uint32_t seed = FirstSeedWhere(60, [] {}, CreateTreasureVault,
                                       [] { return HasLevelFlag(kLevelFlagUnawareTreasureRoom) != 0; });
  ASSERT_NE(seed, 0u);
  // The room list was emptied and `prepare` adds nothing to it, so the first room is the one the
  // step made.
  const Room* vault = GetRoomList();
  ASSERT_NE(vault, nullptr);
  EXPECT_EQ(vault->permanent_feature, kRoomFeatureTreasureVault);
  for (int x = vault->x1; x <= vault->x2; ++x) {
    for (int y = vault->y1; y <= vault->y2; ++y) {
      // A room's corners lie on its walls, so x1, x2, y1 and y2 are wall columns and rows and the
      // floor is what lies strictly between.
      const bool wall = x == vault->x1 || x == vault->x2 || y == vault->y1 || y == vault->y2;
      if (wall) {
        EXPECT_FALSE(IsDoorTile(GetTile(x, y))) << x << "," << y;
      } else {
        const Item* gold = FindItemOfTypeAt(kGoldPiece, x, y);
        ASSERT_NE(gold, nullptr) << x << "," << y;
        // Each inner square must hold gold, and the gold must be marked as a fixture.
        EXPECT_NE(gold->flags & kItemFixture, 0u);
      }
    }
  }
  const Monster* guardian = FindMonsterOfType(kRoyalGuardian);
  ASSERT_NE(guardian, nullptr);
  EXPECT_EQ(guardian->attitude, kAttitudePeaceful);
  EXPECT_GT(guardian->x, vault->x1);
  EXPECT_LT(guardian->x, vault->x2);
  EXPECT_GT(guardian->y, vault->y1);
  EXPECT_LT(guardian->y, vault->y2);
}

TEST_F(SpecialRoomsTest, TheGuardedVaultHoldsTwentyFiveMonstersAroundOneArtifact) {
  const uint32_t seed = FirstSeedWhere(300, [] {}, CreateGuardedArtifactVault,
                                       [] { return GetRoomList() != nullptr; });
  ASSERT_NE(seed, 0u);
  const Room* vault = GetRoomList();
  // The loop below wants a monster on each inner square; together with this count the floor can
  // have no more than 25 squares, as in a room of five by five.
  EXPECT_EQ(CountMonsters(), 25);
  int artifacts = 0;
  for (int x = vault->x1 + 1; x < vault->x2; ++x) {
    for (int y = vault->y1 + 1; y < vault->y2; ++y) {
      const Monster* monster = GetMonsterAt(x, y);
      ASSERT_NE(monster, nullptr) << x << "," << y;
      EXPECT_EQ(monster->attitude, kAttitudeAmbushing);
      // GetItemListAt is asked only where HasItemsAt says there is something. The list starts with
      // a head that holds no item, hence the step to next.
      for (ItemListNode* node = HasItemsAt(x, y) ? GetItemListAt(x, y)->next : nullptr; node != nullptr;
           node = node->next) {
        if (!IsArtifact(node->item)) continue;
        ++artifacts;
        // Counted from the wall, the inner columns of a floor five wide are x1 + 1 to x1 + 5, so
        // x1 + 3 is the middle one. The rows work the same way.
        EXPECT_EQ(x, vault->x1 + 3);
        EXPECT_EQ(y, vault->y1 + 3);
      }
    }
  }
  EXPECT_EQ(artifacts, 1);
}

TEST_F(SpecialRoomsTest, WithTheItemAmountOptionAtZeroACountOfOneOrTwoPlacesNothing) {
  Game.GameOptions[kGameOptionTreasure] = 0;
  int empty_levels = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    ClearLevelItems();
    ClearLevel();
    MakeRoom(5, 2, 70, 17);
    SeedRandomAfresh(seed);
    // This looks ahead at the first number PlaceRandomItems will draw, a count from 1 to 6. The
    // generator is then seeded again with the same value, so the step really draws it. The test
    // therefore depends on that count being the step's first draw.
    const int drawn = Random(6) + 1;
    SeedRandomAfresh(seed);
    PlaceRandomItems();
    int stacks = 0;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) stacks += CountItemStacksAt(x, y);
    }
    // Even the highest count, 6, may leave no more than two stacks with the option at zero.
    EXPECT_LE(stacks, 2);
    if (drawn <= 2) {
      EXPECT_EQ(stacks, 0) << "seed " << seed;
      ++empty_levels;
    }
  }
  // Makes sure that some seed did draw 1 or 2, or the check for empty levels would never have run.
  EXPECT_GT(empty_levels, 0);
}

// ---- Monster pits -----------------------------------------------------------------------

class MonsterPitTest : public SpecialRoomsTest {
 protected:
  // A pit of the type in a room with a door in its west wall at (10, 7).
  Room* BuildPit(int type) {
    // The type of a pit is left to chance, so up to 400 seeds are tried until the wanted one turns
    // up. The result is null if none does, and callers must test it before use.
    CurrentLevelInfo().DungeonLevel = 12;
    const uint32_t seed = FirstSeedWhere(
        400,
        [] {
          MakeRoom(10, 3, 22, 11);
          // The door starts out open, so a test can tell that the builder has shut it.
          PlaceTile(10, 7, kTileOpenDoor);
          PlaceTile(9, 7, kTileCorridor);
        },
        CreateMonsterPit, [&] { return FirstSpecialRoom() != nullptr && FirstSpecialRoom()->special_kind == type; });
    return seed == 0 ? nullptr : FirstSpecialRoom();
  }
};

TEST_F(MonsterPitTest, TheLeaderStandsAtTheCentreAndTheDoorsClose) {
  Room* pit = BuildPit(3);
  ASSERT_NE(pit, nullptr);
  // The walls at 10 and 22, 3 and 11 put the centre at ((10 + 22) / 2, (3 + 11) / 2) = (16, 7).
  const Monster* leader = GetMonsterAt(16, 7);
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->type, 122);
  EXPECT_NE(HasLevelFlag(0x80), 0u);
  EXPECT_TRUE(GetTile(10, 7) == kTileClosedDoor || GetTile(10, 7) == kTileTrappedLockedDoor) << GetTile(10, 7);
  int members = 0;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    members += IsMonsterFlagSet(node->monster, kMonsterPitMember) ? 1 : 0;
    // The attitude is checked for each monster on the level, not just for those counted as
    // members.
    EXPECT_EQ(node->monster->attitude, kAttitudeAmbushing);
  }
  // The floor runs from 11 to 21 and from 4 to 10, which is 11 * 7 = 77 squares; more than half of
  // them must hold a member.
  EXPECT_GT(members, 40);
}

TEST_F(MonsterPitTest, EnteringWakesThePitWithItsWelcomeUnlessDeafOrMimics) {
  Room* pit = BuildPit(3);
  ASSERT_NE(pit, nullptr);
  // Building the pit may have left messages of its own, so the capture is emptied just before the
  // PC enters.
  ClearCapturedMessages();
  EnterMonsterPit();
  EXPECT_TRUE(Contains(GetCapturedMessages(), "Orcish war cries greet you!")) << GetCapturedMessages();
  // A kind of -1 marks the pit as sprung, so the room no longer counts as one of type 3.
  EXPECT_EQ(pit->special_kind, -1);
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    EXPECT_EQ(node->monster->attitude, kAttitudeAggravated);
    EXPECT_TRUE(IsMonsterFlagSet(node->monster, kMonsterAwake));
  }

  Game.StatusCounters.deafness = 100;
  // BuildPit frees the rooms of the level before, so the old pointer must be replaced and not used
  // again.
  pit = BuildPit(3);
  ASSERT_NE(pit, nullptr);
  ClearCapturedMessages();
  EnterMonsterPit();
  EXPECT_EQ(GetCapturedMessages(), "");
  // Hearing is restored first, so that the silence of the next pit is owed to its type.
  Game.StatusCounters.deafness = 0;

  pit = BuildPit(13);
  ASSERT_NE(pit, nullptr);
  ClearCapturedMessages();
  EnterMonsterPit();
  EXPECT_EQ(GetCapturedMessages(), "");
  // A pit of type 13 gives no welcome and also keeps its kind, unlike the one of type 3 above.
  EXPECT_EQ(pit->special_kind, 13);

  // Without a pit nothing happens.
  ClearLevel();
  FreeRooms();
  EnterMonsterPit();
  EXPECT_EQ(GetCapturedMessages(), "");
}

TEST_F(MonsterPitTest, ABlastedDoorwayOpensTheNineSquaresAroundIt) {
  MakeRoom(10, 3, 22, 11);
  // The door has just been opened.
  PlaceTile(10, 7, kTileOpenDoor);
  // The PC stands in the corridor just west of the door, within the nine squares that are about to
  // change.
  Game.Vitals.x = 9;
  Game.Vitals.y = 7;
  PlaceTile(9, 7, kTileCorridor);
  ClearCapturedMessages();
  BlastPitDoorway(10, 7);
  // The block takes in the door, the wall squares above and below it, the corridor side and the
  // first column of the room; all nine must end as corridor.
  for (int x = 9; x <= 11; ++x) {
    for (int y = 6; y <= 8; ++y) EXPECT_EQ(GetTile(x, y), kTileCorridor) << x << "," << y;
  }
  // Either wording will do here.
  EXPECT_TRUE(Contains(GetCapturedMessages(), "walls are destroyed") ||
              Contains(GetCapturedMessages(), "thundering crashes"))
      << GetCapturedMessages();
}

// ---- The elemental chambers --------------------------------------------------------------

TEST_F(SpecialRoomsTest, ChambersSeatTheirMasterOnAChaoticAltarAndForbidTeleporting) {
  struct Case {
    int kind;
    int chamber;
    int left;
  };
  for (Case c : {Case{7, kWaterChamber, 1}, Case{11, kAirChamber, 1}, Case{9, kFireChamber, 41},
                 Case{14, kEarthChamber, 41}, Case{80, kChaosChamber, 41}}) {
    SCOPED_TRACE(Format("kind %d", c.kind));
    ClearLevel();
    DeleteAllMonsters();
    CurrentLevelInfo().Flags = 0;
    SetKind(c.kind);
    for (int x = 0; x < MapWidth; ++x) {
      // The map is filled with permanent rock first, so that any square the step fails to write
      // outside the chamber shows up as rock.
      for (int y = 0; y < MapRows(); ++y) PlaceTile(x, y, kTilePermanentRock);
    }
    PlaceChamberTemplate();
    const int top = (MapHeight - 22) / 2;
    for (int x = 0; x < MapWidth; ++x) {
      for (int y = 0; y < MapRows(); ++y) {
        // The grid covers kChamberColumns columns from c.left and kChamberRows rows from top; the
        // far ends are not part of it.
        const bool inside = x >= c.left && x < c.left + kChamberColumns && y >= top && y < top + kChamberRows;
        if (!inside) {
          EXPECT_NE(GetTile(x, y), kTilePermanentRock) << x << "," << y;
          continue;
        }
        const char square = ChamberTemplateTable[c.chamber][y - top][x - c.left];
        if (square != '5') continue;
        EXPECT_EQ(GetFeature(x, y), kFeatureAltar);
        const Monster* master = GetMonsterAt(x, y);
        ASSERT_NE(master, nullptr);
        // The digit in the grid is the index into the chamber's row of monsters, so '5' stands for
        // entry 5.
        EXPECT_EQ(master->type, ChamberMonsterTable[c.chamber][5]);
      }
    }
    EXPECT_EQ(CurrentLevelInfo().altar_alignment, -3000);
    // HasLevelFlag returns the bits that are set, so comparing with the whole mask demands both
    // flags; a test for non-zero would pass with one.
    EXPECT_EQ(HasLevelFlag(kLevelFlagAltar | kLevelFlagNoTeleport), kLevelFlagAltar | kLevelFlagNoTeleport);
  }
}

// ---- Shops --------------------------------------------------------------------------------

template <typename Visit>
void ForEachLyingItem(Visit visit) {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      ItemListNode* head = GetItemListAt(x, y);
      // A square may have no list at all, and the head of a list holds no item, so the walk starts
      // behind it.
      for (ItemListNode* node = head != nullptr ? head->next : nullptr; node != nullptr; node = node->next) {
        visit(x, y, *node->item);
      }
    }
  }
}

// Every item on a shop's floor is a ware with its price.
void ExpectNothingFreeInAShop() {
  ForEachLyingItem([](int x, int y, const Item& item) {
    // Items outside the shop may well be unpaid 0, so they are left out of the check.
    if (!IsShopRoomAt(x, y)) return;
    EXPECT_NE(item.unpaid, 0) << ItemTypeName(item.id) << " lies free at (" << x << ", " << y << ")";
  });
}

int64_t CountLyingClimbingSets() {
  int64_t sets = 0;
  // Pieces are added up, not stacks, so sets that share a stack still count one by one.
  ForEachLyingItem([&sets](int, int, const Item& item) { sets += item.id == kClimbingSet ? item.pieces : 0; });
  return sets;
}

// The casino's shop takes half its map. One casino is built, and the main
// dungeon's climbing set placed on it from many seeds, each time as if the
// game had placed none yet.
TEST_F(SpecialRoomsTest, TheClimbingSetNeverLiesFreeAmongAShopsWares) {
  // A fixed seed gives the same casino on each run.
  SeedRandom(1);
  BuildNewGameWorld();
  EnterLevelOfKind(kLevelKindFlashyLights);
  ASSERT_EQ(Game.CurrentLevelColumn, 0);
  BuildLevel();
  // On a level without a shop the check at the end would pass without looking at a single ware.
  ASSERT_NE(HasLevelFlag(kLevelFlagShop), 0u);
  // Deep enough that 99 rolls in 100 place the set.
  CurrentLevelInfo().DungeonLevel = 30;
  // The casino may hold climbing sets of its own, so only the increase is compared.
  const int64_t sets_before = CountLyingClimbingSets();
  constexpr uint32_t kSeeds = 200;
  int placed = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Game.Misc.climbingSetPlaced = 0;
    SeedRandomAfresh(seed);
    PlaceClimbingSet();
    placed += Game.Misc.climbingSetPlaced;
  }
  // 200 * 9 / 10 = 180, well below the 198 or so to be expected from 99 in 100.
  EXPECT_GT(placed, static_cast<int>(kSeeds * 9 / 10));
  // Each time the game notes a set as placed, exactly one more piece must lie on the map.
  EXPECT_EQ(CountLyingClimbingSets() - sets_before, placed);
  ExpectNothingFreeInAShop();
}

// The scythe's guardian is placed on ordinary levels only: the casino,
// taken for one, shows whether the guardian and the scythe beneath it keep
// out of the shop.
TEST_F(SpecialRoomsTest, TheScytheNeverLiesFreeAmongAShopsWares) {
  SeedRandom(1);
  BuildNewGameWorld();
  EnterLevelOfKind(kLevelKindFlashyLights);
  BuildLevel();
  ASSERT_NE(HasLevelFlag(kLevelFlagShop), 0u);
  // The kind is changed only after BuildLevel, so the level still gets its casino and shop.
  CurrentLevelInfo().Kind = kLevelKindOrdinary;
  // Deep enough that every roll places the guardian.
  CurrentLevelInfo().DungeonLevel = 30;
  constexpr uint32_t kSeeds = 200;
  int placed = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Game.Misc.scytheGuardianPlaced = 0;
    SeedRandomAfresh(seed);
    PlaceScytheGuardian();
    placed += Game.Misc.scytheGuardianPlaced;
    // The guardian goes before the next seed, so that 200 of them do not fill up the floor. Its
    // scythe stays and is counted after the loop.
    DeleteAllMonsters();
  }
  // Each guardian stood on its scythe: the scythes lie where they were placed.
  int scythes = 0;
  ForEachLyingItem([&scythes](int x, int y, const Item& item) {
    if (item.id != kScytheOfCorruption) return;
    scythes += static_cast<int>(item.pieces);
    EXPECT_FALSE(IsShopRoomAt(x, y)) << "a scythe lies in the shop at (" << x << ", " << y << ")";
  });
  // With a guardian for each seed, both numbers must come to 200.
  EXPECT_EQ(scythes, placed);
  EXPECT_EQ(placed, static_cast<int>(kSeeds));
  ExpectNothingFreeInAShop();
}

// ---- Edges ----------------------------------------------------------------------------------

// Every step returns on a level of solid rock and on one of a single room;
// the ones that found no square say so in the log.
TEST_F(SpecialRoomsTest, EveryStepReturnsOnSolidRockAndOnASingleRoom) {
  CurrentLevelInfo().DungeonLevel = 30;
  // Cleared so that neither step takes its item for one already placed and returns at once.
  Game.Misc.scytheGuardianPlaced = 0;
  Game.Misc.climbingSetPlaced = 0;
  for (bool room : {false, true}) {
    SCOPED_TRACE(room ? "one room" : "solid rock");
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      ClearLevel();
      DeleteAllMonsters();
      ClearLevelItems();
      FreeRooms();
      // The floor inside these walls is 5 * 4 = 20 squares, so the steps soon compete for room.
      if (room) MakeRoom(30, 5, 36, 10);
      SeedRandomAfresh(seed);
      // Odd seeds ask for type 1 and even seeds for type 0, so both sorts of hive are tried.
      CurrentLevelInfo().HiveType = static_cast<int>(seed % 2);
      // The steps run one after another on the same level with nothing cleared between them, so
      // later ones also meet what earlier ones left behind.
      CreateHive();
      PlaceAltar();
      PlaceMagicStatueOnLevel();
      PlaceForge();
      PlacePool();
      PlaceMemorialStatue();
      CreateMonsterPit();
      PlaceRandomItems();
      CreateTreasureVault();
      CreateGuardedArtifactVault();
      PlaceMonsterGroupInRoom();
      PlaceScytheGuardian();
      PlaceClimbingSet();
      EnterMonsterPit();
      // The nine squares around the corner (0, 0) lie partly off the map.
      BlastPitDoorway(0, 0);
    }
  }
  // Apart from this the test passes by coming to its end: a step that hangs or crashes is what it
  // guards against.
  EXPECT_TRUE(Contains(LogText(), "No square of level")) << LogText();
}

}  // namespace
}  // namespace varn
