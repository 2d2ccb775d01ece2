// For now: firing is not built, so nothing counts as ammunition.
#include "monsters/missile_combat.h"

namespace varn {

bool IsAmmunitionForLauncher(const Item*) { return false; }

}  // namespace varn
