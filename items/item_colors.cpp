/*
 * Chooses the terminal colour of an item by trying sources in a fixed order, where the first that
 * applies wins. ItemColor takes the first item in the list of a square and passes it to
 * ItemDisplayColor, which falls back on ItemMaterialColor when neither affix nor kind decides. The
 * shimmer test stands at the head of both functions, so on those levels a colour query costs a
 * Random draw.
 */
#include "items/item_colors.h"

#include "core/failure.h"
#include "core/random.h"
#include "core/terminal.h"
#include "data/item_kinds.h"
#include "items/item_affixes.h"
#include "items/item_definition.h"
#include "items/item_list.h"
#include "monsters/monster_list.h"
#include "state/game_state.h"
#include "world/level_grid.h"
#include "world/level_map.h"
#include "state/tile_codes.h"

namespace varn {

namespace {

// Indexed by material number, so the rows must stay in the order of the material constants.
constexpr int kMaterialColors[kMaterialCount] = {
    7,   // iron
    7,   // mithril
    6,   // scales
    6,   // leather
    10,  // clothing
    15,  // glass
    15,  // paper
    6,   // various materials
    6,   // wood
    14,  // gold
    8,   // stone
    7,   // adamantium
    7,   // eternium
    15,  // minerals
    15,  // truesilver
};

bool IsShimmeringLevel(int kind) {
  return kind == kLevelKindUnderwaterCave || kind == kLevelKindFlameTowerTop ||
         kind == kLevelKindInfinity || kind == kLevelKindRuzazPalace;
}

// A new colour at every drawing: the shimmer value draws a fresh number.
int ShimmerColor(int level_kind, int64_t term) {
  // The sum is built in 64 bits, so large counters cannot overflow an int.
  const int64_t value = int64_t{Game.Vitals.turnCounter} + Random(1000000) + Game.Vitals.experience + term;
  const bool even = (static_cast<uint32_t>(value) & 1u) == 0;
  switch (level_kind) {
    case kLevelKindUnderwaterCave:
      return even ? 9 : 1;
    case kLevelKindFlameTowerTop:
      return even ? 12 : 4;
    // The double remainder keeps a negative value in range: -7 gives -7, then 8, then colour 9.
    // The result is 1 to 15, never 0.
    default: return 1 + static_cast<int>(((value % 15) + 15) % 15);
  }
}

}  // namespace

int ItemMaterialColor(int material) {
  const int kind = CurrentLevelKind();
  if (IsShimmeringLevel(kind)) return ShimmerColor(kind, material);
  if (material < 0 || material >= kMaterialCount) return 7;
  return kMaterialColors[material];
}

int ItemDisplayColor(const Item* item) {
  const int kind = CurrentLevelKind();
  if (IsShimmeringLevel(kind)) return ShimmerColor(kind, item->uid);
  // Prefixes are tested before the void suffix: a red item of lightning returns 4 here and never
  // reaches the 14 below.
  if (item->prefix == kPrefixRed || item->prefix == kPrefixRedArmor) return 4;
  if (item->prefix == kPrefixGreen || item->prefix == kPrefixGreenArmor) return 2;
  if (item->prefix == kPrefixYellow || item->prefix == kPrefixYellowArmor || item->suffix == kSuffixLightning) {
    return 14;
  }
  // The armour's "white" has no colour of its own.
  if (item->prefix == kPrefixWhite) return 15;
  if (item->suffix == kSuffixVoid) return 8;
  if (item->id == kCorpse || item->id == kFigurineOfWondrousPower) {
    return IsShimmeringMonsterType(item->special) ? 5 : MonsterTypeColor(item->special);
  }
  const int color = ColorOfType(item->id);
  // -1 means that the kind has no colour of its own, so the material decides.
  return color == -1 ? ItemMaterialColor(GetItemMaterial(item)) : color;
}

int ItemColor(int x, int y) {
  if (x < 0 || x >= MapWidth || y < 0 || y >= MapHeight - 5) {
    FatalError("Invalid coordinates (%d, %d) in 'ItemColor'.", x, y);
  }
  if (!HasItemsAt(x, y)) FatalError("No item at (%d, %d) in 'ItemColor'.", x, y);
  // Water is tested before the item is looked at, so it also hides shimmer and affix colours.
  if (GetTile(x, y) == kTileWater) return CurrentLevelKind() == kLevelKindHugeNaturalCave ? 12 : 9;
  return ItemDisplayColor(GetListItem(GetItemListAt(x, y), 0));
}

}  // namespace varn
