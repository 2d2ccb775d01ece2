// Kill credit and the consequences of the deaths of special figures.
#pragma once

namespace varn {

struct Monster;

// The consequences of the death of a special figure (quests, alignment).
void HandleSpecialVictim(const Monster* monster, int by_player);

}  // namespace varn
