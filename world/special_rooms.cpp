/*
 * Adds special features and inhabitants to the current level: hives, altars, statues, a forge, a
 * pool, vaults, monster pits, elemental chambers and loose items. A typical step tests the level's
 * kind or depth, rolls for its chance, searches for a fitting square and then records its result
 * in a level flag. Some steps read flags set by others, so the pool belongs after the altar and
 * forge, and the artifact vault after the treasure vault. Arrival messages are gathered in
 * CurrentMap. A pit stays marked in its room's special_kind until EnterMonsterPit wakes its
 * members and clears the mark.
 */
#include "world/special_rooms.h"

#include <algorithm>
#include <memory>

#include "character/attributes.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/game_accessors.h"
#include "state/game_events.h"
#include "state/pc_record.h"
#include "character/skills.h"
#include "character/status.h"
#include "core/failure.h"
#include "core/log.h"
#include "core/message_line.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/chamber_templates.h"
#include "data/skill_table.h"
#include "items/item_creation.h"
#include "items/item_definition.h"
#include "items/item_events.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/boss_monsters.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_values.h"
#include "records/challenge_game.h"
#include "state/game_modes.h"
#include "state/game_option_words.h"
#include "state/game_state.h"
#include "town/magic_statues.h"
#include "town/religion.h"
#include "core/code_sets.h"
#include "world/level_arrival.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// Another name for an existing bit, not a bit of its own: whatever sets or tests
// kLevelFlagUnawareTreasureRoom also touches this one.
constexpr uint32_t kLevelFlagTreasureVault = kLevelFlagUnawareTreasureRoom;
constexpr uint32_t kLevelFlagForge = 0x8;
constexpr uint32_t kLevelFlagPool = 0x20;
constexpr uint32_t kLevelFlagMonsterPit = 0x80;
constexpr uint32_t kLevelFlagMemorialStatue = 0x80000;

// A search for a random square that would otherwise repeat until it finds
// one gives up after this many draws and scans the map instead.
constexpr int kRandomSquareDraws = 10000;

constexpr int kAntHive = 0;
constexpr int kBeeHive = 1;
// The least population and the one above the largest, per hive type.
constexpr int kHivePopulation[2][2] = {{10, 40}, {20, 100}};

constexpr int kChaosAltarAlignment = -3000;

constexpr uint32_t kRoyalGuardianExtraFlags = 0x18800;
constexpr int kMixedPit = 12;
constexpr int kMimicPit = 13;

// Shares its bit with kMonsterAdjustsToPCAlways, so the monsters of an artifact vault get that
// behaviour along with the mark.
constexpr uint32_t kMonsterGuardsArtifact = kMonsterAdjustsToPCAlways;
// The leader carries the member flag too; without it EnterMonsterPit would pass it over when it
// wakes the others.
constexpr uint32_t kPitLeaderFlags = kMonsterPitMember | kMonsterFromPit;
constexpr uint32_t kChamberExtraFlags = kMonsterStaysBehind;
constexpr int kPitMemberAwake = 1;

int Kind() { return CurrentLevelKind(); }

// Adds to the arrival message instead of replacing it, so several features can announce themselves
// in one line. The current arrival_forces_more is handed back, so a wait already asked for
// survives later messages.
void AppendLevelMessage(const char* text) {
  SetLevelMessage(CurrentMap.arrival_message + text, CurrentMap.arrival_forces_more != 0);
}

// A PC who is not deaf and either perceives it (Random(range) below its
// Perception) or listens well.
bool PCHears(int range) {
  if (IsPCDeaf()) return false;
  // The skill check is made only when the Perception roll fails. With Perception 20 the roll
  // succeeds 20 times in 50 for a hive's range of 50, but only 20 times in 150 for a vault's.
  return Random(range) < GetPCAttribute(kPerception) || PCSkillCheck(kSkillListening, 150) != 0;
}

// A random square off the map's edge that fits: at most kRandomSquareDraws
// draws, then (unless `draws_only`) the first fitting square column by
// column; false, with a line in the log naming `what`, when no square fits.
template <typename Fits>
bool FindRandomSquare(const char* what, Fits fits, int* found_x, int* found_y,
                      bool draws_only = false) {
  // Leaving out the outermost columns and rows gives x from 1 to MapWidth - 2 and y from 1 to
  // MapRows() - 2.
  const int width = MapWidth - 2;
  const int height = MapRows() - 2;
  if (width <= 0 || height <= 0) {
    LogInfo("The level has no inside squares; %s is skipped.", what);
    return false;
  }
  for (int draw = 0; draw < kRandomSquareDraws; ++draw) {
    const int x = Random(width) + 1;
    const int y = Random(height) + 1;
    if (fits(x, y)) {
      *found_x = x;
      *found_y = y;
      return true;
    }
  }
  // The scan makes a failure certain: without draws_only, false means that no inside square fits.
  // found_x and found_y are written only on success, so callers must test the answer before using
  // them.
  for (int x = 1; x <= width && !draws_only; ++x) {
    for (int y = 1; y <= height; ++y) {
      if (fits(x, y)) {
        *found_x = x;
        *found_y = y;
        return true;
      }
    }
  }
  LogInfo("No square of level %d/%d suits %s; it is skipped.", Game.CurrentLevelRow,
          Game.CurrentLevelColumn, what);
  return false;
}

bool IsBareFloor(int x, int y) { return GetTile(x, y) == kTileRoomFloor && !HasFeature(x, y); }

// Keeps features out of shop rooms; the altar, the forge and the magic statue are placed with this
// test.
bool IsBareFloorOutsideShops(int x, int y) { return IsBareFloor(x, y) && !IsShopRoomAt(x, y); }

bool IsBareGround(int x, int y) {
  return IsOneOf(GetTile(x, y), {kTileCorridor, kTileRoomFloor}) && !HasFeature(x, y);
}

// Visits the squares strictly between the room's corners, column by column, so the walls on x1,
// x2, y1 and y2 are left out. The vaults rely on this to fill only their floor.
void ForEachInside(const Room* room, auto visit) {
  for (int x = room->x1 + 1; x < room->x2; ++x) {
    for (int y = room->y1 + 1; y < room->y2; ++y) visit(x, y);
  }
}

// A guardian of treasure: its hit points, level and powers grow with the
// bonus, and it waits in ambush.
void StrengthenGuardian(Monster* monster, int bonus) {
  // With bonus 20 on dungeon level 15 the maximum rises by 60 + 120 = 180 and the level by 40.
  // Current hit points are set afterwards so that the guardian starts unhurt.
  monster->max_hit_points += 3 * bonus + 8 * GetDungeonLevel();
  monster->hit_points = monster->max_hit_points;
  monster->level += 2 * bonus;
  monster->attitude = kAttitudeAmbushing;
}

void NameArtifactGuardian(Monster* monster) {
  // Boss monsters keep the name they have, and no invented name is drawn for them.
  if (IsBossMonster(monster)) return;
  SetMonsterFlags(monster, kMonsterOwnName);
  SetMonsterName(monster, NextInventedMonsterName());
}

// A rectangle of solid rock for a vault: `tries` draws; false when none fits.
bool FindVaultSite(int tries, bool random_size, int* x, int* y, int* w, int* h) {
  // With random_size false, w and h are inputs the caller must have set; otherwise they are
  // redrawn on each attempt. After a failure the outputs hold the last rejected rectangle.
  for (int attempt = 0; attempt < tries; ++attempt) {
    *x = Random(MapWidth - 1) + 1;
    *y = Random(MapHeight - 6) + 1;
    // The width is 5 to 9, with 7 the likeliest since two rolls are added; the height is 5 to 7,
    // each equally likely.
    if (random_size) {
      *w = Random(3);
      *w += Random(3) + 5;
      *h = Random(3) + 5;
    }
    if (IsAreaSolidRock(*x, *y, *w, *h)) return true;
  }
  return false;
}

// ---- Monster pits -----------------------------------------------------------------------

struct PitKinds {
  int leader;
  int rarer;
  int common;
};

// Answers the monster types for a pit type from 0 to kMimicPit; another number is fatal. The PC's
// level decides only the mimic pit, and a shallow dungeon level changes only the leaders of types
// 0 and 1.
PitKinds PitTypeKinds(int type) {
  const int depth = GetDungeonLevel();
  const bool young = Game.Vitals.level <= 24;
  switch (type) {
    case 0: return {depth <= 1 ? 81 : 3, 3, 80};
    case 1: return {depth <= 3 ? 119 : 14, kLargeKobold, 5};
    case 2: return {120, 4, 0};
    case 3: return {122, 121, 1};
    case 4: return {30, 16, 8};
    case 5: return {124, 123, 13};
    case 6: return {112, 91, 113};
    case 7: return {125, 34, 23};
    case 8: return {273, 272, 272};
    case 9: return {50, 32, 30};
    case 10: return {38, 47, 31};
    case 11: return {50, 50, 50};
    // Here -1 means "choose at random". CreateMonsterPit resolves it once for the leader,
    // PlacePitMember anew for each member, which is what makes the pit mixed.
    case kMixedPit: return {-1, -1, -1};
    case kMimicPit: return young ? PitKinds{190, 189, 188} : PitKinds{388, 190, 189};
    default: FatalError("Undefined pit type (%d).", type);
  }
}

int RollPitType() {
  const int depth = GetDungeonLevel();
  // The lower of two rolls decides, so depth opens the higher types gradually. On level 12, low is
  // 2 to 8 while high is 10 to 13, giving types 2 to 8; on level 1 low can be negative and is
  // raised to 0.
  const int high = 13 - Random(4);
  const int low = Random(7) + depth / 3 - 2;
  int type = std::max(0, std::min(high, low));
  // One pit in four is mixed whatever was rolled above. Of the remaining types, one in twenty
  // below level 9 turns into a mimic pit.
  if (Random(4) == 0) {
    type = kMixedPit;
  } else if (type == kMimicPit && depth <= 9) {
    type = kMixedPit;
  } else if (type != kMimicPit && depth > 9 && Random(20) == 0) {
    type = kMimicPit;
  }
  return type;
}

void PlacePitLeader(int type, const Room* room) {
  // The centre is rounded down: x1 = 10 and x2 = 17 give column 13. An occupied or magma centre
  // leaves the pit without a leader.
  const int x = (room->x1 + room->x2) / 2;
  const int y = (room->y1 + room->y2) / 2;
  if (IsMonsterAt(x, y) || GetTile(x, y) == kTileMagma) return;
  Monster* leader = CreateMonster(type);
  SetMonsterFlags(leader, kPitLeaderFlags);
  // The raise is anything from 0 up to one less than the greater of the PC's level and the dungeon
  // level.
  RaiseMonsterLevels(leader, Random(std::max<int>(Game.Vitals.level, GetDungeonLevel())));
  leader->attitude = kAttitudeAmbushing;
  PlaceMonster(x, y, leader);
}

// The door's items go to a passable square elsewhere first, so that nothing
// lies on the door that the pit closes.
void ClosePitDoor(int x, int y) {
  if (HasItemsAt(x, y)) {
    int to_x = -1;
    int to_y = -1;
    // The door's own square is ruled out, since it is passable while the door stands open and the
    // items could otherwise be moved onto themselves.
    auto elsewhere = [x, y](int a, int b) { return (a != x || b != y) && IsPassable(a, b); };
    if (FindRandomSquare("the items of a pit's door", elsewhere, &to_x, &to_y)) {
      MoveItemsBetweenSquares(x, y, to_x, to_y);
    }
  }
  // Three doors in four are merely closed; the fourth is locked and trapped.
  PlaceTile(x, y, Random(4) != 0 ? kTileClosedDoor : kTileTrappedLockedDoor);
}

void PlacePitMember(const PitKinds& kinds, int x, int y) {
  const int depth = GetDungeonLevel();
  int type = kinds.common;
  // Four members in five are of the common type. Where the rarer type is the large kobold, a third
  // of that last fifth, one member in fifteen, becomes a trapmaster.
  if (Random(5) == 0) {
    type = kinds.rarer;
    if (type == kLargeKobold && Random(3) == 0) type = kKoboldTrapmaster;
  }
  if (type == -1) type = RandomMonsterType(depth + 2);
  Monster* member = CreateMonster(type);
  member->attitude = kAttitudeAmbushing;
  SetMonsterFlags(member, kMonsterPitMember);
  // The larger of two rolls counts. On dungeon level 10 with a PC of level 24 they are 0 to 4 and
  // 0 to 11. The lower bound of 2 keeps the range valid at shallow depths and low levels.
  const int by_depth = Random(std::max(2, depth / 2));
  const int by_pc = Random(std::max(2, Game.Vitals.level / 2));
  RaiseMonsterLevels(member, std::max(by_depth, by_pc));
  PlaceMonster(x, y, member);
}

// The numbers match the cases of PitTypeKinds and must be changed together with them. The mimic
// pit has no greeting, as EnterMonsterPit returns before reaching this.
void WelcomeToPit(int type) {
  switch (type) {
    case 0: PrintYouMessage("are welcomed with lots of squeaking sounds."); break;
    case 1: PrintMessage("Yelping war cries welcome you!"); break;
    case 2: PrintMessage("Angry wails and hoots greet you!"); break;
    case 3: PrintMessage("Orcish war cries greet you!"); break;
    case 4: PrintMessage("An enormous stench of decay greets you!"); break;
    case 5: PrintMessage("High-pitched grunts welcome you!"); break;
    case 6: PrintYouMessage("are greeted by many howling sounds!"); break;
    case 7: PrintYouMessage("are welcomed with grunted roars!"); break;
    case 8: PrintYouMessage("are welcomed by squeaking sounds that chill you to the bones!"); break;
    case 9: PrintYouMessage("are welcomed by the chilling cold of death."); break;
    case 10: PrintYouMessage("are greeted by mighty war cries!"); break;
    case 11: PrintYouMessage("are suddenly flooded with chilling terror!"); break;
    case kMixedPit: PrintYouMessage("are welcomed by a multitude of angry sounds!"); break;
    default: break;
  }
}

// ---- Elemental chambers ---------------------------------------------------------------------

int ChamberOfKind(int kind) {
  switch (kind) {
    case kLevelKindDripping: return kWaterChamber;
    case kLevelKindStormy: return kAirChamber;
    case kLevelKindFlameTowerTop: return kFireChamber;
    case kLevelKindColdDark: return kEarthChamber;
    case kLevelKindManaTemple: return kChaosChamber;
    default: return -1;
  }
}

// Floor in the earth chamber goes without the area mark that the other chambers' floors receive.
void OpenChamberFloor(int chamber, int x, int y) {
  PlaceTile(x, y, kTileCorridor);
  if (chamber != kEarthChamber) SetMapFlag(x, y, kMapFlagAreaMark);
}

void PlaceChamberMonster(int chamber, int digit, int x, int y) {
  Monster* monster = CreateMonster(ChamberMonsterTable[chamber][digit]);
  monster->attitude = kAttitudeAmbushing;
  SetMonsterExtraFlags(monster, kChamberExtraFlags);
  PlaceMonster(x, y, monster);
}

// Turns one template character into map content. A character outside the legend leaves the tile as
// it was, though the square still gets the chamber flag.
void ApplyChamberSquare(int chamber, char square, int x, int y) {
  SetMapFlag(x, y, kMapFlagChamber);
  switch (square) {
    case ' ':
      OpenChamberFloor(chamber, x, y);
      return;
    case '!':
      PlaceFeature(x, y, kFeatureHiddenTrap);
      OpenChamberFloor(chamber, x, y);
      return;
    case '#':
      // In the earth chamber each such square has an even chance of being permanent rock, so its
      // walls differ from one building to the next.
      PlaceTile(x, y, chamber == kEarthChamber && Random(2) != 0 ? kTilePermanentRock : kTileRock);
      return;
    case '*':
      PlaceTile(x, y, kTilePermanentRock);
      return;
    case '=':
      PlaceTile(x, y, kTileWater);
      SetMapFlag(x, y, kMapFlagAreaMark);
      return;
    case 'S':
      PlaceTile(x, y, kTileSecretDoor);
      SetMapFlag(x, y, kMapFlagAreaMark);
      return;
    default:
      break;
  }
  if (square < '0' || square > '5') return;
  OpenChamberFloor(chamber, x, y);
  // The digit 5 is both an altar and a monster: the altar is set up first, then the monster with
  // index 5 in the chamber's row is placed on it.
  if (square == '5') {
    PlaceFeature(x, y, kFeatureAltar);
    SetLevelFlag(kLevelFlagAltar);
    CurrentLevelInfo().altar_alignment = kChaosAltarAlignment;
  }
  PlaceChamberMonster(chamber, square - '0', x, y);
}

// ---- Loose items ------------------------------------------------------------------------------

bool HasNoLooseItems(int kind) {
  // The ranges depend on the numeric order of the level kinds; a kind inserted between their ends
  // would lose its loose items as well.
  return IsOneOf(kind, {kLevelKindUnremarkableCavesFirst, kLevelKindDwarvenBattlefield,
                        kLevelKindPalaceThroneRoom, kLevelKindGoblinCamp}) ||
         InRange(kind, kLevelKindIceCastleFirst, kLevelKindIceCastleDungeon) ||
         InRange(kind, kLevelKindBorderlandSettlement, kLevelKindChaosArena);
}

int LooseItemCount() {
  const int profession = Game.Identity.classIndex;
  int count = 0;
  if (Kind() == kLevelKindInfiniteDungeon &&
      !IsOneOf(profession, {kThief, kAssassin, kBard, kHealer, kMerchant, kFarmer})) {
    // Two rolls give 2 to 6 items, most often 4. The professions listed above, and levels of other
    // kinds, take the flat roll of 1 to 6 instead.
    count = Random(3);
    count += Random(3) + 2;
  } else {
    count = Random(6) + 1;
  }
  const int amount = Game.GameOptions[kGameOptionTreasure];
  // The division drops the remainder, so a count of 1 or 2 becomes no items and 6 becomes 2. The
  // other setting doubles the count, to 12 at most.
  if (amount == 0) count /= 3;
  if (amount == 2) count *= 2;
  return count;
}

const Room* RoomOfFeature(int feature) {
  int x = -1;
  int y = -1;
  // x stays at -1 when the level lacks the feature, and the null answered then means that no room
  // is kept free for it.
  FindFeature(feature, &x, &y);
  return x < 0 ? nullptr : RoomAt(x, y);
}

// The strongest of 250 kinds for the artifact's level stands on it.
void GuardLooseArtifact(const Item* artifact, int x, int y) {
  const int type = ChooseStrongestRandomType(250, ItemMinLevel(artifact) + 4);
  // On dungeon level 10 with a PC of level 18 the bonus is 18 + 7 = 25, and the guardian is then
  // raised by a further 25 / 3 = 8 levels.
  const int bonus = std::max<int>(GetDungeonLevel(), Game.Vitals.level) + 7;
  Monster* guardian = CreateMonster(type);
  StrengthenGuardian(guardian, bonus);
  RaiseMonsterLevels(guardian, bonus / 3);
  NameArtifactGuardian(guardian);
  PlaceMonster(x, y, guardian);
  AppendLevelMessage("You feel a surge of power. ");
  // Once a guardian stands, the arrival waits for a key, whatever follows.
  CurrentMap.arrival_forces_more = 1;
}

// Places at most one item. If the draws run out, or no item can be created, the level simply gets
// one fewer.
void PlaceLooseItem(int tries, const Room* free_a, const Room* free_b) {
  for (int attempt = 0; attempt < tries + 10; ++attempt) {
    const int x = Random(MapWidth);
    const int y = Random(MapRows());
    const int tile = GetTile(x, y);
    // The last ten draws accept solid rock as well, so that a cramped level still has a chance of
    // receiving its item.
    const bool rock = attempt >= tries && tile == kTileRock;
    if (!rock && (!IsPassable(x, y) || IsOneOf(tile, {kTileWater, kTileBorder, kTileMagma}))) continue;
    if (IsMonsterAt(x, y)) continue;
    const Room* room = IsRoomAt(x, y) ? RoomAt(x, y) : nullptr;
    // Keeps items out of the two rooms given. The null test comes first because both pointers are
    // null where no room is to be kept free, and would otherwise match a square outside the rooms.
    if (room != nullptr && (room == free_a || room == free_b)) continue;
    std::unique_ptr<Item> item = Kind() == kLevelKindCorruptedGlade ? CreateItem(kBone) : CreateRandomItem();
    if (item == nullptr) return;
    // The rock is opened only once the item exists; doing it earlier could leave an empty hole.
    if (rock) PlaceTile(x, y, kTileCorridor);
    const bool artifact = IsArtifact(item.get());
    // The guardian is chosen from the item's level, so this must come before the item is moved
    // away below.
    if (artifact) GuardLooseArtifact(item.get(), x, y);
    AddItemAt(x, y, std::move(item));
    return;
  }
}

}  // namespace

void CreateHive() {
  LevelInfo& info = CurrentLevelInfo();
  // The type also indexes kHivePopulation below, so a value other than 0 or 1 has to be refused
  // here.
  if (info.HiveType != kAntHive && info.HiveType != kBeeHive) {
    LogInfo("Level %d/%d has hive type %d, which is neither ants nor bees; it gets no hive.",
            Game.CurrentLevelRow, Game.CurrentLevelColumn, info.HiveType);
    return;
  }
  int x = 0;
  int y = 0;
  if (!FindRandomSquare("the hive", IsBareGround, &x, &y)) return;
  const bool bees = info.HiveType == kBeeHive;
  PlaceFeature(x, y, bees ? kFeatureBeeHive : kFeatureSmallHole);
  info.hive_x = x;
  info.hive_y = y;
  info.hive_disturbed = 0;
  const int* population = kHivePopulation[info.HiveType];
  // Ants number 10 + Random(30), which is 10 to 39, and bees 20 + Random(80), which is 20 to 99.
  info.hive_population = population[0] + Random(population[1] - population[0]);
  if (PCHears(50)) {
    AppendLevelMessage(bees ? "You hear buzzing sounds! " : "You hear the clicking sound of many small feet! ");
  }
  SetLevelFlag(kLevelFlagHive);
}

void PlaceAltar() {
  if (IsChallengeGame() && HasChallengeRule(kChallengeAtheistRule)) return;
  // An altar appears on one eligible level in nine. The roll is the last test, so excluded levels
  // use no random number for it.
  if (Kind() == kLevelKindIcy || IsAt(50, 0) || Random(9) != 0) return;
  int x = 0;
  int y = 0;
  if (!FindRandomSquare("the altar", IsBareFloorOutsideShops, &x, &y)) return;
  PlaceFeature(x, y, kFeatureAltar);
  SetLevelFlag(kLevelFlagAltar);
  CurrentLevelInfo().altar_alignment = RandomAltarAlignment();
}

void PlaceMagicStatueOnLevel() {
  if (GetDungeonLevel() <= 3 || Kind() != kLevelKindOrdinary || Random(5) != 0) return;
  int x = 0;
  int y = 0;
  // A statue is a rare find: after the draws the level simply has none.
  if (!FindRandomSquare("the magic statue", IsBareFloorOutsideShops, &x, &y, true)) return;
  // An answer of 0 leaves the square untouched; the feature and the flag follow only when a statue
  // was really chosen.
  if (PlaceRandomMagicStatue(x, y) == 0) return;
  PlaceFeature(x, y, kFeatureMagicStatue);
  SetLevelFlag(kLevelFlagMagicStatue);
}

void PlaceForge() {
  if (GetDungeonLevel() < 6 || Kind() != kLevelKindOrdinary || Random(8) != 0) return;
  int x = 0;
  int y = 0;
  if (!FindRandomSquare("the forge", IsBareFloorOutsideShops, &x, &y)) return;
  PlaceFeature(x, y, kFeatureForge);
  SetLevelFlag(kLevelFlagForge);
}

void PlacePool() {
  // These flags must already be set when this runs, otherwise a pool could share the level with an
  // altar, a forge or herbs.
  if (HasLevelFlag(kLevelFlagAltar | kLevelFlagForge | kLevelFlagHerbs) != 0) return;
  if (Kind() != kLevelKindOrdinary || Random(6) != 0) return;
  // There is no scan after the 200 draws, so a level with little bare floor may go without its
  // pool.
  for (int draw = 0; draw < 200; ++draw) {
    const int x = Random(MapWidth - 2) + 1;
    const int y = Random(MapRows() - 2) + 1;
    if (!IsBareFloor(x, y)) continue;
    PlaceFeature(x, y, kFeaturePool);
    SetLevelFlag(kLevelFlagPool);
    return;
  }
}

void PlaceMemorialStatue() {
  if (!IsMemorialStatuePlace()) return;
  int x = 0;
  int y = 0;
  // Unlike the other statue, this one may also stand in a corridor.
  auto fits = [](int a, int b) { return IsBareGround(a, b) && !IsShopRoomAt(a, b); };
  if (!FindRandomSquare("the memorial statue", fits, &x, &y)) return;
  PlaceFeature(x, y, kFeatureHeroStatue);
  SetLevelFlag(kLevelFlagMemorialStatue);
  AppendLevelMessage("A solemn aura permeates this area.");
}

void CreateTreasureVault() {
  if (Kind() != kLevelKindOrdinary || Random(3) != 0) return;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  if (!FindVaultSite(10, true, &x, &y, &w, &h)) return;
  CarveRoom(x, y, w, h);
  // One step in from the corner lies inside the room just carved, which makes it a sure way to get
  // hold of the room.
  Room* vault = RoomAt(x + 1, y + 1);
  vault->permanent_feature = kRoomFeatureTreasureVault;
  if (PCHears(150)) AppendLevelMessage("You hear the sound of falling coins. ");
  ForEachInside(vault, [](int a, int b) {
    // Each floor square receives 7 to 10 separate gold items, marked as fixtures.
    for (int heaps = Random(4) + 7; heaps > 0; --heaps) {
      std::unique_ptr<Item> gold = CreateItem(kGoldPiece);
      gold->flags |= kItemFixture;
      AddItemAt(a, b, std::move(gold));
    }
  });
  Monster* guardian = CreateMonster(kRoyalGuardian);
  guardian->attitude = kAttitudePeaceful;
  SetMonsterExtraFlags(guardian, kRoyalGuardianExtraFlags);
  // A vault of width 7 and height 5 puts the guardian at x + 3, y + 2. It is peaceful, while the
  // guardians of artifacts wait in ambush.
  PlaceMonster(x + std::max(1, w / 2), y + std::max(1, h / 2), guardian);
  SetLevelFlag(kLevelFlagTreasureVault);
}

void CreateGuardedArtifactVault() {
  if (Kind() != kLevelKindOrdinary || Random(25) != 0) return;
  // The treasure vault's flag is read here, so that vault has to be tried first if a level is not
  // to have both.
  if (HasLevelFlag(kLevelFlagTreasureVault) != 0 || !ArtifactsRemain()) return;
  const int depth = GetDungeonLevel();
  int x = 0;
  int y = 0;
  int w = 7;
  int h = 7;
  // Deeper levels get more attempts, depth + 2 of them, at finding rock for the fixed 7 by 7 size.
  if (!FindVaultSite(depth + 2, false, &x, &y, &w, &h)) return;
  CarveRoom(x, y, w, h);
  AppendLevelMessage("You feel a surge of pulsing power! ");
  const int pc_level = Game.Vitals.level;
  ForEachInside(RoomAt(x + 1, y + 1), [&](int a, int b) {
    Monster* monster = nullptr;
    // The square three steps in from the corner holds the artifact and the strongest monster; each
    // other inside square gets a lesser guard.
    if (a == x + 3 && b == y + 3) {
      const int artifact_type = RandomArtifactType();
      if (artifact_type < 0) {
        LogInfo("The vault at (%d, %d) found no artifact for its centre.", a, b);
        // This leaves only the current square empty, as it returns from the visit and not from the
        // whole function; the guards are placed all the same.
        return;
      }
      std::unique_ptr<Item> artifact = CreateItem(artifact_type);
      artifact->flags |= kItemFixture;
      // On dungeon level 20 with a PC of level 15 the centre's bonus is 24, while the other guards
      // get max(18, 15) = 18.
      const int bonus = std::max(depth, pc_level) + 4;
      monster = CreateMonster(ChooseStrongestRandomType(250, ItemMinLevel(artifact.get()) + 4));
      AddItemAt(a, b, std::move(artifact));
      StrengthenGuardian(monster, bonus);
      EmpowerMonster(monster, bonus / 3, 1);
      NameArtifactGuardian(monster);
    } else {
      const int bonus = std::max(depth - 2, pc_level);
      monster = CreateMonster(ChooseStrongestRandomType(250, depth + 2));
      StrengthenGuardian(monster, bonus);
      EmpowerMonster(monster, bonus / 3, 1);
    }
    SetMonsterFlags(monster, kMonsterGuardsArtifact);
    PlaceMonster(a, b, monster);
  });
}

void PlaceRandomItems() {
  const int kind = Kind();
  if (HasNoLooseItems(kind)) return;
  int count = LooseItemCount();
  const bool no_artifacts = InRange(kind, kLevelKindVillageDungeonFirst, kLevelKindVillageDungeonLast) ||
                            IsOneOf(kind, {kLevelKindInfiniteDungeon, kLevelKindChaosArena});
  const bool no_leather = IsTowerOfFlamesLevel();
  const bool restricted = IsChallengeGame() && HasChallengeRule(kChallengeNoFoodRule);
  // These calls narrow item creation for whatever runs afterwards, so every path from here must
  // reach the matching calls at the end. The early return above is taken before they begin.
  if (no_artifacts) ForbidArtifactCreation();
  if (no_leather) ForbidLeatherAndPaperItems();
  if (restricted) RestrictRandomItemCategories();
  const Room* free_a = nullptr;
  const Room* free_b = nullptr;
  if (kind == kLevelKindInfiniteDungeon) {
    free_a = RoomOfFeature(kFeatureStairsUp);
    free_b = RoomOfFeature(kFeatureStairsDown);
  }
  const bool searcher = IsOneOf(Game.Identity.classIndex, {kThief, kWizard, kBard, kHealer, kWeaponsmith, kMerchant}) ||
                        Game.Identity.race == kHurthling;
  // Searchers get 200 draws for each item instead of 50, which makes giving up on one less likely.
  // Neither number changes how many items are attempted.
  const int tries = searcher ? 200 : 50;
  for (; count > 0; --count) PlaceLooseItem(tries, free_a, free_b);
  // Only what this step narrowed is opened again.
  if (no_artifacts) AllowArtifactCreation();
  if (no_leather) AllowLeatherAndPaperItems();
  if (restricted) AllowAllRandomItemCategories();
}

void CreateMonsterPit() {
  Room* room = FindPlainLitRoom();
  if (IsOneOf(Kind(), {kLevelKindOpenCave, kLevelKindUnremarkableCavesFirst + 1}) || room == nullptr) return;
  if (Random(5) != 0) return;
  const int depth = GetDungeonLevel();
  const int type = RollPitType();
  SetLevelFlag(kLevelFlagMonsterPit);
  PitKinds kinds{};
  // On such levels the pit's three types come from the level's own monsters. It is recorded as
  // mixed, and EnterMonsterPit leaves out the greeting.
  if (LevelKindHasOwnMonsters()) {
    kinds.leader = RandomMonsterTypeForLevelKind(Kind());
    kinds.rarer = RandomMonsterTypeForLevelKind(Kind());
    kinds.common = RandomMonsterTypeForLevelKind(Kind());
    room->special_kind = kMixedPit;
  } else {
    room->special_kind = type;
    kinds = PitTypeKinds(type);
  }
  // The leader is drawn for a deeper level than the members, who use depth + 2: on level 4 for 4 +
  // 5 = 9, on level 20 for 20 + 10 = 30.
  if (kinds.leader == -1) kinds.leader = RandomMonsterType(depth + std::max(5, depth / 2));
  // The leader goes first so that the centre is taken when the loop below fills the room.
  PlacePitLeader(kinds.leader, room);
  // The walls are included because the doors stand in them. About one suitable square in twelve is
  // left empty.
  for (int x = room->x1; x <= room->x2; ++x) {
    for (int y = room->y1; y <= room->y2; ++y) {
      if (IsDoorTile(GetTile(x, y))) {
        ClosePitDoor(x, y);
      } else if (IsPassable(x, y) && !IsMonsterAt(x, y) && GetTile(x, y) != kTileMagma && Random(12) != 0) {
        PlacePitMember(kinds, x, y);
      }
    }
  }
}

void EnterMonsterPit() {
  Room* room = FirstSpecialRoom();
  // A mimic pit is left as it is: its monsters go on waiting, and the room keeps its mark.
  if (room == nullptr || room->special_kind == kMimicPit) return;
  for (MonsterListNode* node = MonsterListHead()->next; node != nullptr; node = node->next) {
    Monster* monster = node->monster;
    // Only monsters strictly inside the walls are woken; a member standing in a doorway or one
    // that has wandered off is passed over.
    if (monster->x <= room->x1 || monster->x >= room->x2 || monster->y <= room->y1 || monster->y >= room->y2) {
      continue;
    }
    if (!IsMonsterFlagSet(monster, kMonsterPitMember)) continue;
    monster->attitude = kAttitudeAggravated;
    monster->special_role = kPitMemberAwake;
    SetMonsterFlags(monster, kMonsterAwake);
  }
  if (!IsPCDeaf() && !LevelKindHasOwnMonsters()) WelcomeToPit(room->special_kind);
  // Cleared last, since the greeting still needs the type. With the mark gone the pit does not
  // greet the PC a second time.
  room->special_kind = -1;
}

// Works on the 3 by 3 block around the square. Tiles not listed stay as they are, and when nothing
// changes there is neither an event nor a message.
void BlastPitDoorway(int x, int y) {
  bool changed = false;
  for (int a = x - 1; a <= x + 1; ++a) {
    for (int b = y - 1; b <= y + 1; ++b) {
      if (!IsOnMap(a, b)) continue;
      if (!IsOneOf(GetTile(a, b), {kTileRock, kTileLockedDoor, kTileWall, kTileOpenDoor, kTileSecretDoor,
                                   kTileRoomFloor, kTileTrappedLockedDoor})) {
        continue;
      }
      ChangeTile(a, b, kTileCorridor);
      if (Random(2) == 0) AddItemAt(a, b, CreateItem(kRock));
      changed = true;
    }
  }
  if (!changed) return;
  NotifyGameEvent(kPitBlastedEvent);
  // Sight is tested on the PC's own square, not on the doorway. Failing that, a PC who is not deaf
  // gets the sound instead.
  if (PCCanSeeSquare(Game.Vitals.x, Game.Vitals.y)) {
    PrintMessage("Around you the walls are destroyed.");
  } else if (!IsPCDeaf()) {
    PrintYouMessage("hear a series of thundering crashes.");
  }
}

void PlaceChamberTemplate() {
  const int chamber = ChamberOfKind(Kind());
  if (chamber < 0) {
    LogInfo("Level kind %d has no elemental chamber.", Kind());
    return;
  }
  // Permanent rock already on the level is softened first, over the whole map, so that afterwards
  // only the template decides where it stands.
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (GetTileUnchecked(x, y) == kTilePermanentRock) PlaceTile(x, y, kTileRock);
    }
  }
  // Water and air chambers begin at the left edge, the others just right of the middle. Template
  // squares that fall off the map are skipped.
  const int left = chamber == kWaterChamber || chamber == kAirChamber ? 1 : MapWidth / 2 + 1;
  const int top = (MapHeight - 22) / 2;
  for (int k = 0; k < kChamberRows; ++k) {
    for (int i = 0; i < kChamberColumns; ++i) {
      if (IsOnMap(left + i, top + k)) ApplyChamberSquare(chamber, ChamberTemplateTable[chamber][k][i], left + i, top + k);
    }
  }
  if (Kind() != kLevelKindFlameTowerTop) {
    for (int k = 0; k < kChamberRows; ++k) {
      for (int i = 0; i < kChamberColumns; ++i) {
        if (IsOnMap(left + i, top + k)) SetMapFlag(left + i, top + k, kMapFlagBuilderMark);
      }
    }
  }
  SetLevelFlag(kLevelFlagNoTeleport);
}

// Fills the first suitable room with one type of monster and answers whether at least one was
// placed.
bool PlaceMonsterGroupInRoom() {
  const int depth = GetDungeonLevel();
  if (depth < 7 || Random(8) != 0) return false;
  Room* room = GetRoomList();
  for (; room != nullptr; room = room->next) {
    if (room->one_shot_event != -1 || room->permanent_feature != -1) continue;
    bool bare = true;
    for (int x = room->x1; x <= room->x2 && bare; ++x) {
      for (int y = room->y1; y <= room->y2 && bare; ++y) bare = !HasFeature(x, y) && !IsMonsterAt(x, y);
    }
    if (bare) break;
  }
  if (room == nullptr) return false;
  // On level 21 this takes the strongest of 7 draws for level 20, and each monster is raised by 3.
  // On level 7 it is 6 draws for level 6 and a raise of 1.
  const int type = ChooseStrongestRandomType(std::max(6, depth / 3), std::max(1, depth - 1));
  bool placed = false;
  for (int x = room->x1; x <= room->x2; ++x) {
    for (int y = room->y1; y <= room->y2; ++y) {
      if (Random(3) == 0) continue;
      Monster* monster = CreateMonster(type);
      monster->attitude = kAttitudeAmbushing;
      RaiseMonsterLevels(monster, depth / 7);
      // Whether a square can be entered depends on the monster, so it has to exist first; one that
      // cannot be placed must be deleted here.
      if (CanMonsterEnter(monster, x, y) && !IsMonsterAt(x, y)) {
        placed = PlaceMonster(x, y, monster) != nullptr || placed;
      } else {
        DeleteMonster(&monster);
      }
    }
  }
  return placed;
}

void PlaceScytheGuardian() {
  if (Game.Misc.scytheGuardianPlaced != 0 || Kind() != kLevelKindOrdinary) return;
  // The roll of 1 to 100 must stay below the product: never on level 10, 49 percent on level 15,
  // and certain from level 21.
  if (Random(100) + 1 >= (GetDungeonLevel() - 10) * 10) return;
  Game.Misc.scytheGuardianPlaced = 1;
  // Created before the search because the test asks where this very monster can go; when no square
  // fits it is deleted again.
  Monster* golem = CreateMonster(kStoneGolem);
  golem->attitude = kAttitudeAmbushing;
  int x = 0;
  int y = 0;
  // Not in a shop: the scythe it guards would lie there among the wares.
  auto fits = [golem](int a, int b) {
    return CanMonsterEnter(golem, a, b) && !HasFeature(a, b) && !IsMonsterAt(a, b) && !IsShopRoomAt(a, b);
  };
  if (!FindRandomSquare("the guardian of the scythe", fits, &x, &y)) {
    DeleteMonster(&golem);
    return;
  }
  PlaceMonster(x, y, golem);
  AddItemAt(x, y, CreateFixtureItem(kScytheOfCorruption));
}

void PlaceClimbingSet() {
  if (Game.Misc.climbingSetPlaced != 0 || Kind() == kLevelKindMovingForest) return;
  // The same kind of roll as for the scythe's guardian, but slower to rise: never on level 5, 39
  // percent on level 15, and certain from level 31.
  if (Random(100) + 1 >= (GetDungeonLevel() - 5) * 4) return;
  Game.Misc.climbingSetPlaced = 1;
  int x = 0;
  int y = 0;
  // Not among a shop's wares, where it would lie without a price.
  auto fits = [](int a, int b) { return IsPassable(a, b) && !HasFeature(a, b) && !IsShopRoomAt(a, b); };
  if (!FindRandomSquare("the climbing set", fits, &x, &y)) return;
  AddItemAt(x, y, CreateItem(kClimbingSet));
}

}  // namespace varn
