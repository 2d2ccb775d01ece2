/*
 * Builds the hand-designed levels by turning character maps into tiles, features, items and
 * monsters. BuildSpecialLevel resets the shared State, floods the map with the kind's fill tile,
 * walks the character map square by square and then runs the setup belonging to that kind. Each
 * character is offered to up to three legend functions in turn; one that does not know it answers
 * kUnknown, and a character unknown to all of them stops the game. State carries what must outlast
 * a single square: the dealt wilderness slots, the grave and statue counters and the two sides of
 * the ice fight. The thieves' guild map is composed afresh from shuffled blocks before it is read.
 */
#include "world/special_levels.h"

#include <algorithm>
#include <array>
#include <limits>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/log.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_table.h"
#include "data/special_maps.h"
#include "data/thieves_guild_blocks.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_orders.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "town/shops.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/special_inhabitants.h"
#include "world/special_rooms.h"
#include "state/tile_codes.h"
#include "world/traps.h"
#include "world/wilderness.h"

namespace varn {

namespace {

// A location with this map number is still filled with its tile and still runs its setup, but no
// characters are read for it. Kind 66 is the one row of the table that uses it.
constexpr int kNoMap = -1;
constexpr int kMapWidth = kSpecialMapWidth;
constexpr int kMapHeight = kSpecialMapHeight;

// Map flag 64: the square is covered (a wall or door of a building that
// hides what lies under it).
constexpr uint16_t kCovered = kMapFlagCovered;
constexpr uint32_t kLevelFlagForgeLevel = 0x1000;

// ---- The location table ------------------------------------------------------------------

struct Location {
  // The level kind that selects the row; SetupSpecialLocation takes the first row that matches, so
  // a kind should appear once.
  int kind;
  // Index of the character map handed to MapRow, or kNoMap.
  int map;
  // Tile code laid on every square of the level before the character map is drawn over it.
  int fill;
};

// Map numbers do not follow the order of the kinds: kind 109 uses map 37 while kind 110 uses map
// 33. A new row therefore has to state both, and a kind that reaches BuildSpecialLevel without a
// row here ends in a fatal error.
constexpr Location kLocationTable[] = {
    {24, 0, 22},  {25, 1, 26},  {26, 2, 2},   {27, 3, 26},  {28, 4, 2},   {37, 5, 2},
    {40, 6, 2},   {42, 7, 26},  {43, 8, 26},  {44, 9, 26},  {48, 10, 26}, {50, 11, 26},
    {51, 12, 2},  {52, 13, 2},  {53, 14, 2},  {64, 15, 2},  {66, kNoMap, 26}, {67, 16, 2},
    {68, 17, 26}, {78, 18, 26}, {83, 19, 2},  {85, 20, 26}, {88, 21, 26}, {89, 22, 2},
    {90, 23, 26}, {94, 24, 26}, {95, 25, 26}, {96, 26, 26}, {97, 27, 26}, {98, 28, 26},
    {99, 29, 26}, {100, 30, 26}, {101, 31, 26}, {102, 32, 26}, {109, 37, 2}, {110, 33, 26},
    {115, 34, 26}, {117, 35, 6}, {118, 36, 6}, {122, 38, 26}, {123, 39, 2}, {124, 41, 26},
    {125, 42, 26}, {126, 40, 2}, {127, 43, 2},
};

// ---- Item and monster kinds of the legend ------------------------------------------------

constexpr int kKeyKinds = 6;
// Random items of this material are discarded instead of being laid in the underwater cave.
constexpr int kMaterialDissolving = 6;

constexpr int kTrapKindNoHiddenTrap = 9;
constexpr int kIceFightDefenderKind = 96;
constexpr int kIceFightAttackerKind = 47;
// More than a ceiling: PairIceFighters demands exactly this many attackers and exactly
// kMostIceDefenders defenders. The training grounds map must hold 37 squares marked '0' to '2' and
// 88 marked '3', so map and constants have to change together.
constexpr int kMostIceAttackers = 37;
constexpr int kMostIceDefenders = 88;

// MakeResident gives this flag to every monster it makes; the extra flags below are combined with
// it or set on their own.
constexpr uint32_t kExtraResident = kMonsterKeepsHome;  // 256
constexpr uint32_t kExtraGuildMember = 0x200000;
constexpr uint32_t kExtraHiddenKiller = 2048;
constexpr uint32_t kExtraDiplomat = 0x80000;
constexpr uint32_t kFlagsIceAttacker = kMonsterEnraged | kMonsterAwake;

// ---- Build state -------------------------------------------------------------------------

constexpr int kWildernessSlots = 18;
// Bounds the random search in DealWildernessSlots, so that an unlucky run of draws cannot loop
// forever.
constexpr int kMostSlotDraws = 10000;

// Working data of one build. It lives in a single object that survives from level to level, so
// BuildSpecialLevel has to reset whatever the next map relies on.
struct BuildState {
  // Number of graves still to come before the granite one on the dwarven battlefield; it runs on
  // below zero after that.
  int grave_countdown = 0;
  // Index of the slot the next 'M' square will take.
  int next_wilderness_slot = 0;
  std::array<int, kWildernessSlots> wilderness_slots{};
  // The number the next statue of the bug dungeon receives, counted from 0 in each build.
  int statue_count = 0;
  // Borrowed pointers to monsters already placed on the level. They are collected while the map is
  // drawn and dropped again by PairIceFighters.
  std::vector<Monster*> attackers;
  std::vector<Monster*> defenders;
};

// Shared by the legend functions, which are called once per square and have no other way to
// remember earlier squares.
BuildState State;

// The thieves' guild as it was last put together.
std::array<std::string, kMapHeight> GuildRows;
// Until the first guild has been composed GuildRows holds empty strings, which must not be indexed
// as map rows; MapRow therefore checks this flag before using them.
bool guild_rows_made = false;

#ifdef VARN_TEST_SEAMS
// Points at the caller's own row table, which is not copied and must stay alive as long as the
// override is in force. Null means no override.
const char* const* override_rows = nullptr;
int override_map = -1;
#endif

// Picks the source of a map row: an override comes first, then the composed guild, then the stored
// maps. A pointer into GuildRows stays good only until the next guild is composed, so it should be
// used at once and not kept.
const char* MapRow(int map, int row) {
#ifdef VARN_TEST_SEAMS
  if (override_rows != nullptr && map == override_map) return override_rows[row];
#endif
  if (map == kThievesGuildMap && guild_rows_made) return GuildRows[row].c_str();
  return SpecialMapRow(map, row);
}

// Depends on the ice castle kinds being numbered consecutively from its first level to its
// dungeon; a kind inserted between them would inherit all the ice rules of the legend.
bool IsIceKind(int kind) { return InRange(kind, kLevelKindIceCastleFirst, kLevelKindIceCastleDungeon); }

// ---- Placing monsters and items -----------------------------------------------------------

Monster* NewMonster(int type, int attitude) {
  Monster* monster = CreateMonster(type);
  monster->attitude = attitude;
  return monster;
}

// Hands back the result of PlaceMonster, which the ice fight tests for null before it counts a
// fighter.
Monster* PutMonster(int x, int y, Monster* monster) { return PlaceMonster(x, y, monster); }

// Leaves ActionChanged as CreateMonster set it; PlaceMapMonster is the variant that marks it.
Monster* Ambusher(int x, int y, int type) {
  Monster* monster = NewMonster(type, kAttitudeAmbushing);
  return PutMonster(x, y, monster);
}

// An ambushing monster with its state mark set.
int PlaceMapMonster(int x, int y, int tile, int type) {
  // The tile goes down before the monster, so the monster is placed on the square's real ground
  // and not on the fill tile. Many of the legend functions below keep this order for monsters and
  // items alike.
  PlaceTile(x, y, tile);
  Monster* monster = NewMonster(type, kAttitudeAmbushing);
  monster->ActionChanged = 1;
  PutMonster(x, y, monster);
  // Returning the tile lets a legend case place its monster and answer with the square's tile in
  // one statement.
  return tile;
}

// Makes a peaceful monster that keeps its home but does not put it on the map. Callers can still
// change it, as the throne room does with the queen's Facing, before they pass it to PutMonster.
Monster* MakeResident(int type, int group, uint32_t extra) {
  Monster* monster = NewMonster(type, kAttitudePeaceful);
  SetMonsterExtraFlags(monster, kExtraResident | extra);
  monster->group = group;
  return monster;
}

// Sets the own-name flag along with the name, as the other named monsters here do; the monster
// still has to be placed by the caller.
Monster* MakeNamedResident(int type, int group, uint32_t extra, const char* name) {
  Monster* monster = MakeResident(type, group, extra);
  SetMonsterFlags(monster, kMonsterOwnName);
  SetMonsterName(monster, name);
  return monster;
}

void AddFixture(int x, int y, int kind) { AddItemAt(x, y, CreateFixtureItem(kind)); }

// The category decides only the type; the actual kind is drawn anew on each call, so two calls for
// the same category can lay different items.
void AddCategoryFixture(int x, int y, int category) { AddFixture(x, y, RandomIdOfTypeForLevel(category)); }

// A pile of fixed kinds, then one item drawn from each category, in order.
void AddFixtures(int x, int y, std::initializer_list<int> kinds, std::initializer_list<int> categories) {
  // The fixed kinds are laid before the drawn ones, which keeps both the order of the pile and the
  // order of the random draws stable.
  for (int kind : kinds) AddFixture(x, y, kind);
  for (int category : categories) AddCategoryFixture(x, y, category);
}

void AddRandomFixture(int x, int y) {
  std::unique_ptr<Item> item = CreateRandomItem();
  // The draw can come back empty, and then the square simply gets nothing; marking a null item as
  // a fixture would fail.
  if (item == nullptr) return;
  MarkItemAsFixture(item.get());
  AddItemAt(x, y, std::move(item));
}

void AddRandomItem(int x, int y) { AddItemAt(x, y, CreateRandomItem()); }

// One chance in n of an ambusher suited to the current level kind. The Darkforge uses 6 for its
// gold, 20 for its armor and 30 for its weapons, so gold is guarded most often.
void MaybePlaceKindMonster(int x, int y, int n) {
  if (Random(n) != 0) return;
  Ambusher(x, y, RandomMonsterTypeForLevelKind(CurrentLevelKind()));
}

void PlaceHiddenTrap(int x, int y) { PlaceFeature(x, y, kFeatureHiddenTrap); }

// Needs the key kinds to be six consecutive item numbers starting at kFirstKey.
void AddRandomKey(int x, int y) { AddFixture(x, y, kFirstKey + Random(kKeyKinds)); }

// ---- The ice fight -----------------------------------------------------------------------

void PlaceIceAttacker(int x, int y) {
  Monster* monster = PutMonster(x, y, CreateMonster(RandomMonsterTypeForLevelKind(kIceFightAttackerKind)));
  // A monster that could not be placed is not recorded, so the list holds only fighters that stand
  // on the level. The exact count in PairIceFighters then notices the gap.
  if (monster == nullptr) return;
  State.attackers.push_back(monster);
  // Stops on the 38th attacker, while the map is still being drawn; too few attackers can be
  // noticed only once the whole map is done.
  if (static_cast<int>(State.attackers.size()) > kMostIceAttackers)
    FatalError("Invalid number of ice attackers: %d.", static_cast<int>(State.attackers.size()));
}

void PlaceIceDefender(int x, int y) {
  Monster* monster = PutMonster(x, y, CreateMonster(RandomMonsterTypeForLevelKind(kIceFightDefenderKind)));
  if (monster == nullptr) return;
  State.defenders.push_back(monster);
  if (static_cast<int>(State.defenders.size()) > kMostIceDefenders)
    FatalError("Invalid number of ice defenders: %d.", static_cast<int>(State.defenders.size()));
}

// Turns the two lists into a battle. It must run after the last map square, because each fighter
// is given an opponent from the complete list of the other side.
void PairIceFighters() {
  const int attackers = static_cast<int>(State.attackers.size());
  const int defenders = static_cast<int>(State.defenders.size());
  // Checked before any pairing, which also guarantees that neither list is empty when an index is
  // drawn from it.
  if (attackers != kMostIceAttackers) FatalError("Invalid sum of ice attackers: %d.", attackers);
  if (defenders != kMostIceDefenders) FatalError("Invalid sum of ice defenders: %d.", defenders);
  for (Monster* attacker : State.attackers) {
    attacker->attitude = kAttitudeAggravated;
    attacker->ActionChanged = 0;
    attacker->group = 1;
    SetMonsterFlags(attacker, kFlagsIceAttacker);
    // Opponents are drawn independently, so several attackers may go for the same defender and
    // some defenders may be nobody's target. The order names the opponent by serial number, not by
    // pointer.
    OrderMonsterToAttack(attacker, State.defenders[Random(defenders)]->serial);
  }
  for (Monster* defender : State.defenders) {
    // The defenders are peaceful towards the PC but still carry an order to attack, so their fight
    // is with the other group.
    defender->attitude = kAttitudePeaceful;
    defender->ActionChanged = 0;
    defender->group = 2;
    OrderMonsterToAttack(defender, State.attackers[Random(attackers)]->serial);
  }
  // The pointers have served their purpose; keeping them would leave references to monsters that
  // may die during play.
  State.attackers.clear();
  State.defenders.clear();
}

// ---- The wilderness ------------------------------------------------------------------------

constexpr int kWildernessLetterTiles[] = {
    kTileHamlet,          kTileTinyStairway,   kTileDarkTunnel,     kTileLongTunnel,
    kTileOutlawSettlement, kTileFlameTower,    kTileTinyHut,        kTileSmallCaveEntrance,
    kTileSmallClearing,   kTilePyramid,        kTileDeepRift,       kTileAncientLibrary,
    kTileLongStairway,    kTileDistortedCave,  kTileStoneCircle,    kTileBoringCave,
    kTileUnremarkableCave, kTileFortressVillage, kTileRuinedCity,   kTileOvergrownRuins,
    kTileUnassumingCave,  kTileIcePalace,
};

// The 18 'M' squares: six of them lead into dungeons, the rest are
// mountains. A slot is drawn until a free one comes up; should the draws
// run out, the first free slot takes the tile.
void DealWildernessSlots() {
  // Mountains double as the mark of a free slot, so every slot has to be reset before the dungeon
  // tiles are dealt.
  State.wilderness_slots.fill(kTileMountains);
  State.next_wilderness_slot = 0;
  // Relies on the dungeon tile codes being consecutive from the first to the last named here.
  for (int tile = kTileMoldyDungeon; tile <= kTileCrumblingDungeon; ++tile) {
    int slot = -1;
    for (int draw = 0; draw < kMostSlotDraws && slot < 0; ++draw) {
      const int candidate = Random(kWildernessSlots);
      // A slot that already holds a dungeon fails this test and is drawn again, so no dungeon
      // overwrites another.
      if (State.wilderness_slots[candidate] == kTileMountains) slot = candidate;
    }
    if (slot < 0) {
      slot = static_cast<int>(std::find(State.wilderness_slots.begin(), State.wilderness_slots.end(),
                                        kTileMountains) -
                              State.wilderness_slots.begin());
    }
    State.wilderness_slots[slot] = tile;
  }
}

int NextWildernessSlot() {
  // A map with more than 18 'M' squares gets plain mountains for the surplus.
  if (State.next_wilderness_slot >= kWildernessSlots) return kTileMountains;
  return State.wilderness_slots[State.next_wilderness_slot++];
}

// Digits map to entries 0 to 9 of the tile table and letters 'A' to 'L' to entries 10 to 21. For
// example 'C' gives 10 + 2 = 12, the long stairway. The table's 22 entries are exactly used up, so
// another letter needs another entry.
int WildernessTile(char c, int x, int y) {
  if (c >= '0' && c <= '9') return kWildernessLetterTiles[c - '0'];
  if (c >= 'A' && c <= 'L') return kWildernessLetterTiles[10 + c - 'A'];
  if (c == 'M') return NextWildernessSlot();
  if (c == 'x') {
    // The square marked 'x' is also where the wilderness start is recorded, so drawing the map has
    // this effect besides the tile.
    SetWildernessStartSquare(x, y);
    return kTileDeepTunnel;
  }
  // Equal to kUnknown, so characters such as '.' or '~' pass on to the common legend.
  return -1;
}

// ---- The common legend ---------------------------------------------------------------------

constexpr int kUnknown = -1;

// Also answers whether a kind has a wall at all: the '%' case uses the result to decide if a
// covered wall is possible there.
int WallTile(int kind) {
  if (kind == kLevelKindWilderness) return kTileMountains;
  if (IsOneOf(kind, {25, 44, 83, 89, 90, 109, 117, 118, 123, 125, 126, 127})) return kTileRock;
  if (IsOneOf(kind, {26, 27, 28, 37, 40, 50, 51, 52, 53, 64, 67, 68})) return kTilePermanentRock;
  if (IsOneOf(kind, {78, 115, 122, 124})) return kTileWall;
  return kUnknown;
}

// Not a pure lookup: in the stone wyrm's lair it may also drop bones, so it should be called once
// per square and its result kept.
int FloorTile(int kind, int x, int y) {
  if (kind == kLevelKindWilderness) return kTileRoad;
  if (IsOneOf(kind, {25, 27, 42, 43, 44, 48, 50, 68, 78, 85, 88, 110, 115, 122, 124})) return kTileGrass;
  if (IsOneOf(kind, {90, 123, 125, 126, 127})) return kTileCorridor;
  if (kind == kLevelKindStoneWyrmLair) {
    // Half of the floor squares are passed over; on the others bones are added until a draw gives
    // 0. With even draws about one floor square in four ends up with at least one bone.
    if (Random(2) == 0) {
      while (Random(2) != 0) AddFixture(x, y, kBone);
    }
    return kTileCorridor;
  }
  if (IsOneOf(kind, {117, 118})) return kTileRoomFloor;
  if (IsIceKind(kind)) return kTileSnow;
  return kUnknown;
}

// Half the piles have a huge rock. The loop adds two rocks on average and may add none, which is
// why one more is laid unconditionally: no pile is left without a rock.
int RockPile(int x, int y) {
  if (Random(2) == 0) AddFixture(x, y, kHugeRock);
  while (Random(3) != 0) AddFixture(x, y, kRock);
  AddFixture(x, y, kRock);
  return kTileGrass;
}

// One of four equally likely hoards. The second is the only one that holds keys and picks.
int ThievesTreasure(int x, int y) {
  switch (Random(4)) {
    case 0:
      for (int i = 0; i < 3; ++i) AddFixture(x, y, kGoldPiece);
      break;
    case 1:
      AddFixture(x, y, kGoldPiece);
      for (int i = 0; i < 3; ++i) AddRandomKey(x, y);
      AddFixture(x, y, kThievesPicks);
      break;
    case 2:
      AddFixtures(x, y, {kGoldPiece}, {kCategoryPotions, kCategoryScrolls});
      break;
    default:
      AddCategoryFixture(x, y, kCategoryPotions);
      break;
  }
  return kTileCorridor;
}

// The caller has already put down a corridor tile so the items have ground to lie on; the tile
// returned here is the one that stays, as with the room floor of the ice castle.
int TreasureSquare(int kind, int x, int y) {
  switch (kind) {
    case kLevelKindDarkforge:
      AddFixture(x, y, kGoldPiece);
      MaybePlaceKindMonster(x, y, 6);
      return kTileCorridor;
    case kLevelKindBugDungeon:
      AddFixture(x, y, kUnfinishedStatueOfAnUnquestionablyFamousHero);
      return kTileCorridor;
    case kLevelKindStoneWyrmLair:
      while (Random(5) != 0) AddFixture(x, y, kGoldPiece);
      while (Random(2) != 0) AddRandomFixture(x, y);
      return kTileCorridor;
    // The number of gold pieces is open: each draw other than 0 adds one, five on average, and a
    // square can stay empty.
    case kLevelKindMerchantVault:
      while (Random(6) != 0) AddFixture(x, y, kGoldPiece);
      return kTileCorridor;
    case kLevelKindThievesTunnels:
      return ThievesTreasure(x, y);
    default:
      break;
  }
  if (!IsIceKind(kind)) return kUnknown;
  // Treasure chambers of the ice castle are covered and hold one random item, a second one in a
  // third of the cases, and gold.
  SetMapFlag(x, y, kCovered);
  AddRandomItem(x, y);
  if (Random(3) == 0) AddRandomItem(x, y);
  AddItemAt(x, y, CreateItem(kGoldPiece));
  return kTileRoomFloor;
}

// Reads '+' as a door or as a grave, depending on the kind. Kinds handled in the switch never
// reach the two lists below it, so their doors are covered only where the switch says so.
int DoorTile(int kind, int x, int y) {
  switch (kind) {
    case kLevelKindDwarvenTomb:
      PlaceFeature(x, y, kFeatureGrave);
      return kTileCorridor;
    case kLevelKindHugeNaturalCave:
      SetMapFlag(x, y, kCovered);
      return kTileTrappedLockedDoor;
    case kLevelKindDwarvenBattlefield:
      // Gives the granite grave to one square chosen by the countdown drawn at the start of the
      // build. With a countdown of 3 the first three graves are splendid, the fourth is granite,
      // and the counter then turns negative and does not meet 0 again.
      PlaceFeature(x, y, State.grave_countdown == 0 ? kFeatureGraniteGrave : kFeatureSplendidGrave);
      --State.grave_countdown;
      return kTileGrass;
    case kLevelKindGoblinCamp:
    case kLevelKindUltimateBattleground:
      return kTileLockedDoor;
    case kLevelKindThievesTunnels:
      return Random(2) == 0 ? kTileLockedDoor : kTileTrappedLockedDoor;
    case kLevelKindHeavenlyLocation:
      return kTileClosedDoor;
    default:
      break;
  }
  if (IsOneOf(kind, {78, 100, 115})) {
    SetMapFlag(x, y, kCovered);
    return kTileLockedDoor;
  }
  if (IsOneOf(kind, {40, 44, 83, 90, 125}) || IsIceKind(kind)) {
    SetMapFlag(x, y, kCovered);
    return kTileClosedDoor;
  }
  return kUnknown;
}

// The meaning of '^' ranges from a certain hidden trap to mere rough ground. The tomb sets a trap
// on every second square on average, the ice castle on 45 in 100; the tile returned is the same
// with or without a trap.
int TrapSquare(int kind, int x, int y) {
  if (kind == kLevelKindDwarvenTomb) {
    if (Random(2) == 0) PlaceHiddenTrap(x, y);
    return kTileCorridor;
  }
  if (IsOneOf(kind, {40, 51, 52, 115, 123})) {
    PlaceHiddenTrap(x, y);
    return kTileCorridor;
  }
  if (kind == kLevelKindAssassinsGuild) {
    // The kind of trap at the square is asked first, and one particular kind is not turned into a
    // hidden trap.
    if (GetTrapTypeAt(x, y) != kTrapKindNoHiddenTrap) PlaceHiddenTrap(x, y);
    return kTileCorridor;
  }
  if (kind == kLevelKindUnremarkableCavesFirst) {
    SetMapFlag(x, y, kCovered);
    PlaceHiddenTrap(x, y);
    return kTileCorridor;
  }
  if (kind == kLevelKindDwarvenBattlefield) return kTileRockyTerrain;
  if (kind == kLevelKindThievesTunnels) {
    PlaceTile(x, y, kTileCorridor);
    PlaceHiddenTrap(x, y);
    // One trap square in eight also holds a thief who is already slightly aggravated. He joins
    // group 8, the group of all the inhabitants placed by ThievesTunnelSquare.
    if (Random(8) == 0) {
      Monster* thief = NewMonster(kJuniorThief, kAttitudeAmbushing);
      thief->attitude = kAttitudeSlightlyAggravated;
      thief->group = 8;
      thief->ActionChanged = 1;
      PutMonster(x, y, thief);
    }
    return kTileCorridor;
  }
  if (IsIceKind(kind)) {
    if (Random(100) < 45) PlaceHiddenTrap(x, y);
    return kTileSnow;
  }
  return kUnknown;
}

// The legend shared by all kinds. A case that does not apply returns kUnknown so that KindSquare
// can try the character. Apart from '$', cases decide this before they touch the square, and new
// cases should do the same, or a rejected character would leave features or items behind. The row
// is needed only to tell two stairs apart.
int CommonTile(int kind, char c, int x, int y, int row) {
  switch (c) {
    case ' ':
      return IsOneOf(kind, {26, 28, 37, 40, 51, 52, 53, 64, 67, 68, 83, 89}) ? kTileCorridor : kUnknown;
    case '#':
      return WallTile(kind);
    case '%':
      if (kind == kLevelKindGoblinCamp) {
        AddFixture(x, y, kBone);
        AddFixture(x, y, kBone);
        return kTileGrass;
      }
      // The wall is looked up before the square is marked as covered, so a kind without walls
      // leaves no stray flag.
      if (WallTile(kind) == kUnknown) return kUnknown;
      SetMapFlag(x, y, kCovered);
      return WallTile(kind);
    case '\'':
      if (kind == kLevelKindWilderness) return kTilePlains;
      return kind == kLevelKindMountainVillage ? kTileGrass : kUnknown;
    case '*':
      if (kind == kLevelKindWilderness) return kTileHighMountains;
      if (kind == kLevelKindDarkforge) {
        PlaceFeature(x, y, kFeatureStairsDownSecond);
        return kTileCorridor;
      }
      if (IsOneOf(kind, {78, 85, 115, 123}) || IsIceKind(kind)) return kTilePermanentWall;
      if (IsOneOf(kind, {83, 89, 125, 127})) return kTilePermanentRock;
      if (kind == kLevelKindGoblinCamp) return RockPile(x, y);
      return kUnknown;
    case '+':
      return DoorTile(kind, x, y);
    case ',': {
      if (kind == kLevelKindMerchantVault) return kTileGrass;
      // Serves first as a test whether the kind has a floor at all. Some kinds then replace it:
      // 78, 85 and 124 have grass outdoors but a room floor under cover.
      const int floor = FloorTile(kind, x, y);
      if (floor == kUnknown) return kUnknown;
      SetMapFlag(x, y, kCovered);
      if (IsOneOf(kind, {78, 85, 124})) return kTileRoomFloor;
      if (kind == kLevelKindPalaceYard) return kTileCorridor;
      return floor;
    }
    case '-':
      return kind == kLevelKindPalaceYard ? kTileWater : kUnknown;
    case '.':
      return FloorTile(kind, x, y);
    case '/':
      if (kind == kLevelKindWilderness) return kTileSwamp;
      if (kind == kLevelKindDwarvenTomb) return kTileRock;
      if (kind == kLevelKindMountainVillage) return kTileClosedDoor;
      if (IsOneOf(kind, {117, 118, 122, 123, 124, 125, 126}) || IsIceKind(kind)) return kTileOpenDoor;
      return kUnknown;
    case ':':
      return kind == kLevelKindUnremarkableCavesFirst ? kTileGrass : kUnknown;
    case '<':
      if (kind == kLevelKindHeavenlyLocation) {
        PlaceFeature(x, y, kFeatureStairsUpSecond);
        return kTileCorridor;
      }
      PlaceFeature(x, y, kFeatureStairsUp);
      return IsOneOf(kind, {117, 118}) ? kTileRoomFloor : kTileCorridor;
    case '=':
      if (IsOneOf(kind, {24, 25, 37, 42, 43, 44, 48, 50, 78, 85, 110, 117, 118, 122, 124})) return kTileWater;
      if (kind == kLevelKindUnremarkableCavesFirst) {
        SetMapFlag(x, y, kCovered);
        return kTileWater;
      }
      if (kind == kLevelKindChaosDragonRealm) {
        PlaceFeature(x, y, kFeaturePool);
        return kTileCorridor;
      }
      if (kind == kLevelKindPalaceYard) return kTileFrozenWater;
      return IsIceKind(kind) ? kTileIce : kUnknown;
    case '>': {
      // The guardhouse map may use '>' for both of its stairs; those in rows 0 to 7 are the
      // ordinary ones and those from row 8 down are the second. Moving a stair across that line
      // changes which one it is.
      const bool second = kind == kLevelKindMountainVillage || (kind == kLevelKindIceCastleGuardhouse && row >= 8);
      PlaceFeature(x, y, second ? kFeatureStairsDownSecond : kFeatureStairsDown);
      if (IsOneOf(kind, {27, 88})) return kTileGrass;
      if (IsOneOf(kind, {78, 85, 117, 118})) {
        SetMapFlag(x, y, kCovered);
        return kTileRoomFloor;
      }
      return kTileCorridor;
    }
    case 'S':
      if (IsOneOf(kind, {28, 40, 51, 52, 64, 67, 78, 83, 85, 89, 90, 115, 117}) || IsIceKind(kind)) {
        SetMapFlag(x, y, kCovered);
        return kTileSecretDoor;
      }
      return IsOneOf(kind, {122, 123, 126}) ? kTileSecretDoor : kUnknown;
    case 'X':
      return kTileBorder;
    case 'Y':
      if (kind == kLevelKindWilderness) return kTileForest;
      if (IsOneOf(kind, {25, 42, 43, 44, 48, 50, 68, 78, 85, 88, 110, 115, 122, 124})) {
        PlaceFeature(x, y, kFeatureTree);
        return kTileGrass;
      }
      return kUnknown;
    case '[':
      if (kind != kLevelKindDarkforge) return kUnknown;
      // The corridor has to be there before the armor and a possible guard are put on the square.
      PlaceTile(x, y, kTileCorridor);
      AddCategoryFixture(x, y, kCategoryArmor);
      MaybePlaceKindMonster(x, y, 20);
      return kTileCorridor;
    case '(':
      if (kind != kLevelKindDarkforge) return kUnknown;
      PlaceTile(x, y, kTileCorridor);
      AddCategoryFixture(x, y, Random(2) == 0 ? kCategoryOneHandedWeapons : kCategoryTwoHandedWeapons);
      MaybePlaceKindMonster(x, y, 30);
      return kTileCorridor;
    case '^':
      return TrapSquare(kind, x, y);
    case '_':
      if (kind == kLevelKindDarkforge) {
        PlaceFeature(x, y, kFeatureForge);
        return kTileCorridor;
      }
      if (kind == kLevelKindBorderlandSettlement) {
        PlaceFeature(x, y, kFeatureAltar);
        SetMapFlag(x, y, kCovered);
        // The altar is recorded in three places: as a feature on the square, as a flag of the
        // level and as an alignment in the level's record. They have to be set together.
        SetLevelFlag(kLevelFlagAltar);
        CurrentLevelInfo().altar_alignment = 5000;
        return kTileRoomFloor;
      }
      return IsIceKind(kind) ? kTileFrozenWater : kUnknown;
    case '~':
      if (kind == kLevelKindWilderness) return kTileHills;
      if (kind == kLevelKindDarkforge) {
        // Each such square is decided by itself, so the Darkforge's waters are a random mix of
        // pools on corridor and open water.
        if (Random(2) == 0) {
          PlaceFeature(x, y, kFeaturePool);
          return kTileCorridor;
        }
        return kTileWater;
      }
      return kind == kLevelKindDwarvenBattlefield ? kTileRuggedTerrain : kUnknown;
    case '$':
      PlaceTile(x, y, kTileCorridor);
      return TreasureSquare(kind, x, y);
    case '&':
      if (kind == kLevelKindBugDungeon) {
        std::unique_ptr<Item> statue = CreateFixtureItem(kMarbleStatue);
        // Numbers the statues 0, 1, 2 and so on in the order the map is walked, column by column.
        // Moving a statue on the map can therefore change the numbers of others.
        statue->special = State.statue_count++;
        AddItemAt(x, y, std::move(statue));
        return kTileCorridor;
      }
      if (kind == kLevelKindIceCastlePrison) {
        PlaceFeature(x, y, kFeatureForge);
        return kTileSnow;
      }
      return kUnknown;
    default:
      return kUnknown;
  }
}

// ---- Inhabitant characters by kind -----------------------------------------------------------

int GraveyardSquare(int digit, int x, int y) {
  // Monster and grave are drawn independently: a quarter of the squares hold an ambusher and an
  // eighth a grave, so about one in 32 has both. The digit only selects which undead may appear.
  PlaceTile(x, y, kTileGrass);
  if (Random(4) == 0) {
    int type = 0;
    switch (digit) {
      case 0: type = Random(2) == 0 ? kSkeleton : kZombie; break;
      case 1: type = Random(3) < 2 ? kGhul : kZombie; break;
      case 2: type = kShadow; break;
      default: type = kWight; break;
    }
    Ambusher(x, y, type);
  }
  if (Random(8) == 0) PlaceFeature(x, y, kFeatureGrave);
  return kTileGrass;
}

// Digit 0 is the peaceful librarian and returns early; digits 1 to 4 are guarded books whose
// guards and contents vary with the digit.
int LibrarySquare(int digit, int x, int y) {
  PlaceTile(x, y, kTileCorridor);
  if (digit == 0) {
    PutMonster(x, y, NewMonster(kGhostLibrarian, kAttitudePeaceful));
    return kTileCorridor;
  }
  Monster* monster = CreateStrongNonLawfulMonster(GetDungeonLevel());
  monster->attitude = kAttitudeAmbushing;
  static constexpr int kAwakeChance[] = {0, 6, 4, 2, 1};
  // The chance is one in the table's number: digit 1 has one in 6, digit 2 one in 4, digit 3 one
  // in 2, and digit 4 always succeeds because Random(1) can only be 0. Entry 0 only keeps the
  // index equal to the digit and is not reached.
  if (Random(kAwakeChance[digit]) == 0) SetMonsterFlags(monster, kMonsterAdjustsToPCAlways);
  PutMonster(x, y, monster);
  const int pc_class = Game.Identity.classIndex;
  bool scroll = false;
  // The PC's class decides what lies here. A wizard or necromancer finds a spellbook on every
  // guarded square; a priest finds a scroll on digit 1 but a book on digit 2; other classes get
  // scrolls on both. Digits 3 and 4 hold a book for everyone.
  if (digit == 1) scroll = pc_class != kNecromancer && pc_class != kWizard;
  if (digit == 2) scroll = pc_class != kNecromancer && pc_class != kWizard && pc_class != kPriest;
  if (scroll) {
    AddCategoryFixture(x, y, kCategoryScrolls);
  } else {
    AddFixture(x, y, kSpellbook);
  }
  if (digit == 4) AddFixture(x, y, kClimbingSet);
  return kTileCorridor;
}

// An ordinary game gets four random items. A tutorial game gets a fixed set instead: a cursed wand
// with 5 charges, and for all but archers a bow with 40 arrows.
void TrainingGroundsGift(int x, int y) {
  if (!IsTutorialGame()) {
    for (int i = 0; i < 4; ++i) AddRandomItem(x, y);
    return;
  }
  std::unique_ptr<Item> wand = CreateItem(kWandOfCold);
  wand->charges = 5;
  wand->status = kCursedStatus;
  AddItemAt(x, y, std::move(wand));
  // Archers leave here with the wand alone; everything below is for the other classes.
  if (Game.Identity.classIndex == kArcher) return;
  AddItemAt(x, y, CreateItem(kLongBow));
  std::unique_ptr<Item> arrows = CreateItem(kArrow);
  arrows->pieces = 40;
  AddItemAt(x, y, std::move(arrows));
}

// This kind uses letters as well as digits, which is why KindSquare sends it here before it
// rejects everything that is not a digit.
int GoblinCampSquare(char c, int x, int y) {
  PlaceTile(x, y, kTileGrass);
  switch (c) {
    case '0': return PlaceMapMonster(x, y, kTileGrass, kGoblinRockthrower);
    case '1': return PlaceMapMonster(x, y, kTileGrass, kGoblin);
    case '2': return PlaceMapMonster(x, y, kTileGrass, kGoblinSlavemaster);
    case '3': return PlaceMapMonster(x, y, kTileGrass, kOgre);
    case '5': return PlaceMapMonster(x, y, kTileGrass, kGoblinBerserker);
    case '7': return PlaceMapMonster(x, y, kTileGrass, kHobgoblinLeader);
    case '4': {
      Monster* swordsman = NewMonster(kSwordsman, kAttitudePeaceful);
      swordsman->special_role = 3;
      PutMonster(x, y, swordsman);
      return kTileGrass;
    }
    case '6': {
      Monster* chieftain = NewMonster(kGoblinChieftain, kAttitudeAmbushing);
      // Strengthened before it is placed, like the assassin of the thieves' tunnels, so the
      // monster enters the level in its final shape.
      EmpowerMonster(chieftain, 4, 0);
      PutMonster(x, y, chieftain);
      return kTileGrass;
    }
    case 'A':
      AddFixtures(x, y, {kGoldPiece, kGoldPiece, kGoldPiece, kPieceOfRawMeat, kPieceOfFreshMeat},
                  {kCategoryPotions, kCategoryFood, kCategoryOneHandedWeapons});
      return kTileGrass;
    case 'B':
      return kTileTrappedLockedDoor;
    case 'C':
      AddFixtures(x, y, {kGoldPiece, kGoldPiece, kGoldPiece, kGoldPiece, kGoldPiece},
                  {kCategoryPotions, kCategoryArmor, kCategoryOneHandedWeapons, kCategoryShields,
                   kCategoryShields});
      return kTileGrass;
    case 'D':
      AddFixtures(x, y, {kGoldPiece, kApple, kPlainBlanket, kBone, kBone},
                  {kCategoryOneHandedWeapons, kCategoryHelmets});
      return kTileGrass;
    default:
      return kUnknown;
  }
}

// 64-bit arithmetic with the bound clamped to what Random takes, so a long
// game's turn counter cannot overflow the sum.
int ClampedRandom(int64_t bound) {
  // The lower clamp keeps the bound at 1 or more. A bound beyond the int range is cut to the
  // largest int, where a plain cast would give a wrong value.
  return Random(static_cast<int>(std::clamp<int64_t>(bound, 1, std::numeric_limits<int>::max())));
}

void AddGoldPile(int x, int y, int64_t pieces) {
  std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
  // A pile has at least one piece, even if the computed amount is zero or negative.
  gold->pieces = std::max<int64_t>(1, pieces);
  AddItemAt(x, y, std::move(gold));
}

// All the vault's monsters share group 11 and the guild flag, while its gold grows with the PC's
// level and the length of the game.
int MerchantVaultSquare(char c, int x, int y) {
  PlaceTile(x, y, kTileCorridor);
  // Widened to 64 bits before any arithmetic, so that products such as 4 * turn are not computed
  // in a narrower type.
  const int64_t turn = Game.Vitals.turnCounter;
  const int64_t level = Game.Vitals.level;
  switch (c) {
    case '0': {
      Monster* scribe = MakeResident(kGrayScribe, 11, kExtraGuildMember);
      SetMonsterFlags(scribe, kMonsterOwnName);
      // The name is derived from the monster itself, so the scribe has to exist first;
      // MakeNamedResident, which wants the name beforehand, does not fit here.
      SetMonsterName(scribe, MakeMonsterSerialCode(scribe));
      PutMonster(x, y, scribe);
      break;
    }
    case '1': PutMonster(x, y, MakeResident(kEterniumGolem, 11, kExtraGuildMember)); break;
    case '2': PutMonster(x, y, MakeNamedResident(kGreatGrayWyrm, 11, kExtraGuildMember, "Schwarzzahn")); break;
    case '5': PutMonster(x, y, MakeNamedResident(kGrayMasterScribe, 11, kExtraGuildMember, "Naar'dwar")); break;
    // At turn 100 and level 5 this draws below 2 * 101 = 202 and adds 5000, giving 5000 to 5201
    // pieces. The richer pile of '4' draws below 410 and adds 15000, giving 15000 to 15409.
    case '3': AddGoldPile(x, y, ClampedRandom(2 * (turn + 1)) + 1000 * level); break;
    case '4': AddGoldPile(x, y, ClampedRandom(4 * turn + 10) + 3000 * level); break;
    case '6': {
      // With only the game's own excluded artifact left, none can be drawn.
      const int artifact = ArtifactsRemain() ? RandomArtifactType() : -1;
      // Without an artifact to give, the square holds 40000 to 79999 gold pieces instead.
      if (artifact >= 0) {
        AddItemAt(x, y, CreateItem(artifact));
      } else {
        AddGoldPile(x, y, Random(40000) + 40000);
      }
      break;
    }
    default: return kUnknown;
  }
  return kTileCorridor;
}

int ThievesTunnelSquare(char c, int x, int y) {
  PlaceTile(x, y, kTileCorridor);
  switch (c) {
    case '0':
      if (Random(12) == 0) {
        // Only one square in twelve gets this far. Of those lurkers half are assassins, a quarter
        // muggers and a quarter junior thieves.
        const int roll = Random(4);
        const int type = roll < 2 ? kAssassinMonster : roll == 2 ? kMugger : kJuniorThief;
        Monster* lurker = NewMonster(type, kAttitudeAmbushing);
        lurker->group = 8;
        PutMonster(x, y, lurker);
      }
      // Taken on every '0' square, occupied or not, so darkness does not give away where someone
      // is waiting.
      RevokeMapFlag(x, y, kMapFlagLit);
      break;
    case '1': {
      Monster* thief = NewMonster(kJuniorThief, kAttitudeAmbushing);
      thief->group = 8;
      PutMonster(x, y, thief);
      break;
    }
    case '2': {
      const int roll = Random(8);
      // Of eight equal outcomes four give a bandit, two a mugger, one an assassin and one a
      // raider.
      const int type = roll < 4 ? kBandit : roll < 6 ? kMugger : roll == 6 ? kAssassinMonster : kRaider;
      Monster* robber = NewMonster(type, kAttitudeAmbushing);
      robber->group = 8;
      PutMonster(x, y, robber);
      break;
    }
    case '3':
      // Four equally likely finds: one key, three keys with gold and picks, four keys, or two
      // keys.
      switch (Random(4)) {
        case 0: AddRandomKey(x, y); break;
        case 1:
          AddFixture(x, y, kGoldPiece);
          for (int i = 0; i < 3; ++i) AddRandomKey(x, y);
          AddFixture(x, y, kThievesPicks);
          break;
        case 2: for (int i = 0; i < 4; ++i) AddRandomKey(x, y); break;
        default: for (int i = 0; i < 2; ++i) AddRandomKey(x, y); break;
      }
      break;
    case '4': {
      Monster* master = NewMonster(kMasterThief, kAttitudeAmbushing);
      master->group = 8;
      SetMonsterFlags(master, kMonsterOwnName);
      SetMonsterName(master, "Zuduviz");
      PutMonster(x, y, master);
      break;
    }
    case '5': {
      Monster* assassin = NewMonster(kAssassinMonster, kAttitudeAmbushing);
      assassin->group = 8;
      EmpowerMonster(assassin, 3, 1);
      PutMonster(x, y, assassin);
      break;
    }
    default: return kUnknown;
  }
  return kTileCorridor;
}

int PalaceYardSquare(char c, int x, int y) {
  PlaceTile(x, y, kTileCorridor);
  switch (c) {
    case '0':
      SetMapFlag(x, y, kCovered);
      PlaceFeature(x, y, kFeaturePool);
      return kTileCorridor;
    case '1':
      // Three in four of these figures are statues and the rest golems; both are made as peaceful
      // residents.
      PutMonster(x, y, MakeResident(Random(4) < 3 ? kStoneStatue : kStoneGolem, 0, 0));
      return kTileCorridor;
    case '2':
      PutMonster(x, y, MakeResident(kDwarvenGuardianSpirit, 0, 0));
      return kTileCorridor;
    // Bones are added until a draw of 0 in ten, nine on average, though a square may also stay
    // bare.
    case '3':
      while (Random(10) != 0) AddFixture(x, y, kBone);
      return kTileCorridor;
    case '4':
    case '7': {
      Monster* guard = NewMonster(c == '4' ? kDwarvenGhostWarrior : kTruesilverGolem, kAttitudeAmbushing);
      SetMonsterFlags(guard, kMonsterAdjustsToPCAlways);
      PutMonster(x, y, guard);
      return kTileCorridor;
    }
    case '5': {
      static constexpr int kSwimmers[] = {292, 293, 289, 291};
      // Replaces the corridor laid at the top, so that the swimmer is placed in water.
      PlaceTile(x, y, kTileWater);
      Ambusher(x, y, kSwimmers[Random(4)]);
      return kTileWater;
    }
    case '6':
      PlaceHiddenTrap(x, y);
      AddFixture(x, y, kUnpickAxe);
      return kTileCorridor;
    default:
      return kUnknown;
  }
}

// Each level of the castle reads the same digits in its own way. Snow is laid first for all of
// them, and a digit the level does not know returns kUnknown and so ends in the fatal error of
// ApplyMapSquare.
int IceCastleSquare(int kind, char c, int x, int y) {
  PlaceTile(x, y, kTileSnow);
  switch (kind) {
    case kLevelKindIceCastleFirst:
      if (c != '1') return kUnknown;
      {
        Monster* statue = NewMonster(kIceStatue, kAttitudeAmbushing);
        statue->group = 6;
        PutMonster(x, y, statue);
      }
      return kTileSnow;
    case kLevelKindIceCastleGuardhouse:
      if (c != '0') return kUnknown;
      AddFixture(x, y, kRingOfFireResistance);
      AddFixture(x, y, kWandOfCold);
      return kTileSnow;
    case kLevelKindIceCastleTrainingGrounds: {
      if (c == '3') {
        PlaceIceDefender(x, y);
        return kTileSnow;
      }
      if (c < '0' || c > '2') return kUnknown;
      // The three digits differ only in the rocks at the attacker's feet: '0' has 2 huge rocks and
      // 4 rocks, '1' has 1 and 2, and '2' has no huge rock and 2 rocks. The rocks are laid before
      // the attacker is placed.
      static constexpr int kHugeRocks[] = {2, 1, 0};
      static constexpr int kRocks[] = {4, 2, 2};
      for (int i = 0; i < kHugeRocks[c - '0']; ++i) AddFixture(x, y, kHugeRock);
      for (int i = 0; i < kRocks[c - '0']; ++i) AddFixture(x, y, kRock);
      PlaceIceAttacker(x, y);
      return kTileSnow;
    }
    case kLevelKindIceCastleGrandHallway: {
      if (c != '0') return kUnknown;
      // The hallway's floor is ice, so the common snow tile is replaced before the diplomat is
      // placed.
      PlaceTile(x, y, kTileIce);
      Monster* diplomat = NewMonster(kChaosDiplomat, kAttitudePeaceful);
      SetMonsterExtraFlags(diplomat, kExtraDiplomat);
      PutMonster(x, y, diplomat);
      return kTileIce;
    }
    case kLevelKindIceCastleCourtyard: {
      if (c < '1' || c > '4') return kUnknown;
      // Digit '3' is drawn from the monsters of the courtyard's kind and is the one type not told
      // to adjust to the PC; '4' is the single prince type, with a standard attitude and a home to
      // keep.
      int type = c == '1' ? kBerserker : c == '2' ? kYeti : c == '3' ? RandomMonsterTypeForLevelKind(kind) : kBerserkerPrince;
      Monster* monster = NewMonster(type, c == '4' ? kAttitudeStandard : kAttitudeAmbushing);
      monster->group = 4;
      if (c != '3') SetMonsterFlags(monster, kMonsterAdjustsToPCAlways);
      if (c == '4') {
        SetMonsterExtraFlags(monster, kExtraResident);
        monster->special_role = 1;
      }
      PutMonster(x, y, monster);
      return kTileSnow;
    }
    case kLevelKindIceCastlePrison: {
      if (c == '0' || c == '2') {
        PutMonster(x, y, MakeResident(c == '0' ? kSnowGolem : kIceStatue, 6, 0));
        return kTileSnow;
      }
      if (c != '1') return kUnknown;
      // In ten cells one holds a weaker prisoner, two a stronger one, four only a bone, and three
      // stay empty.
      const int roll = Random(10);
      const int depth = GetDungeonLevel();
      if (roll == 0) {
        // Eight levels shallower than the dungeon but at least 1: at depth 5 the draw is for level
        // 1, while the stronger prisoners are drawn for level 13.
        Monster* monster = NewMonster(RandomMonsterType(std::max(1, depth - 8)), kAttitudeAmbushing);
        monster->group = 3;
        PutMonster(x, y, monster);
      } else if (roll <= 2) {
        Monster* monster = NewMonster(RandomMonsterType(depth + 8), kAttitudeAmbushing);
        SetMonsterExtraFlags(monster, kExtraGuildMember);
        monster->group = 5;
        PutMonster(x, y, monster);
      } else if (roll <= 6) {
        AddFixture(x, y, kBone);
      }
      return kTileSnow;
    }
    case kLevelKindIceCastleThroneRoom: {
      if (c == '0') {
        Monster* queen = MakeResident(kIceQueen, 0, 0);
        queen->Facing = 2;
        PutMonster(x, y, queen);
        return kTileSnow;
      }
      if (c != '1') return kUnknown;
      PutMonster(x, y, MakeResident(kInvisibleStalker, 6, 0));
      return kTileSnow;
    }
    default:
      return kUnknown;
  }
}

// The last legend to be asked. The ice castle and the goblin camp check their own characters; for
// all other kinds only digits are valid, and each case rejects the digits it does not use before
// indexing a table with them.
int KindSquare(int kind, char c, int x, int y) {
  if (IsIceKind(kind)) return IceCastleSquare(kind, c, x, y);
  if (kind == kLevelKindGoblinCamp) return GoblinCampSquare(c, x, y);
  if (c < '0' || c > '9') return kUnknown;
  const int digit = c - '0';
  const int depth = GetDungeonLevel();
  switch (kind) {
    case kLevelKindUnderwaterCave:
      if (digit != 1) return kUnknown;
      PlaceTile(x, y, kTileCorridor);
      // Both an empty draw and an item of the excluded material leave the square bare; there is no
      // second draw.
      if (std::unique_ptr<Item> item = CreateRandomItem(); item && GetItemMaterial(item.get()) != kMaterialDissolving)
        AddItemAt(x, y, std::move(item));
      return kTileCorridor;
    case kLevelKindDwarvenGraveyard:
      return digit <= 3 ? GraveyardSquare(digit, x, y) : kUnknown;
    case kLevelKindDwarvenTomb:
      if (digit != 0) return kUnknown;
      PlaceTile(x, y, kTileCorridor);
      Ambusher(x, y, RandomMonsterTypeForLevelKind(kind));
      return kTileCorridor;
    case kLevelKindDarkforge:
      if (digit != 0) return kUnknown;
      PlaceTile(x, y, kTileCorridor);
      Ambusher(x, y, kSteelGolem);
      return kTileCorridor;
    case kLevelKindPyramidFirst:
      if (digit != 0) return kUnknown;
      PlaceHiddenTrap(x, y);
      AddFixture(x, y, kBone);
      AddFixture(x, y, kClimbingSet);
      AddFixture(x, y, kThievesPicks);
      AddFixture(x, y, kPickAxe);
      return kTileCorridor;
    case kLevelKindPyramidLast: {
      if (digit > 3) return kUnknown;
      PlaceTile(x, y, kTileCorridor);
      if (digit == 1) {
        // Takes the strongest of three random types for this depth.
        Ambusher(x, y, ChooseStrongestRandomType(3, depth));
      } else if (digit == 3) {
        Monster* lord = NewMonster(kMummyLord, kAttitudeAmbushing);
        SetMonsterFlags(lord, kMonsterAdjustsToPC | kMonsterOwnName);
        SetMonsterName(lord, "Durirod");
        PutMonster(x, y, lord);
      } else {
        Ambusher(x, y, digit == 0 ? kMummy : kJackalDemon);
      }
      return kTileCorridor;
    }
    case kLevelKindAncientLibrary:
      return digit <= 4 ? LibrarySquare(digit, x, y) : kUnknown;
    case kLevelKindStrangeTree: {
      if (digit > 3) return kUnknown;
      static constexpr int kQuicklings[] = {344, 345, 360, 361};
      PlaceTile(x, y, kTileCorridor);
      // The boots lie under the strongest-numbered digit's quickling, so they come with a guard.
      if (digit == 3) AddFixture(x, y, kBootsOfGreatSpeed);
      Ambusher(x, y, kQuicklings[digit]);
      return kTileCorridor;
    }
    case kLevelKindChaosDragonRealm: {
      if (digit > 3) return kUnknown;
      const int tile = digit == 3 ? kTileGrass : kTileCorridor;
      PlaceTile(x, y, tile);
      if (digit == 0) {
        Monster* dragon = NewMonster(kMultiHeadedChaosDragon, kAttitudeAmbushing);
        SetMonsterFlags(dragon, kMonsterOwnName);
        SetMonsterName(dragon, "Keriax");
        PutMonster(x, y, dragon);
      } else {
        // Digit 0, the named dragon, has its own branch; the leading 0 only lets the other digits
        // index the table directly.
        static constexpr int kChaos[] = {0, 275, 178, 358};
        Ambusher(x, y, kChaos[digit]);
      }
      return tile;
    }
    case kLevelKindAssassinsGuild: {
      if (digit > 4) return kUnknown;
      static constexpr int kAssassins[] = {315, 380, 381, 202, 45};
      PlaceTile(x, y, kTileCorridor);
      // The monster of digit 2 is peaceful to everyone; the others are peaceful only if the PC is
      // an assassin. Peaceful ones also keep their home, hostile ones do not.
      const bool friendly = digit == 2 || Game.Identity.classIndex == kAssassin;
      Monster* monster = NewMonster(kAssassins[digit], friendly ? kAttitudePeaceful : kAttitudeAmbushing);
      SetMonsterExtraFlags(monster, kExtraHiddenKiller | (friendly ? kExtraResident : 0));
      PutMonster(x, y, monster);
      return kTileCorridor;
    }
    case kLevelKindRuinedCity:
      if (digit != 0) return kUnknown;
      SetMapFlag(x, y, kCovered);
      PlaceTile(x, y, kTileCorridor);
      Ambusher(x, y, kMinotaurMazelord);
      return kTileCorridor;
    case kLevelKindOvergrownRuins:
    case kLevelKindBugDungeon: {
      if (digit > 1) return kUnknown;
      const int tile = kind == kLevelKindOvergrownRuins ? kTileGrass : kTileCorridor;
      PlaceTile(x, y, tile);
      Ambusher(x, y, digit == 0 ? kGreaterClawBug : kKillerBug);
      return tile;
    }
    case kLevelKindUnremarkableCavesFirst: {
      if (digit > 3) return kUnknown;
      if (digit == 0) {
        PlaceTile(x, y, kTileGrass);
        Monster* thrower = NewMonster(kGoblinRockthrower, kAttitudeAmbushing);
        PutMonster(x, y, thrower);
        // The scroll and potion are laid only if the thrower really stands on this square, so they
        // do not turn up without their guard.
        if (thrower != nullptr && GetMonsterAt(x, y) == thrower) {
          AddFixture(x, y, kScrollOfIdentify);
          AddFixture(x, y, kPotionOfHealing);
        }
        return kTileGrass;
      }
      SetMapFlag(x, y, kCovered);
      PlaceTile(x, y, kTileCorridor);
      if (digit == 1) {
        TrainingGroundsGift(x, y);
      } else if (digit == 2) {
        Monster* minotaur = NewMonster(kMinotaur, kAttitudeAmbushing);
        // Current and maximum hit points rise by the same 80, so the minotaur starts no more
        // wounded than it was made.
        minotaur->hit_points += 80;
        minotaur->max_hit_points += 80;
        PutMonster(x, y, minotaur);
      } else {
        Ambusher(x, y, kGoblin);
      }
      return kTileCorridor;
    }
    case kLevelKindStoneWyrmLair: {
      if (digit != 9) return kUnknown;
      // The hoard is laid before its owner: nine gold pieces and three random items on average,
      // both open-ended and both possibly none.
      PlaceTile(x, y, kTileCorridor);
      while (Random(10) != 0) AddFixture(x, y, kGoldPiece);
      while (Random(4) != 0) AddRandomItem(x, y);
      Monster* king = NewMonster(kStoneDragonKing, kAttitudeAmbushing);
      SetMonsterFlags(king, kMonsterOwnName);
      SetMonsterName(king, "Katharamandus");
      PutMonster(x, y, king);
      return kTileCorridor;
    }
    case kLevelKindDwarvenBattlefield:
      if (digit != 0) return kUnknown;
      PlaceFeature(x, y, kFeaturePit);
      return kTileGrass;
    case kLevelKindPalaceYard:
      return PalaceYardSquare(c, x, y);
    case kLevelKindPalaceHalls:
    case kLevelKindPalaceThroneRoom:
      if (digit == 0) {
        PlaceFeature(x, y, kFeaturePool);
        return kTileCorridor;
      }
      // Bottles belong to the halls alone; the throne room shares just the pools of digit 0. One
      // bottle in five is wine, the others mead.
      if (digit != 1 || kind != kLevelKindPalaceHalls) return kUnknown;
      AddFixture(x, y, Random(5) == 0 ? kBottleOfAntediluvianElvenWine : kBottleOfAntediluvianDwarvenMead);
      return kTileCorridor;
    case kLevelKindUltimateBattleground: {
      PlaceTile(x, y, kTileCorridor);
      // Number of types drawn, of which the strongest is placed. Digit 0 takes the best of 5 and
      // digit 5 the best of 40, so higher digits tend to give stronger monsters at the same depth.
      static constexpr int kDraws[] = {5, 10, 15, 20, 30, 40};
      if (digit <= 5) return PlaceMapMonster(x, y, kTileCorridor, ChooseStrongestRandomType(kDraws[digit], depth));
      if (digit == 6) {
        const int roll = Random(9);
        // Six in nine are ordinary, two in nine greater and one in nine the emperor.
        return PlaceMapMonster(x, y, kTileCorridor, roll < 6 ? kMoloch : roll < 8 ? kGreaterMoloch : kEmperorMoloch);
      }
      if (digit == 7 || digit == 8) return PlaceMapMonster(x, y, kTileCorridor, digit == 7 ? kBalor : kGreaterBalor);
      PlaceMapMonster(x, y, kTileCorridor, kSupremeBalor);
      // PlaceMapMonster returns a tile, not the monster, so the balor is looked up on its square
      // to be named; if nobody stands there, the naming is skipped.
      if (Monster* balor = GetMonsterAt(x, y)) {
        SetMonsterFlags(balor, kMonsterOwnName);
        SetMonsterName(balor, "Zidiz'er-ozor");
      }
      return kTileCorridor;
    }
    case kLevelKindBorderlandSettlement: {
      if (digit > 3) return kUnknown;
      // Digit 0 is a guard outdoors on grass; the others stand inside on covered room floor.
      const int tile = digit == 0 ? kTileGrass : kTileRoomFloor;
      PlaceTile(x, y, tile);
      if (digit != 0) SetMapFlag(x, y, kCovered);
      if (digit == 3) {
        PutMonster(x, y, MakeNamedResident(kBishopOfOrder, 10, kExtraGuildMember, "Harwad"));
      } else {
        PutMonster(x, y, MakeResident(digit == 2 ? kMonkOfOrder : kPaladinOfOrder, 10, kExtraGuildMember));
      }
      return tile;
    }
    case kLevelKindMerchantVault:
      return MerchantVaultSquare(c, x, y);
    case kLevelKindThievesTunnels:
      return ThievesTunnelSquare(c, x, y);
    case kLevelKindHeavenlyLocation:
      if (digit < 1 || digit > 5) return kUnknown;
      PlaceTile(x, y, kTileCorridor);
      // Depends on five consecutive monster types: digits 1 to 5 give types 462 to 466.
      PutMonster(x, y, MakeResident(461 + digit, 12, kExtraGuildMember));
      return kTileCorridor;
    default:
      return kUnknown;
  }
}

// One map square: its tile, and what the legend puts on it.
void ApplyMapSquare(int kind, char c, int i, int j) {
  // Map columns and rows count from 0, so the corner of the level's box is added to find the
  // square on the level.
  const int x = BoxLeft() + i;
  const int y = BoxTop() + j;
  int tile = kUnknown;
  // The wilderness legend goes first because it gives digits and letters its own meaning; the
  // common legend and the kind's own are asked only while the tile is still unknown.
  if (kind == kLevelKindWilderness) tile = WildernessTile(c, x, y);
  if (tile == kUnknown) tile = CommonTile(kind, c, x, y, j);
  if (tile == kUnknown) tile = KindSquare(kind, c, x, y);
  if (tile == kUnknown)
    FatalError("Trying to create an unknown tile ('%c') for special level %d (%d, %d).", c, kind, y, x);
  // Legend functions may have laid a provisional tile for their items and monsters; the tile they
  // returned is the one that counts.
  PlaceTile(x, y, tile);
}

// The finishing step after the map is drawn. Kinds that fall through to the default are complete
// with their map alone.
void RunLocationSetup(int kind) {
  switch (kind) {
    case kLevelKindVezavoz:
    case kLevelKindBorderlandSettlement: SetupVillage(); break;
    case kLevelKindUnderwaterCave: SetupWaterDragonCave(); break;
    case kLevelKindDwarvenTomb: SetupDwarvenTomb(); break;
    case kLevelKindHugeNaturalCave: SetupNaturalCave(); break;
    case kLevelKindDarkforge: SetupDarkforge(); break;
    case kLevelKindBeautifulPark: SetupPark(); break;
    case kLevelKindCorruptedGlade: SetupCorruptedGlade(); break;
    case kLevelKindOutlawVillage: SetupOutlawVillage(); break;
    case kLevelKindMadMinstrel: SetupMinstrelClearing(); break;
    case kLevelKindComfortableClearing: SetupComfortableClearing(); break;
    case kLevelKindPyramidFirst:
    case kLevelKindPyramidSecond: SetupPyramidLevel(); break;
    case kLevelKindMountainVillage: SetupMountainVillage(); break;
    case kLevelKindIceCastleGardens: SetupIceGardens(); break;
    case kLevelKindIceCastleAntechamber: FloodAntechamber(); break;
    case kLevelKindPalaceThroneRoom: SetupThroneRoom(); break;
    case kLevelKindAssassinsGuild: SetLevelFlag(kLevelFlagNoTeleport); break;
    // Possible only now that every fighter of the map has been collected.
    case kLevelKindIceCastleTrainingGrounds: PairIceFighters(); break;
    case kLevelKindPalaceYard:
      PlaceRandomItems();
      ScatterTraps();
      break;
    case kLevelKindPalaceHalls: FillPalaceHalls(); break;
    default: break;
  }
}

}  // namespace

// Lists the kinds that have a character map, in table order; kind 66, which has none, is left out.
std::vector<int> MappedLocationKinds() {
  std::vector<int> kinds;
  for (const Location& location : kLocationTable) {
    if (location.map != kNoMap) kinds.push_back(location.kind);
  }
  return kinds;
}

// Floods the whole level, not just the box the map will cover, and returns the map number or
// kNoMap. It has to run before any square is drawn, since it overwrites all tiles.
int SetupSpecialLocation(int kind) {
  for (const Location& location : kLocationTable) {
    if (location.kind != kind) continue;
    for (int y = 0; y < MapRows(); ++y) {
      for (int x = 0; x < MapWidth; ++x) PlaceTile(x, y, location.fill);
    }
    if (IsOneOf(kind, {kLevelKindBugDungeon, kLevelKindHeavenlyLocation})) SetLevelFlag(kLevelFlagNoTeleport);
    return location.map;
  }
  FatalError("Trying to setup unknown special location (%d).", kind);
}

// Draws nothing at random: the same choices always give the same map. The order must name each
// block once, including the treasure block, and each spot must be 0 or 1, because the other spot
// is found as 1 minus it.
std::array<std::string, kMapHeight> ComposeThievesGuildRows(const std::array<int, 4>& order,
                                                            const std::array<int, 4>& spot) {
  std::array<std::string, kMapHeight> rows;
  // Rock everywhere at first, then a corridor along row 1 and down the last column.
  rows.fill(std::string(kMapWidth, '#'));
  for (int x = 1; x <= kMapWidth - 2; ++x) rows[1][x] = '.';
  for (int y = 1; y <= kMapHeight - 2; ++y) rows[y][kMapWidth - 1] = '.';
  int treasure_quarter = -1;
  for (int quarter = 0; quarter < kGuildBlockCount; ++quarter) {
    const int block = order[quarter];
    if (block == kGuildTreasureBlock) treasure_quarter = quarter;
    // Quarters are numbered left to right, then top to bottom: quarter 2 starts at column 0 one
    // block height down, and quarter 3 one block width to its right.
    const int left = (quarter % 2) * kGuildBlockWidth;
    const int top = (quarter / 2) * kGuildBlockHeight;
    for (int j = 0; j < kGuildBlockHeight; ++j) {
      for (int i = 0; i < kGuildBlockWidth; ++i) {
        char& square = rows[top + j][left + i];
        // Only squares that are still rock take the block's character, so the corridors laid
        // before are not overwritten.
        if (square == '#') square = ThievesGuildBlockTable[block][j][i];
      }
    }
  }
  // A quarter's secret door never opens onto the treasury, which keeps its
  // own; a spot next to it gives way to the quarter's other spot.
  const auto inside_treasury = [&](int x, int y) {
    const int left = (treasure_quarter % 2) * kGuildBlockWidth;
    const int top = (treasure_quarter / 2) * kGuildBlockHeight;
    return x >= left && x < left + kGuildBlockWidth && y >= top && y < top + kGuildBlockHeight;
  };
  // Tests the spot itself and its four straight neighbours; a spot that touches the treasury only
  // diagonally is allowed.
  const auto next_to_treasury = [&](const GuildSpot& s) {
    return inside_treasury(s.x, s.y) || inside_treasury(s.x - 1, s.y) || inside_treasury(s.x + 1, s.y) ||
           inside_treasury(s.x, s.y - 1) || inside_treasury(s.x, s.y + 1);
  };
  // A separate pass, because the treasury's place is known only after all quarters have been
  // filled. If both spots touch the treasury, the quarter gets no extra door.
  for (int quarter = 0; quarter < kGuildBlockCount; ++quarter) {
    const GuildSpot& chosen = GuildSecretDoorSpotTable[quarter][spot[quarter]];
    const GuildSpot& other = GuildSecretDoorSpotTable[quarter][1 - spot[quarter]];
    if (!next_to_treasury(chosen)) {
      rows[chosen.y][chosen.x] = 'S';
    } else if (!next_to_treasury(other)) {
      rows[other.y][other.x] = 'S';
    }
  }
  // Written last so that neither a block nor a secret door can hide the way in; the common legend
  // turns it into stairs up.
  rows[kGuildEntrance.y][kGuildEntrance.x] = '<';
  return rows;
}

void GenerateThievesGuildMap(int map) {
  (void)map;
  std::array<int, 4> order = {0, 1, 2, 3};
  // Shuffles by ten random swaps. The two positions may coincide, in which case nothing moves, but
  // the order always remains a permutation of the four blocks.
  for (int swap = 0; swap < 10; ++swap) {
    const int a = Random(kGuildBlockCount);
    const int b = Random(kGuildBlockCount);
    std::swap(order[a], order[b]);
  }
  std::array<int, 4> spot{};
  for (int& choice : spot) choice = Random(2);
  GuildRows = ComposeThievesGuildRows(order, spot);
  guild_rows_made = true;
}

// The order of the steps matters: counters and lists are reset and wilderness slots dealt before
// squares consume them, the fill goes under the map, and the kind's setup comes after it.
void BuildSpecialLevel() {
  const int kind = CurrentLevelKind();
  // Gives 0 to 75. It is drawn for every kind, so each build uses up this one random number even
  // where there are no graves.
  State.grave_countdown = Random(76);
  if (kind == kLevelKindWilderness) DealWildernessSlots();
  // Clears anything left by an earlier build, so old fighters are neither counted nor paired with
  // new ones.
  State.attackers.clear();
  State.defenders.clear();
  State.statue_count = 0;
  const int map = SetupSpecialLocation(kind);
  if (kind == kLevelKindDarkforge) SetLevelFlag(kLevelFlagForgeLevel);
  // Must come before the first MapRow call, which would otherwise read the previous guild or the
  // stored map.
  if (kind == kLevelKindThievesTunnels) GenerateThievesGuildMap(map);
  if (map != kNoMap) {
    // Walks column by column, top to bottom in each. Slots, graves and statue numbers are handed
    // out in this order, so swapping the loops would change which square gets which.
    for (int i = 0; i < kMapWidth; ++i) {
      for (int j = 0; j < kMapHeight; ++j) ApplyMapSquare(kind, MapRow(map, j)[i], i, j);
    }
  }
  RunLocationSetup(kind);
}

#ifdef VARN_TEST_SEAMS
// Lets a test supply the rows of one map; the others are read as usual. Passing null rows ends the
// override.
void OverrideSpecialMap(int map, const char* const* rows) {
  override_map = map;
  override_rows = rows;
}
#endif

}  // namespace varn
