// Monster magic: the spells monsters cast.
#pragma once

#include <cstdint>

namespace varn {

struct Monster;

// The range, in squares, of the monster's spells.
int MonsterSpellRange(const Monster* monster);
// The monster can cast a spell of the mask.
bool MonsterHasSpell(const Monster* monster, uint32_t mask);

}  // namespace varn
