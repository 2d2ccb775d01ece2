// The monster kinds, one row per kind in type order. The rows live in the
// .inc files beside this one, eighty kinds to a file, so that each stays
// readable; they are plain aggregate initialisers of MonsterDefinition.
#include "data/monster_table.h"

namespace varn {

namespace {

constexpr MonsterDefinition kMonsterRows[] = {
#include "data/monster_kinds_000_079.inc"
#include "data/monster_kinds_080_159.inc"
#include "data/monster_kinds_160_239.inc"
#include "data/monster_kinds_240_319.inc"
#include "data/monster_kinds_320_399.inc"
#include "data/monster_kinds_400_479.inc"
#include "data/monster_kinds_480_559.inc"
};

// A missing or doubled row would shift every type number after it.
static_assert(std::size(kMonsterRows) == kMonsterKindCount, "the monster table needs every kind");

}  // namespace

constinit const std::span<const MonsterDefinition> MonsterDefinitionTable{kMonsterRows};

}  // namespace varn
