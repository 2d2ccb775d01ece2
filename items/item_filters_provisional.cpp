// For now: only the glyphs of item kinds, which the map needs to draw piles.
#include "items/item_definition.h"
#include "items/item_filters.h"
#include "monsters/monster_definition.h"

namespace varn {

namespace {

constexpr int kRockKind = 53;
constexpr int kHugeRockKind = 580;
constexpr int kStatueKind = 363;

constexpr char kCategoryGlyphs[kItemCategoryCount + 1] = "[[[[[[['~((}/]{=\\!?\"%$*";

}  // namespace

char GlyphOfType(int kind) {
  if (kind == kRockKind || kind == kHugeRockKind) return '*';
  return kCategoryGlyphs[CategoryOfType(kind)];
}

char GlyphOfTypeAndMonster(int kind, int monster_kind) {
  if (kind == kStatueKind) return static_cast<char>(GetMonsterTypeGlyph(monster_kind));
  return GlyphOfType(kind);
}

}  // namespace varn
