// The level kinds with layouts of their own (the hall, the dwarven
// settlement, the tree field, the graveyard, the gaming hall, the warren,
// the spiral tunnel and the shifting palace cave), and the fixed extras that
// other kinds get around the room chain.
//
// Every search for a random square gives up after a fixed number of draws
// and takes the first fitting square column by column instead; when no
// square fits at all, the step is left out and the log says so, so a
// strange map never hangs the builder.
#include "world/level_kind_generators.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "character/background.h"
#include "core/directions.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "data/item_kinds.h"
#include "data/lava_patterns.h"
#include "data/monster_kinds.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "data/item_table.h"
#include "monsters/monster.h"
#include "monsters/monster_codes.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "state/flow_hooks.h"
#include "state/game_state.h"
#include "state/item_states.h"
#include "town/altars.h"
#include "town/religion.h"
#include "town/shops.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"
#include "world/view.h"
#include "world/world_layout.h"

namespace varn {

namespace {

constexpr int kSquareDraws = 10000;
// Both marks together, for ground that is opened tile by tile, as in the settlement cave and the
// arena.
constexpr uint16_t kOpenGroundFlags = kMapFlagAreaMark | kMapFlagBuilderMark;
constexpr uint32_t kNamedAndAwake = kMonsterOwnName | kMonsterAwake;

constexpr int kTeleportTrapKind = 9;
constexpr int kGremlinTrapKind = 2;
// Experience, turns and gold are each held against this one limit in PlaceGuardedTome.
constexpr int kTomeLimit = 90160;
constexpr int kTomeGold = 9016;
// This is an index into Game.MapFragmentWords, not a value: the word there turns 1 once the
// fragment lies on a level.
constexpr int kMapFragmentPlacedWord = 0;

// ---- Squares ----------------------------------------------------------------------------

struct Square {
  int x = -1;
  int y = -1;
  // Testing x is enough, because an unset square has -1 in both fields and squares on the map
  // start at 0.
  bool Found() const { return x >= 0; }
};

int Rows() { return MapRows(); }

// Braces evaluate from left to right, so x is drawn before y. As plain function arguments the
// order would be open, and one seed could give different levels.
Square RandomMapSquare() { return {Random(MapWidth), Random(Rows())}; }

void NoteLeftOut(const std::string& what) {
  LogInfo("Level kind %d at %d/%d has no square for %s; it is left out.", CurrentLevelKind(),
          Game.CurrentLevelRow, Game.CurrentLevelColumn, what.c_str());
}

// Random squares as `draw` makes them until one passes `test`; after
// kSquareDraws draws the first square that does, column by column; none,
// logged, when no square of the map does.
template <typename Test>
Square ScanForSquare(const std::string& what, Test test) {
  // The scan uses no random numbers. The leftmost fitting column wins, and in it the topmost
  // square.
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < Rows(); ++y) {
      if (test(x, y)) return {x, y};
    }
  }
  NoteLeftOut(what);
  return {};
}

// `draw` proposes and `test` decides. The fallback scan covers the whole map, not just the area
// `draw` picks from, so a condition that must hold for the result belongs in `test`, even where
// `draw` already meets it.
template <typename Draw, typename Test>
Square SearchSquare(const std::string& what, Draw draw, Test test) {
  for (int n = 0; n < kSquareDraws; ++n) {
    Square square = draw();
    if (test(square.x, square.y)) return square;
  }
  return ScanForSquare(what, test);
}

template <typename Test>
Square SearchSquare(const std::string& what, Test test) {
  return SearchSquare(what, RandomMapSquare, test);
}

// The square farthest from `from` (game distance) that passes the test,
// the first of equals column by column.
template <typename Test>
Square FarthestSquare(const Square& from, Test test) {
  Square best;
  // Starting at -1 lets a square at distance 0 win when it is the sole one that passes. The strict
  // comparison below keeps the first of equals.
  int best_distance = -1;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < Rows(); ++y) {
      if (!test(x, y)) continue;
      const int distance = Distance(x, y, from.x, from.y);
      if (distance > best_distance) {
        best = {x, y};
        best_distance = distance;
      }
    }
  }
  return best;
}

// The square starts as not found and FindFeature fills it in. IsFarEnough accepts an unset one;
// the other users test Found() first and leave out what depends on the stairs.
Square FindUpStairs() {
  Square square;
  FindFeature(kFeatureStairsUp, &square.x, &square.y);
  return square;
}

// The last map row is MapHeight - 6, so this keeps one square clear of every edge: at a height of
// 25 the rows are 0 to 19 and the inner ones 1 to 18.
bool IsInner(int x, int y) { return x >= 1 && y >= 1 && x <= MapWidth - 2 && y <= MapHeight - 7; }

bool IsFloorTile(int x, int y) {
  const int tile = GetTile(x, y);
  return tile == kTileCorridor || tile == kTileRoomFloor;
}

bool IsBarePassable(int x, int y) { return IsPassable(x, y) && !HasFeature(x, y); }

// ---- Monsters and items -------------------------------------------------------------------

void GrowHitPoints(Monster* monster, int amount) {
  // Both values rise together, so an unhurt monster stays unhurt.
  monster->hit_points += amount;
  monster->max_hit_points += amount;
}

// A free square for the monster: on the map, enterable and without another.
bool CanStandAt(const Monster* monster, int x, int y) {
  // The map check comes first, so the two lookups are not asked about squares outside it; callers
  // pass computed positions without testing them.
  return IsOnMap(x, y) && !IsMonsterAt(x, y) && CanMonsterEnter(monster, x, y);
}

// Null from CreateMonster is passed on, and PlaceOrDrop accepts it, so PutMonster can chain the
// two without a test.
Monster* NewMonster(int type, int attitude) {
  Monster* monster = CreateMonster(type);
  if (monster != nullptr) monster->attitude = attitude;
  return monster;
}

// Places the new monster, or deletes it with a log line when the square
// cannot take it.
Monster* PlaceOrDrop(Monster* monster, int x, int y) {
  // This takes the monster over: afterwards it is either on the map or deleted. Callers must go on
  // with the returned pointer and not with the one they passed in.
  if (monster == nullptr) return nullptr;
  if (!CanStandAt(monster, x, y)) {
    NoteLeftOut(Format("monster type %d at (%d, %d)", monster->type, x, y));
    DeleteMonster(&monster);
    return nullptr;
  }
  return PlaceMonster(x, y, monster);
}

// For monsters made elsewhere, such as the graveyard's random undead, whose attitude NewMonster
// has not set.
Monster* PlaceAmbushing(Monster* monster, int x, int y) {
  if (monster != nullptr) monster->attitude = kAttitudeAmbushing;
  return PlaceOrDrop(monster, x, y);
}

Monster* PutMonster(int type, int attitude, int x, int y) { return PlaceOrDrop(NewMonster(type, attitude), x, y); }

// The name and the flags go on before placing, because PlaceOrDrop may delete the monster and
// return null.
Monster* PutNamedMonster(int type, int attitude, uint32_t flags, const char* name, int x, int y) {
  Monster* monster = NewMonster(type, attitude);
  if (monster == nullptr) return nullptr;
  SetMonsterName(monster, name);
  monster->flags |= flags;
  return PlaceOrDrop(monster, x, y);
}

// A new monster on a random square that passes `test` as well as taking it.
template <typename Test>
Monster* PutMonsterSomewhere(int type, int attitude, Test test) {
  Monster* monster = NewMonster(type, attitude);
  if (monster == nullptr) return nullptr;
  // The monster has to exist before the search, since CanStandAt asks what this very monster can
  // enter. If no square is found it is deleted, so it does not linger unplaced.
  const Square square = SearchSquare(Format("monster type %d", type), [&](int x, int y) {
    return CanStandAt(monster, x, y) && test(x, y);
  });
  if (!square.Found()) {
    DeleteMonster(&monster);
    return nullptr;
  }
  return PlaceMonster(square.x, square.y, monster);
}

// Ownership moves into the square's pile and the caller's pointer is left empty. Changes to an
// item, such as the amount of gold or a curse, must therefore come before this call.
void PutItem(int x, int y, std::unique_ptr<Item> item) { AddItemAt(x, y, std::move(item)); }

// A fixture item with a hidden trap under it on a random floor square;
// false when the level has none.
bool PlaceTrappedFixture(int kind) {
  // PlaceMapFragmentTrap needs the result to know whether the fragment was laid; the other callers
  // ignore it.
  const Square square = SearchSquare(Format("the trapped item %d", kind), [](int x, int y) {
    return IsInner(x, y) && IsFloorTile(x, y) && !HasFeature(x, y);
  });
  if (!square.Found()) return false;
  PutItem(square.x, square.y, CreateFixtureItem(kind));
  PlaceFeature(square.x, square.y, kFeatureHiddenTrap);
  return true;
}

// ---- The hall -------------------------------------------------------------------------------

// A staircase in the middle of a 3 x 3 block of open squares of the hall.
void PlaceHallStairs(int feature) {
  // The test repeats the limits of the draw because the fallback scan also visits the edges, where
  // the 3 x 3 block would reach off the map. The feature check keeps the second staircase off the
  // first.
  const Square square = SearchSquare(
      Format("staircase %d", feature), [] { return Square{Random(MapWidth - 6) + 2, Random(MapHeight - 10) + 2}; },
      [](int x, int y) {
        return x >= 1 && y >= 1 && x <= MapWidth - 2 && y <= Rows() - 2 && !HasFeature(x, y) && IsPassable(x, y) &&
               IsAllDoorOrPassable(x - 1, y - 1, x + 1, y + 1);
      });
  if (square.Found()) PlaceFeature(square.x, square.y, feature);
}

// ---- The dwarven settlement --------------------------------------------------------------

// The rows of column x that the cave takes: wide in the middle, narrowing
// by two rows every two columns towards both ends.
void SettlementCaveRows(int x, int* top, int* bottom) {
  // `bottom` is exclusive, and a `widen` of -1 stands for full height. On an 80 by 25 screen there
  // are 20 rows and the middle is 10: column 0 gets rows 7 to 12, column 5 widens by 4 to rows 3
  // to 16, and at column 14 the limits clamp to all 20 rows.
  const int rows = Rows();
  const int middle = (MapHeight - 5) / 2;
  int widen = -1;
  if (x <= 14) {
    widen = 2 * (x / 2);
  } else if (x >= MapWidth - 15) {
    widen = 2 * ((MapWidth - x) / 2);
  }
  if (widen < 0) {
    *top = 0;
    *bottom = rows;
    return;
  }
  *top = std::max(0, middle - rows / 6 - widen);
  *bottom = std::min(rows, middle + rows / 6 + widen);
}

void CarveSettlementCave() {
  for (int x = 0; x < MapWidth; ++x) {
    int top = 0;
    int bottom = 0;
    SettlementCaveRows(x, &top, &bottom);
    for (int y = top; y < bottom; ++y) {
      PlaceTile(x, y, kTileCorridor);
      SetMapFlag(x, y, kOpenGroundFlags);
    }
  }
  // The rim goes on after the carving, which opens squares right up to the map's edge; in the
  // other order the cave would cut through it.
  for (int x = 0; x < MapWidth; ++x) {
    PlaceTile(x, 0, kTilePermanentRock);
    PlaceTile(x, Rows() - 1, kTilePermanentRock);
  }
  for (int y = 0; y < Rows(); ++y) {
    PlaceTile(0, y, kTilePermanentRock);
    PlaceTile(MapWidth - 1, y, kTilePermanentRock);
  }
}

// The first column from a third of the way across whose fourth row is open
// ground outside the rooms; -1 when there is none.
int SettlementColumn() {
  // All the houses are placed relative to this column. The search runs after the shop and the
  // temple, so IsRoomAt can turn down columns where they have made a room.
  for (int x = MapWidth / 3; x < MapWidth; ++x) {
    if (IsPassable(x, 4) && !IsRoomAt(x, 4)) return x;
  }
  return -1;
}

void BuildSettlementHouses(int x) {
  const int h = MapHeight;
  // The lever room with the ancient dwarf and his guards.
  CarveRoom(x + 2, 4, 5, 5);
  // CarveRoom's sizes include the walls: a room from row 4 with height 5 has its lower wall in row
  // 8, where this door goes. The guards stand outside in row 9, to the left and right of it.
  PlaceTile(x + 5, 8, kTileClosedDoor);
  PutMonster(kDwarvenEliteGuardian, kAttitudePeaceful, x + 4, 9);
  PutMonster(kDwarvenEliteGuardian, kAttitudePeaceful, x + 6, 9);
  if (Monster* elder = PutMonster(kAncientDwarf, kAttitudePeaceful, x + 5, 5)) {
    elder->extra_flags |= kMonsterExtraRoomKept;
  }
  // The lever is on the elder's own square.
  PlaceFeature(x + 5, 5, kFeatureLever);
  // The mystic's cell.
  CarveRoom(x - 3, 12, 4, 4);
  PutMonster(kDwarvenMystic, kAttitudePeaceful, x - 2, 13);
  // The weapon hall.
  CarveRoom(x + 10, 2, 10, 7);
  PlaceTile(x + 10, 5, kTileOpenDoor);
  if (Monster* master = PutMonster(kDwarvenWeaponmaster, kAttitudePeaceful, x + 15, 5)) {
    master->extra_flags |= kMonsterExtraRoomKept;
  }
  // The inn.
  CarveRoom(x + 25, h - 13, 9, 6);
  PlaceTile(x + 31, h - 13, kTileOpenDoor);
  // GetRoomList gives the room carved last, so the flag must be set before the next CarveRoom
  // call.
  SetRoomFlags(GetRoomList(), kRoomFlagInn);
  PutMonster(kDwarvenInnkeeper, kAttitudePeaceful, x + 27, h - 11);
  PutMonster(kGrizzledGladiator, kAttitudePeaceful, x + 28, h - 11);
  // The smithy.
  CarveRoom(x + 30, 3, 7, 7);
  PlaceTile(x + 36, 5, kTileOpenDoor);
  PutNamedMonster(kDwarvenSmith, kAttitudePeaceful, kMonsterOwnName, "Zuza", x + 31, 4);
  PlaceFeature(x + 33, 6, kFeatureForge);
}

// Dwarves about the smithy, one after another while their number is within
// a fresh roll each time.
void PlaceSettlementDwarves(int x) {
  // The limit is rolled anew before each pass and lies between 2 and 5. Counts 0 to 2 therefore
  // always pass and count 6 never does, which makes three to six dwarves unless a creation or a
  // search fails.
  for (int count = 0; count <= Random(4) + 2; ++count) {
    Monster* dwarf = NewMonster(kDwarfMonster, kAttitudePeaceful);
    if (dwarf == nullptr) return;
    // The draws stay near the smithy, in columns x + 31 to x + 38 and rows 4 to 8. The test does
    // not repeat that area, so the fallback can put a dwarf anywhere outside the rooms.
    const Square square = SearchSquare(
        "a dwarf of the settlement", [x] { return Square{x + 31 + Random(8), 4 + Random(5)}; },
        [dwarf](int sx, int sy) { return CanStandAt(dwarf, sx, sy) && !HasFeature(sx, sy) && !IsRoomAt(sx, sy); });
    if (!square.Found()) {
      DeleteMonster(&dwarf);
      return;
    }
    PlaceMonster(square.x, square.y, dwarf);
  }
}

// Rock becomes undiggable, and room walls the second wall.
void HardenSettlementWalls() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < Rows(); ++y) {
      const int tile = GetTileUnchecked(x, y);
      if (tile == kTileRock) {
        PlaceTile(x, y, kTilePermanentRock);
      } else if (tile == kTileWall) {
        PlaceTile(x, y, kTilePermanentWall);
      }
    }
  }
}

// ---- The gaming hall ----------------------------------------------------------------------

void TurnDoorsOpen() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < Rows(); ++y) {
      if (IsDoorAt(x, y)) PlaceTile(x, y, kTileOpenDoor);
    }
  }
}

// Both corners are included, and squares off the map are skipped.
void FillTiles(int x1, int y1, int x2, int y2, int tile) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = y1; y <= y2; ++y) {
      if (IsOnMap(x, y)) PlaceTile(x, y, tile);
    }
  }
}

// ---- The kind 8 chamber ------------------------------------------------------------------

int MakeOdd(int value) { return value % 2 == 0 ? value + 1 : value; }

void LayCorpsesOutside(int x, int y) {
  // All 8 to 15 corpses land on this one square; if it is blocked, none are made.
  if (!IsPassable(x, y)) return;
  for (int corpses = Random(8) + 8; corpses > 0; --corpses) PutItem(x, y, CreateItem(kCorpse));
}

// Each door of the room turns secret, with a heap of corpses before it.
void SealRoomDoors(const Room* room) {
  // The whole box is walked, but just doors in its outer ring count. The left and right walls are
  // tested first, so a door in a corner gets its corpses beside the room and not above or below
  // it.
  for (int x = room->x1; x <= room->x2; ++x) {
    for (int y = room->y1; y <= room->y2; ++y) {
      const bool wall = x == room->x1 || x == room->x2 || y == room->y1 || y == room->y2;
      if (!wall || !IsDoorAt(x, y)) continue;
      PlaceTile(x, y, kTileSecretDoor);
      if (x == room->x1) {
        LayCorpsesOutside(x - 1, y);
      } else if (x == room->x2) {
        LayCorpsesOutside(x + 1, y);
      } else if (y == room->y1) {
        LayCorpsesOutside(x, y - 1);
      } else {
        LayCorpsesOutside(x, y + 1);
      }
    }
  }
}

// ---- The arena ----------------------------------------------------------------------------

void ClearArenaGround(int a) {
  // On an 80 by 25 screen `a` is 40: columns 41 to 77 of rows 2 to 17 become open ground. The
  // frame around them, columns 40 and 78 and rows 1 and 18, gets the builder mark while its tiles
  // stay as they are.
  const int h = MapHeight;
  for (int x = a + 1; x <= MapWidth - 3; ++x) {
    for (int y = 2; y <= h - 8; ++y) {
      PlaceTile(x, y, kTileCorridor);
      SetMapFlag(x, y, kOpenGroundFlags);
    }
  }
  for (int y = 1; y <= h - 7; ++y) {
    SetMapFlag(a, y, kMapFlagBuilderMark);
    SetMapFlag(MapWidth - 2, y, kMapFlagBuilderMark);
  }
  for (int x = a; x <= MapWidth - 2; ++x) {
    SetMapFlag(x, 1, kMapFlagBuilderMark);
    SetMapFlag(x, h - 7, kMapFlagBuilderMark);
  }
}

// A corridor west from the arena to a room of the other half.
void DigArenaEntrance(int a) {
  // Only even rows count, and RoomEdgeToTheLeft must find a room there, since -1 means the tunnel
  // would have nowhere to lead. The test on x holds the fallback scan to the arena's first column.
  const Square square = SearchSquare(
      "the arena's entrance", [a] { return Square{a + 1, Random(MapHeight - 8)}; },
      [a](int x, int y) { return x == a + 1 && y % 2 == 0 && y < MapHeight - 8 && RoomEdgeToTheLeft(a + 1, y) != -1; });
  if (!square.Found()) return;
  const int row = square.y;
  const int edge = RoomEdgeToTheLeft(a + 1, row);
  PlaceTile(a, row, kTileRock);
  DrawTunnel(a + 1, row, edge, row);
  PlaceTile(edge + 1, row, kTileOpenDoor);
}

void BuildArenaHall(int a) {
  const int h = MapHeight;
  // This width puts the right wall at MapWidth - 6: with 80 columns and `a` at 40, the hall is 31
  // wide and spans columns 44 to 74.
  const int width = MapWidth - a - 9;
  CarveRoom(a + 4, h - 15, width, 6);
  Room* hall = GetRoomList();
  SetRoomFlags(hall, kRoomFlagTeleportProof);
  for (int x = hall->x1; x <= hall->x2; ++x) {
    for (int y = hall->y1; y <= hall->y2; ++y) {
      if (x == hall->x1 || x == hall->x2 || y == hall->y1 || y == hall->y2) PlaceTile(x, y, kTilePermanentWall);
    }
  }
  const int k = width / 2;
  // The doorway must come after the wall loop, which would turn it back into wall. In the example
  // above `k` is 15, so the door is in column 59 of the top wall. The wall squares at 58 to 60 in
  // the next row close off every step from it into the hall, and the arena master stands in the
  // doorway itself.
  PlaceTile(a + 4 + k, h - 15, kTileBrokenDoor);
  FillTiles(a + 3 + k, h - 14, a + 5 + k, h - 14, kTilePermanentWall);
  PutNamedMonster(kArenaMaster, kAttitudePeaceful, kMonsterOwnName, "Dak", a + 4 + k, h - 15);
}

void PlaceArenaFolk(int a) {
  // The arena begins at a + 1, so this keeps its folk out of the level's other half and out of the
  // hall.
  auto outside_rooms = [a](int x, int y) { return x >= a + 1 && !IsRoomAt(x, y); };
  PutMonsterSomewhere(kRatlingRebel, kAttitudePeaceful, outside_rooms);
  if (Monster* gladiator = PutMonsterSomewhere(kDwarvenGladiator, kAttitudePeaceful, outside_rooms)) {
    SetMonsterName(gladiator, "Nak An'Dwar");
    gladiator->flags |= kMonsterOwnName;
  }
  for (int n = 0; n < 9; ++n) {
    // One trader in six is peaceful, the rest friendly.
    const int attitude = Random(6) == 0 ? kAttitudePeaceful : kAttitudeFriendly;
    PutMonsterSomewhere(kRatlingTrader, attitude, outside_rooms);
  }
}

// ---- Lava ------------------------------------------------------------------------------------

// One pattern at the origin; true when it made lava.
bool LayLavaPattern(int pattern, int ox, int oy) {
  bool made = false;
  for (int row = 0; row < kLavaPatternHeight; ++row) {
    const char* line = LavaPatternTable[pattern][row];
    for (int column = 0; column < kLavaPatternWidth; ++column) {
      const int x = ox + column;
      const int y = oy + row;
      // A '.' turns to magma only on a passable square without a feature or a monster, so walls
      // and staircases survive. The level flag is set together with the first real magma, not for
      // a pattern that found no room.
      if (line[column] != '.' || !IsOnMap(x, y)) continue;
      if (!IsBarePassable(x, y) || IsMonsterAt(x, y)) continue;
      PlaceTile(x, y, kTileMagma);
      SetLevelFlag(kLevelFlagMagma);
      made = true;
    }
  }
  return made;
}

// ---- The fungoid cavern ----------------------------------------------------------------------

bool IsFungoidGround(int x, int y) {
  const int tile = GetTile(x, y);
  return IsOnMap(x, y) && (tile == kTileCorridor || tile == kTileRoomFloor || IsDoorTile(tile)) &&
         !HasFeature(x, y) && !IsMonsterAt(x, y);
}

// (x, y) is the block's upper left corner, as in FindFungoidBlock and BuildFungoidCavern.
bool IsFungoidBlock(int x, int y) {
  for (int dx = 0; dx < 3; ++dx) {
    for (int dy = 0; dy < 3; ++dy) {
      if (!IsFungoidGround(x + dx, y + dy)) return false;
    }
  }
  return true;
}

// On a level without a way up any distance passes.
bool IsFarEnough(int x, int y, const Square& from, int distance) {
  return !from.Found() || Distance(x, y, from.x, from.y) >= distance;
}

// The corner of the overlord's block: far from the way up at first, closer
// after every 200 failures, and once any distance will do, after 200 more
// failures the first block column by column.
Square FindFungoidBlock(const Square& up) {
  // The loop is bounded: 21 distances, from 20 down to 0, with 200 failures each make at most 4200
  // draws before the scan takes over. The draw limits keep the 3 x 3 block off the last column and
  // the last row.
  constexpr int kFailuresPerStep = 200;
  int distance = 20;
  int failures = 0;
  while (true) {
    const int x = Random(MapWidth - 3);
    const int y = Random(MapHeight - 8);
    if (IsFungoidBlock(x, y) && IsFarEnough(x, y, up, distance)) return {x, y};
    if (++failures < kFailuresPerStep) continue;
    failures = 0;
    if (distance > 0) {
      --distance;
      continue;
    }
    return ScanForSquare("the fungoid overlord's pool", IsFungoidBlock);
  }
}

Monster* PutFungoid(int type, int x, int y) {
  Monster* fungoid = PutMonster(type, kAttitudeAmbushing, x, y);
  if (fungoid != nullptr) GrowHitPoints(fungoid, 30);
  return fungoid;
}

bool IsWaterBlock(int x, int y) {
  for (int dx = 0; dx < 3; ++dx) {
    for (int dy = 0; dy < 3; ++dy) {
      if (GetTile(x + dx, y + dy) != kTileWater) return false;
    }
  }
  return true;
}

// An islet in the first stretch of water three squares wide, column by
// column, where a mighty sporecaster keeps a gleaming sickle.
void RaiseFungoidIsland() {
  for (int x = 1; x + 2 < MapWidth - 1; ++x) {
    for (int y = 1; y + 2 < Rows() - 1; ++y) {
      if (!IsWaterBlock(x, y)) continue;
      // The ground has to be raised before the keeper comes, because CanStandAt judges the tile as
      // it is at that moment.
      PlaceTile(x + 1, y + 1, kTileCorridor);
      if (Monster* keeper = PutMonster(kFungoidSporecaster, kAttitudeAmbushing, x + 1, y + 1)) {
        EmpowerMonster(keeper, 10, 1);
        // Set after EmpowerMonster, from the maximum as it then stands, so the keeper begins 300
        // points above its own maximum.
        keeper->hit_points = keeper->max_hit_points + 300;
      }
      // The sickle is laid even if the keeper could not be placed.
      PutItem(x + 1, y + 1, CreateFixtureItem(kGleamingSickle));
      return;
    }
  }
  NoteLeftOut("the fungoid island");
}

}  // namespace

// ---- Own layouts ---------------------------------------------------------------------------

void BuildHallLevel() {
  // The hall must be carved before the stairs, whose search needs a 3 x 3 block of open squares.
  CarveRoom(1, 1, MapWidth - 4, MapHeight - 8);
  PlaceHallStairs(kFeatureStairsUp);
  PlaceHallStairs(kFeatureStairsDown);
}

// The order matters. The cave goes first because it overwrites tiles across the map, then the shop
// and the temple, then the houses on a column still free. The walls are hardened at the end, since
// a room carved later would keep ordinary walls.
void BuildDwarvenSettlement() {
  const int middle = (MapHeight - 5) / 2;
  CarveSettlementCave();
  // The middle row lies inside the cave in each column, so both staircases stand on open ground
  // although the ends are narrow.
  PlaceFeature(4, middle, kFeatureStairsUp);
  PlaceFeature(MapWidth - 4, middle, kFeatureStairsDown);
  CreateShop(-1, -1);
  BuildDwarvenTemple();
  const int x = SettlementColumn();
  if (x < 0) {
    NoteLeftOut("the settlement's houses");
  } else {
    BuildSettlementHouses(x);
    PlaceSettlementDwarves(x);
  }
  PutMonsterSomewhere(kDementedRatling, kAttitudePeaceful,
                      [](int sx, int sy) { return !IsRoomAt(sx, sy) && !HasFeature(sx, sy); });
  HardenSettlementWalls();
}

void BuildTreeFieldLevel() {
  const int w = MapWidth;
  const int h = MapHeight;
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < Rows(); ++y) {
      // The rock rim is three squares thick on all sides: with 20 rows these are rows 0 to 2 and
      // 17 to 19.
      if (x <= 2 || x >= w - 3 || y <= 2 || y >= h - 8) {
        PlaceTile(x, y, kTileRock);
        continue;
      }
      PlaceTile(x, y, kTileRoomFloor);
      SetMapFlag(x, y, kMapFlagAreaMark);
      // The paths to the staircases stay clear of trees.
      const bool path = std::abs(x - (w - 5)) <= 1 || std::abs(y - (h - 10)) <= 1 || (x == 4 && y == 4);
      // Off the paths two squares in three get a tree, and about one tree in 98 starts out
      // aggravated. On an 80 by 25 screen the clear bands are columns 74 to 76 and rows 14 to 16,
      // which cross at the way up.
      if (path || Random(3) == 0) continue;
      PutMonster(kAnimatedTree, Random(98) == 0 ? kAttitudeAggravated : kAttitudeStandard, x, y);
    }
  }
  PlaceFeature(4, 4, kFeatureStairsDown);
  PlaceFeature(w / 2, 4, kFeatureStairsDownSecond);
  PlaceFeature(w - 5, h - 10, kFeatureStairsUp);
}

// Four corner rooms, linked by corridors along the top, the bottom and the right side, surround
// one large burial field. The last corridor leads from the lower left into that field, where the
// way down is.
void BuildGraveyardLevel() {
  const int w = MapWidth;
  const int h = MapHeight;
  CarveRoom(0, 1, 6, 5);
  CarveRoom(w - 7, 1, 6, 5);
  CarveRoom(w - 7, h - 12, 6, 5);
  CarveRoom(0, h - 12, 6, 5);
  CarveRoom(7, 7, w - 15, h - 18);
  DigCorridor(3, 3, w - 4, 3);
  DigCorridor(3, h - 9, w - 4, h - 9);
  DigCorridor(w - 4, 3, w - 4, h - 9);
  DigCorridor(4, h - 9, 11, 9);
  if (w > 17) {
    // A short shaft crosses the upper corridor, row 3, at every second column, with one lesser
    // undead lying in wait above the corridor and one below. PlaceOrDrop deletes any that cannot
    // stand there.
    for (int x = 8; x < w - 9; x += 2) {
      DrawTunnel(x, 2, x, 4);
      PlaceAmbushing(CreateRandomLesserUndead(), x, 2);
      PlaceAmbushing(CreateRandomLesserUndead(), x, 4);
    }
  }
  // One grave for every four squares of the field's outer size: 65 by 7 on an 80 by 25 screen
  // gives 113.
  const int graves = (w - 15) * (h - 18) / 4;
  for (int n = 0; n < graves; ++n) {
    for (int tries = 0; tries < 100; ++tries) {
      const int x = 8 + Random(w - 17);
      const int y = 8 + Random(h - 20);
      // Square (w - 11, 9) is kept free because the staircase down goes there at the end. A grave
      // that fails 100 draws is dropped, so a crowded field gets fewer graves but the loop still
      // ends.
      if (GetTile(x, y) != kTileRoomFloor || HasFeature(x, y) || IsMonsterAt(x, y) || (x == w - 11 && y == 9)) continue;
      PlaceFeature(x, y, kFeatureGrave);
      PlaceAmbushing(CreateRandomUndead(), x, y);
      break;
    }
  }
  PlaceFeature(2, 3, kFeatureStairsUp);
  PlaceFeature(w - 11, 9, kFeatureStairsDown);
}

void BuildGamingHallLevel() {
  const int h = MapHeight;
  // With 80 columns `c` is 36 and `b` is 40. The room then spans columns 4 to 39, its right wall
  // is c + 3, and `b` is the passage just outside that wall.
  const int c = (MapWidth - 8) / 2;
  const int b = c + 4;
  CarveRoom(4, 2, c, h - 7);
  DrawTunnel(1, 3, 4, 3);
  CreateShop(-1, -1);
  DrawTunnel(c + 1, 3, b, 3);
  PutMonster(kCasinoGuard, kAttitudePeaceful, 5, 4);
  PutMonster(kCasinoGuard, kAttitudePeaceful, c + 2, 4);
  for (int x = 6; x <= c; ++x) {
    // Machines fill every second row and leave aisles between them; one in four is of the second
    // sort. The columns beside the block stay free, and the guards stand there.
    for (int y = 3; y <= h - 8; y += 2) PlaceFeature(x, y, Random(4) == 0 ? kFeatureMachineSecond : kFeatureMachine);
  }
  // Every second row gets a door in the right wall and an open square beyond it; the tunnel after
  // the loop joins those squares into one passage. A guard stands one row below a door where the
  // square to his left is open.
  for (int y = 6; y < h - 6; y += 2) {
    PlaceTile(c + 3, y, kTileOpenDoor);
    PlaceTile(b, y, kTileCorridor);
    if (IsBarePassable(c + 1, y + 1)) PutMonster(kCasinoGuard, kAttitudePeaceful, c + 2, y + 1);
  }
  DrawTunnel(b, 6, b, h - 7);
  const int r = (h - 9) / 2 + 3;
  PlaceTile(c + 5, r, kTileCorridor);
  PlaceTile(c + 6, r, kTileCorridor);
  PlaceTile(c + 6, 1, kTileCorridor);
  // Two open 3 x 3 corners, centred on (2, 2) and (b, 2), where the staircases go next.
  FillTiles(1, 1, 3, 3, kTileCorridor);
  FillTiles(c + 3, 1, c + 5, 3, kTileCorridor);
  PlaceFeature(2, 2, kFeatureStairsUp);
  PlaceFeature(b, 2, kFeatureStairsDown);
  PutNamedMonster(kBigCasinoGuard, kAttitudePeaceful, kMonsterOwnName, "Hugo", c + 6, 1);
  // Doors are opened last, so those that the rooms, the tunnels or the shop may have brought in
  // are covered too.
  TurnDoorsOpen();
}

void BuildWarrenLevel() {
  const int c = MapWidth - 6;
  const int a = MapHeight - 13;
  const int b = a / 2;
  CarveRoom(3, 3, c, b);
  CarveRoom(3, b + 5, c, b);
  // This tunnel in column 4 joins the two rooms at their left end, while both staircases are at
  // the right. On an 80 by 25 screen the rooms take rows 3 to 8 and 11 to 16, and the way between
  // the stairs runs the length of both.
  DrawTunnel(4, b + 6, 4, 4);
  PlaceFeature(c, 5, kFeatureStairsUp);
  PlaceFeature(c, 2 * b + 2, kFeatureStairsDown);
  PutMonster(kBattleBunny, kAttitudeAggravated, c, 2 * b + 3);
  // The `| 1` rounds an even row up to the next odd one: `a` is 12 at a height of 25, so the
  // master stands in row 13, just above the stairs.
  PutNamedMonster(kBunnyMaster, kAttitudeAggravated, kNamedAndAwake, "Bugs", c, a | 1);
}

void BuildSpiralTunnelLevel() {
  const int w = MapWidth;
  const int h = MapHeight;
  const int middle = (h - 5) / 2;
  // Five tunnels run end to end: left along the bottom, up the left side, right along the top,
  // down the right side to the middle row, and back to the centre. The stairs sit at the two ends,
  // and the teleport ban makes the PC walk the whole way.
  DrawTunnel(w - 3, h - 8, 2, h - 8);
  DrawTunnel(2, h - 7, 2, 2);
  DrawTunnel(1, 2, w - 5, 2);
  DrawTunnel(w - 5, 1, w - 5, middle);
  DrawTunnel(w - 4, middle, w / 2, middle);
  PlaceFeature(w - 3, h - 8, kFeatureStairsUp);
  PlaceFeature(w / 2, middle, kFeatureStairsDown);
  SetLevelFlag(kLevelFlagNoTeleport);
}

void BuildPalaceCaveLevel() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < Rows(); ++y) {
      const bool border = x == 0 || y == 0 || x == MapWidth - 1 || y == Rows() - 1;
      // Inside the border three squares in four are open and the rest is diggable rock, which
      // ShiftPalaceCave later changes; the permanent border stays.
      PlaceTile(x, y, border ? kTilePermanentRock : (Random(4) != 0 ? kTileCorridor : kTileRock));
    }
  }
  PopulateLevel(GetDungeonLevel());
  Monster* god = NewMonster(kElderChaosGod, kAttitudeAggravated);
  if (god == nullptr) return;
  SetMonsterName(god, "Ruzaz Zizozo");
  god->flags |= kNamedAndAwake;
  // The god comes after the other monsters, so the square he gets is still free. The scan starts
  // at the lower right corner and takes the first square he can stand on; with none he is deleted.
  for (int x = MapWidth - 1; x >= 0; --x) {
    for (int y = Rows() - 1; y >= 0; --y) {
      if (CanStandAt(god, x, y)) {
        PlaceMonster(x, y, god);
        return;
      }
    }
  }
  NoteLeftOut("Ruzaz Zizozo");
  DeleteMonster(&god);
}

void ShiftPalaceCave() {
  const PCVitals& pc = Game.Vitals;
  bool seen = false;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < Rows(); ++y) {
      // The PC's square and the one before it are left alone, as are squares with a monster or
      // items, so nobody is walled in where they stand. One in six of the others may change.
      if ((x == pc.x && y == pc.y) || (x == pc.previousX && y == pc.previousY)) continue;
      if (IsMonsterAt(x, y) || HasItemsAt(x, y) || Random(6) != 0) continue;
      const int tile = GetTileUnchecked(x, y);
      int changed = tile;
      if (tile == kTileWater) {
        if (Random(2) == 0) changed = kTileCorridor;
      } else if (tile == kTileRock) {
        changed = kTileCorridor;
      } else if (tile == kTileCorridor) {
        // Chosen rock always opens, chosen floor turns to rock five times in six and else to
        // water, and water dries up half the time. Other tiles, the permanent border among them,
        // keep their value.
        changed = Random(6) != 0 ? kTileRock : kTileWater;
      }
      if (changed == tile) continue;
      ChangeTile(x, y, changed);
      // Sight is tested after the tile has changed. A single visible change is enough for one
      // redraw and one message, and unseen changes pass in silence.
      seen = seen || PCCanSeeSquare(x, y);
    }
  }
  if (!seen) return;
  UpdateView();
  PrintMessage("The environment suddenly looks very different.");
}

// ---- Extras -------------------------------------------------------------------------------------

void CarveBansheeCentralRoom(int* x, int* y) {
  // Walls on odd lines leave even ones inside. On an 80 by 25 screen the room spans columns 35 to
  // 45 and rows 7 to 15.
  const int left = MakeOdd(MapWidth / 2 - 5);
  const int top = MakeOdd((MapHeight - 5) / 2 - 4);
  int px = 0;
  int py = 0;
  // The draws cover the room's inside, and the loop repeats until both numbers are even; here that
  // allows columns 36 to 44 and rows 8 to 14.
  do {
    px = left + 1 + Random(9);
    py = top + 1 + Random(7);
  } while (px % 2 != 0 || py % 2 != 0);
  CarveRoom(left, top, 11, 9);
  *x = px;
  *y = py;
}

void BuildBansheeChamber() {
  // The chamber is whichever room FirstRoom gives, so the room meant for the banshee must be the
  // one it returns.
  const Room* room = FirstRoom();
  if (room == nullptr) {
    NoteLeftOut("the banshee's chamber");
    return;
  }
  const int x = (room->x1 + room->x2) / 2;
  const int y = (room->y1 + room->y2) / 2;
  // The chamber is the level's way down, where the level has one.
  if (GetDungeonLevel() <= 49 && HasDownLink(0)) PlaceFeature(x, y, kFeatureStairsDown);
  PutMonster(kBanshee, kAttitudeAmbushing, x, y);
  // Only doors that exist by now are sealed, so the level's corridors must be dug before this
  // function runs.
  SealRoomDoors(room);
}

// The arena takes the right half of the map. Its ground is cleared first, as clearing later would
// wipe out the hall, and the folk come last because their squares are chosen by where the rooms
// are.
void BuildArenaArea() {
  const int a = MapWidth / 2;
  ClearArenaGround(a);
  DigArenaEntrance(a);
  BuildArenaHall(a);
  PlaceArenaFolk(a);
}

void PlaceGateGuardians() {
  const Square up = FindUpStairs();
  if (!up.Found()) {
    NoteLeftOut("the gate guardians (no way up)");
    return;
  }
  const Room* up_room = RoomAt(up.x, up.y);
  struct Guardian {
    int type;
    int feature;
  };
  static constexpr Guardian kGuardians[] = {{kStoneGrue, kFeatureStoneColumn},
                                            {kFireGrue, kFeatureBonfire},
                                            {kWaterGrue, kFeatureShimmeringPool},
                                            {kAirGrue, kFeatureWhirlwind},
                                            {kChaosWizard, kFeatureRift}};
  for (const Guardian& guardian : kGuardians) {
    Monster* monster = NewMonster(guardian.type, kAttitudeAmbushing);
    if (monster == nullptr) continue;
    // A guardian needs a room other than the one with the way up. If the stairs are outside any
    // room, up_room is null and every room qualifies. The feature check also keeps two guardians
    // from sharing a square.
    const Square square = SearchSquare(Format("gate guardian %d", guardian.type), [&](int x, int y) {
      const Room* room = RoomAt(x, y);
      return room != nullptr && room != up_room && GetTileUnchecked(x, y) == kTileRoomFloor && !HasFeature(x, y) &&
             !IsDoorAt(x, y) && IsPassable(x, y) && CanStandAt(monster, x, y);
    });
    if (!square.Found()) {
      DeleteMonster(&monster);
      continue;
    }
    PlaceFeature(square.x, square.y, guardian.feature);
    monster->hit_points *= 4;
    monster->max_hit_points *= 4;
    PlaceMonster(square.x, square.y, monster);
  }
}

void TrackAncientCavesDepth() {
  const int depth = Game.InfiniteDungeonDepth;
  // The slot's level is capped at 45 while the record of the deepest visit is not: depth 60 gives
  // level 45 and a record of 60.
  SetDungeonLevel(44, 1, std::min(depth, 45), 1);
  Game.DeepestInfiniteDungeonDepth = std::max(Game.DeepestInfiniteDungeonDepth, depth);
}

void PlaceMapFragmentTrap() {
  // A depth of -1 means no fragment is to be laid. The placed word keeps a second one from
  // appearing when the PC comes back to the same depth.
  const bool due = Game.MapFragmentDepth != -1 && Game.MapFragmentDepth == Game.InfiniteDungeonDepth &&
                   Game.MapFragmentWords[kMapFragmentPlacedWord] == 0;
  // A level without room for it tries again on the next visit.
  if (due && PlaceTrappedFixture(kAntediluvianDwarvenMapFragment)) Game.MapFragmentWords[kMapFragmentPlacedWord] = 1;
}

void PlaceRelicTrap() { PlaceTrappedFixture(kSi); }

void PlaceMapFragmentInCave() { PlaceTrappedFixture(kAntediluvianDwarvenMapFragment); }

void PlaceTeleportTraps() {
  for (int x = 1; x <= MapWidth - 2; ++x) {
    for (int y = 1; y <= MapHeight - 7; ++y) {
      // GetTrapTypeAt answers for squares that have no trap yet, so the kind is checked first and
      // a hidden trap is then put on one in twelve of the matching squares.
      if (HasFeature(x, y) || GetTrapTypeAt(x, y) != kTeleportTrapKind || !IsFloorTile(x, y)) continue;
      if (Random(12) == 0) PlaceFeature(x, y, kFeatureHiddenTrap);
    }
  }
}

void PlaceDwarvenPortal() {
  const Square square = SearchSquare("the dwarven portal", [](int x, int y) {
    return IsInner(x, y) && IsRoomAt(x, y) && !HasFeature(x, y) && !IsDoorAt(x, y) && IsPassable(x, y) &&
           GetTileUnchecked(x, y) == kTileRoomFloor;
  });
  if (square.Found()) PlaceFeature(square.x, square.y, kFeatureDwarvenPortal);
}

void BuildGremlinCave() {
  DarkenArea(1, 1, MapWidth - 2, MapHeight - 7);
  for (int x = 1; x <= MapWidth - 2; ++x) {
    for (int y = 1; y <= MapHeight - 7; ++y) {
      // The same method as in PlaceTeleportTraps, with another trap kind and one chance in four.
      if (!IsBarePassable(x, y) || GetTrapTypeAt(x, y) != kGremlinTrapKind || IsDoorAt(x, y)) continue;
      if (Random(4) == 0) PlaceFeature(x, y, kFeatureHiddenTrap);
    }
  }
  const Square up = FindUpStairs();
  if (up.Found()) {
    const Square far = FarthestSquare(up, IsBarePassable);
    if (far.Found()) PutItem(far.x, far.y, CreateItem(kPhialOfDuzodudav));
  } else {
    NoteLeftOut("the phial (no way up)");
  }
  // The limit is rolled again before each pass and lies between 5 and 8, which makes six to nine
  // trinkets. The first is the climbing set and the others are fluff balls.
  for (int j = 0; j <= Random(4) + 5; ++j) {
    const Square square = SearchSquare("a gremlin's trinket", IsBarePassable);
    // Laying items does not change the test, so once a search has failed the later ones would fail
    // too.
    if (!square.Found()) break;
    PutItem(square.x, square.y, CreateItem(j == 0 ? kClimbingSet : kFluffBall));
  }
}

void StockOutfitterCave() {
  const Square up = FindUpStairs();
  if (!up.Found()) {
    NoteLeftOut("the outfitter's goods (no way up)");
    return;
  }
  const Square far = FarthestSquare(up, IsPassable);
  if (far.Found()) {
    PutItem(far.x, far.y, CreateItem(kWaterproofBlanket));
    std::unique_ptr<Item> information = CreateItem(kScrollOfInformation);
    // The scroll lying at the stairs carries the distance from there to the blanket.
    if (information != nullptr) information->special = Distance(up.x, up.y, far.x, far.y);
    PutItem(up.x, up.y, std::move(information));
  }
  PutItem(up.x, up.y, CreateItem(kScrollOfWarning));
  static constexpr int kWares[] = {kCategoryArmor,           kCategoryOneHandedWeapons, kCategoryOneHandedWeapons,
                                   kCategoryOneHandedWeapons, kCategoryTwoHandedWeapons, kCategoryTwoHandedWeapons,
                                   kCategoryShields,         kCategoryCloaks};
  for (int category : kWares) {
    const Square square = SearchSquare("an outfitter's ware", IsPassable);
    if (!square.Found()) break;
    const int kind = RandomIdOfTypeForLevel(category);
    if (kind < 0) continue;
    // Artifacts are forbidden around this one creation. The two calls must stay paired: leaving
    // between them would keep artifacts forbidden for whatever is created afterwards.
    ForbidArtifactCreation();
    std::unique_ptr<Item> ware = CreateItem(kind);
    AllowArtifactCreation();
    PutItem(square.x, square.y, std::move(ware));
  }
}

void PlaceGuardedTome() {
  const Square up = FindUpStairs();
  if (!up.Found()) {
    NoteLeftOut("the guarded tome (no way up)");
    return;
  }
  // Squares with a monster are passed over because the golem has to stand on the tome's square.
  const Square far = FarthestSquare(up, [](int x, int y) { return IsPassable(x, y) && !IsMonsterAt(x, y); });
  if (!far.Found()) {
    NoteLeftOut("the guarded tome");
    return;
  }
  // Only a newcomer to the world finds the tome whole.
  const bool seasoned = Game.Vitals.experience > kTomeLimit || Game.Vitals.turnCounter > kTomeLimit ||
                        GetPCBackpackGoldAmount() > kTomeLimit;
  // One value above the limit is enough to spoil the tome, while a value of exactly 90160 still
  // counts as a newcomer's.
  PutItem(far.x, far.y, CreateItem(seasoned ? kRuinedLibram : kTomeOfDonors));
  std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
  if (gold != nullptr) gold->pieces = kTomeGold;
  PutItem(far.x, far.y, std::move(gold));
  if (Monster* golem = PutMonster(kStoneGolem, kAttitudeAmbushing, far.x, far.y)) {
    golem->flags |= kMonsterAdjustsToPCAlways;
  }
}

void PlaceCursedBreathingGear() {
  const int kind = Random(2) == 0 ? kAmuletOfWaterBreathing : kHelmOfWaterBreathing;
  const Square square = SearchSquare("the cursed breathing gear",
                                     [](int x, int y) { return IsBarePassable(x, y) && !IsRoomAt(x, y); });
  if (square.Found()) {
    std::unique_ptr<Item> gear = CreateItem(kind);
    if (gear != nullptr) gear->status = kCursedStatus;
    PutItem(square.x, square.y, std::move(gear));
  }
  PutMonsterSomewhere(kRatlingDealer, kAttitudePeaceful, [](int x, int y) { return !HasFeature(x, y); });
}

void ScatterBones() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < Rows(); ++y) {
      // A quarter of the passable squares are chosen. A coin is then tossed before each bone, so
      // half of those stay empty and the average is one bone.
      if (!IsPassable(x, y) || Random(4) != 0) continue;
      while (Random(2) != 0) PutItem(x, y, CreateItem(kBone));
    }
  }
}

void LayLavaFields() {
  constexpr int kRounds = 100;
  bool made = false;
  // Rounds of ten patterns repeat until one of them lays some lava. The round that succeeds still
  // finishes all ten, and after 100 fruitless rounds the level goes without.
  for (int round = 0; round < kRounds && !made; ++round) {
    for (int n = 0; n < 10; ++n) {
      const int pattern = Random(kLavaPatternCount);
      const int ox = Random(MapWidth - 20);
      const int oy = Random(MapHeight - 13);
      // The call stands to the left of `||` on purpose: with `made` first, the patterns after the
      // first success would be skipped.
      made = LayLavaPattern(pattern, ox, oy) || made;
    }
  }
  if (!made) {
    NoteLeftOut("lava");
    return;
  }
  // The artifact belongs to slot (30, 5) alone; other levels with lava end here.
  if (Game.CurrentLevelRow != 30 || Game.CurrentLevelColumn != 5) return;
  const Square square =
      SearchSquare("the artifact in the lava", [](int x, int y) { return GetTileUnchecked(x, y) == kTileMagma; });
  if (!square.Found()) return;
  std::unique_ptr<Item> artifact = CreateItem(kHeartOfVelmara);
  if (artifact != nullptr) artifact->status = kBlessedStatus;
  PutItem(square.x, square.y, std::move(artifact));
}

// The river is drawn before the island, which needs a stretch of water, and before the search for
// the overlord's block, so the block is picked on ground the river has left dry.
void BuildFungoidCavern() {
  StartFungoidSpawning();
  DrawRiver(3, 0);
  RaiseFungoidIsland();
  const Square corner = FindFungoidBlock(FindUpStairs());
  if (!corner.Found()) return;
  const int x = corner.x;
  const int y = corner.y;
  PlaceFeature(x + 1, y + 1, kFeaturePool);
  // The overlord stands on the pool in the middle, with one sporecaster on each corner of the 3 x
  // 3 block. The search made sure that all nine squares were free of features and monsters.
  PutFungoid(kFungoidOverlord, x + 1, y + 1);
  PutFungoid(kFungoidSporecaster, x, y);
  PutFungoid(kFungoidSporecaster, x + 2, y);
  PutFungoid(kFungoidSporecaster, x, y + 2);
  PutFungoid(kFungoidSporecaster, x + 2, y + 2);
}

}  // namespace varn
