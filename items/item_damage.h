// Elemental damage to items.
#pragma once

namespace varn {

// Damages the items on one square (kind -1 does nothing).
void DamageItemsAt(int x, int y, int kind, int strength);
// The same for the items the PC carries.
void DamageCarriedItemsByElement(int kind, int strength);
// The items on a magma square melt or burn.
void MeltItemsInMagma(int x, int y);

// The weapon at the body part learns from the damage it dealt.
void GainWeaponExperience(int body_part, int damage);
}  // namespace varn
