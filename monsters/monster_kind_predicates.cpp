/*
 * Answers yes-or-no questions about a monster kind by fetching its definition by type number and
 * masking one of its words, so the type tests need no live monster. The last two functions start
 * from a live record instead and lead to its ghost entry or to what it wears. Nothing is stored
 * between calls.
 */
#include "monsters/monster_kind_predicates.h"

#include "data/monster_table.h"
#include "monsters/monster.h"
#include "monsters/monster_definition.h"
#include "state/monster_flags.h"
#include "monsters/monster_inventory.h"
#include "state/ghost_record.h"
#include "state/game_state.h"

namespace varn {

namespace {

// Undead, construct, demon or plant: no mortal flesh to raise.
constexpr uint32_t kNotAnimatableFlags =
    kMonsterFlagUndead | kMonsterFlagConstruct | kMonsterFlagDemon | kMonsterFlagPlant;

uint32_t FlagsOf(int type) { return GetMonsterDefinition(type).flags; }

}  // namespace

bool IsNonHumanoidType(int type) { return (FlagsOf(type) & kMonsterFlagHumanoid) == 0; }

bool IsNonLivingType(int type) { return (FlagsOf(type) & kMonsterFlagsNotLiving) != 0; }

bool IsAnimatableType(int type) {
  const uint32_t flags = FlagsOf(type);
  // Both halves are needed: a humanoid that is also undead passes the first and fails the second.
  return (flags & kMonsterFlagHumanoid) != 0 && (flags & kNotAnimatableFlags) == 0;
}

bool IsUniqueMonsterType(int type) {
  return (GetMonsterDefinition(type).special_defenses & kMonsterDefenseUnique) != 0;
}

bool MonsterTypeCastsSpells(int type) { return GetMonsterDefinition(type).spells_1 != 0; }

bool IsPhaseOrBurrowType(int type) {
  const MonsterDefinition& kind = GetMonsterDefinition(type);
  return (kind.special_defenses & kMonsterDefensePassesRock) != 0 ||
         (kind.abilities & (kMonsterAbilityDigs | kMonsterAbilityTeleports)) != 0 ||
         (kind.traits & kMonsterTraitHeavyBody) != 0;
}

bool IsFemaleMonsterType(int type) {
  return GetMonsterDefinition(type).gender_rule == kMonsterGenderAlwaysFemale;
}

Ghost* GetMonsterGhost(const Monster* monster) {
  // The index goes straight into a fixed table, so both ends are checked; a negative one gives
  // null.
  if (monster == nullptr || monster->ghost_index < 0 || monster->ghost_index >= kGhostTableSize) {
    return nullptr;
  }
  return &Game.GhostTable[monster->ghost_index];
}

bool MonsterWearsItemWithProperty(const Monster* monster, uint32_t property) {
  // The count is reduced to a yes or no; several items with the property count like one.
  return CountMonsterIntrinsicItems(monster, property) > 0;
}

}  // namespace varn
