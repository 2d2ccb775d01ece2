// For now: no corruption absorbs the mana of items.
#include "magic/consumables.h"

namespace varn {

bool CanAbsorbItemMana(const Item*) { return false; }
void AbsorbItemMana(Item*, int) {}

}  // namespace varn
