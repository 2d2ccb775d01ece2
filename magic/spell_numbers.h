// The numbers of a spell for the current PC: its range and the dice of its
// duration and effect.
#pragma once

#include <string>

namespace varn {

// The effectivity (SpellEffectivity), the range (-1 line of sight, 0 none),
// the duration text and the effect text of the spell; empty texts for none.
void SpellDamageDice(int spell, int* effectivity, int* range, std::string* duration,
                     std::string* effect);

}  // namespace varn
