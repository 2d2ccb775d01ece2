/*
 * Builds one fortified lair per level from a character template, in two stages that share the
 * file-wide Block. ReserveSpecialAreaBlock picks the block's place, fills it with permanent rock
 * and flags its squares; PlaceSpecialAreas later checks that flag, chooses a template and a
 * garrison row, and turns each template character into a tile with its monster, feature or
 * treasure. Closed doors then serve as markers for the exits, which are joined by corridors to
 * nearby rooms, and last the provisional rock codes are changed into the final walls. Reservation
 * must come before the rooms are made, and filling after them.
 */
#include "world/special_areas.h"

#include <algorithm>
#include <memory>

#include "core/log.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "data/special_area_templates.h"
#include "items/item_creation.h"
#include "items/item_list.h"
#include "state/game_accessors.h"
#include "state/item_record.h"
#include "monsters/monster.h"
#include "monsters/monster_creation.h"
#include "monsters/monster_list.h"
#include "records/challenge_game.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/rooms.h"
#include "world/rooms_and_corridors.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

constexpr uint32_t kLevelFlagUnvisitedArea = 0x100;
constexpr uint16_t kAreaSquareFlags = kMapFlagAreaMark | kMapFlagBuilderMark;
constexpr int kLargeChaosTemplate = 5;
constexpr int kChaosGarrisonRow = 4;
constexpr int kJarlHallGarrisonRow = 27;
constexpr int kDeepestSmallGarrisonRow = 26;
constexpr int kGuardianColumn = 5;
constexpr int kStrongestDigit = 6;
constexpr int kMaxArtifactsPerArea = 8;
// Percent chance that the next treasure is an artifact, indexed by how many the area already
// holds: the first passes for certain, the third at 40 percent.
constexpr int kArtifactChance[kMaxArtifactsPerArea] = {100, 70, 40, 20, 10, 5, 2, 1};
constexpr int kEvenTargetDraws = 100;

constexpr int kChaosGate = 16;
constexpr int kLever = 36;
constexpr uint32_t kAreaLordFlags = kMonsterAdjustsToPC | kMonsterFromDeeper;
constexpr uint32_t kJarlFlags = kMonsterAdjustsToPCAlways | kMonsterFromDeeper | kMonsterFromPit | kMonsterOwnName;
constexpr int kJarlRole = 2;

SpecialAreaBlock Block;
#ifdef VARN_TEST_SEAMS
int forced_template = -1;
#endif

bool IsOnMapBorder(int x, int y) { return x == 0 || y == 0 || x == MapWidth - 1 || y == MapRows() - 1; }

// The week's vault setting: 0 none, 1-5 a chain of rolls entered at the
// setting's step that must all come up 0, any other value always.
bool ChallengeAllowsArea() {
  static constexpr int kChain[] = {20, 10, 5, 3, 2};
  const int setting = ChallengeVaultSetting();
  if (setting == 0) return false;
  if (setting < 1 || setting > 5) return true;
  bool made = true;
  // Random stands left of && so that each step is drawn even after a miss, and the number of draws
  // depends on the setting alone. Setting 4 rolls Random(3) and Random(2), a chance of 1 in 6;
  // setting 1 runs the whole chain, 1 in 6000.
  for (int step = setting - 1; step < 5; ++step) made = Random(kChain[step]) == 0 && made;
  return made;
}

// What one area is made of while it is filled.
struct AreaFill {
  const char* const* rows = nullptr;
  const int16_t* garrison = nullptr;
  int kind = 0;
  int depth = 0;
  int treasures = 0;
  int artifacts = 0;
};

void GrowHitPoints(Monster* monster, int amount) {
  monster->hit_points += amount;
  monster->max_hit_points += amount;
}

// The last step for garrison, guardians and lords alike. Outside the plain special area kind a
// monster gains 15 levels here, on top of whatever hit points the caller has added.
void PlaceAreaMonster(const AreaFill& fill, Monster* monster, int x, int y) {
  if (fill.kind != kLevelKindSpecialArea) {
    monster->level += 15;
    monster->flags |= kMonsterFromDeeper;
  } else {
    monster->flags |= kMonsterFromPit;
  }
  monster->flags |= kMonsterGarrison;
  PlaceMonster(x, y, monster);
}

void PlaceGarrisonMonster(const AreaFill& fill, int digit, int x, int y) {
  // The digit in the template is a column of the garrison row chosen in ChooseTemplate, so one
  // template serves many different garrisons. The swaps below change the type before the monster
  // is created.
  int type = fill.garrison[digit];
  if (type == kLargeKobold && Random(4) == 0) type = kKoboldTrapmaster;
  if (type == kFireGiant && IsAt(44, 3)) type = kFrostGiant;
  Monster* monster = CreateMonster(type);
  monster->attitude = kAttitudeAmbushing;
  if (fill.kind == kLevelKindGreatSpecialArea) GrowHitPoints(monster, 2 * fill.depth);
  // Both raises can apply: at depth 30 in a great special area a digit 6 monster gains 60 and then
  // 300 hit points.
  if (digit == kStrongestDigit) GrowHitPoints(monster, 10 * fill.depth);
  if (type == kFrostGiantJarl && IsAt(45, 3)) {
    SetMonsterName(monster, "Haggar");
    monster->special_role = kJarlRole;
    monster->flags |= kJarlFlags;
  }
  PlaceAreaMonster(fill, monster, x, y);
}

// The first treasure is an artifact while any remains; each later one is
// gold more and more often.
std::unique_ptr<Item> CreateAreaTreasure(AreaFill& fill) {
  // The count test must stay first, as it keeps the index into kArtifactChance within its eight
  // entries. With one artifact placed, the next treasure passes the coin toss half the time and
  // the 70 percent roll after it, 35 percent in all.
  bool gold = fill.artifacts >= kMaxArtifactsPerArea || (fill.treasures > 0 && Random(2) == 0) ||
              Random(100) >= kArtifactChance[fill.artifacts] || !ArtifactsRemain();
  ++fill.treasures;
  // A result of -1 means that no artifact type was found, and the treasure becomes gold after all.
  const int artifact = gold ? -1 : RandomArtifactType();
  if (artifact != -1) {
    ++fill.artifacts;
    return CreateItem(artifact);
  }
  // Depth 10 rolls 10d1000+2000, so the heap holds 2010 to 12000 pieces.
  std::unique_ptr<Item> heap = CreateFixtureItem(kGoldPiece);
  // A heap is never empty, even on the surface.
  heap->pieces = std::max(1, RollDice("%dd1000+%d", fill.depth, 200 * fill.depth));
  return heap;
}

void PlaceTreasure(AreaFill& fill, int x, int y) {
  Monster* guardian = CreateMonster(fill.garrison[kGuardianColumn]);
  guardian->attitude = kAttitudeAmbushing;
  GrowHitPoints(guardian, 5 * fill.depth);
  // The guardian is put on the treasure's own square, so it has to be dealt with before the
  // treasure can be reached.
  AddItemAt(x, y, CreateAreaTreasure(fill));
  PlaceAreaMonster(fill, guardian, x, y);
}

void PlaceAreaLord(const AreaFill& fill, int feature, int type, int x, int y) {
  PlaceFeature(x, y, feature);
  Monster* monster = CreateMonster(type);
  if (type == kGreaterBalor) {
    SetMonsterName(monster, "Zodazerovad");
    monster->flags |= kMonsterOwnName;
    monster->speed += 25;
  }
  monster->flags |= kAreaLordFlags;
  PlaceAreaMonster(fill, monster, x, y);
}

void ApplyTemplateSquare(AreaFill& fill, char square, int x, int y) {
  switch (square) {
    case '!':
      // The two rock codes are provisional here: '!' is laid as plain rock and '#' as permanent
      // rock, and SettleAreaRock changes both once the exits are joined.
      PlaceTile(x, y, kTileRock);
      return;
    case '#':
      PlaceTile(x, y, kTilePermanentRock);
      return;
    case 'X':
      // An exit on the map's edge would lead nowhere, so it becomes wall. Elsewhere the closed
      // door marks the square for JoinExits, which looks for that tile.
      if (IsOnMapBorder(x, y)) {
        PlaceTile(x, y, kTilePermanentRock);
      } else {
        PlaceTile(x, y, kTileClosedDoor);
        SetMapFlag(x, y, kAreaSquareFlags);
      }
      return;
    case 'S':
      PlaceTile(x, y, kTileSecretDoor);
      SetMapFlag(x, y, kAreaSquareFlags);
      return;
    default:
      break;
  }
  // Every remaining character stands on corridor floor, laid before its occupant. A character
  // without a case below leaves bare floor.
  PlaceTile(x, y, kTileCorridor);
  SetMapFlag(x, y, kAreaSquareFlags);
  if (square >= '0' && square <= '6') {
    PlaceGarrisonMonster(fill, square - '0', x, y);
  } else if (square == 'A') {
    PlaceTreasure(fill, x, y);
  } else if (square == 'G') {
    PlaceAreaLord(fill, kChaosGate, kGreaterBalor, x, y);
  } else if (square == 'L') {
    PlaceAreaLord(fill, kLever, kBalor, x, y);
  }
}

// The garrison row of a small lair: deeper levels draw from further down
// the table; the top levels use its first row.
int SmallGarrisonRow(int depth) {
  if (IsAt(45, 3)) return kJarlHallGarrisonRow;
  // Depth 20 gives 9 + Random(8), rows 9 to 16. Depth 1 gives -1 + Random(3), and the -1 is raised
  // to row 0 below.
  const int row = std::min(kDeepestSmallGarrisonRow, depth / 2 - 1 + Random(depth / 4 + 3));
  return std::max(0, row);
}

void ChooseTemplate(AreaFill& fill, int index) {
  const int depth = fill.depth;
  // The block's width decides, not the level kind, because a challenge game can put a small block
  // on a level that would otherwise hold a large one.
  if (Block.width == kSmallAreaWidth) {
    fill.rows = SmallAreaTemplateTable[index];
    fill.garrison = SmallGarrisonTable[SmallGarrisonRow(depth)];
  } else if (fill.kind == kLevelKindMainDungeonBottom) {
    fill.rows = LargeAreaTemplateTable[kLargeChaosTemplate];
    fill.garrison = LargeGarrisonTable[kChaosGarrisonRow];
  } else {
    fill.rows = LargeAreaTemplateTable[index % kLargeChaosTemplate];
    // The remainder keeps Random's bound between 1 and 4, so the rows drawn are 0 to 3 and
    // kChaosGarrisonRow is left to the bottom level.
    fill.garrison = LargeGarrisonTable[Random((std::max(2, (depth - 20) / 4) % 4) + 1)];
  }
}

void JoinExits(int kind) {
  for (int y = Block.y; y < Block.y + Block.height; ++y) {
    for (int x = Block.x; x < Block.x + Block.width; ++x) {
      // Only the doors laid for 'X' are exits. Secret doors have another tile and stay as they
      // are.
      if (GetTile(x, y) != kTileClosedDoor) continue;
      PlaceTile(x, y, kTileCorridor);
      if (kind == kLevelKindGreatSpecialArea) {
        ConnectAreaExitSideways(Block.x, x, y);
      } else {
        ConnectAreaExit(Block.x, Block.y, x, y);
      }
    }
  }
}

// '#' ends as ordinary or undiggable rock by the level's wall roll, '!' as
// undiggable rock.
void SettleAreaRock(int wall_tile) {
  for (int y = Block.y; y < Block.y + Block.height; ++y) {
    for (int x = Block.x; x < Block.x + Block.width; ++x) {
      // Both changes must happen in one pass with else: in two passes the permanent rock made from
      // '!' could be taken for '#' and changed again to wall_tile.
      if (GetTile(x, y) == kTilePermanentRock) {
        PlaceTile(x, y, wall_tile);
      } else if (GetTile(x, y) == kTileRock) {
        PlaceTile(x, y, kTilePermanentRock);
      }
    }
  }
}

// Block keeps its values until the next reservation, so a width above 0 does not prove that this
// level has one. The flag on the block's corner square does.
bool IsBlockKept() {
  return Block.width > 0 && IsOnMap(Block.x, Block.y) &&
         HasMapFlag(Block.x, Block.y, kMapFlagSpecialArea);
}

void DigToRoom(const Room* room, int x, int y) {
  if (room == nullptr) {
    LogInfo("The special area's exit at (%d, %d) finds no room to join and stays a dead end.", x, y);
    return;
  }
  // A connection point has even coordinates; a room too narrow for one
  // takes the last square drawn.
  int target_x = room->x1 + 1;
  int target_y = room->y1 + 1;
  for (int draw = 0; draw < kEvenTargetDraws; ++draw) {
    // Draws stay inside the room's outer squares: with x1 = 10 and x2 = 14 they give 11 to 13, of
    // which only 12 is even.
    target_x = room->x1 + 1 + Random(std::max(1, room->x2 - room->x1 - 1));
    target_y = room->y1 + 1 + Random(std::max(1, room->y2 - room->y1 - 1));
    if (target_x % 2 == 0 && target_y % 2 == 0) break;
  }
  DigCorridor(x, y, target_x, target_y);
}

}  // namespace

void ReserveSpecialAreaBlock() {
  const int kind = CurrentLevelKind();
  const int rows = MapRows();
  // The lowest level keeps its great lair even in a challenge game.
  const bool small = kind != kLevelKindMainDungeonBottom && (kind == kLevelKindSpecialArea || IsChallengeGame());
  Block = {};
  if (small) {
    const int right = MapWidth - kSmallAreaWidth;
    const int bottom = rows - kSmallAreaHeight;
    switch (Random(4)) {
      case 0: Block = {right, bottom, kSmallAreaWidth, kSmallAreaHeight}; break;
      case 1: Block = {0, bottom, kSmallAreaWidth, kSmallAreaHeight}; break;
      case 2: Block = {right, 0, kSmallAreaWidth, kSmallAreaHeight}; break;
      default: Block = {0, 0, kSmallAreaWidth, kSmallAreaHeight}; break;
    }
  } else {
    const int x = kind == kLevelKindMainDungeonBottom || Random(2) != 0 ? 0 : MapWidth - kLargeAreaWidth - 1;
    Block = {x, (MapHeight - 23) / 2, kLargeAreaWidth, kLargeAreaHeight};
  }
  // The whole block becomes permanent rock, and the flag set with it is what IsBlockKept looks for
  // later.
  for (int y = Block.y; y < Block.y + Block.height; ++y) {
    for (int x = Block.x; x < Block.x + Block.width; ++x) {
      PlaceTile(x, y, kTilePermanentRock);
      SetMapFlag(x, y, kMapFlagSpecialArea);
    }
  }
}

const SpecialAreaBlock& ReservedSpecialAreaBlock() { return Block; }

void PlaceSpecialAreas() {
  const int kind = CurrentLevelKind();
  if (!IsBlockKept()) {
    LogInfo("Level kind %d at %d/%d kept no block for a special area; it gets none.", kind,
            Game.CurrentLevelRow, Game.CurrentLevelColumn);
    return;
  }
  int index = kind == kLevelKindGreatSpecialArea ? Random(kLargeChaosTemplate) : Random(kSmallAreaTemplateCount);
  // One level in four gets undiggable '#' walls. The roll is made before the challenge test, so it
  // is drawn whether or not the area is built.
  const int wall_tile = Random(4) == 0 ? kTilePermanentRock : kTileRock;
#ifdef VARN_TEST_SEAMS
  if (forced_template >= 0) index = forced_template;
#endif
  // Leaving here keeps the reserved block as the solid permanent rock it was filled with.
  if (IsChallengeGame() && !ChallengeAllowsArea()) return;
  SetLevelFlag(kLevelFlagUnvisitedArea);
  AreaFill fill;
  fill.kind = kind;
  fill.depth = GetDungeonLevel();
  ChooseTemplate(fill, index);

  SetSpecialAreaCreation(true);
  for (int k = 0; k < Block.height; ++k) {
    for (int i = 0; i < Block.width; ++i) {
      const int x = Block.x + i;
      const int y = Block.y + k;
      // Magma already on the level is kept, and whatever the template holds for that square,
      // monster or treasure included, is dropped.
      if (GetTile(x, y) == kTileMagma) continue;
      ApplyTemplateSquare(fill, fill.rows[k][i], x, y);
    }
  }
  SetSpecialAreaCreation(false);
  // The exits need the closed doors laid by the loop above, and the rock is settled only after the
  // corridors are dug.
  JoinExits(kind);
  SettleAreaRock(wall_tile);
}

void ConnectAreaExit(int bx, int by, int x, int y) {
  const Room* room = nullptr;
  const int right_edge = bx + kSmallAreaWidth - 1;
  if (bx == 0) {
    // Only the outer side edge looks sideways. Other exits of a block at the top look down, and
    // those of a block at the bottom look up.
    if (x == right_edge) {
      room = FindRoomRight(x, y);
    } else {
      room = by == 0 ? FindRoomBelow(x, y) : FindRoomAbove(x, y);
    }
  } else if (x == bx) {
    // The west edge of a block on the east side looks west, whether the
    // block stands at the top or the bottom.
    room = FindRoomLeft(bx, y);
  } else {
    room = by == 0 ? FindRoomBelow(x, y) : FindRoomAbove(x, y);
  }
  DigToRoom(room, x, y);
}

void ConnectAreaExitSideways(int bx, int x, int y) {
  DigToRoom(bx == 0 ? FindRoomLeft(x, y) : FindRoomRight(x, y), x, y);
}

#ifdef VARN_TEST_SEAMS
void ForceSpecialAreaTemplate(int index) { forced_template = index; }
#endif

}  // namespace varn
