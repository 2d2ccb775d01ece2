// For now: no poisonous touch poisons an item, and no glow is shown.
#include "items/item_events.h"

namespace varn {

void PoisonItemOnTouch(Item*) {}
void ShowItemGlow(const Item*, const char*, const char*, int) {}

}  // namespace varn
