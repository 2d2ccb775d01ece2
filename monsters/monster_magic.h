// Monster magic: the spells monsters cast.
#pragma once

#include <cstdint>

namespace varn {

struct Monster;

// The range, in squares, of the monster's spells.
int MonsterSpellRange(const Monster* monster);
// The monster can cast a spell of the mask.
bool MonsterHasSpell(const Monster* monster, uint32_t mask);
// True when the monster healed itself, turned invisible or cast darkness.
bool MonsterTryMagic(Monster* monster);
// True when it cast a ranged spell at the target (-1 the PC, else the
// square of its minor target).
bool MonsterCastAtTarget(Monster* monster, int target);
// True when it hexed the PC standing at (x, y).
bool MonsterCastsAtClose(Monster* monster, int x, int y);

}  // namespace varn
