// Elemental damage to items: fire, water, crushing, shock waves, lightning,
// acid, cold, corruption and smashing harm carried items when the PC is hit,
// items on a square that a ball, bolt or trap strikes, and items lying in
// magma. What an item suffers depends on its material (see
// data/material_damage.h). Artifacts and items that resist the kind are
// never harmed.
#pragma once

#include "data/material_damage.h"

namespace varn {

struct Item;

// The chance of the item's material (or a material) for the damage kind; 0
// for a kind outside the table.
int MaterialDamageChance(const Item* item, int kind);
int MaterialDamageChanceOfMaterial(int material, int kind);
// The verb of the destruction message, singular or plural; empty when none.
const char* MaterialDamageVerb(const Item* item, int kind);
const char* MaterialDamageVerbPlural(const Item* item, int kind);

// Damage of `kind` to the items worn from body part `from_part` down to
// `to_part`, and to the backpack's with `also_backpack`. Strength -1 is
// overwhelming; otherwise a fifth of it is the number of pieces that may be
// lost. `multiplier` scales the chances (10 for magma).
void DamageCarriedItems(int from_part, int to_part, int kind, int multiplier, int strength,
                        int also_backpack);
// Every carried item: an element hitting the PC.
void DamageCarriedItemsByElement(int kind, int strength);
// Damages the items on one square (kind -1 does nothing).
void DamageItemsAt(int x, int y, int kind, int strength);
// The items on a magma square melt or burn.
void MeltItemsInMagma(int x, int y);

}  // namespace varn
