/*
 * Chooses the colours of terrain tiles, terrain features and the player character. TileColor and
 * FeatureColor first let certain level kinds settle the colour of a square, then go by the tile or
 * feature code. They call each other: a hidden trap takes the colour of its tile, and a border
 * square can take that of a nearby tile or of a feature. Some colours are drawn at random at each
 * call, so two calls for one square may differ. HasAnimatedColor and IsColorRolledAnew report such
 * squares from lists of their own, which must be kept in step with the colour rules.
 */
#include "world/map_colors.h"

#include "character/chaos_powers.h"
#include "character/player_character.h"
#include "core/configuration.h"
#include "core/random.h"
#include "core/terminal.h"
#include "state/game_state.h"
#include "town/pools.h"
#include "town/religion.h"
#include "core/code_sets.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "world/map_queries.h"
#include "state/tile_codes.h"
#include "world/tiles.h"
#include "world/traps.h"

namespace varn {

// Indexed directly by Game.Identity.classIndex, so the position of an entry matters: index 4 gives
// 8. Leaving one out would still compile, shift the later classes and fill the end with 0.
const std::array<int, kClassCount> ClassColorTable = {
    7,   // Fighter
    14,  // Paladin
    10,  // Ranger
    6,   // Thief
    8,   // Assassin
    9,   // Wizard
    15,  // Priest
    10,  // Bard
    6,   // Monk
    15,  // Healer
    12,  // Weaponsmith
    2,   // Archer
    1,   // Merchant
    6,   // Farmer
    7,   // Mindcrafter
    6,   // Barbarian
    2,   // Druid
    8,   // Necromancer
    4,   // Elementalist
    6,   // Beastfighter
    5,   // Chaos Knight
    12,  // Duelist
};

const std::array<int, 4> WallPatternColors = {6, 2, 10, 14};

namespace {

constexpr int kOutsideColor = 12;

// The flicker sum: it holds a fresh random number, so squares coloured by
// it change at every drawing.
int64_t FlickerSum(int x, int y) {
  // The braces make the first operand 64 bits wide, so the whole sum is added in 64 bits and a
  // large turn count or experience cannot overflow an int.
  return int64_t{Game.Vitals.turnCounter} + Random(1000000) + Game.Vitals.experience + x + y;
}

// The remainder 0 to 14 is raised by one, so colour 0 does not come out: a sum of 31 leaves 1 and
// gives 2.
int FlickerColor(int x, int y) { return static_cast<int>(FlickerSum(x, y) % 15) + 1; }

// A colour drawn from the flicker sum modulo 16, drawn again while it is
// one of the unwanted colours.
int FlickerColorAvoiding(int x, int y, std::initializer_list<int> unwanted) {
  // The loop ends because FlickerSum draws a new random number at each pass, so the list must
  // leave some colour from 0 to 15 free. Unlike in FlickerColor, colour 0 can come out unless the
  // caller lists it.
  while (true) {
    int color = static_cast<int>(FlickerSum(x, y) % 16);
    if (!IsOneOf(color, unwanted)) return color;
  }
}

int WallColor(int kind, int x, int y) {
  // The pattern makes diagonal stripes: a step right adds 3 and a step down adds 7, which is also
  // 3 modulo 4, so squares with equal x + y match. At x 10, y 5 the sum is 35 + 30 + 38 = 103,
  // remainder 3, colour 14.
  if (InRange(kind, kLevelKindFungusCavernsFirst, kLevelKindFungusCavernsLast))
    return WallPatternColors[(7 * y + 3 * x + 38) % 4];
  if (InRange(kind, kLevelKindFlameTowerBasement, kLevelKindFlameTowerSecond)) return 4;
  if (kind == kLevelKindStrangeTree) return 6;
  if (InRange(kind, kLevelKindPyramidFirst, kLevelKindPyramidLast)) return 14;
  return IsIceQueenCastleKind(kind) ? 1 : 8;
}

int BorderCornerColor(int kind) {
  if (IsOneOf(kind, {kLevelKindWilderness, kLevelKindCorruptedGlade})) return 6;
  if (IsOneOf(kind,
              {kLevelKindVezavoz, kLevelKindDwarvenGraveyard, kLevelKindBeautifulPark,
               kLevelKindOutlawVillage, kLevelKindMadMinstrel, kLevelKindComfortableClearing,
               kLevelKindEncounter, kLevelKindMountainVillage, kLevelKindRuinedCity,
               kLevelKindOvergrownRuins, kLevelKindUnremarkableCavesFirst,
               kLevelKindDwarvenBattlefield, kLevelKindPalaceYard, kLevelKindBorderlandSettlement}))
    return 10;
  if (kind == kLevelKindChaosDragonRealm) return 0;
  if (kind == kLevelKindMerchantVault) return 8;
  return 4;
}

int BorderColor(int kind, int x, int y) {
  if (IsIceQueenCastleKind(kind)) {
    // All neighbours are searched for tile 5 before tile 6 is tried. Both codes are coloured as
    // walls, so the call of TileColor does not lead back here.
    for (int tile : {5, 6}) {
      int found_x = 0;
      int found_y = 0;
      FindAdjacentTile(tile, x, y, &found_x, &found_y);
      if (found_x >= 0) return TileColor(found_x, found_y);
    }
    return 15;
  }
  if (kind == kLevelKindGoblinCamp) return FeatureColor(37, x, y);
  int beyond_x = 0;
  int beyond_y = 0;
  if (FindSquareBeyondBorder(x, y, &beyond_x, &beyond_y)) return TileColor(beyond_x, beyond_y);
  return BorderCornerColor(kind);
}

int TileColorByCode(int tile, int kind, int x, int y) {
  if (tile <= kTileUnknown || tile > kTileVoid) return 14;
  if (IsOneOf(tile, {1, 2, 5, 6, 8, 31, 60})) return WallColor(kind, x, y);
  if (IsOneOf(tile, {3, 10, 12}))
    return InRange(kind, kLevelKindFlameTowerBasement, kLevelKindFlameTowerSecond) ? 12 : 7;
  if (IsOneOf(tile, {4, 7, 9, 11}))
    return InRange(kind, kLevelKindFlameTowerBasement, kLevelKindFlameTowerSecond) ? 8 : 6;
  if (IsOneOf(tile, {13, 23, 40})) return 4;
  if (tile == kTileWater) return kind == kLevelKindHugeNaturalCave ? 4 : 1;
  if (IsOneOf(tile, {15, 18, 25, 61, 73})) return 2;
  if (IsOneOf(tile, {16, 20, 24, 27, 38, 39, 41, 42, 62, 65, 66, 67, 69, 70, 71, 72, 75, 79}) ||
      InRange(tile, 32, 36) || InRange(tile, 44, 48) || InRange(tile, 50, 59)) {
    return 6;
  }
  if (IsOneOf(tile, {17, 21, 68, 78})) return 8;
  if (IsOneOf(tile, {19, 37, 49, 77})) return 10;
  if (IsOneOf(tile, {22, 43, 63, 64, 74})) return 15;
  if (tile == kTileBorder) return BorderColor(kind, x, y);
  if (tile == kTileDeepTunnel) return 5;
  if (tile == kTileGrass) return kind == kLevelKindCorruptedGlade ? 6 : 10;
  if (tile == kTileUnderwaterStairway) return 9;
  if (tile == kTileMagma) {
    // Embers: mostly red, now and then brown, else yellow.
    if (Random(2) == 0) return 4;
    // Of eight drawings, on average four give 4, one gives 6 and three give 14, since this second
    // draw is made only for the half that the first one leaves.
    return Random(4) == 0 ? 6 : 14;
  }
  if (tile == kTileThornbushes) return 11;
  return 0;  // 81
}

int AltarColor() {
  if (HasLevelFlag(kLevelFlagAltar) == 0) return 4;
  int alignment = AltarAlignmentKind();
  if (alignment == 2) return 15;
  if (alignment == 0) return 8;
  return 7;
}

}  // namespace

int PlayerColor() {
  if (!ConfigIsTrue("Colored_PC")) return 15;
  if (HasCorruption(kTotalConversionCorruption)) return 5;
  int pc_class = Game.Identity.classIndex;
  // Before a character exists there is no class colour to show.
  if (pc_class < 0 || pc_class >= kClassCount) return 15;
  return ClassColorTable[pc_class];
}

int TileColor(int x, int y) {
  // This must come first, because the read at the end is unchecked and relies on a position on the
  // map.
  if (!IsOnMap(x, y)) return kOutsideColor;
  int kind = CurrentLevelKind();
  if (kind == kLevelKindUnderwaterCave) return FlickerSum(x, y) % 2 != 0 ? 9 : 1;
  if (kind == kLevelKindFlameTowerTop) return FlickerSum(x, y) % 2 != 0 ? 12 : 4;
  if (kind == kLevelKindHeavenlyLocation) return FlickerSum(x, y) % 2 != 0 ? 14 : 15;
  if (IsOneOf(kind, {kLevelKindInfinity, kLevelKindRuzazPalace, kLevelKindWondrousCaveBottom}))
    return FlickerColor(x, y);
  return TileColorByCode(GetTileUnchecked(x, y), kind, x, y);
}

int FeatureColor(int feature, int x, int y) {
  int kind = CurrentLevelKind();
  if (kind == kLevelKindUnderwaterCave) return FlickerSum(x, y) % 2 != 0 ? 9 : 1;
  if (kind == kLevelKindFlameTowerTop) return FlickerSum(x, y) % 2 != 0 ? 12 : 4;
  // The bottom of the wondrous cave and the heavenly location are missing here although TileColor
  // treats them specially, so features there keep their own colours on changing ground.
  if (IsOneOf(kind, {kLevelKindInfinity, kLevelKindRuzazPalace}) ||
      feature == kFeatureEntropyPortal)
    return FlickerColor(x, y);
  if (IsOneOf(feature, {1, 2, 3, 4, 12})) return 7;
  if (feature == kFeatureAltar) return AltarColor();
  if (IsOneOf(feature, {6, 7, 8, 25, 29, 35, 36})) return 6;
  if (feature == kFeatureBeeHive) return 14;
  if (feature == kFeatureHiddenTrap) return TileColor(x, y);  // a hidden trap looks like its floor
  if (feature == kFeatureKnownTrap) return TrapColor(x, y);
  if (feature == kFeaturePool) return PoolColor(x, y);
  if (IsOneOf(feature, {14, 15, 39, 41})) return 8;
  // While the incursion lasts, 8 is left out of the draw, so an active gate does not take the
  // colour of a stopped one.
  if (feature == kFeatureChaosGate)
    return Game.Misc.ChaosIncursionStopped != 0 ? 8 : FlickerColorAvoiding(x, y, {8});
  if (IsOneOf(feature, {17, 18, 19, 20, 21, 22, 33, 34})) return 2;
  if (IsOneOf(feature, {23, 24})) return FlickerColorAvoiding(x, y, {0, 7});
  if (IsOneOf(feature, {26, 30})) return 4;
  if (IsOneOf(feature, {27, 31})) return 9;
  if (IsOneOf(feature, {28, 32})) return 1;
  if (feature == kFeatureTree) return kind == kLevelKindCorruptedGlade ? 8 : 2;
  if (IsOneOf(feature, {38, 40})) return 15;
  if (feature == kFeatureJungleTree) return 10;
  if (feature == kFeatureHeroStatue) return 3;
  return kOutsideColor;
}

int FeatureColorAt(int x, int y) {
  if (!IsOnMap(x, y)) return kOutsideColor;
  return FeatureColor(GetFeatureUnchecked(x, y), x, y);
}

bool LevelHasAnimatedColors() {
  return IsOneOf(CurrentLevelKind(),
                 {kLevelKindFlameTowerTop, kLevelKindUnderwaterCave, kLevelKindInfinity,
                  kLevelKindRuzazPalace, kLevelKindWondrousCaveBottom});
}

bool HasAnimatedColor(int x, int y) {
  return LevelHasAnimatedColors() || IsAnimatedColorTile(GetTile(x, y));
}

// Covers more than HasAnimatedColor: also the heavenly location, magma, a chaos gate not yet
// stopped and features 23, 24 and 43.
bool IsColorRolledAnew(int x, int y) {
  if (IsOneOf(CurrentLevelKind(),
              {kLevelKindFlameTowerTop, kLevelKindUnderwaterCave, kLevelKindInfinity,
               kLevelKindRuzazPalace, kLevelKindWondrousCaveBottom, kLevelKindHeavenlyLocation}))
    return true;
  int tile = GetTile(x, y);
  int feature = GetFeature(x, y);
  if (tile == kTileMagma || IsAnimatedColorTile(tile)) return true;
  if (feature == kFeatureChaosGate) return Game.Misc.ChaosIncursionStopped == 0;
  return IsOneOf(feature, {23, 24, 43});
}

int PositionColor(int x, int y) {
  // Since 13 and 7 share no factor with 15, a row or column runs through all 15 colours before
  // repeating. At (2, 3) the sum is 47, remainder 2, colour 3.
  int remainder = (13 * x + 7 * y) % 15;
  // In C++ a negative sum leaves a negative remainder: at (-1, 0) it is -13, which becomes 2 and
  // then colour 3.
  if (remainder < 0) remainder += 15;
  return remainder + 1;
}

}  // namespace varn
