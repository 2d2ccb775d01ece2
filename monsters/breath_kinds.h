// The fixed knowledge about each breathing kind. So far only the damage
// multiplier, which the cold aura uses too.
#pragma once

namespace varn {

struct Monster;

// 1, 2, 3, 4, 6 or 8 by the first multiplier flag the monster has; a kind
// without one is an error of the program's own table.
int GetMonsterBreathMultiplier(const Monster* monster);

}  // namespace varn
