// The commands that use up consumables, as far as other modules ask whether
// they are possible now.
#pragma once

namespace varn {

struct Item;

// Whether the drink, read and zap commands are possible now (quiet).
bool CanDrink();
// Whether the PC's mana-absorbing corruption would drain the item, and the
// draining itself (slot: the body part it is held at).
bool CanAbsorbItemMana(const Item* item);
void AbsorbItemMana(Item* item, int slot);
bool CanRead();
bool CanZap();

struct Item;
// A potion that shatters on the monster or square at (x, y), as if thrown.
void ThrownPotionEffect(Item* potion, int x, int y, int flag);
}  // namespace varn
