// For now: the three corpse tests read the kind's definition directly; they
// join the rest of the corpse rules when those are built.
#include "monsters/monster_kind_predicates.h"

#include "monsters/monster_definition.h"

namespace varn {

namespace {

constexpr uint32_t kUniqueDefense = 0x4;
constexpr uint32_t kNotAnimatableFlags = 0x906;

}  // namespace

bool IsNonHumanoidType(int type) { return (GetMonsterDefinition(type).flags & kMonsterFlagHumanoid) == 0; }

bool IsAnimatableType(int type) {
  const uint32_t flags = GetMonsterDefinition(type).flags;
  return (flags & kMonsterFlagHumanoid) != 0 && (flags & kNotAnimatableFlags) == 0;
}

bool IsUniqueMonsterType(int type) { return (GetMonsterDefinition(type).special_defenses & kUniqueDefense) != 0; }

}  // namespace varn
