// What the elements do to each material (data/material_damage.cpp): the
// chance that a kind of damage harms an item of the material, and the verbs
// of the messages when it is destroyed.
#pragma once

#include "data/item_table.h"

namespace varn {

// ItemDamageKind: the columns of the tables.
inline constexpr int kItemDamageFire = 0;
inline constexpr int kItemDamageWater = 1;
inline constexpr int kItemDamageCrushing = 2;
inline constexpr int kItemDamageShockWave = 3;
inline constexpr int kItemDamageLightning = 4;
inline constexpr int kItemDamageAcid = 5;
inline constexpr int kItemDamageCold = 6;
inline constexpr int kItemDamageCorruption = 7;
inline constexpr int kItemDamageSmashing = 8;
inline constexpr int kItemDamageKindCount = 9;

// The chance (in per cent before the status and protection factors) by
// material and damage kind.
extern const int MaterialDamageChanceTable[kMaterialCount][kItemDamageKindCount];
// "is burned to ashes", and "are burned to ashes" for several pieces; an
// empty text where the kind never destroys the material.
extern const char* const MaterialDamageVerbTable[kMaterialCount][kItemDamageKindCount];
extern const char* const MaterialDamageVerbPluralTable[kMaterialCount][kItemDamageKindCount];

}  // namespace varn
