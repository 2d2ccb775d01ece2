// For now: potions and wands cannot be used yet.
#include "magic/consumables.h"

namespace varn {

bool CanDrink() { return false; }
bool CanZap() { return false; }

void ThrownPotionEffect(Item*, int, int, int) {}
}  // namespace varn
