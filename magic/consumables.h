// The commands that use up consumables, as far as other modules ask whether
// they are possible now.
#pragma once

namespace varn {

// Whether the drink, read and zap commands are possible now (quiet).
bool CanDrink();
bool CanRead();
bool CanZap();
// Zapping is possible and the square lies on a straight line from the PC or
// next to it.
bool CanZapAt(int x, int y);

struct Item;
// A potion that shatters on the monster or square at (x, y), as if thrown.
void ThrownPotionEffect(Item* potion, int x, int y, int flag);
}  // namespace varn
