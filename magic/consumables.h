// The commands that use up consumables, as far as other modules ask whether
// they are possible now.
#pragma once

namespace varn {

// Whether the drink, read and zap commands are possible now (quiet).
bool CanDrink();
bool CanRead();
bool CanZap();

struct Item;
// A potion that shatters on the monster or square at (x, y), as if thrown.
void ThrownPotionEffect(Item* potion, int x, int y, int flag);
}  // namespace varn
