// For now: no item absorbs mana.
#include "magic/mana_absorption.h"

namespace varn {

void AbsorbItemMana(Item*, int) {}

}  // namespace varn
