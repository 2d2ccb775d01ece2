// For now: potions, scrolls and wands cannot be used yet, at no square.
#include "magic/consumables.h"

namespace varn {

bool CanDrink() { return false; }
bool CanRead() { return false; }
bool CanZap() { return false; }
bool CanZapAt(int, int) { return false; }

void ThrownPotionEffect(Item*, int, int, int) {}
}  // namespace varn
