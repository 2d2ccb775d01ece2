/*
 * Classifies terrain codes, turns tiles and features into screen characters, and rolls or names
 * doors. Tests by position, such as IsPassable, check that the square is on the map, read its
 * stored tile and hand the code to a predicate; the Unchecked variants leave out the first step.
 * The border tile needs its position as well: on the ice queen's castle level its neighbours
 * decide both whether it can be walked on and how it is drawn. The door choosers combine their own
 * roll with one for the challenge game and only return a tile code.
 */
#include "world/tiles.h"

#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "core/directions.h"
#include "core/failure.h"
#include "core/random.h"
#include "core/terminal.h"
#include "records/challenge_game.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

bool HasNeighbourTile(int x, int y, int tile) {
  int found_x = 0;
  int found_y = 0;
  FindAdjacentTile(tile, x, y, &found_x, &found_y);
  // The sign alone tells a match from a miss, so a match in column 0 still counts.
  return found_x >= 0;
}

bool IsWalkableCode(int tile) {
  // Within the range a code is walkable unless the switch lists it, so a new terrain that blocks
  // movement must be added there.
  if (tile < kTileCorridor || tile > kTileVoid) return false;
  switch (tile) {
    case kTileLockedDoor:
    case kTileWall:
    case kTilePermanentWall:
    case kTileSecretDoor:
    case kTileClosedDoor:
    case kTileTrappedLockedDoor:
    case kTileFoundTrapDoor:
    case kTileHighMountains:
    case kTileDormantVolcano:
    case kTileThornbushes:
      return false;
    default:
      return true;
  }
}

// Tests the 3 by 3 block including the centre and stops at the first square that is no wall. There
// is no bounds check here: for x = 0 it asks about column -1, so is_wall must cope with squares
// off the map.
template <typename IsWall>
bool IsEnclosed(int x, int y, IsWall is_wall) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (!is_wall(x + dx, y + dy)) return false;
    }
  }
  return true;
}

char BorderGlyphByKind(int kind) {
  if (IsOneOf(kind, {kLevelKindWilderness, kLevelKindVezavoz, kLevelKindDwarvenGraveyard,
                     kLevelKindBeautifulPark, kLevelKindCorruptedGlade, kLevelKindOutlawVillage,
                     kLevelKindMadMinstrel, kLevelKindComfortableClearing, kLevelKindEncounter,
                     kLevelKindMountainVillage, kLevelKindRuinedCity, kLevelKindOvergrownRuins,
                     kLevelKindUnremarkableCavesFirst, kLevelKindDwarvenBattlefield,
                     kLevelKindPalaceYard, kLevelKindBorderlandSettlement}))
    return '.';
  if (kind == kLevelKindGoblinCamp) return 'T';
  if (kind == kLevelKindChaosDragonRealm) return ' ';
  if (kind == kLevelKindMerchantVault) return '#';
  return 'X';
}

// The castle of the ice queen frames its parts with the wall beside the
// border, else with snow.
int IceCastleBorderTile(int x, int y) {
  // Wall 5 is tried first and wins where a square touches both kinds. Either one is drawn '#',
  // while 64 gives '.'.
  if (HasNeighbourTile(x, y, 5)) return 5;
  if (HasNeighbourTile(x, y, 6)) return 6;
  return 64;
}

char CodeGlyph(int tile) {
  // Codes 8 and 60 share the '#' of real walls, and below 11 shares '+' with 4 and 9, so the glyph
  // does not give away a secret door, an illusionary wall or an unfound trap.
  if (IsOneOf(tile, {1, 2, 5, 6, 8, 43, 60})) return '#';
  if (IsOneOf(tile, {3, 10, 12, 20, 29, 64})) return '.';
  if (IsOneOf(tile, {4, 9, 11, 31, 73})) return '+';
  if (tile == kTileOpenDoor) return '/';
  if (tile == kTileFoundTrapDoor) return '\\';
  if (IsOneOf(tile, {14, 30, 33, 76})) return '=';
  if (IsOneOf(tile, {15, 19, 25})) return '"';
  if (IsOneOf(tile, {16, 24})) return '~';
  if (IsOneOf(tile, {17, 21, 22, 23, 75})) return '^';
  if (IsOneOf(tile, {18, 51})) return '&';
  if (tile == kTileThornbushes) return 'T';
  if (tile == kTileVoid) return ' ';
  if (IsOneOf(tile, {27, 39, 40, 41, 46, 50, 55, 74, 79})) return 'o';
  if (tile == kTileIcePalace) return Game.Vitals.level <= 14 ? '*' : 'o';
  if (IsOneOf(tile, {28, 32, 42, 44, 45, 61, 62, 77, 78}) || InRange(tile, 34, 38) ||
      InRange(tile, 47, 49) || InRange(tile, 52, 54) || InRange(tile, 56, 59) ||
      InRange(tile, 65, 72)) {
    return '*';
  }
  return '!';
}

// The challenge game may change how often doors are trapped: the setting's
// roll follows the chooser's own.
struct DoorTrapRule {
  // When false, a roll that would give a trapped door gives the chooser's untrapped substitute.
  bool trap_allowed = true;
  // When true, the door is trapped whatever the chooser rolled.
  bool trap_forced = false;
};

DoorTrapRule RollChallengeDoorRule() {
  DoorTrapRule rule;
  if (!IsChallengeGame()) return rule;
  // Settings 0 to 2 hold traps back and 4 to 6 add them: under 1 a trap stays allowed one time in
  // four, under 6 one is forced every second time on average. Setting 3 and unlisted values roll
  // nothing and keep the defaults.
  switch (ChallengeDoorSetting()) {
    case 0:
      rule.trap_allowed = false;
      break;
    case 1:
      rule.trap_allowed = Random(4) == 0;
      break;
    case 2:
      rule.trap_allowed = Random(2) == 0;
      break;
    case 4:
      rule.trap_forced = Random(6) == 0;
      break;
    case 5:
      rule.trap_forced = Random(4) == 0;
      break;
    case 6:
      rule.trap_forced = Random(2) == 0;
      break;
    default:
      break;
  }
  return rule;
}

}  // namespace

// ---- Tile classes --------------------------------------------------------------------------

bool IsPassableTile(int x, int y, int tile) {
  if (!IsWalkableCode(tile)) return false;
  // These are the neighbours that make IceCastleBorderTile draw a wall, so the two must change
  // together or a square drawn as wall could be walked through.
  if (tile == kTileBorder && IsIceQueenCastleLevel()) {
    return !HasNeighbourTile(x, y, 5) && !HasNeighbourTile(x, y, 6);
  }
  return true;
}

bool IsPassable(int x, int y) { return IsOnMap(x, y) && IsPassableTile(x, y, GetTileUnchecked(x, y)); }

bool IsPassableUnchecked(int x, int y) { return IsPassableTile(x, y, GetTileUnchecked(x, y)); }

bool IsDoorTile(int tile) { return IsOneOf(tile, {4, 7, 8, 9, 11, 12, 13}); }

// Takes the tile first, whereas IsPassableTile takes it last; all are ints, so swapped arguments
// would compile unnoticed.
bool IsDoorOrPassableTile(int tile, int x, int y) {
  return IsDoorTile(tile) || IsPassableTile(x, y, tile);
}

bool IsDoorOrPassable(int x, int y) {
  return IsOnMap(x, y) && IsDoorOrPassableTile(GetTileUnchecked(x, y), x, y);
}

bool IsDoorAt(int x, int y) { return IsOnMap(x, y) && IsDoorTile(GetTileUnchecked(x, y)); }

bool IsVisibleDoorAt(int x, int y) {
  return IsDoorAt(x, y) && GetTileUnchecked(x, y) != kFeaturePit;
}

// Off the map counts as wall here, while IsDoorAt and IsPassable answer false there.
bool IsWallAt(int x, int y) { return !IsOnMap(x, y) || IsWallTile(GetTileUnchecked(x, y)); }

bool IsWallAtUnchecked(int x, int y) { return IsWallTile(GetTileUnchecked(x, y)); }

// Goes by the remembered map, where a square never seen holds 0, which IsWallTile counts as wall.
bool IsKnownWallAt(int x, int y) {
  return !IsOnMap(x, y) || IsWallTile(CurrentMap.known_tiles[MapIndex(x, y)].tile);
}

bool IsEnclosedByWalls(int x, int y) { return IsEnclosed(x, y, IsWallAt); }

bool IsEnclosedByKnownWalls(int x, int y) { return IsEnclosed(x, y, IsKnownWallAt); }

// Unlike IsWallAt, this is false off the map and for the other wall codes.
bool IsRockOrRoomWall(int x, int y) {
  if (!IsOnMap(x, y)) return false;
  int tile = GetTileUnchecked(x, y);
  return tile == kTileRock || tile == kTileWall;
}

bool IsEmptyFloorSquare(int x, int y) {
  if (!IsOnMap(x, y) || GetFeatureUnchecked(x, y) != kFeatureNone || !IsPassable(x, y))
    return false;
  int tile = GetTileUnchecked(x, y);
  return tile == kTileCorridor || tile == kTileRoomFloor;
}

bool IsPlainFloorAt(int x, int y) {
  if (!IsOnMap(x, y)) return false;
  int feature = GetFeatureUnchecked(x, y);
  int tile = GetTileUnchecked(x, y);
  return (feature == kFeatureNone || feature == kFeatureGrave) &&
         (tile == kTileCorridor || tile == kTileRoomFloor);
}

bool IsPCBorderLocked() {
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    int x = 0;
    int y = 0;
    StepPosition(Game.Vitals.x, Game.Vitals.y, &x, &y, direction);
    // Neighbours off the map are passed over, so a PC at the map's edge can still be locked in.
    if (IsOnMap(x, y) && GetTileUnchecked(x, y) != kTileBorder) return false;
  }
  return true;
}

// Anything that cannot be walked on blocks sight too, closed doors included.
bool IsSightOpenAt(int x, int y) { return IsPassable(x, y) && GetTileUnchecked(x, y) != 60; }

// ---- Glyphs --------------------------------------------------------------------------------

char TileGlyph(int x, int y, int tile) {
  if (tile != kTileBorder) return CodeGlyph(tile);
  if (IsIceQueenCastleLevel()) return CodeGlyph(IceCastleBorderTile(x, y));
  return BorderGlyphByKind(CurrentLevelKind());
}

bool FindSquareBeyondBorder(int x, int y, int* beyond_x, int* beyond_y) {
  int left = BoxLeft();
  int top = BoxTop();
  int right = BoxRight();
  int bottom = BoxBottom();
  int dx = 0;
  int dy = 0;
  // The strict comparisons on the other axis leave out the corners, which have no single inward
  // direction. With left = 10, a square at x = 8 between top and bottom walks right through 9
  // until the border ends.
  if (x <= left && top < y && y < bottom) {
    dx = 1;
  } else if (x >= right && top < y && y < bottom) {
    dx = -1;
  } else if (y <= top && left < x && x < right) {
    dy = 1;
  } else if (y >= bottom && left < x && x < right) {
    dy = -1;
  } else {
    return false;
  }
  // The bounds test must come first, as it guards the unchecked read and ends a walk that meets
  // nothing but border.
  while (IsOnMap(x, y) && GetTileUnchecked(x, y) == kTileBorder) {
    x += dx;
    y += dy;
  }
  *beyond_x = x;
  *beyond_y = y;
  return true;
}

int BorderTileAt(int x, int y) {
  if (IsIceQueenCastleLevel()) return IceCastleBorderTile(x, y);
  int beyond_x = x;
  int beyond_y = y;
  // On false the outputs stay untouched, so the square's own tile is read. GetTile is used because
  // the square found may lie off the map.
  FindSquareBeyondBorder(x, y, &beyond_x, &beyond_y);
  return GetTile(beyond_x, beyond_y);
}

char FeatureGlyph(int feature) {
  static constexpr char kGlyphs[] = {
      '?',                                          // 0: none
      '>', '<', '>', '<', '_', '*', '*', '^', '0',  // 1..9
      '?', '^', '|', '0', '&', '+', '8',            // 10..16
      '"', '"', '"', '"', '"', '"',                 // 17..22: herbs
      '$', '$', '_', '_', '_', '_',                 // 23..28
      '.', '.', '.', '.', '_', '.',                 // 29..34
      '!', '&', 'T', '&', '+', '+', '8', 'P', '*', '&'};  // 35..44
  // The table is indexed by feature code, so a higher upper bound needs a matching new entry.
  if (feature < kFeatureStairsDown || feature > kFeatureHeroStatue) return '?';
  return kGlyphs[feature];
}

char PCGlyph() { return HasCorruption(kTotalConversionCorruption) ? 'j' : '@'; }

// ---- Doors ---------------------------------------------------------------------------------

int GetDoorShapeAt(int x, int y) {
  if (!IsDoorAt(x, y) || GetTileUnchecked(x, y) == kFeatureWeb) {
    FatalError("No door available at (%d, %d).", x, y);
  }
  // Derived from the position, so a door keeps its shape without storing it. For x = 10, y = 5
  // this is 135 % 6 = 3, "square".
  return (13 * y + 7 * x) % 6;
}

std::string DoorShapeName(int shape) {
  static const char* const kNames[] = {"hexagonal", "small", "tiny", "square", "round", "triangular"};
  if (shape < 0 || shape > 5) return "strange";
  return kNames[shape];
}

int RandomDoorTile() {
  int r = Random(100) + 1;
  DoorTrapRule rule = RollChallengeDoorRule();
  // A forced trap is settled before the percentile roll and the level kind count.
  if (rule.trap_forced) return 11;
  if (r <= 45) return 7;
  if (r <= 80) return 9;
  // An r of 85 gives a trapped door, or a plain locked one where traps are ruled out, which raises
  // locked doors from 10 to 20 percent.
  if (r <= 90) return CurrentLevelKind() == kLevelKindDyingSage || !rule.trap_allowed ? 4 : 11;
  return 4;
}

int RandomCorridorDoorTile() {
  // Returns before any random number is drawn.
  if (CurrentLevelKind() == kLevelKindOpenCave) return 12;
  int r = Random(100) + 1;
  DoorTrapRule rule = RollChallengeDoorRule();
  if (rule.trap_forced) return 11;
  if (r <= 45) return 7;
  if (r <= 70) return 9;
  if (r <= 90) return 12;
  if (r <= 93) return 4;
  // Here the substitute for a trapped door is a secret one, raising secret doors from 5 to 7
  // percent.
  if (r <= 95) return CurrentLevelKind() == kLevelKindDyingSage || !rule.trap_allowed ? 8 : 11;
  return 8;
}

}  // namespace varn
