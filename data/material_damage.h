// What the elements do to each material (data/material_damage.cpp): the
// chance that a kind of damage harms an item of the material, and the verbs
// of the messages when it is destroyed.
#pragma once

#include "data/item_table.h"
#include "state/elements.h"

namespace varn {

// The chance (in per cent before the status and protection factors) by
// material and damage kind.
extern const int MaterialDamageChanceTable[kMaterialCount][kElementCount];
// "is burned to ashes", and "are burned to ashes" for several pieces; an
// empty text where the kind never destroys the material.
extern const char* const MaterialDamageVerbTable[kMaterialCount][kElementCount];
extern const char* const MaterialDamageVerbPluralTable[kMaterialCount][kElementCount];

}  // namespace varn
