// What a cast spell does: asks for a direction or target where the spell
// needs one and runs it.
#pragma once

namespace varn {

// Runs the spell once it is paid for; `cost` is what was paid.
void CastSpellEffect(int spell, int cost, bool ask);
// Whether the spell has its effect in this version: the player's choice of
// one that has not is answered at no cost, before anything is paid.
bool IsSpellEffectAvailable(int spell);

}  // namespace varn
