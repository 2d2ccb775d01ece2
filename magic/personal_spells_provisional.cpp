// For now: the self, touch and item spells have no effect yet.
#include "magic/personal_spells.h"

namespace varn {

bool CastPersonalSpell(const SpellCast&) { return false; }

}  // namespace varn
