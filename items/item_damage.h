// Elemental damage to items.
#pragma once

namespace varn {

// Damages the items on one square (kind -1 does nothing).
void DamageItemsAt(int x, int y, int kind, int strength);
// The same for the items the PC carries.
void DamageCarriedItemsByElement(int kind, int strength);
// The items on a magma square melt or burn.
void MeltItemsInMagma(int x, int y);
// Damage of `kind` to the items worn from one body part to another (and the
// backpack's with `also_backpack`).
void DamageCarriedItems(int from_part, int to_part, int kind, int multiplier, int strength,
                        int also_backpack);
}  // namespace varn
