/*
 * Puts named and special monsters, with their items and some features, on generated levels and on
 * the designed places, and handles the smith's fee at the forge. Most placements follow one path:
 * create the monster, set its attitude, name and strength, then let FindSquareFor search for a
 * square that meets a set of condition bits. A monster without a square is logged and deleted, so
 * a level may lack it. Designed places use fixed positions counted from the map box instead. The
 * search for reachable squares rests on PlaceGround, a cached picture of the walkable ground that
 * is rebuilt when the tiles change.
 */
#include "world/special_inhabitants.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "character/alignment.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "state/genders.h"
#include "state/item_states.h"
#include "state/pc_record.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/log.h"
#include "core/random.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/windows.h"
#include "data/fighter_dialogue_tables.h"
#include "data/monster_table.h"
#include "items/equipment.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_arrivals.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_definition.h"
#include "monsters/monster_experience.h"
#include "monsters/monster_generation.h"
#include "monsters/monster_list.h"
#include "monsters/monster_names.h"
#include "monsters/monster_orders.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_values.h"
#include "state/game_state.h"
#include "town/shops.h"
#include "world/calendar.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "world/special_rooms.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/view.h"

namespace varn {

namespace {

// A random square is drawn this often before the first fitting square in
// column order is taken instead.
constexpr int kMostSquareDraws = 10000;

constexpr uint32_t kFlagsAwakeNamed = kMonsterAwake | kMonsterOwnName;  // 0x401
constexpr uint32_t kFlagsEnragedAwake = kMonsterEnraged | kMonsterAwake;
constexpr uint32_t kExtraLostDog = 8;
constexpr uint32_t kSpecialDefenseMarkedHostile = 0x100000;
constexpr int kForgeFee = 2500;
constexpr int kTownSquareX = 55;
constexpr int kTownSquareY = 3;

// ---- Squares -------------------------------------------------------------------------------

int MapX(int i) { return BoxLeft() + i; }
int MapY(int j) { return BoxTop() + j; }

bool IsFloorTile(int x, int y) { return GetTile(x, y) == kTileCorridor || GetTile(x, y) == kTileRoomFloor; }

// Bits that are joined with | into one request; a square must meet every bit given. kTownSquare
// already includes the tests for an unoccupied and enterable square.
enum Condition : unsigned {
  kEnterable = 1,
  kUnoccupied = 2,
  kUnblocked = 4,
  kFloor = 8,
  kBare = 16,
  kNoDoor = 32,
  kInLitRoom = 64,
  kOutsideRooms = 128,
  kNoItems = 256,
  kTownSquare = 512,
  kNotBorder = 1024,
  kGrass = 2048,
  // Tested by FindSquareFor against the level's ground, not square by square.
  kWithinReach = 4096,
};

// Ground the PC crosses on foot: no swimming, no lava, no leaving the map.
bool IsFooting(int x, int y) {
  return IsDoorOrPassable(x, y) && !IsOneOf(GetTile(x, y), {kTileWater, kTileMagma, kTileBorder});
}

// The place's ground: the largest stretch of footing joined square to
// square, doors included. A pocket cut off by water or walls is not part
// of it. Worked out again only when a tile has changed since.
struct Ground {
  std::vector<int8_t> tiles;
  int width = 0;
  std::vector<uint8_t> main;  // by x * MapRows() + y
};
// Shared by all searches. It starts with width 0, which matches no real map, so the first search
// works the ground out.
Ground PlaceGround;

const std::vector<uint8_t>& MainGround() {
  // The stored copy of the tiles is the key, compared in full on each call, so no code that
  // changes a tile has to report it. The returned reference holds only the latest ground: a later
  // call may overwrite it.
  if (PlaceGround.width == MapWidth && PlaceGround.tiles == CurrentMap.tiles) return PlaceGround.main;
  const int rows = MapRows();
  const int squares = MapWidth * rows;
  // Squares are numbered column by column: with 20 rows, (3, 5) is 3 * 20 + 5 = 65, and division
  // and remainder by 20 lead back to it. A label of -1 means not visited.
  std::vector<int> region(static_cast<size_t>(squares), -1);
  std::vector<uint8_t> footing(static_cast<size_t>(squares), 0);
  int* const label_of = region.data();
  uint8_t* const foot = footing.data();
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < rows; ++y) foot[x * rows + y] = IsFooting(x, y) ? 1 : 0;
  }
  std::vector<int> open;
  int largest = -1;
  int largest_size = 0;
  int regions = 0;
  for (int start = 0; start < squares; ++start) {
    if (label_of[start] >= 0 || foot[start] == 0) continue;
    const int label = regions++;
    int size = 0;
    label_of[start] = label;
    // The list serves as a stack, which avoids deep recursion on a large open level.
    open.assign(1, start);
    while (!open.empty()) {
      const int square = open.back();
      open.pop_back();
      ++size;
      const int cx = square / rows;
      const int cy = square % rows;
      // All eight neighbours count, so two stretches that touch only at a corner are one. The
      // square itself is passed over because it already has its label.
      for (int nx = cx - 1; nx <= cx + 1; ++nx) {
        for (int ny = cy - 1; ny <= cy + 1; ++ny) {
          if (nx < 0 || ny < 0 || nx >= MapWidth || ny >= rows) continue;
          const int next = nx * rows + ny;
          if (label_of[next] >= 0 || foot[next] == 0) continue;
          // The label is set on adding, not on removal. Otherwise a square could be added by
          // several neighbours and counted more than once in size.
          label_of[next] = label;
          open.push_back(next);
        }
      }
    }
    // Of two stretches of equal size the one met first, further to the west, is kept.
    if (size > largest_size) {
      largest_size = size;
      largest = label;
    }
  }
  PlaceGround.main.assign(static_cast<size_t>(squares), 0);
  for (int i = 0; i < squares; ++i) PlaceGround.main[static_cast<size_t>(i)] = label_of[i] == largest ? 1 : 0;
  PlaceGround.tiles = CurrentMap.tiles;
  PlaceGround.width = MapWidth;
  return PlaceGround.main;
}

// The PC can walk onto the square or up beside it, and so meet whoever is
// there: a swimmer may take the shallows of a pond, not its middle.
bool IsWithinReach(const std::vector<uint8_t>& ground, int x, int y) {
  const int rows = MapRows();
  // The square itself is among the nine tested, so standing ground passes as well as a square
  // beside it.
  for (int nx = x - 1; nx <= x + 1; ++nx) {
    for (int ny = y - 1; ny <= y + 1; ++ny) {
      if (nx >= 0 && ny >= 0 && nx < MapWidth && ny < rows && ground[static_cast<size_t>(nx * rows + ny)] != 0) {
        return true;
      }
    }
  }
  return false;
}

// Only the conditions asked for are tested, and the first failure ends the test. kWithinReach is
// not looked at here: a caller passing it directly would get no reach test.
bool MeetsConditions(const Monster* monster, unsigned conditions, int x, int y) {
  if ((conditions & (kUnoccupied | kTownSquare)) && IsMonsterAt(x, y)) return false;
  if ((conditions & (kEnterable | kTownSquare)) && !CanMonsterEnter(monster, x, y)) return false;
  if ((conditions & kUnblocked) && IsSquareBlockedForMonster(x, y)) return false;
  if ((conditions & kFloor) && !IsFloorTile(x, y)) return false;
  if ((conditions & kBare) && GetFeature(x, y) != kFeatureNone) return false;
  if ((conditions & kNoDoor) && IsDoorAt(x, y)) return false;
  if ((conditions & kInLitRoom) && !(IsRoomAt(x, y) && IsLitSquare(x, y))) return false;
  if ((conditions & kOutsideRooms) && IsRoomAt(x, y)) return false;
  if ((conditions & kNoItems) && HasItemsAt(x, y)) return false;
  if ((conditions & kNotBorder) && GetTile(x, y) == kTileBorder) return false;
  if ((conditions & kGrass) && GetTile(x, y) != kTileGrass) return false;
  // Keeps townsfolk out of shops, off one fixed square and inside columns 3 to 73 and rows 3 to 14
  // of the map box.
  if (conditions & kTownSquare) {
    if (IsShopRoomAt(x, y)) return false;
    if (x == MapX(kTownSquareX) && y == MapY(kTownSquareY)) return false;
    if (x < MapX(3) || x > MapX(73) || y < MapY(3) || y > MapY(14)) return false;
  }
  return true;
}

template <typename Test>
bool FindSquare(const Test& fits, int* found_x, int* found_y) {
  // Random draws spread the results evenly over the fitting squares. The scan below then makes
  // sure that a single fitting square on a crowded level is still found, so false means there is
  // none. On false the outputs are left untouched.
  for (int draw = 0; draw < kMostSquareDraws; ++draw) {
    const int x = Random(MapWidth);
    const int y = Random(MapRows());
    if (fits(x, y)) {
      *found_x = x;
      *found_y = y;
      return true;
    }
  }
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (fits(x, y)) {
        *found_x = x;
        *found_y = y;
        return true;
      }
    }
  }
  return false;
}

bool FindSquareFor(const Monster* monster, unsigned conditions, int* x, int* y) {
  if ((conditions & kWithinReach) == 0) {
    return FindSquare([&](int sx, int sy) { return MeetsConditions(monster, conditions, sx, sy); }, x, y);
  }
  // Fetched once before the search, because the test may run more than 10000 times and each call
  // of MainGround compares all tiles. The reference stays good since the search itself changes no
  // tile.
  const std::vector<uint8_t>& ground = MainGround();
  return FindSquare(
      [&](int sx, int sy) { return MeetsConditions(monster, conditions, sx, sy) && IsWithinReach(ground, sx, sy); },
      x, y);
}

void LeaveOut(Monster* monster) {
  // The name is read before the monster is deleted. After this call the caller's own pointer is no
  // longer usable, which is why the callers return or move on at once.
  LogInfo("No square on level kind %d takes %s; it is left out.", CurrentLevelKind(),
          GetMonsterBaseName(monster, monster->type).c_str());
  DeleteMonster(&monster);
}

// Puts the monster on a random square meeting the conditions; with none it
// is deleted unplaced.
Monster* PlaceOnRandomSquare(Monster* monster, unsigned conditions) {
  // Takes over the monster: it is either handed to PlaceMonster or deleted. Callers that need to
  // know must test the result for null.
  int x = 0;
  int y = 0;
  if (!FindSquareFor(monster, conditions, &x, &y)) {
    LeaveOut(monster);
    return nullptr;
  }
  return PlaceMonster(x, y, monster);
}

// ---- Monsters ------------------------------------------------------------------------------

Monster* NewMonster(int type, int attitude) {
  Monster* monster = CreateMonster(type);
  monster->attitude = attitude;
  return monster;
}

void Name(Monster* monster, const char* name) {
  SetMonsterFlags(monster, kMonsterOwnName);
  SetMonsterName(monster, name);
}

Monster* NewNamed(int type, int attitude, const char* name) {
  Monster* monster = NewMonster(type, attitude);
  Name(monster, name);
  return monster;
}

// Positions of designed places are counted from the corner of the map box, while PlaceMonster
// wants level squares, so (i, j) is shifted by BoxLeft and BoxTop first.
Monster* PlaceAtMap(int i, int j, Monster* monster) { return PlaceMonster(MapX(i), MapY(j), monster); }

void SetHitPoints(Monster* monster, int hit_points) {
  monster->hit_points = hit_points;
  monster->max_hit_points = hit_points;
}

void AddFixtureAtMap(int i, int j, std::unique_ptr<Item> item) { AddItemAt(MapX(i), MapY(j), std::move(item)); }

void CarveRoomWithDoor(int i, int j, int w, int h, int door_i, int door_j, int door_tile) {
  CarveRoom(MapX(i), MapY(j), w, h);
  // Laid after the room, so that carving cannot overwrite it. The callers put it on the edge of
  // the rectangle: a room at (20, 5) of 6 by 5 ends at row 9, and its door is at (22, 9).
  PlaceTile(MapX(door_i), MapY(door_j), door_tile);
}

// Prisoners are plain captives: nothing that breathes through bars, walks
// through walls or slips its chains.
bool IsFitPrisonerType(int type) {
  const MonsterDefinition& kind = GetMonsterDefinition(type);
  return (kind.special_defenses & 8) == 0 && (kind.abilities & 0x8002) == 0 && (kind.traits & 0x2000) == 0;
}

// A monster counts as hostile by its attitude or by what it is doing: one of peaceful attitude
// with an order to attack the PC passes too.
bool IsHostile(const Monster* monster) {
  return monster->attitude == kAttitudeAggravated || monster->attitude == kAttitudeSlightlyAggravated ||
         (monster->major_action == kMonsterActionAttack && monster->major_target == kTargetPC) ||
         (monster->minor_action == kMonsterActionAttackTarget && monster->minor_target == kTargetPC);
}

}  // namespace

// ---- Inhabitants of generated levels ------------------------------------------------------

void PlaceCatLord() {
  Monster* cat = CreateMonster(kCatLord);
  int x = 0;
  int y = 0;
  // The monster is created before the search because the test for enterable squares depends on who
  // is to stand there.
  if (!FindSquareFor(cat, kEnterable | kUnblocked | kBare, &x, &y)) {
    LeaveOut(cat);
    return;
  }
  const int kills = Game.FelinesKilledCount;
  if (kills == 0) {
    cat->attitude = kAttitudeFriendly;
  } else {
    // One to four felines killed leave him neutral, five or more make him angry. At 100 kills he
    // gains 2000 hit points, 100 speed and 4 levels; the level gain stops at 20, reached with 500
    // kills.
    cat->attitude = kills <= 4 ? kAttitudeStandard : kAttitudeAggravated;
    SetHitPoints(cat, cat->max_hit_points + 20 * kills);
    cat->speed += kills;
    cat->gained_levels += std::min(20, kills / 25);
  }
  PlaceMonster(x, y, cat);
  // Set only once he stands on the level. If he was left out, teleporting stays as it was.
  SetLevelFlag(kLevelFlagNoTeleport);
}

void PlaceVillageHealer() {
  Monster* healer = CreateMonster(kHealerMonster);
  Name(healer, "Jharod");
  // For a chaotic chaos knight the healer comes enraged with an order to attack; anyone else meets
  // him peaceful.
  if (Game.Identity.classIndex == kChaosKnight && GetPCAlignmentGroup() == kChaoticGroup) {
    SetMonsterFlags(healer, kFlagsEnragedAwake);
    OrderMonsterToAttack(healer, kTargetPC);
  } else {
    healer->attitude = kAttitudePeaceful;
  }
  PlaceOnRandomSquare(healer, kEnterable | kInLitRoom | kUnoccupied | kNoDoor);
}

void PlaceMadCarpenter() {
  // He is met only once the elder has asked the PC to look for him.
  if (Game.Quests.VezavozElderQuestGiven == 0) return;
  Monster* carpenter = NewNamed(kMadCarpenter, kAttitudeAggravated, "Yrrigs");
  SetMonsterFlags(carpenter, kFlagsAwakeNamed);
  PlaceOnRandomSquare(carpenter, kEnterable | kUnoccupied | kBare);
}

void PlaceEternalGuardian() {
  int x = 0;
  int y = 0;
  // The position is used without a search, so the level must already have its stairs down when
  // this runs.
  FindFeature(kFeatureStairsDown, &x, &y);
  PlaceMonster(x, y, NewMonster(kEternalGuardian, kAttitudePeaceful));
}

void PlaceStairGolem() {
  int x = 0;
  int y = 0;
  FindFeature(kFeatureStairsDown, &x, &y);
  // Stands diagonally up and left of the stairs. The square is not tested, so the level's design
  // has to keep it open.
  PlaceMonster(x - 1, y - 1, NewMonster(kSteelGolem, kAttitudeAmbushing));
}

void PlaceOgreHorde() {
  // Whole-number division: a PC of level 20 faces ogres raised by 6 levels.
  const int raise = Game.Vitals.level / 3;
  int placed = 0;
  for (int i = 0; i < kOgreTribeSize; ++i) {
    // The first is the lord, the next two are magi and the rest plain ogres, of which the first
    // eight are enraged.
    const int type = i == 0 ? kOgreLord : i <= 2 ? kOgreMagus : kOgre;
    Monster* ogre = CreateMonster(type);
    if (i >= 3 && i <= 10) SetMonsterFlags(ogre, kMonsterEnraged);
    int x = 0;
    int y = 0;
    // The search is repeated for each ogre after the one before has been placed, so kUnoccupied
    // sees the earlier ones and no two share a square.
    if (!FindSquareFor(ogre, kEnterable | kUnoccupied | kFloor | kBare, &x, &y)) {
      LeaveOut(ogre);
      continue;
    }
    ogre->attitude = kAttitudeAggravated;
    if (i == 0) SetMonsterFlags(ogre, kMonsterAdjustsToPCAlways);
    SetMonsterFlags(ogre, kMonsterAwake | kMonsterQuestTarget);
    RaiseMonsterLevels(ogre, raise);
    if (PlaceMonster(x, y, ogre) != nullptr) ++placed;
  }
  // The ancient dwarf's quest ends with the last of the tribe that stands
  // here, however many of them the cave had room for.
  Game.Quests.ElderQuestWords[kElderOgresRemainingWord] = placed;
}

void PlaceChaosChampion() {
  Monster* knight = NewMonster(kChaosKnightMonster, kAttitudeAmbushing);
  knight->ActionChanged = 1;
  RaiseMonsterLevels(knight, 75);
  Name(knight, "MaLaKaI");
  int up_x = 0;
  int up_y = 0;
  int down_x = 0;
  int down_y = 0;
  FindFeature(kFeatureStairsUp, &up_x, &up_y);
  FindFeature(kFeatureStairsDown, &down_x, &down_y);
  int best = 0;
  int best_x = -1;
  int best_y = -1;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      if (!CanMonsterEnter(knight, x, y)) continue;
      // The product favours squares far from both staircases over squares far from only one:
      // distances 10 and 10 score 100, while 2 and 30 score 60.
      const int score = Distance(x, y, up_x, up_y) * Distance(x, y, down_x, down_y);
      // A score of 0 is never taken, and among equal scores the first in column order stays.
      // best_x remains -1 when nothing scored.
      if (score > best) {
        best = score;
        best_x = x;
        best_y = y;
      }
    }
  }
  if (best_x < 0) {
    LeaveOut(knight);
    return;
  }
  // The sceptre lies on the knight's square, and is created only when the knight has a place, so
  // it never appears without him.
  AddItemAt(best_x, best_y, CreateItem(kSceptreOfChaos));
  PlaceMonster(best_x, best_y, knight);
}

void PlaceBlackDruid() {
  Monster* druid = NewNamed(kBlackDruid, kAttitudeAggravated, "Keethrax");
  SetMonsterFlags(druid, kFlagsAwakeNamed);
  PlaceOnRandomSquare(druid, kEnterable | kFloor | kBare | kUnoccupied);
}

void PlaceEmperorMoloch() {
  Monster* moloch = NewMonster(kEmperorMoloch, kAttitudeAmbushing);
  moloch->ActionChanged = 1;
  PlaceOnRandomSquare(moloch, kEnterable | kBare | kUnoccupied);
}

void PlaceLostDog() {
  Monster* dog = NewMonster(kCuteDog, kAttitudeCompanion);
  SetMonsterExtraFlags(dog, kExtraLostDog);
  int x = 0;
  int y = 0;
  // Searched before the day is known, so the living dog and its corpse follow the same rules for a
  // square.
  if (!FindSquareFor(dog, kEnterable | kInLitRoom | kUnoccupied | kBare | kFloor, &x, &y)) {
    LeaveOut(dog);
    return;
  }
  // Up to day 3 the dog is alive. From day 4 on the PC finds a blessed corpse instead.
  if (GameDayNumber() < 4) {
    PlaceMonster(x, y, dog);
    return;
  }
  std::unique_ptr<Item> corpse = CreateItem(kCorpse);
  corpse->status = kBlessedStatus;
  corpse->special = kCuteDog;
  AddItemAt(x, y, std::move(corpse));
  // The dog never stood on the level, so its death is counted by hand, and the unplaced monster
  // must be deleted here or nobody would own it.
  CountMonsterTypeDeath(kCuteDog);
  DeleteMonster(&dog);
}

void PlaceKarmicWyrm() {
  int x = 0;
  int y = 0;
  FindFeature(kFeatureStairsDownSecond, &x, &y);
  int free_x = 0;
  int free_y = 0;
  // The wyrm belongs right beside the second stairs, so no other square is tried and a level
  // without a free neighbour stops the game.
  if (!FindFreeAdjacentSquare(x, y, &free_x, &free_y)) FatalError("There should be room for the dragon quest!");
  PlaceMonster(free_x, free_y, NewNamed(kAncientKarmicWyrm, kAttitudePeaceful, "Sharad-Waador"));
  // Lights the room around the stairs. Stairs outside any room give null and nothing is lit.
  if (const Room* room = RoomAt(x, y)) LightArea(room->x1, room->y1, room->x2, room->y2);
}

void MaybePlaceQuicklingBard() {
  const int first = Game.FirstKillType;
  // The kill count must match exactly: with a depth value of 12 the bard comes at 12 kills of the
  // first killed type, not at 11 or 13. A first kill of -1 means there is none yet.
  if (first == -1 || GetMonsterTypeKillCount(first) != Game.InfiniteDungeonDepth) return;
  if (Game.Quests.AssassinPrinceQuestState != 1 || Game.QuicklingBardPlaced != 0) return;
  if (GetMonsterTypeDeathCount(kQuicklingBard) != 0) return;
  Monster* bard = NewNamed(kQuicklingBard, kAttitudePeaceful, "Filk");
  // The flag is set only after a successful placing, so a level without a fitting square does not
  // use up the bard's one appearance.
  if (PlaceOnRandomSquare(bard, kUnoccupied | kFloor | kBare | kNoItems) != nullptr) Game.QuicklingBardPlaced = 1;
}

void PlaceBlueDragonLair() {
  int up_x = 0;
  int up_y = 0;
  FindFeature(kFeatureStairsUp, &up_x, &up_y);
  constexpr unsigned kLairSquare = kEnterable | kUnoccupied | kFloor | kBare;
  Monster* wyrm = NewNamed(kAncientBlueWyrm, kAttitudeAggravated, "Srraxxarrakex");
  SetMonsterFlags(wyrm, kMonsterAdjustsToPCAlways | kFlagsAwakeNamed);
  int x = 0;
  int y = 0;
  // Uses FindSquare directly because the distance of 20 from the stairs up is no condition bit. If
  // no square is that far away, the wyrm is left out but its brood still comes.
  if (FindSquare([&](int sx, int sy) {
        return MeetsConditions(wyrm, kLairSquare, sx, sy) && Distance(sx, sy, up_x, up_y) >= 20;
      }, &x, &y)) {
    PlaceMonster(x, y, wyrm);
  } else {
    LeaveOut(wyrm);
  }
  struct Brood {
    int type;
    int count;
    uint32_t flags;
  };
  // Up to 78 dragons in all. Each one searches for its own free square, so a small cave holds
  // fewer.
  static constexpr Brood kBrood[] = {
      {kGreatBlueWyrm, 6, kMonsterAdjustsToPCAlways | kMonsterAwake},
      {kAncientBlueDragon, 12, kMonsterAdjustsToPCAlways | kMonsterAwake},
      {kBlueDragon, 24, kMonsterAwake},
      {kBlueDragonHatchling, 36, kMonsterAwake},
  };
  for (const Brood& brood : kBrood) {
    for (int i = 0; i < brood.count; ++i) {
      Monster* dragon = NewMonster(brood.type, kAttitudeAggravated);
      SetMonsterFlags(dragon, brood.flags);
      PlaceOnRandomSquare(dragon, kLairSquare);
    }
  }
}

void MarkHostileSpecialMonsters() {
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapRows(); ++y) {
      Monster* monster = GetMonsterAt(x, y);
      // Looks at the hostility of this moment: a marked monster that is peaceful now stays
      // unflagged, even if it turns on the PC later.
      if (monster == nullptr || MonsterSpecialDefense(monster, kSpecialDefenseMarkedHostile) == 0) continue;
      if (IsHostile(monster)) SetMonsterExtraFlags(monster, kMonsterLostInnocence);
    }
  }
}

// ---- Setups of the designed places ---------------------------------------------------------

void SetupVillage() {
  const bool vezavoz = CurrentLevelKind() == kLevelKindVezavoz;
  // All four rolls are made before the village is told apart, so both kinds draw the same numbers
  // in the same order.
  const int a = Random(3);
  const int b = Random(3);
  const int g = Random(4);
  const int h = Random(4);
  // The shop comes before the townsfolk, whose squares are tested with IsShopRoomAt.
  CreateShop(-1, -1);
  constexpr unsigned kTown = kTownSquare | kWithinReach;
  if (vezavoz) {
    // The elder's room must be carved before he is placed at (22, 8), the square just inside the
    // door.
    CarveRoomWithDoor(20, 5, 6, 5, 22, 9, kTileOpenDoor);
    PlaceAtMap(22, 8, NewNamed(kVillageElder, kAttitudePeaceful, "Rynt"));
    PlaceAtMap(38, 9, NewNamed(kDruidMonster, kAttitudePeaceful, "Guth'Alak"));
    PlaceOnRandomSquare(NewNamed(kBabyWaterDragon, kAttitudePeaceful, "Blup"), kTown);
    PlaceOnRandomSquare(NewNamed(kSheriff, kAttitudePeaceful, "Tywat Pare"), kTown | kGrass);
    PlaceOnRandomSquare(NewNamed(kFool, kAttitudePeaceful, "Yggaz"), kTown);
    PlaceOnRandomSquare(NewMonster(kTinyGirl, kAttitudePeaceful), kTown);
  }
  const int base = vezavoz ? 5 : 7;
  const int farmers = a + base;
  const int goodwives = a + base - b;
  // With a = 2, b = 1, g = 3, h = 0 and base 5 there are 7 farmers, 6 goodwives and 3 children.
  // The lowest rolls would give 0 children at base 5, so 2 is the least; at base 7 the sum never
  // falls below 2.
  const int children = std::max(2, a + base - b - g + h);
  for (int i = 0; i < farmers; ++i) PlaceOnRandomSquare(NewMonster(kFarmerMonster, kAttitudePeaceful), kTown);
  for (int i = 0; i < goodwives; ++i) PlaceOnRandomSquare(NewMonster(kGoodwife, kAttitudePeaceful), kTown);
  for (int i = 0; i < children; ++i) PlaceOnRandomSquare(NewMonster(kChild, kAttitudePeaceful), kTown);
  // Vezavoz keeps only the people placed above; the other village is filled up with wanderers to
  // the level's limit.
  if (vezavoz) return;
  while (GetLiveMonsterCount() < GetMaxMonstersForLevel()) {
    const int before = GetLiveMonsterCount();
    GenerateWanderingMonster();
    // A level with no room left for a wanderer stops here.
    if (GetLiveMonsterCount() <= before) break;
  }
}

void SetupWaterDragonCave() { PlaceAtMap(37, 9, NewNamed(kGreatWaterDragon, kAttitudePeaceful, "Shyssiryxius")); }

void SetupDwarvenTomb() {
  std::unique_ptr<Item> gauntlets = CreateFixtureItem(kElementalGauntlets);
  PlaceAtMap(73, 9, NewNamed(kMasterNecromancer, kAttitudeAmbushing, "Zavido"));
  PlaceAtMap(72, 8, NewNamed(kUndeadChaosDwarvenBerserker, kAttitudeAmbushing, "Dovad Ruzavur"));
  // The golem stands on the square of the gauntlets and ambushes whoever comes for them.
  PlaceAtMap(75, 9, NewMonster(kBoneGolem, kAttitudeAmbushing));
  AddFixtureAtMap(75, 9, std::move(gauntlets));
}

void SetupNaturalCave() {
  Monster* king = NewMonster(kSkeletalKing, kAttitudeAggravated);
  std::unique_ptr<Item> ring = CreateFixtureItem(kRingOfTheHighKings);
  SetMonsterFlags(king, kMonsterAwake);
  king->level += 15;
  // Raises current and full hit points together, so the king starts unhurt with 50 more than his
  // kind.
  SetHitPoints(king, king->max_hit_points + 50);
  PlaceAtMap(27, 9, king);
  ring->status = kBlessedStatus;
  AddFixtureAtMap(27, 9, std::move(ring));
  SetLevelFlag(kLevelFlagNoTeleport);
}

void SetupDarkforge() {
  PlaceAtMap(37, 8, NewNamed(kDwarvenArtificer, kAttitudePeaceful, "Kherab"));
  std::unique_ptr<Item> crown = CreateFixtureItem(kCrownOfScience);
  crown->status = kUncursedStatus;
  AddFixtureAtMap(8, 16, std::move(crown));
  // Waits in ambush on the square where the crown lies.
  PlaceAtMap(8, 16, NewMonster(kSteelGolem, kAttitudeAmbushing));
}

void SetupPark() { PlaceAtMap(42, 10, NewNamed(kGreaterWhiteUnicorn, kAttitudePeaceful, "Yrruir")); }

void SetupCorruptedGlade() { PlaceAtMap(42, 7, NewNamed(kGreaterBlackUnicorn, kAttitudePeaceful, "Riurry")); }

void SetupOutlawVillage() {
  CreateShop(-1, -1);
  CarveRoomWithDoor(34, 11, 5, 5, 34, 13, kTileClosedDoor);
  PlaceAtMap(37, 13, NewNamed(kCrimeLord, kAttitudePeaceful, "Hotzenplotz"));
  PlaceAtMap(37, 12, NewNamed(kHalfOrcBouncer, kAttitudePeaceful, "Grunge"));
  PlaceAtMap(37, 14, NewNamed(kHalfOrcBouncer, kAttitudePeaceful, "Munge"));
  Monster* thief = NewNamed(kMasterThief, kAttitudePeaceful, "Zuduviz");
  SetMonsterExtraFlags(thief, kMonsterKeepsHome);
  thief->gender = kMale;
  PlaceAtMap(24, 6, thief);
  CarveRoomWithDoor(63, 5, 5, 3, 67, 6, kTileClosedDoor);
  PlaceAtMap(64, 6, NewNamed(kMadDoctor, kAttitudePeaceful, "Kranf Niest"));
  // Asks for squares outside rooms, so the shop and both carved houses must exist before the two
  // wanderers of the street are placed.
  constexpr unsigned kStreet = kUnoccupied | kEnterable | kOutsideRooms | kNotBorder | kWithinReach;
  PlaceOnRandomSquare(NewNamed(kCloakedRatling, kAttitudePeaceful, "Skriek"), kStreet);
  PlaceOnRandomSquare(
      NewNamed(kDrunkenDwarf, kAttitudePeaceful, DrunkenDwarfNameTable[Random(kDrunkenDwarfNameCount)].name),
      kStreet);
  // Comes last, so the fixed inhabitants already hold their squares when the general population is
  // added.
  PopulateLevel(GetDungeonLevel());
}

void SetupMinstrelClearing() {
  CarveRoomWithDoor(38, 7, 5, 5, 42, 9, kTileOpenDoor);
  PlaceAtMap(40, 9, NewMonster(kMadMinstrel, kAttitudePeaceful));
}

void SetupComfortableClearing() {
  Monster* barbarian = NewMonster(kOldBarbarian, kAttitudePeaceful);
  barbarian->ActionChanged = 1;
  PlaceOnRandomSquare(barbarian, kEnterable | kNotBorder | kWithinReach);
}

void SetupPyramidLevel() {
  for (int i = 0; i < 8; ++i) {
    int x = 0;
    int y = 0;
    // Squares that already have a feature are refused, so no trap replaces the stairs or an
    // earlier trap. Without a fitting square the trap is simply skipped.
    if (FindSquare([](int sx, int sy) { return IsPassable(sx, sy) && !HasFeature(sx, sy); }, &x, &y))
      PlaceFeature(x, y, kFeatureHiddenTrap);
  }
  PlaceRandomItems();
  PopulateLevel(GetDungeonLevel());
}

void SetupMountainVillage() {
  PlaceAtMap(36, 12, NewMonster(kRatlingGuardian, kAttitudePeaceful));
  PlaceAtMap(39, 12, NewMonster(kRatlingGuardian, kAttitudePeaceful));
  PlaceAtMap(48, 8, NewMonster(kOracle, kAttitudePeaceful));
  PlaceAtMap(71, 10, NewNamed(kOldCrone, kAttitudePeaceful, "Gaab'Baay"));
  PlaceAtMap(10, 4, NewMonster(kMaliciousDoctor, kAttitudePeaceful));
  PlaceAtMap(37, 16, NewNamed(kBurlyAdventurer, kAttitudePeaceful, "Hawkslayer"));
  PlaceAtMap(9, 9, NewMonster(kGrizzledDwarvenVeteran, kAttitudePeaceful));
  AddFixtureAtMap(37, 4, CreateFixtureItem(kStrangeMessage));
  std::unique_ptr<Item> scroll = CreateFixtureItem(kScrollOfCorruptionRemoval);
  // The scroll is cursed on purpose and shares its square with the message.
  scroll->status = kCursedStatus;
  AddFixtureAtMap(37, 4, std::move(scroll));
  // Six prisoners, one on each square of two columns by three rows.
  for (int j = 6; j <= 8; ++j) {
    for (int i = 25; i <= 26; ++i) {
      int type = 0;
      // Draws again until the type is fit for a cell. The loop has no limit, so the level's depth
      // must offer at least one such type.
      do {
        type = RandomMonsterType(GetDungeonLevel());
      } while (!IsFitPrisonerType(type));
      Monster* prisoner = NewMonster(type, kAttitudeAggravated);
      prisoner->group = 13;
      SetMonsterFlags(prisoner, kMonsterAwake);
      PlaceAtMap(i, j, prisoner);
    }
  }
  PlaceAtMap(28, 7, NewMonster(kOgreGuardian, kAttitudePeaceful));
  CreateShop(-1, -1);
  AddFixtureAtMap(5, 9, CreateFixtureItem(kPotionOfUltraHealing));
  PopulateLevel(GetDungeonLevel());
}

void SetupIceGardens() {
  for (int i = 6; i <= 70; ++i) {
    for (int j = 1; j <= 16; ++j) {
      if (Random(100) < 40) PlaceFeature(MapX(i), MapY(j), kFeatureTree);
      // Values 0 to 4 pass, 5 in 100: over the 65 by 16 squares that is about 52 yetis and, from
      // the roll above, about 416 trees. The two rolls are independent, so a yeti may be put on a
      // tree's square.
      if (Random(100) <= 4) {
        Monster* yeti = NewMonster(kYeti, kAttitudeAmbushing);
        yeti->group = 6;
        PlaceAtMap(i, j, yeti);
      }
    }
  }
}

void FloodAntechamber() {
  // About one square in five of the 71 by 14 is flooded, near 200 when few have features.
  for (int i = 2; i <= 72; ++i) {
    for (int j = 2; j <= 15; ++j) {
      // A staircase stays dry, so the PC never arrives in the flood.
      if (Random(5) == 0 && !HasFeature(MapX(i), MapY(j))) PlaceTile(MapX(i), MapY(j), kTileWater);
    }
  }
}

void FillPalaceHalls() {
  for (int x = 0; x <= MapX(56); ++x) {
    for (int j = 5; j <= 12; ++j) {
      const int y = MapY(j);
      // The blocked test comes first, so a roll is spent only on open squares; about a third of
      // those get a resident.
      if (IsSquareBlockedForMonster(x, y) || Random(3) != 0) continue;
      Monster* resident = NewMonster(RandomMonsterTypeOfRacePattern(8), kAttitudePeaceful);
      resident->group = 7;
      PlaceMonster(x, y, resident);
    }
  }
}

void SetupThroneRoom() {
  Monster* dwarf = NewNamed(kAntediluvianDwarf, kAttitudePeaceful, "Thur");
  SetMonsterFlags(dwarf, kMonsterInnocent | kMonsterOwnName);
  PlaceAtMap(3, 9, dwarf);
}

// ---- The smith's fee -----------------------------------------------------------------------

int PayForgeFee() {
  // Callers must make sure that the PC stands on a forge; anything else stops the game. The result
  // is 1 when the forge may be used and 0 when the fee was refused or could not be paid.
  if (GetFeature(Game.Vitals.x, Game.Vitals.y) != kFeatureForge)
    FatalError("Never checked for a forge -- what a pity.");
  if (CurrentLevelKind() != kLevelKindDwarvenCity) return 1;
  const Monster* smith = FindMonsterOfType(kDwarvenSmith);
  // With no smith left on the level nobody asks for the fee, and the forge is free.
  if (smith == nullptr) return 1;
  RedrawGameScreen();
  MonsterSaysQuoted(smith, "Using dat forge costs %d gold pieces!", kForgeFee);
  SetDialogAnchor(Game.Vitals.x, Game.Vitals.y);
  if (!AskDoYouWant("pay the fee", 0)) {
    MonsterSaysQuoted(smith, "Then keep yer fingers off da forge!");
    return 0;
  }
  const Item* gold = GetBackpackGold();
  // No gold at all gives null and is treated like too little. Exactly 2500 pieces are enough.
  if (gold == nullptr || gold->pieces < kForgeFee) {
    MonsterSaysQuoted(smith, "Earn dat money!");
    return 0;
  }
  // The copy only tells RemoveItemFromBackpack what to take and how much: set to 2500 pieces, it
  // takes that sum and not the whole purse. It is still owned here and is freed on return.
  std::unique_ptr<Item> fee = CopyItem(gold);
  fee->pieces = kForgeFee;
  RemoveItemFromBackpack(fee.get());
  return 1;
}

}  // namespace varn
