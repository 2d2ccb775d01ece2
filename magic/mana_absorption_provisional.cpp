// For now: no item absorbs mana.
#include "magic/mana_absorption.h"

namespace varn {

bool CanAbsorbItemMana(const Item*) { return false; }
void AbsorbItemMana(Item*, int) {}

}  // namespace varn
