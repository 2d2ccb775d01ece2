// What a cast spell does: asks for a direction or target where the spell
// needs one and runs it.
#pragma once

namespace varn {

// Runs the spell once it is paid for; `cost` is what was paid (unused).
// `ask` is set for a spell the player chose: it names the spell in the
// direction question, and lets the improved fireball drain life when the
// power runs out. A number outside 0..46 is fatal.
void CastSpellEffect(int spell, int cost, bool ask);

}  // namespace varn
