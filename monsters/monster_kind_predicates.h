// Tests of a monster kind, and the few reads of a live monster that go with
// them (its ghost, the properties of what it wears).
#pragma once

#include <cstdint>

namespace varn {

struct Ghost;
struct Monster;

// The kind lacks the humanoid flag.
bool IsNonHumanoidType(int type);
// Undead or construct.
bool IsNonLivingType(int type);
// A living, mortal humanoid whose corpse can be animated.
bool IsAnimatableType(int type);
// The kind is a unique being.
bool IsUniqueMonsterType(int type);
// The kind casts spells (its first spell word is not 0).
bool MonsterTypeCastsSpells(int type);
// Passes through rock, digs, teleports or has a heavy body.
bool IsPhaseOrBurrowType(int type);
// The kind's gender rule names it female.
bool IsFemaleMonsterType(int type);

// The monster's ghost record; null for no monster or one that is no ghost.
Ghost* GetMonsterGhost(const Monster* monster);
// Some item the monster wears grants the intrinsic.
bool MonsterWearsItemWithProperty(const Monster* monster, uint32_t property);

}  // namespace varn
