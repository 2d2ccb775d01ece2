// For now: no spell has an effect; a spell that is paid for does nothing.
#include "magic/spell_effects.h"

namespace varn {

void CastSpellEffect(int, int, bool) {}
bool IsSpellEffectAvailable(int) { return false; }

}  // namespace varn
