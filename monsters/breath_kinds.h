// The fixed knowledge about each breathing kind: the name of its breath, the
// word for what it did, the ending text of a PC it killed, its item damage
// kind and its damage multiplier. A boss of a kind that does not breathe
// takes them from its breath ability. Each lookup stops the program for a
// kind that has none: such a kind is an error of the program's own tables.
#pragma once

#include <string>

namespace varn {

struct Monster;

// The breath named by the type ("a stream of acid"); the boss fallback
// reads the monster, which may be null (then only the type answers).
std::string GetMonsterBreathName(const Monster* monster, int type);
// The participle for what the breath did to the PC ("burned").
std::string GetMonsterBreathEffectWord(const Monster* monster);
// The ending text of a PC killed by this monster's breath; a monster the PC
// does not see is named all the same.
std::string GetMonsterBreathDeathText(const Monster* monster);
// The item damage kind of the breath (0 fire, 1 water, 4 lightning, 5 acid,
// 6 cold, 8 smashing).
int GetMonsterBreathDamageKind(const Monster* monster);
// 1, 2, 3, 4, 6 or 8 by the first multiplier flag the monster has.
int GetMonsterBreathMultiplier(const Monster* monster);

}  // namespace varn
