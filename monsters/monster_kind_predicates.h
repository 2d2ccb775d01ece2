// Tests of a monster kind that the corpse rules ask (undead animation, the
// flesh of spellcasters).
#pragma once

namespace varn {

// The kind lacks the humanoid flag.
bool IsNonHumanoidType(int type);
// A living, mortal humanoid whose corpse can be animated.
bool IsAnimatableType(int type);
// The kind is a unique being.
bool IsUniqueMonsterType(int type);
// The kind casts spells (its first spell word is not 0).
bool MonsterTypeCastsSpells(int type);

}  // namespace varn
