// For now: a monster's speed is its record's base speed, and every monster is hostile.
#include "monsters/monster.h"

namespace varn {

int GetMonsterSpeed(const Monster* monster) { return monster->speed; }
bool IsMonsterHostile(const Monster*) { return true; }

}  // namespace varn
