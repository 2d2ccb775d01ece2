// Tests of a monster kind that the corpse rules ask (undead animation).
#pragma once

namespace varn {

// The kind lacks the humanoid flag.
bool IsNonHumanoidType(int type);
// A living, mortal humanoid whose corpse can be animated.
bool IsAnimatableType(int type);
// The kind is a unique being.
bool IsUniqueMonsterType(int type);

}  // namespace varn
